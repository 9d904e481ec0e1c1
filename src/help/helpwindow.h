// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The guide's own window: a page of the operator's guide at a time (Markdown
// with its pictures), links between pages, the contents, and search by word.
// No browser is needed.
#include <QHash>
#include <QTextBrowser>
#include <QWidget>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QToolButton;

namespace varnoket {

// Shows guide pages; names each heading so that "page.md#heading" links,
// and the history, land on it. A translated page's headings also carry the
// names of the English page's headings at the same places, which the links
// of every language use.
class GuideBrowser : public QTextBrowser {
    Q_OBJECT
public:
    // `guideDir` holds the English pages.
    GuideBrowser(QString guideDir, QWidget *parent);

    // Scrolls to the heading named `anchor` and puts the caret on it.
    void showHeading(const QString &anchor);

protected:
    void doSetSource(const QUrl &name, QTextDocument::ResourceType type) override;

private:
    QString m_dir;
};

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // `guideDir` is empty when the guide is not installed; the window then says so.
    // Its pages are in the program's language where the guide has them.
    explicit HelpWindow(const QString &guideDir, QWidget *parent = nullptr);

    // Shows a page of the guide ("calibrations.md"), at the heading named
    // `anchor` if one is given.
    void showPage(const QString &page, const QString &anchor = {});
    // Shows a page at the first heading that contains `text` (a message the
    // program showed); at its top when none does.
    void showPageAt(const QString &page, const QString &text);
    // The file name of the page shown, "" before the first.
    [[nodiscard]] QString currentPage() const;
    // The heading the caret is under: the one F1 or a link went to, or the page's title.
    [[nodiscard]] QString currentHeading() const;

    // Lists the pages that hold every word of `words` (all pages for none)
    // and marks the words in the page shown.
    void search(const QString &words);

    QToolButton *backButton;
    QToolButton *forwardButton;
    QToolButton *contentsButton;
    QLineEdit *searchField;
    QListWidget *pageList;
    GuideBrowser *browser;

private:
    void followLink(const QUrl &url);
    // `url` is the page now shown: the browser's source() still names the
    // one before while it tells of the change.
    void pageShown(const QUrl &url);
    void openListed(QListWidgetItem *item);
    void markWords();
    void findNext();
    [[nodiscard]] QString plainText(const QString &page);
    // The file of `page` in the program's language, or the English one.
    [[nodiscard]] QString pagePath(const QString &page) const;
    [[nodiscard]] static QString pageOf(const QUrl &url);
    [[nodiscard]] QStringList words() const;

    QString m_dir;
    QString m_language;             // the translation installed when the window was made
    QHash<QString, QString> m_text; // page -> its text as shown, for search
    bool m_listing = false;
};

} // namespace varnoket
