// SPDX-License-Identifier: GPL-3.0-or-later
// The operator's guide as the operator meets it: every page in the help
// window with its pictures and links whole, F1 in each window landing on that
// window's page, the help window by keyboard and screen reader, and a
// troubleshooting entry for every message text the program can show.
#include "app/simulatorpanel.h"
#include "apprig.h"
#include "common/language.h"
#include "common/mainpanel.h"
#include "common/textformat.h"
#include "curve/frmconcfm2.h"
#include "curve/frmksetup.h"
#include "curve/plotview.h"
#include "help/guide.h"
#include "help/helpkey.h"
#include "help/helpwindow.h"
#include "history/historywindow.h"
#include "kinetics/form14.h"
#include "kinetics/frmtimefm5.h"
#include "pdftools.h"
#include "photometric/frmabsfm1.h"
#include "shell/frmappsetup.h"

#include <functional>
#include <QAccessible>
#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QToolButton>
#include <QTranslator>
#include <QXmlStreamReader>

using namespace varnoket;

namespace {

const QString guideDir = QStringLiteral(VARNOKET_GUIDE_DIR);
const QString sourceDir = QStringLiteral(VARNOKET_SOURCE_DIR);

// A build configured with VARNOKET_GUIDE_PICTURES=OFF takes no pictures and prints no PDF.
constexpr bool guidePictures = VARNOKET_GUIDE_PICTURES;
constexpr const char *noPictures = "the build takes no pictures of the guide (VARNOKET_GUIDE_PICTURES=OFF)";

// The heading the help window's caret is under, its page, and whether it is in view.
struct Place {
    QString page;
    QString heading;
};
Place placeOf(const HelpWindow &w)
{
    return {w.currentPage(), w.currentHeading()};
}

bool headingInView(const HelpWindow &w)
{
    const QRect caret = w.browser->cursorRect();
    return w.browser->viewport()->rect().contains(caret.topLeft());
}

// Presses F1 on `widget` as the keyboard does and gives back the help window it opened.
HelpWindow *pressF1(HelpKey &help, QWidget *widget)
{
    QTest::keyClick(widget, Qt::Key_F1);
    HelpWindow *w = help.lastShown();
    if (w && !QTest::qWaitForWindowExposed(w))
        return nullptr;
    return w;
}

} // namespace

class tst_guide : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void programFindsTheGuideInstalledOrBuilt();
    void everyPageOpensWithItsPicturesAndLinks_data();
    void everyPageOpensWithItsPicturesAndLinks();
    void contentsListsEveryPage();
    void everyPictureTakenIsShown();
    void printableGuideHoldsEveryPage();
    void f1OpensThePageOfEachWindow();
    void f1InAMessageBoxFindsItsEntry_data();
    void f1InAMessageBoxFindsItsEntry();
    void f1AndLinksInTheProgramsLanguage_data();
    void f1AndLinksInTheProgramsLanguage();
    void helpWindowByKeyboardAndScreenReader();
    void troubleshootingNamesEveryMessage();
    void translatedPageKeepsTheEnglishShape_data();
    void translatedPageKeepsTheEnglishShape();
    void translatedTroubleshootingQuotesTheProgramsTranslation_data();
    void translatedTroubleshootingQuotesTheProgramsTranslation();
    void everyLanguageHasItsPicturesAndPdf();
};

void tst_guide::initTestCase()
{
    QVERIFY2(QFile::exists(guideDir + QStringLiteral("/index.md")), qPrintable(guideDir));
}

void tst_guide::programFindsTheGuideInstalledOrBuilt()
{
    // Next to the build: build/src/app/varnoket and build/docs/guide, before any other.
    QTemporaryDir other;
    QVERIFY(QFile::copy(guideDir + QStringLiteral("/index.md"), other.filePath(QStringLiteral("index.md"))));
    QCOMPARE(findGuideDirectory(guideDir + QStringLiteral("/../../src/app"), {other.path()}),
             QDir(guideDir).canonicalPath());
    // Installed: PREFIX/bin/varnoket and PREFIX/share/doc/varnoket/guide. The
    // system's folder is not asked, so a guide installed on this machine plays no part.
    QTemporaryDir prefix;
    QVERIFY(QDir(prefix.path()).mkpath(QStringLiteral("bin")));
    const QString installed = prefix.path() + QStringLiteral("/share/doc/varnoket/guide");
    QCOMPARE(findGuideDirectory(prefix.path() + QStringLiteral("/bin"), {}), QString());
    QCOMPARE(findGuideDirectory(prefix.path() + QStringLiteral("/bin"),
                                {prefix.filePath(QStringLiteral("none")), other.path()}),
             other.path());
    QVERIFY(QDir().mkpath(installed));
    QVERIFY(QFile::copy(guideDir + QStringLiteral("/index.md"), installed + QStringLiteral("/index.md")));
    QCOMPARE(findGuideDirectory(prefix.path() + QStringLiteral("/bin"), {other.path()}), installed);
    // Without one, the help window says where it belongs instead of showing nothing.
    HelpWindow w{QString()};
    QVERIFY(w.browser->toPlainText().contains(QStringLiteral("/usr/share/doc/varnoket/guide/")));
}

void tst_guide::everyPageOpensWithItsPicturesAndLinks_data()
{
    QTest::addColumn<QString>("page");
    const QStringList pages = QDir(guideDir).entryList({QStringLiteral("*.md")}, QDir::Files, QDir::Name);
    QVERIFY(!pages.isEmpty());
    for (const QString &p : pages)
        QTest::newRow(qPrintable(p)) << p;
}

void tst_guide::everyPageOpensWithItsPicturesAndLinks()
{
    if (!guidePictures)
        QSKIP(noPictures);
    QFETCH(QString, page);
    HelpWindow w(guideDir);
    w.show();
    w.showPage(page);
    QCOMPARE(w.currentPage(), page);
    QTextDocument *doc = w.browser->document();
    QVERIFY(doc->begin().blockFormat().headingLevel() == 1);
    // The title names the page as the contents list it.
    for (const GuidePage &p : guidePages(guideDir))
        if (p.file == page)
            QCOMPARE(w.windowTitle(), QStringLiteral("Varnoket: Operator's guide: ") + p.title);

    QStringList pictures, links;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (f.isImageFormat())
                pictures << f.toImageFormat().name();
            else if (f.isAnchor() && !f.anchorHref().isEmpty() && !links.contains(f.anchorHref()))
                links << f.anchorHref();
        }
    }
    for (const QString &picture : std::as_const(pictures)) {
        const QVariant data = w.browser->loadResource(QTextDocument::ImageResource, QUrl(picture));
        QVERIFY2(!QImage::fromData(data.toByteArray()).isNull(),
                 qPrintable(page + QStringLiteral(": ") + picture));
        QVERIFY2(picture.startsWith(QStringLiteral("images/")), qPrintable(picture));
    }
    // Each link followed as a click follows it lands on a page of the guide, at its heading.
    for (const QString &href : std::as_const(links)) {
        w.showPage(page);
        emit w.browser->anchorClicked(QUrl(href));
        const QUrl url(href);
        const QString target = url.path().isEmpty() ? page : url.path();
        QVERIFY2(url.scheme().isEmpty() && target.endsWith(QStringLiteral(".md")), qPrintable(href));
        QVERIFY2(w.currentPage() == target, qPrintable(page + QStringLiteral(" -> ") + href));
        if (url.hasFragment())
            QVERIFY2(headingAnchor(w.currentHeading()) == url.fragment(),
                     qPrintable(page + QStringLiteral(" -> ") + href));
    }
}

void tst_guide::contentsListsEveryPage()
{
    const QList<GuidePage> listed = guidePages(guideDir);
    QStringList files;
    for (const GuidePage &p : listed)
        files << p.file;
    files.sort();
    QCOMPARE(files, QDir(guideDir).entryList({QStringLiteral("*.md")}, QDir::Files, QDir::Name));
}

// The build takes no picture that no page shows.
void tst_guide::everyPictureTakenIsShown()
{
    QStringList shown;
    static const QRegularExpression picture(QStringLiteral(R"(\]\(images/([\w-]+\.png)\))"));
    for (const QString &page : QDir(guideDir).entryList({QStringLiteral("*.md")})) {
        QFile f(guideDir + QLatin1Char('/') + page);
        QVERIFY(f.open(QIODevice::ReadOnly));
        for (auto it = picture.globalMatch(QString::fromUtf8(f.readAll())); it.hasNext();)
            shown << it.next().captured(1);
    }
    QStringList unused;
    for (const QString &taken :
         QDir(guideDir + QStringLiteral("/images")).entryList({QStringLiteral("*.png")}))
        if (!shown.contains(taken))
            unused << taken;
    QCOMPARE(unused, QStringList());
}

// The guide as one PDF for paper, made by the build: every page in the
// contents' order, each from a new sheet under its title, every picture,
// none wider than the text between the margins.
void tst_guide::printableGuideHoldsEveryPage()
{
    if (!guidePictures)
        QSKIP(noPictures);
    QVERIFY2(!missingPdfTool(), "poppler-utils is missing: run scripts/install-deps.sh");
    const QString pdf = guideDir + QStringLiteral("/varnoket-guide.pdf");
    QVERIFY(QFile::exists(pdf));
    // The first line of each sheet.
    QStringList tops;
    for (const QString &sheet :
         runTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).split(QLatin1Char('\f'))) {
        const QStringList lines = sheet.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        tops << (lines.isEmpty() ? QString() : lines.first().trimmed());
    }
    qsizetype at = 0;
    int pictures = 0;
    for (const GuidePage &p : guidePages(guideDir)) {
        QTextDocument page;
        QFile f(guideDir + QLatin1Char('/') + p.file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        page.setMarkdown(text);
        pictures += int(text.count(QStringLiteral("](images/")));
        const qsizetype found = tops.indexOf(page.begin().text(), at);
        QVERIFY2(found >= at, qPrintable(p.file));
        at = found + 1;
    }
    // pdfimages -list: two heading lines, then a line per picture with its
    // width in pixels (column 4) and its resolution (column 13).
    const QStringList images = runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                   .mid(2);
    QCOMPARE(images.size(), pictures);
    for (const QString &line : images) {
        const QStringList columns = line.simplified().split(QLatin1Char(' '));
        const double inches = columns.value(3).toDouble() / columns.value(12).toDouble();
        QVERIFY2(inches <= (21.0 - 4.0) / 2.54 + 0.01, qPrintable(line));
    }
}

void tst_guide::f1OpensThePageOfEachWindow()
{
    AppRig rig;
    HelpKey help(guideDir);
    SimulatorPanel panel(*rig.instrument);
    panel.show();
    const auto expect = [&](QWidget *widget, const QString &page, const QString &heading) {
        widget->setFocus();
        HelpWindow *w = pressF1(help, widget);
        QVERIFY2(w && w->isVisible(), qPrintable(heading));
        QCOMPARE(placeOf(*w).page, page);
        QCOMPARE(placeOf(*w).heading, heading);
        QVERIFY(headingInView(*w));
        // The title and the highlighted entry name the page shown, not the one before.
        QListWidgetItem *listed = w->pageList->currentItem();
        QVERIFY2(listed, qPrintable(page));
        QCOMPARE(listed->data(Qt::UserRole).toString(), page);
        QVERIFY2(w->windowTitle().endsWith(QStringLiteral(": ") + listed->data(Qt::UserRole + 1).toString()),
                 qPrintable(w->windowTitle()));
    };
    const QString start = QStringLiteral("start-and-connect.md");
    expect(rig.startup->splash.Command1, start, QStringLiteral("Start and connect"));
    expect(&panel, start, QStringLiteral("The simulated instrument"));
    QVERIFY(rig.connectAndCalibrate());
    mdiform1 &m = rig.main();
    MainPanel &p = *m.Picture1;
    expect(p.txtOperator, start, QStringLiteral("The main window"));
    expect(p.Command4, QStringLiteral("calibrations.md"), QStringLiteral("The two calibrations"));
    expect(p.cmdOpen, QStringLiteral("files.md"), QStringLiteral("Open results"));
    expect(p.cmdChoose, start, QStringLiteral("Choose a mode"));
    expect(m.absWindow().cmdConfirm, QStringLiteral("photometric-tests.md"),
           QStringLiteral("Photometric tests"));
    // The main window itself: the page of the mode it shows.
    expect(&m, QStringLiteral("photometric-tests.md"), QStringLiteral("Photometric tests"));
    const QString history = QStringLiteral("history.md");
    expect(m.cmdHistory, history, QStringLiteral("History"));
    m.cmdHistory_Click();
    expect(m.historyWindow()->txtOperator, history, QStringLiteral("History"));
    m.historyWindow()->close();

    m.cmdChoose_Click();
    frmAppSetup &modes = m.appSetup();
    expect(modes.optMode[1], start, QStringLiteral("Choose a mode"));
    modes.optMode[1]->setChecked(true);
    QTest::mouseClick(modes.Command1, Qt::LeftButton);
    frmConcfm2 &c = m.concWindow();
    const QString curve = QStringLiteral("standard-curve.md");
    expect(c.txtNum, curve, QStringLiteral("Standard curve"));
    for (int i = 0; i < 2; ++i) {
        c.txtStdConc[i]->setText(QString::number(i + 1));
        c.txtAbs[i]->setText(QString::number(0.1 * (i + 1)));
    }
    QTest::mouseClick(c.cmdCurve, Qt::LeftButton);
    QVERIFY(c.form9->isVisible());
    expect(c.form9->methodButton(2), curve, QStringLiteral("Draw the curve"));
    QTest::mouseClick(c.form9->Command6, Qt::LeftButton);
    QVERIFY(c.kSetup);
    expect(c.kSetup->Text1, curve, QStringLiteral("Type a slope and intercept"));
    c.kSetup->Command2->click();
    QTest::mouseClick(c.form9->Command10, Qt::LeftButton);

    m.cmdChoose_Click();
    modes.optMode[2]->setChecked(true);
    QTest::mouseClick(modes.Command1, Qt::LeftButton);
    frmTimefm5 &t = m.timeWindow();
    const QString scan = QStringLiteral("time-scan.md");
    expect(t.Text8, scan, QStringLiteral("Time scan"));
    rig.instrument->setSample(0.3);
    QVERIFY(QTest::qWaitFor([&] { return IsNumeric(p.Text2->text()); }, 5000));
    QTest::mouseClick(t.cmdRun, Qt::LeftButton);
    QVERIFY(t.form14->isVisible());
    expect(t.form14->Command2, scan, QStringLiteral("Start and run"));

    QFileDialog files(&m);
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.show();
    expect(files.findChild<QLineEdit *>(), QStringLiteral("files.md"),
           QStringLiteral("Save and open results"));
}

void tst_guide::f1InAMessageBoxFindsItsEntry_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("heading");
    QTest::newRow("as written") << QStringLiteral("Adjust 0A failed,please try again")
                                << QStringLiteral("\"Adjust 0A failed,please try again\"");
    QTest::newRow("another port")
        << QStringLiteral(
               "Port 2 (/dev/ttyUSB3) is in use by another program. Close that program, then try again.")
        << QStringLiteral("\"Port 1 (/dev/ttyS0) is in use by another program. Close "
                          "that program, then try again.\"");
    QTest::newRow("with a reason") << QStringLiteral("Open file failed\n(the file ends before line 10)")
                                   << QStringLiteral("\"Open file failed\"");
    QTest::newRow("the twin of another")
        << QStringLiteral("Abs. valid range 0~2.5A") << QStringLiteral("\"Abs. valid range 0~2.5A\"");
}

void tst_guide::f1InAMessageBoxFindsItsEntry()
{
    QFETCH(QString, text);
    QFETCH(QString, heading);
    HelpKey help(guideDir);
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Wrong"), text, QMessageBox::Ok);
    Place shown;
    bool usable = false;
    QTimer::singleShot(0, &box, [&] {
        HelpWindow *w = pressF1(help, &box);
        if (w) {
            shown = placeOf(*w);
            // A window of the box's own: the box that waits for an answer does not block it.
            usable = w->isVisible() && w->parentWidget() == &box;
        }
        box.accept();
    });
    box.exec();
    QCOMPARE(shown.page, QStringLiteral("troubleshooting.md"));
    QCOMPARE(shown.heading, heading);
    QVERIFY(usable);
}

void tst_guide::f1AndLinksInTheProgramsLanguage_data()
{
    QTest::addColumn<QString>("language"); // the program's translation, none for English
    QTest::addColumn<QString>("link");     // followed from the page F1 opened, if any
    QTest::addColumn<QString>("page");     // the file shown, in the guide's folder
    QTest::addColumn<QString>("heading");
    const auto row = [](const char *name, const char *language, const char *link, const char *page,
                        const char *heading) {
        QTest::newRow(name) << language << link << page << QString::fromUtf8(heading);
    };
    row("German: the English anchor's place", "de", "", "de/start-and-connect.md", "Eine Betriebsart wählen");
    row("Spanish without the page: English", "es", "", "start-and-connect.md", "Choose a mode");
    row("English", "", "", "start-and-connect.md", "Choose a mode");
    row("a link in German stays German", "de", "files.md#open-results", "de/files.md", "Ergebnisse öffnen");
    row("a link to a page not in German", "de", "calibrations.md#the-dark-current", "calibrations.md",
        "The dark current");
}

// A guide of a few pages, some of them in German, one in Spanish: F1 on the
// mode button (start-and-connect.md#choose-a-mode), then a link of that page.
void tst_guide::f1AndLinksInTheProgramsLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, link);
    QFETCH(QString, page);
    QFETCH(QString, heading);
    QTemporaryDir guide;
    const auto write = [&](const QString &file, const char *text) {
        QVERIFY(QDir(guide.path()).mkpath(QFileInfo(file).path()));
        QFile f(guide.filePath(file));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    write(QStringLiteral("index.md"), "# Contents\n\n[Start and connect](start-and-connect.md)\n");
    write(QStringLiteral("start-and-connect.md"),
          "# Start and connect\n\n## The main window\n\n"
          "## Choose a mode\n\nSee [files](files.md#open-results) "
          "and [the dark current](calibrations.md#the-dark-current).\n");
    write(QStringLiteral("files.md"), "# Save and open results\n\n## Save results\n\n## Open results\n");
    write(QStringLiteral("calibrations.md"), "# The two calibrations\n\n## The dark current\n");
    write(QStringLiteral("de/start-and-connect.md"),
          "# Starten und verbinden\n\n## Das Hauptfenster\n\n## Eine Betriebsart wählen\n\n"
          "Siehe [Dateien](files.md#open-results) und [Dunkelstrom](calibrations.md#the-dark-current).\n");
    write(QStringLiteral("de/files.md"),
          "# Ergebnisse speichern und öffnen\n\n## Ergebnisse speichern\n\n## Ergebnisse öffnen\n");
    write(QStringLiteral("es/files.md"), "# Guardar y abrir resultados\n\n## Guardar\n\n## Abrir\n");
    if (!language.isEmpty())
        QVERIFY(installTranslations(*qApp, QLocale(language)));
    const auto english = qScopeGuard([] { qDeleteAll(qApp->findChildren<QTranslator *>()); });
    QCOMPARE(installedLanguage(), language);

    HelpKey help(guide.path());
    MainPanel panel;
    panel.show();
    panel.cmdChoose->setFocus();
    HelpWindow *w = pressF1(help, panel.cmdChoose);
    QVERIFY(w);
    if (!link.isEmpty())
        emit w->browser->anchorClicked(QUrl(link));
    QCOMPARE(w->browser->source().toLocalFile(), guide.filePath(page));
    QCOMPARE(w->currentHeading(), heading);
    QVERIFY(headingInView(*w));
}

void tst_guide::helpWindowByKeyboardAndScreenReader()
{
    HelpKey help(guideDir);
    HelpWindow *w = help.show({guideContentsPage(), {}, {}});
    QVERIFY(QTest::qWaitForWindowActive(w));
    // Every control a keyboard reaches has a name a screen reader says.
    const QList<QWidget *> controls = w->findChildren<QWidget *>();
    int named = 0;
    for (QWidget *c : controls) {
        if (c->focusPolicy() == Qt::NoFocus || !c->isVisible())
            continue;
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(c);
        QVERIFY(a);
        QVERIFY2(!a->text(QAccessible::Name).isEmpty(), c->metaObject()->className());
        ++named;
    }
    QVERIFY(named >= 6);

    // Search by word from the keyboard: Ctrl+F, the word, Enter.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), w->searchField);
    QTest::keyClicks(w->searchField, QStringLiteral("dialout"));
    QCOMPARE(w->pageList->count(), 1);
    QVERIFY(w->pageList->item(0)->text().startsWith(QStringLiteral("Troubleshooting")));
    QTest::keyClick(w->searchField, Qt::Key_Return);
    QCOMPARE(w->currentPage(), QStringLiteral("troubleshooting.md"));
    QCOMPARE(w->browser->textCursor().selectedText().toLower(), QStringLiteral("dialout"));
    QVERIFY(!w->browser->extraSelections().isEmpty());
    // Back, forward, contents and closing by their keys, typed where the focus is.
    const auto key = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), k, m);
    };
    // A button's shortcut presses it as a click does, a moment later.
    key(Qt::Key_Left, Qt::AltModifier);
    QTRY_COMPARE(w->currentPage(), guideContentsPage());
    key(Qt::Key_Right, Qt::AltModifier);
    QTRY_COMPARE(w->currentPage(), QStringLiteral("troubleshooting.md"));
    key(Qt::Key_Home, Qt::AltModifier);
    QTRY_COMPARE(w->currentPage(), guideContentsPage());
    // The list of pages opens the page the arrow keys land on.
    w->searchField->clear();
    w->pageList->setFocus();
    QTest::keyClick(w->pageList, Qt::Key_Down);
    QCOMPARE(w->currentPage(), QStringLiteral("start-and-connect.md"));
    // F1 in the guide: its contents.
    QTest::keyClick(w->browser, Qt::Key_F1);
    QCOMPARE(w->currentPage(), guideContentsPage());
    key(Qt::Key_Escape);
    QVERIFY(!w->isVisible());
}

// ---- Every message text the program can show ------------------------------------------------

namespace {

struct Fragment {
    QString text;
    QString where; // file:line of the literal
};

QString relative(const QString &path)
{
    return QDir(sourceDir).relativeFilePath(path);
}

qsizetype lineOf(const QString &src, qsizetype at)
{
    return src.left(at).count(QLatin1Char('\n')) + 1;
}

// The end of a C++ string literal that starts at `at` (the opening quote).
qsizetype literalEnd(const QString &src, qsizetype at)
{
    for (qsizetype i = at + 1; i < src.size(); ++i) {
        if (src[i] == QLatin1Char('\\'))
            ++i;
        else if (src[i] == QLatin1Char('"'))
            return i + 1;
    }
    return src.size();
}

QString unescape(const QString &body)
{
    QString t;
    for (qsizetype i = 0; i < body.size(); ++i) {
        if (body[i] == QLatin1Char('\\') && i + 1 < body.size()) {
            const QChar c = body[++i];
            t += c == QLatin1Char('n') ? QChar(u'\n') : c == QLatin1Char('r') ? QChar(u'\r') : c;
        } else {
            t += body[i];
        }
    }
    return t;
}

// From `from`, the source up to where the expression ends: a comma or a
// closing bracket of the enclosing call, a ";", or the "}" that closes a body
// or braced list opened here.
qsizetype expressionEnd(const QString &src, qsizetype from, bool stopAtComma)
{
    int depth = 0;
    for (qsizetype i = from; i < src.size(); ++i) {
        const QChar c = src[i];
        if (c == QLatin1Char('"')) {
            i = literalEnd(src, i) - 1;
        } else if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{')) {
            ++depth;
        } else if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) {
            if (--depth < 0 || (depth == 0 && c == QLatin1Char('}')))
                return depth < 0 ? i : i + 1;
        } else if (depth == 0 && (c == QLatin1Char(';') || (stopAtComma && c == QLatin1Char(',')))) {
            return i;
        }
    }
    return src.size();
}

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// The expression without the arguments of its .arg() calls: what the program fills in is no message text.
QString withoutArguments(const QString &expr)
{
    QString out;
    for (qsizetype i = 0; i < expr.size(); ++i) {
        if (expr[i] == QLatin1Char('"')) {
            const qsizetype end = literalEnd(expr, i);
            out += expr.mid(i, end - i);
            i = end - 1;
        } else if (expr.mid(i, 5) == QLatin1String(".arg(")) {
            i = expressionEnd(expr, i + 5, false);
        } else if (expr.mid(i, 3) == QLatin1String("tr(") && (i == 0 || !isWordChar(expr[i - 1]))) {
            // A translated text: its source text is what the page quotes; a
            // translator's note or a plural count after it is not.
            const qsizetype textEnd = expressionEnd(expr, i + 3, true);
            out +=
                QStringLiteral("tr(") + withoutArguments(expr.mid(i + 3, textEnd - i - 3)) + QLatin1Char(')');
            i = expressionEnd(expr, i + 3, false);
        } else {
            out += expr[i];
        }
    }
    return out;
}

// A text cut at the places the program fills in (%1) and at line breaks:
// the pieces with words in them, as a page quotes them.
QStringList pieces(const QString &text)
{
    static const QRegularExpression cut(QStringLiteral(R"(%\d|[\r\n])"));
    static const QRegularExpression letters(QStringLiteral(R"(\p{L}.*\p{L}.*\p{L})"));
    QStringList out;
    for (const QString &part : text.split(cut)) {
        if (letters.match(part).hasMatch())
            out << part.simplified();
    }
    return out;
}

// The literal texts of an expression, adjacent literals joined, in pieces.
QList<Fragment> fragments(const QString &expr, const QString &where)
{
    QList<Fragment> out;
    static const QRegularExpression literals(QStringLiteral(R"("(?:[^"\\]|\\.)*"(?:\s*"(?:[^"\\]|\\.)*")*)"));
    static const QRegularExpression piece(QStringLiteral(R"re("((?:[^"\\]|\\.)*)")re"));
    for (auto it = literals.globalMatch(expr); it.hasNext();) {
        QString text;
        for (auto p = piece.globalMatch(it.next().captured()); p.hasNext();)
            text += unescape(p.next().captured(1));
        for (const QString &part : pieces(text))
            out.append({part, where});
    }
    return out;
}

// The names an expression takes its text from, once literals, .arg() and the string wrappers are gone.
QString namesIn(const QString &expr)
{
    static const QRegularExpression literal(QStringLiteral(R"("(?:[^"\\]|\\.)*")"));
    static const QRegularExpression name(QStringLiteral(R"([A-Za-z_]\w*(?:(?:\.|->)[A-Za-z_]\w*)*)"));
    static const QStringList wrappers{QStringLiteral("QStringLiteral"),
                                      QStringLiteral("QString"),
                                      QStringLiteral("fromLatin1"),
                                      QStringLiteral("fromUtf8"),
                                      QStringLiteral("QLatin1String"),
                                      QStringLiteral("QLatin1Char"),
                                      QStringLiteral("tr"),
                                      QStringLiteral("true"),
                                      QStringLiteral("false")};
    QString bare = withoutArguments(expr);
    bare.replace(literal, QStringLiteral(" "));
    // A class's tr() is a wrapper like any other: its class names no text.
    static const QRegularExpression classTr(QStringLiteral(R"(\b\w+\s*::\s*tr\b)"));
    bare.replace(classTr, QStringLiteral("tr"));
    bare.replace(QStringLiteral("::"), QStringLiteral(" "));
    QStringList names;
    for (auto it = name.globalMatch(bare); it.hasNext();) {
        const QString n = it.next().captured();
        if (!wrappers.contains(n) && !names.contains(n))
            names << n;
    }
    names.sort();
    return names.join(QLatin1Char(' '));
}

struct Source {
    QString files;   // a file or a folder under the source tree
    QString pattern; // where a definition starts; its literals run to the end of the statement or body
};

// Message boxes whose text comes from a name rather than a literal: where
// that name gets its texts. A box added with such a name fails the test until
// it is listed here.
const QMap<QString, QList<Source>> &namedTexts()
{
    const Source failReasons{QStringLiteral("src/files"), QStringLiteral(R"(\bfail\(error,\s*)")};
    const Source openFailure{QStringLiteral("src/link/seriallink.cpp"),
                             QStringLiteral(R"(::openFailureText\([^)]*\) const\s*)")};
    // The calibration's texts, each kept in a constant for the box and the record.
    const Source calibration{QStringLiteral("src/shell/calibrator.cpp"),
                             QStringLiteral(R"re(QT_TRANSLATE_NOOP\(\s*"varnoket::Calibrator",\s*)re")};
    const Source printFailure{QStringLiteral("src/common/printcopies.cpp"),
                              QStringLiteral(R"(QString printFailure\([^)]*\)\s*)")};
    const Source printCancelled{QStringLiteral("src/common/printcopies.cpp"),
                                QStringLiteral(R"(QString printCancelled\([^)]*\)\s*)")};
    // A check's refusals: the literals of the function that returns them.
    const auto check = [](const QString &file, const QString &function) {
        return Source{file, QStringLiteral(R"(>> %1\([^)]*\)\s*)").arg(function)};
    };
    const QString standards = QStringLiteral("src/curve/standardscheck.cpp");
    const QString run = QStringLiteral("src/kinetics/runcheck.cpp");
    static const QMap<QString, QList<Source>> table{
        {QStringLiteral("src/link/form4.cpp: text"),
         {{QStringLiteral("src/link/form4.cpp"), QStringLiteral(R"(QString text = )")}, openFailure}},
        {QStringLiteral("src/shell/calibrator.cpp: m_link.openFailureText"), {openFailure}},
        {QStringLiteral("src/shell/calibrator.cpp: occluderHint"), {calibration}},
        {QStringLiteral("src/shell/calibrator.cpp: referenceFailed"), {calibration}},
        {QStringLiteral("src/shell/calibrator.cpp: darkFailed"), {calibration}},
        {QStringLiteral("src/shell/calibrator.cpp: darkDone reference referenceDone"), {calibration}},
        {QStringLiteral("src/photometric/wavelengthgroup.cpp: m_settings.rangeMessage"),
         {{QStringLiteral("src"), QStringLiteral(R"(MeasurementWindow\(session, dialogs, main, )")}}},
        {QStringLiteral("src/curve/frmconcfm2.cpp: problem->text"),
         {check(standards, QStringLiteral("standardValuesProblem")),
          check(standards, QStringLiteral("standardEntriesProblem"))}},
        {QStringLiteral("src/kinetics/frmtimefm5.cpp: problem->text"),
         {check(run, QStringLiteral("runEntriesProblem")),
          check(run, QStringLiteral("runShapeProblem")),
          {run, QStringLiteral(R"(QString outOfRange\(\)\s*)")}}},
        {QStringLiteral("src/shell/opendatafile.cpp: text"),
         {{QStringLiteral("src/shell/opendatafile.cpp"), QStringLiteral(R"(QString text = )")}, failReasons}},
        {QStringLiteral("src/shell/testreport.cpp: result.text"), {printFailure, printCancelled}},
        {QStringLiteral("src/photometric/plotimage.cpp: error"), {printFailure}},
        {QStringLiteral("src/shell/mdiform1.cpp: text"),
         {{QStringLiteral("src/archive/writer.cpp"), QStringLiteral(R"(\bnotice\()")}}},
        // Built as a Message above, where its literal is collected.
        {QStringLiteral("src/shell/startup.cpp: m"), {}},
        {QStringLiteral("src/shell/calibrator.cpp: problem"), {}},
        {QStringLiteral("src/shell/calibrator.cpp: next"), {}},
    };
    return table;
}

QStringList sourceFiles(const QString &under)
{
    const QString path = sourceDir + QLatin1Char('/') + under;
    if (QFileInfo(path).isFile())
        return {path};
    QStringList files;
    for (QDirIterator it(path, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();)
        files << it.next();
    files.sort();
    return files;
}

QString readSource(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Every text the program's message boxes can show, as the fixed pieces the
// page must quote. Problems with the collection itself go to `problems`.
QList<Fragment> messageTexts(QStringList &problems)
{
    QList<Fragment> texts;
    QSet<QString> namedSeen;
    // A message box: Dialogs::message(text, ...) or a Message{text, ...} built for one.
    static const QRegularExpression call(
        QStringLiteral(R"((?:\.|->)message\s*\(|\bMessage(?:\s+\w+)?\s*\{)"));
    for (const QString &file : sourceFiles(QStringLiteral("src"))) {
        // The service itself, which every box goes through, is no caller.
        if (file.endsWith(QLatin1String("/dialogs.h")) || file.endsWith(QLatin1String("/qtdialogs.cpp")))
            continue;
        const QString src = readSource(file);
        for (auto it = call.globalMatch(src); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const qsizetype from = m.capturedEnd();
            const QString expr = src.mid(from, expressionEnd(src, from, true) - from);
            const QString where = QStringLiteral("%1:%2").arg(relative(file)).arg(lineOf(src, from));
            texts += fragments(withoutArguments(expr), where);
            const QString names = namesIn(expr);
            if (names.isEmpty())
                continue;
            const QString key = relative(file) + QStringLiteral(": ") + names;
            namedSeen.insert(key);
            if (!namedTexts().contains(key)) {
                problems << QStringLiteral(
                                "%1: a message box shows a text made from \"%2\"; list where it comes "
                                "from in namedTexts() of tst_guide")
                                .arg(where, names);
                continue;
            }
            for (const Source &s : namedTexts().value(key)) {
                const QRegularExpression start(s.pattern);
                int found = 0;
                for (const QString &f : sourceFiles(s.files)) {
                    const QString def = readSource(f);
                    for (auto d = start.globalMatch(def); d.hasNext();) {
                        const QRegularExpressionMatch dm = d.next();
                        const qsizetype end = expressionEnd(def, dm.capturedEnd(), false);
                        const QList<Fragment> found_ = fragments(
                            withoutArguments(def.mid(dm.capturedEnd(), end - dm.capturedEnd())),
                            QStringLiteral("%1:%2").arg(relative(f)).arg(lineOf(def, dm.capturedEnd())));
                        found += int(found_.size());
                        texts += found_;
                    }
                }
                if (found == 0)
                    problems << QStringLiteral(
                                    "%1: no text found at \"%2\" in %3; mend namedTexts() of tst_guide")
                                    .arg(key, s.pattern, s.files);
            }
        }
    }
    for (auto it = namedTexts().cbegin(); it != namedTexts().cend(); ++it) {
        if (!namedSeen.contains(it.key()))
            problems << QStringLiteral(
                            "namedTexts() of tst_guide lists \"%1\", which no message box uses any more")
                            .arg(it.key());
    }
    return texts;
}

} // namespace

void tst_guide::troubleshootingNamesEveryMessage()
{
    QStringList problems;
    const QList<Fragment> texts = messageTexts(problems);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    // The collection sees each way a text reaches a box: a literal, a
    // Message built for one, a named constant, a function, a reason filled in.
    QStringList seen;
    for (const Fragment &f : texts)
        seen << f.text;
    for (const char *known :
         {"Adjust 0A failed,please try again",
          "Insert occluder into cell holder, and then set 0%T by pressing 0%T button", "WL. range 350~1000nm",
          "is in use by another program. Close that program, then try again.", "the file ends before line",
          "Please input delay time", "Abs. valid range 0~2.5A", "Check the printer, then print again."})
        QVERIFY2(seen.contains(QString::fromUtf8(known)), known);

    // The page as the help window shows it.
    HelpWindow w(guideDir);
    w.showPage(QStringLiteral("troubleshooting.md"));
    const QString page = w.browser->document()->toPlainText().simplified();
    QStringList missing;
    for (const Fragment &f : texts) {
        if (!page.contains(f.text))
            missing << QStringLiteral("%1: \"%2\"").arg(f.where, f.text);
    }
    missing.removeDuplicates();
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("troubleshooting.md has no entry quoting:\n") +
                                           missing.join(QLatin1Char('\n'))));
}

// ---- The guide in other languages ------------------------------------------------------------

namespace {

// The languages the guide is translated into: its folders that hold pages.
QStringList guideLanguages(const QString &dir)
{
    QStringList codes;
    for (const QString &d : QDir(dir).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (!QDir(dir + QLatin1Char('/') + d).entryList({QStringLiteral("*.md")}, QDir::Files).isEmpty())
            codes << d;
    }
    return codes;
}

// What a page links to and which pictures it shows, as the help window reads it.
struct PageRefs {
    QStringList links, pictures;
};
PageRefs refsOf(const QString &file)
{
    QFile f(file);
    QTextDocument doc;
    if (f.open(QIODevice::ReadOnly))
        doc.setMarkdown(QString::fromUtf8(f.readAll()));
    PageRefs refs;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat cf = it.fragment().charFormat();
            if (cf.isImageFormat())
                refs.pictures << cf.toImageFormat().name();
            else if (cf.isAnchor() && !cf.anchorHref().isEmpty())
                refs.links << cf.anchorHref();
        }
    }
    refs.links.removeDuplicates();
    return refs;
}

QString headingsText(const QList<GuideHeading> &headings)
{
    QStringList lines;
    for (const GuideHeading &h : headings)
        lines << QString(h.level, QLatin1Char('#')) + QLatin1Char(' ') + h.text;
    return lines.join(QLatin1Char('\n'));
}

QStringList anchorsOf(const QString &page)
{
    QStringList anchors;
    for (const GuideHeading &h : guideHeadings(guideDir + QLatin1Char('/') + page))
        anchors << headingAnchor(h.text);
    return anchors;
}

// A finished translation of a .ts file: its source text, where the sources use
// it, and its line in the .ts file.
struct Translated {
    QString source, translation;
    QStringList files; // "src/shell/calibrator.cpp"
    qint64 line = 0;
};

QList<Translated> finishedTranslations(const QString &tsFile)
{
    QFile f(tsFile);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&f);
    QList<Translated> out;
    Translated t;
    QString file; // a location names its file only when it changes
    bool numerus = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = xml.name();
        if (name == u"message") {
            t = {};
            t.line = xml.lineNumber();
            numerus = xml.attributes().value(QLatin1String("numerus")) == u"yes";
        } else if (name == u"location") {
            if (xml.attributes().hasAttribute(QLatin1String("filename")))
                file = QDir::cleanPath(QStringLiteral("translations/") +
                                       xml.attributes().value(QLatin1String("filename")).toString());
            t.files << file;
        } else if (name == u"source") {
            t.source = xml.readElementText();
        } else if (name == u"translation") {
            // Unfinished, vanished or obsolete: not what the program shows.
            const bool finished = !xml.attributes().hasAttribute(QLatin1String("type"));
            t.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (finished && !numerus && !t.translation.isEmpty())
                out.append(t);
        }
    }
    return out;
}

} // namespace

void tst_guide::translatedPageKeepsTheEnglishShape_data()
{
    QTest::addColumn<QString>("page"); // "de/files.md"
    const QString source = sourceDir + QStringLiteral("/docs/guide");
    if (guideLanguages(source).isEmpty())
        QSKIP("the guide has no translated page yet");
    for (const QString &code : guideLanguages(source))
        for (const QString &p : QDir(source + QLatin1Char('/') + code).entryList({QStringLiteral("*.md")}))
            QTest::newRow(qPrintable(code + QLatin1Char('/') + p)) << code + QLatin1Char('/') + p;
}

// A translated page is the English page in another language: the same
// headings in number and level, so that an English anchor finds its place;
// links that lead where the English ones do; the English pages' pictures.
void tst_guide::translatedPageKeepsTheEnglishShape()
{
    QFETCH(QString, page);
    const QString name = QFileInfo(page).fileName();
    const QString built = guideDir + QLatin1Char('/') + page;
    QFile source(sourceDir + QStringLiteral("/docs/guide/") + page), copy(built);
    QVERIFY(source.open(QIODevice::ReadOnly));
    QVERIFY2(copy.open(QIODevice::ReadOnly), qPrintable(built + QStringLiteral(" is not built")));
    QVERIFY2(source.readAll() == copy.readAll(),
             qPrintable(built + QStringLiteral(" is not the page's copy")));
    const QString english = guideDir + QLatin1Char('/') + name;
    QVERIFY2(QFile::exists(english), qPrintable(page + QStringLiteral(": no English page ") + name));

    const QList<GuideHeading> own = guideHeadings(built), theirs = guideHeadings(english);
    bool same = own.size() == theirs.size();
    for (qsizetype k = 0; same && k < own.size(); ++k)
        same = own[k].level == theirs[k].level;
    QStringList problems;
    if (!same)
        problems << QStringLiteral("the headings differ from %1 in number or level\nhere:\n%2\n%1:\n%3")
                        .arg(name, headingsText(own), headingsText(theirs));
    for (const QString &href : refsOf(built).links) {
        const QUrl url(href);
        const QString target = url.path().isEmpty() ? name : url.path();
        if (!url.scheme().isEmpty() || !target.endsWith(QStringLiteral(".md")) ||
            target.contains(QLatin1Char('/')) || !QFile::exists(guideDir + QLatin1Char('/') + target))
            problems << QStringLiteral("link \"%1\": no English page %2").arg(href, target);
        else if (url.hasFragment() && !anchorsOf(target).contains(url.fragment()))
            problems << QStringLiteral("link \"%1\": %2 has no heading of that name (the links keep the "
                                       "English page's)")
                            .arg(href, target);
    }
    QStringList shown;
    for (const QString &p : QDir(guideDir).entryList({QStringLiteral("*.md")}))
        shown += refsOf(guideDir + QLatin1Char('/') + p).pictures;
    for (const QString &picture : refsOf(built).pictures)
        if (!shown.contains(picture))
            problems << QStringLiteral("picture \"%1\": no English page shows it").arg(picture);
    QVERIFY2(problems.isEmpty(),
             qPrintable(QStringLiteral("docs/guide/%1:\n").arg(page) + problems.join(QLatin1Char('\n'))));
}

void tst_guide::translatedTroubleshootingQuotesTheProgramsTranslation_data()
{
    QTest::addColumn<QString>("code");
    QStringList codes = guideLanguages(guideDir);
    codes.removeIf([](const QString &code) {
        return !QFile::exists(guideDir + QLatin1Char('/') + code + QStringLiteral("/troubleshooting.md"));
    });
    if (codes.isEmpty())
        QSKIP("the guide has no translated troubleshooting page yet");
    for (const QString &code : std::as_const(codes))
        QTest::newRow(qPrintable(code)) << code;
}

// A translated troubleshooting page quotes each message as the program shows
// it in that language: its own finished translation, piece by piece.
void tst_guide::translatedTroubleshootingQuotesTheProgramsTranslation()
{
    QFETCH(QString, code);
    QStringList problems;
    const QList<Fragment> texts = messageTexts(problems);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    QMultiHash<QString, QString> filesOf; // a piece of a message text -> the files it is in
    for (const Fragment &f : texts)
        filesOf.insert(f.text, f.where.section(QLatin1Char(':'), 0, 0));
    const QString ts = QStringLiteral("translations/varnoket_%1.ts").arg(code);
    const QString pageName = QStringLiteral("docs/guide/%1/troubleshooting.md").arg(code);
    QFile file(guideDir + QLatin1Char('/') + code + QStringLiteral("/troubleshooting.md"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QTextDocument doc;
    doc.setMarkdown(QString::fromUtf8(file.readAll()));
    const QString page = doc.toPlainText().simplified();
    QStringList missing;
    for (const Translated &t : finishedTranslations(sourceDir + QLatin1Char('/') + ts)) {
        const QStringList english = pieces(t.source);
        // A message's text where a message box shows it, not the same words on a button elsewhere.
        const bool message =
            !english.isEmpty() && std::all_of(english.cbegin(), english.cend(), [&](const QString &e) {
                const QStringList files = filesOf.values(e);
                return std::any_of(files.cbegin(), files.cend(),
                                   [&](const QString &f) { return t.files.contains(f); });
            });
        if (!message)
            continue;
        for (const QString &piece : pieces(t.translation))
            if (!page.contains(piece))
                missing << QStringLiteral("%1:%2: \"%3\" is to be quoted as \"%4\"")
                               .arg(ts)
                               .arg(t.line)
                               .arg(t.source.simplified(), piece);
    }
    QVERIFY2(missing.isEmpty(),
             qPrintable(pageName + QStringLiteral(" does not quote the program's translation of:\n") +
                        missing.join(QLatin1Char('\n'))));
}

// The build takes each language's pictures with the program in that language,
// under the English pictures' names, and prints its guide on paper.
void tst_guide::everyLanguageHasItsPicturesAndPdf()
{
    if (!guidePictures)
        QSKIP(noPictures);
    const QStringList codes = guideLanguages(guideDir);
    if (codes.isEmpty())
        QSKIP("the guide has no translated page yet");
    QVERIFY2(!missingPdfTool(), "poppler-utils is missing: run scripts/install-deps.sh");
    const QStringList english =
        QDir(guideDir + QStringLiteral("/images")).entryList({QStringLiteral("*.png")});
    for (const QString &code : codes) {
        QCOMPARE(QDir(guideDir + QLatin1Char('/') + code + QStringLiteral("/images"))
                     .entryList({QStringLiteral("*.png")}),
                 english);
        const QString pdf = guideDir + QStringLiteral("/varnoket-guide-%1.pdf").arg(code);
        QVERIFY2(QFile::exists(pdf), qPrintable(pdf));
        // It opens with the contents page in that language where the guide has it.
        const QString contents =
            guideHeadings(guidePagePath(guideDir, code, guideContentsPage())).value(0).text;
        const QString first = runTool(QStringLiteral("pdftotext"),
                                      {QStringLiteral("-l"), QStringLiteral("1"), pdf, QStringLiteral("-")});
        QVERIFY2(first.simplified().startsWith(contents),
                 qPrintable(code + QStringLiteral(": ") + first.left(80)));
    }
}

QTEST_MAIN(tst_guide)
#include "tst_guide.moc"
