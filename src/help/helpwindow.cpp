// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/helpwindow.h"

#include "common/language.h"
#include "common/screenfit.h"
#include "help/guide.h"

#include <algorithm>
#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

namespace varnoket {

namespace {

// Markdown headings carry no anchor of their own: each gets the name a link
// uses for it, and the k-th the k-th of `english`, the English page's names.
void nameHeadings(QTextDocument *doc, const QStringList &english)
{
    // Counts headings, not blocks, because translated and English headings are paired by position.
    // A translation must keep the English headings' number and order for links to land right.
    qsizetype k = 0;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        if (b.blockFormat().headingLevel() == 0)
            continue;
        QStringList names{headingAnchor(b.text())};
        // A third heading "Starten" whose English partner is "start" answers to both "starten" and
        // "start". On an English page the list is empty and one name is enough.
        if (k < english.size() && english[k] != names.first())
            names << english[k];
        ++k;
        QTextCursor c(b);
        c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QTextCharFormat f;
        f.setAnchor(true);
        f.setAnchorNames(names);
        // Merging adds the anchor names and leaves the heading's font and size as they are.
        c.mergeCharFormat(f);
    }
}

QToolButton *toolButton(QWidget *parent, QStyle::StandardPixmap icon, const QString &text,
                        const QKeySequence &key)
{
    auto *b = new QToolButton(parent);
    b->setIcon(parent->style()->standardIcon(icon));
    b->setText(text);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Must follow setText(), which replaces the shortcut with the one from the text's "&" letter.
    b->setShortcut(key);
    // The "&" is a mnemonic mark and would show up literally here: "&Back" gives "Back" followed
    // by its key in brackets.
    b->setToolTip(QStringLiteral("%1 (%2)").arg(QString(text).remove(QLatin1Char('&')),
                                                key.toString(QKeySequence::NativeText)));
    b->setAccessibleName(QString(text).remove(QLatin1Char('&')));
    b->setFocusPolicy(Qt::StrongFocus);
    return b;
}

} // namespace

GuideBrowser::GuideBrowser(QString guideDir, QWidget *parent)
    : QTextBrowser(parent), m_dir(std::move(guideDir))
{}

void GuideBrowser::doSetSource(const QUrl &name, QTextDocument::ResourceType type)
{
    // Compared before the base class runs, since that call changes source().
    const bool samePage = name.adjusted(QUrl::RemoveFragment) == source().adjusted(QUrl::RemoveFragment);
    QTextBrowser::doSetSource(name, type);
    // Named each time: the page may have been read anew.
    QStringList english;
    const QFileInfo file(name.toLocalFile());
    // A page outside the English folder is a translation, so the English page of the same file
    // name supplies the second set of names.
    if (QDir(file.absolutePath()) != QDir(m_dir)) {
        for (const GuideHeading &h : guideHeadings(m_dir + QLatin1Char('/') + file.fileName()))
            english << headingAnchor(h.text);
    }
    // Must come after the page is loaded and before showHeading(), which finds a heading by these
    // names. Without a fragment, a new page puts the caret at its start, while the same page
    // leaves it where it was.
    nameHeadings(document(), english);
    if (name.hasFragment())
        showHeading(name.fragment());
    else if (!samePage)
        setTextCursor(QTextCursor(document()));
}

void GuideBrowser::showHeading(const QString &anchor)
{
    // The caret goes there too, so that a screen reader starts reading at the heading.
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
        // The name was set on the whole heading, so its first piece of text is enough to check.
        // When two headings share a name the first one wins, and an unknown name leaves the caret
        // alone.
        if (b.blockFormat().headingLevel() > 0 &&
            b.begin().fragment().charFormat().anchorNames().contains(anchor)) {
            setTextCursor(QTextCursor(b));
            break;
        }
    }
    // Long pages are laid out bit by bit: the whole of it first, so the heading has its place.
    document()->documentLayout()->pageCount();
    scrollToAnchor(anchor);
}

HelpWindow::HelpWindow(const QString &guideDir, QWidget *parent)
    : QWidget(parent, Qt::Window), m_dir(guideDir), m_language(installedLanguage())
{
    // A window made for a modal dialog goes away when closed. The parentless one survives closing,
    // so that HelpKey can show it again with its page and history.
    setAttribute(Qt::WA_DeleteOnClose, parent != nullptr);
    setWindowTitle(tr("Varnoket: Operator's guide"));
    // Read for minutes at a time: larger than the program's compact windows.
    QFont reading = font();
    // A font sized in pixels reports -1 points, so it too ends up at 10. A larger font, say 12, is
    // kept.
    reading.setPointSizeF(std::max(reading.pointSizeF(), 10.0));
    setFont(reading);
    resize(sizeOnScreen(*this, QSize(1000, 760)));

    backButton = toolButton(this, QStyle::SP_ArrowBack, tr("&Back"), QKeySequence(Qt::ALT | Qt::Key_Left));
    forwardButton =
        toolButton(this, QStyle::SP_ArrowForward, tr("&Forward"), QKeySequence(Qt::ALT | Qt::Key_Right));
    contentsButton =
        toolButton(this, QStyle::SP_DirHomeIcon, tr("&Contents"), QKeySequence(Qt::ALT | Qt::Key_Home));
    auto *searchLabel = new QLabel(tr("&Search:"), this);
    searchField = new QLineEdit(this);
    searchField->setPlaceholderText(tr("Words to find (Ctrl+F)"));
    searchField->setClearButtonEnabled(true);
    searchLabel->setBuddy(searchField);

    pageList = new QListWidget(this);
    pageList->setAccessibleName(tr("Pages"));
    browser = new GuideBrowser(guideDir, this);
    browser->setAccessibleName(tr("Guide page"));
    // Clicks arrive at followLink() instead, which picks the page in the reader's language. The
    // browser on its own would load the file next to the current one.
    browser->setOpenLinks(false);
    browser->setSearchPaths({guideDir});

    auto *bar = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{backButton, forwardButton, contentsButton})
        bar->addWidget(w);
    bar->addSpacing(16);
    bar->addWidget(searchLabel);
    bar->addWidget(searchField, 1);
    auto *split = new QSplitter(this);
    split->addWidget(pageList);
    split->addWidget(browser);
    split->setStretchFactor(1, 1);
    split->setSizes({220, 740});
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(split, 1);
    setTabOrder(searchField, pageList);
    setTabOrder(pageList, browser);

    // There is no history yet. From here on the browser's two availability signals switch these
    // buttons.
    backButton->setEnabled(false);
    forwardButton->setEnabled(false);
    connect(backButton, &QToolButton::clicked, browser, &QTextBrowser::backward);
    connect(forwardButton, &QToolButton::clicked, browser, &QTextBrowser::forward);
    connect(browser, &QTextBrowser::backwardAvailable, backButton, &QToolButton::setEnabled);
    connect(browser, &QTextBrowser::forwardAvailable, forwardButton, &QToolButton::setEnabled);
    connect(contentsButton, &QToolButton::clicked, this, [this] { showPage(guideContentsPage()); });
    connect(browser, &QTextBrowser::anchorClicked, this, &HelpWindow::followLink);
    connect(browser, &QTextBrowser::sourceChanged, this, &HelpWindow::pageShown);
    connect(searchField, &QLineEdit::textChanged, this, &HelpWindow::search);
    connect(searchField, &QLineEdit::returnPressed, this, [this] {
        // Enter in the search field opens the first result. An empty list has no item 0 to open.
        if (pageList->count() == 0)
            return;
        openListed(pageList->item(0));
        browser->setFocus();
    });
    // Activating an entry moves the focus to the page, while merely moving through the list opens
    // pages and keeps the focus there, so the arrow keys go on working.
    connect(pageList, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        openListed(item);
        browser->setFocus();
    });
    connect(pageList, &QListWidget::currentItemChanged, this, [this](QListWidgetItem *item) {
        // m_listing is set while the code itself changes the list. Without the test, filling the
        // list or syncing it with the page would open pages the reader did not choose.
        if (!m_listing && item)
            openListed(item);
    });
    auto *find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, this, [this] {
        searchField->setFocus();
        searchField->selectAll();
    });
    auto *next = new QShortcut(QKeySequence::FindNext, this);
    connect(next, &QShortcut::activated, this, &HelpWindow::findNext);
    auto *close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);

    // showPage() does nothing while m_dir is empty, so this text stays in view.
    if (m_dir.isEmpty()) {
        browser->setMarkdown(
            tr("# The operator's guide is not installed\n\n"
               "It belongs in `/usr/share/doc/varnoket/guide/`, or in `docs/guide/` of the program's build. "
               "Ask the lab administrator to install the `varnoket` package again."));
    }
    // Fills the list with all pages, and needs the list, the field and the browser to exist. It
    // opens no page: that waits for showPage().
    search({});
}

void HelpWindow::showPage(const QString &page, const QString &anchor)
{
    if (m_dir.isEmpty())
        return;
    // The path may be a translated file while the anchor stays the English one, which works
    // because translated headings carry both names.
    QUrl url = QUrl::fromLocalFile(pagePath(page));
    if (!anchor.isEmpty())
        url.setFragment(anchor);
    browser->setSource(url, QTextDocument::MarkdownResource);
}

void HelpWindow::showPageAt(const QString &page, const QString &text)
{
    // The page has to be loaded first, as the search below runs over the browser's document.
    showPage(page);
    // Longer messages are matched by their first line, with runs of blanks reduced to one so that
    // layout does not matter.
    const QString first = text.section(QLatin1Char('\n'), 0, 0).simplified();
    if (first.isEmpty())
        return;
    // The heading that quotes the message's first line; else, as the program
    // fills in a port or a path, the heading sharing the most of its words.
    static const QRegularExpression word(QStringLiteral("\\p{L}{3,}"));
    const auto wordsOf = [](const QString &t) {
        QSet<QString> w;
        for (auto it = word.globalMatch(t.toLower()); it.hasNext();)
            w.insert(it.next().captured());
        return w;
    };
    const QSet<QString> wanted = wordsOf(first);
    QTextBlock best;
    // Starting at 1 with no best heading means that one shared word is not enough; two are needed.
    // For "Cannot open port COM3", the headings "Cannot open the port" and "Cannot open a port"
    // both share three words, but the first has "the" as an extra, so the second wins. Words under
    // three letters are ignored.
    qsizetype bestShared = 1, bestExtra = 0;
    for (QTextBlock b = browser->document()->begin(); b.isValid(); b = b.next()) {
        if (b.blockFormat().headingLevel() == 0)
            continue;
        // A full quotation ends the search and beats any word score found so far.
        if (b.text().simplified().contains(first)) {
            best = b;
            break;
        }
        const QSet<QString> own = wordsOf(b.text());
        // intersect() changes the set it is called on, so it works on a copy; own.size() is still
        // needed below.
        const qsizetype shared = QSet<QString>(own).intersect(wanted).size();
        const qsizetype extra = own.size() - shared;
        if (shared > bestShared || (shared == bestShared && best.isValid() && extra < bestExtra)) {
            best = b;
            bestShared = shared;
            bestExtra = extra;
        }
    }
    if (best.isValid())
        browser->showHeading(headingAnchor(best.text()));
}

// Drops the folder as well, so "de/files.md#save-results" and "files.md" both give "files.md".
// That bare name identifies a page in every language, in the list and in the text cache.
QString HelpWindow::pageOf(const QUrl &url)
{
    return url.adjusted(QUrl::RemoveFragment | QUrl::RemoveQuery).fileName();
}

QString HelpWindow::currentPage() const
{
    return pageOf(browser->source());
}

QString HelpWindow::currentHeading() const
{
    // Starts with the caret's own block, so a caret on a heading yields that heading. Text above
    // the first heading yields an empty string.
    for (QTextBlock b = browser->textCursor().block(); b.isValid(); b = b.previous()) {
        if (b.blockFormat().headingLevel() > 0)
            return b.text();
    }
    return {};
}

QString HelpWindow::pagePath(const QString &page) const
{
    return guidePagePath(m_dir, m_language, page);
}

void HelpWindow::followLink(const QUrl &url)
{
    // Resolved against the page shown, so a bare "#what-to-do" stays on that page.
    const QUrl target = browser->source().resolved(url);
    if (!target.isLocalFile() || !target.path().endsWith(QStringLiteral(".md")))
        return; // the guide links to nothing outside itself
    // A link names the English page: the reader's language where the guide has it.
    showPage(pageOf(target), target.fragment());
}

void HelpWindow::pageShown(const QUrl &url)
{
    const QString page = pageOf(url);
    QString title;
    // Selecting the row below emits currentItemChanged, which would open the page again while it
    // is still being reported as shown.
    m_listing = true;
    for (int i = 0; i < pageList->count(); ++i) {
        QListWidgetItem *item = pageList->item(i);
        if (item->data(Qt::UserRole).toString() == page) {
            pageList->setCurrentItem(item);
            title = item->data(Qt::UserRole + 1).toString();
        }
    }
    m_listing = false;
    // A search can have removed the shown page from the list; its first block of text then serves
    // as the title.
    if (title.isEmpty()) {
        const QTextBlock first = browser->document()->begin();
        title = first.text();
    }
    setWindowTitle(tr("Varnoket: Operator's guide: %1").arg(title));
    // The earlier marks belonged to the previous page's text, so they are made again for this one.
    markWords();
}

void HelpWindow::openListed(QListWidgetItem *item)
{
    if (!item)
        return;
    const QString page = item->data(Qt::UserRole).toString();
    // Choosing the page already shown does not reload it or add to the history, but still jumps to
    // the first search hit.
    if (page != currentPage())
        showPage(page);
    if (!words().isEmpty()) {
        // The first place that holds a word of the search.
        QTextCursor c(browser->document());
        // findNext() searches from the caret, so the caret goes to the top first.
        browser->setTextCursor(c);
        findNext();
    }
}

// Parses a page once per window and keeps the result, as search() asks for each page's text at
// every keystroke. A file that cannot be opened is remembered as empty text.
QString HelpWindow::plainText(const QString &page)
{
    auto it = m_text.constFind(page);
    if (it != m_text.constEnd())
        return *it;
    QFile file(pagePath(page));
    QTextDocument doc;
    if (file.open(QIODevice::ReadOnly))
        doc.setMarkdown(QString::fromUtf8(file.readAll()));
    return *m_text.insert(page, doc.toPlainText());
}

QStringList HelpWindow::words() const
{
    return searchField->text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The argument is ignored: the words come from the search field, which is why the constructor can
// pass an empty string.
void HelpWindow::search(const QString &)
{
    const QStringList wanted = words();
    m_listing = true;
    pageList->clear();
    // Uses the folder of the contents page in the reader's language, so the titles and their order
    // come from the translation when there is one.
    for (const GuidePage &p : guidePages(QFileInfo(pagePath(guideContentsPage())).absolutePath())) {
        // The contents only repeat the pages' titles.
        if (!wanted.isEmpty() && p.file == guideContentsPage())
            continue;
        const QString text = plainText(p.file);
        qsizetype hits = 0;
        // Stays true when there are no words, which lists all pages. With two words found 3 and 2
        // times the entry shows "(5)"; with 4 and 0 the page is left out.
        bool all = true;
        for (const QString &w : wanted) {
            const qsizetype n = text.count(w, Qt::CaseInsensitive);
            all = all && n > 0;
            hits += n;
        }
        if (!all)
            continue;
        auto *item = new QListWidgetItem(
            wanted.isEmpty() ? p.title : QStringLiteral("%1 (%2)").arg(p.title).arg(hits), pageList);
        item->setData(Qt::UserRole, p.file);
        item->setData(Qt::UserRole + 1, p.title);
        // Rebuilding the list lost the selection, so the shown page is selected again if it is
        // still listed.
        if (p.file == currentPage())
            pageList->setCurrentItem(item);
    }
    m_listing = false;
    pageList->setAccessibleName(
        wanted.isEmpty() ? tr("Pages")
                         : tr("Pages with the words searched for, %1 found").arg(pageList->count()));
    markWords();
}

void HelpWindow::markWords()
{
    QList<QTextEdit::ExtraSelection> marks;
    QTextCharFormat found;
    found.setBackground(QColor(255, 230, 80));
    for (const QString &w : words()) {
        // Each find starts after the previous match and returns a null cursor at the end, which
        // stops the loop.
        for (QTextCursor c = browser->document()->find(w); !c.isNull(); c = browser->document()->find(w, c))
            marks.append({c, found});
    }
    // Replaces the whole previous set, so an empty search clears the marks. The document itself is
    // not changed.
    browser->setExtraSelections(marks);
}

void HelpWindow::findNext()
{
    const QStringList wanted = words();
    if (wanted.isEmpty())
        return;
    // The nearest place after the cursor that holds any of the words, then from the top again.
    for (bool fromTop : {false, true}) {
        const QTextCursor from = fromTop ? QTextCursor(browser->document()) : browser->textCursor();
        QTextCursor best;
        for (const QString &w : wanted) {
            // A search from a cursor with a selection begins after that selection, so repeated
            // calls move on from hit to hit.
            const QTextCursor c = browser->document()->find(w, from);
            // Takes the match that ends first: with hits ending at 40 and 25, the one at 25 is
            // shown. If neither pass finds a word, the caret stays put.
            if (!c.isNull() && (best.isNull() || c.position() < best.position()))
                best = c;
        }
        if (!best.isNull()) {
            browser->setTextCursor(best);
            browser->ensureCursorVisible();
            return;
        }
    }
}

} // namespace varnoket
