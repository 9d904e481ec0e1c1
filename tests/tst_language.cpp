// SPDX-License-Identifier: GPL-3.0-or-later
// The language of the windows: the system's or the one asked for, English
// without a translation; and what is saved stays the same in every language.
#include "accessibletext.h"
#include "apprig.h"
#include "archive/server.h"
#include "common/language.h"
#include "common/mainpanel.h"
#include "common/resultgrid.h"
#include "photometric/frmabsfm1.h"
#include "shell/testreport.h"
#include "windowrig.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTranslator>

using namespace varnoket;

namespace {

// Takes out every translation installed, as at the start of the program.
void englishAgain()
{
    qDeleteAll(qApp->findChildren<QTranslator *>());
}

struct Saved {
    QByteArray data, companion;
};

// What a screen reader reads on the save button, and the photometric window's test button.
struct Shown {
    QString save, test;
};

// Starts the program in `language`, checks what the window shows and a screen
// reader reads then, measures three samples and saves them in `dir`.
Saved measureAndSave(const QLocale &language, const QString &dir, const Shown &shown)
{
    englishAgain();
    installTranslations(*qApp, language);
    Saved saved;
    {
        AppRig rig;
        if (!rig.connectAndCalibrate())
            return saved;
        MainPanel &p = *rig.main().Picture1;
        frmAbsfm1 &abs = rig.main().absWindow();
        if (accessibleText(p.cmdSave) != shown.save || abs.cmdTest->text() != shown.test) {
            qWarning() << "shown:" << accessibleText(p.cmdSave) << abs.cmdTest->text();
            return saved;
        }
        p.txtOperator->setText(QStringLiteral("Ann"));
        p.txtSName->setText(QStringLiteral("Standards, batch 7"));
        rig.instrument->setReference();
        rig.dialogs.expect(Answer::Ok); // "Ready to Test"
        QTest::mouseClick(abs.cmdConfirm, Qt::LeftButton);
        for (double a : {0.2, 0.45, 1.1})
            if (!measure(rig, abs.cmdTest, a))
                return saved;
        rig.dialogs.expectFile(QDir(dir).filePath(QStringLiteral("RUN.tst")));
        QTest::mouseClick(p.cmdSave, Qt::LeftButton);
        if (!rig.session.DataSaved)
            return saved;
    }
    englishAgain();
    for (auto [name, bytes] : {std::pair{"RUN.tst", &saved.data}, std::pair{"RUN.xls", &saved.companion}}) {
        QFile f(QDir(dir).filePath(QString::fromLatin1(name)));
        if (f.open(QIODevice::ReadOnly))
            *bytes = f.readAll();
    }
    return saved;
}

// A language of two words, for the grid's headers and flags.
class GridWords : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "varnoket::ResultGridModel") != 0)
            return {};
        if (qstrcmp(source, "No.") == 0)
            return QStringLiteral("Nr.");
        if (qstrcmp(source, "below range") == 0)
            return QStringLiteral("unter Bereich");
        return {};
    }
};

// A grid's header, a number and a flag, as a window fills them in.
void fillWithWords(ResultGrid &grid)
{
    grid.setCols(5);
    grid.setRows(2);
    grid.setTextMatrix(0, 0, QStringLiteral("No."));
    grid.setTextMatrix(1, 0, QStringLiteral("1"));
    grid.setTextMatrix(1, 2, QStringLiteral("0.512"));
    grid.setTextMatrix(1, 4, QStringLiteral("below range"));
}

// A made-up language for one context's texts: each says the context it was
// looked up in, so a box shows whether the program asked for the right one.
class ContextMarker : public QTranslator {
public:
    explicit ContextMarker(const char *context) : m_context(context) {}
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, m_context) != 0)
            return {};
        return QStringLiteral("[%1] %2").arg(QLatin1String(context), QString::fromUtf8(source));
    }

private:
    const char *m_context;
};

} // namespace

class tst_language : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { englishAgain(); }
    void systemOrNamedLanguageElseEnglish_data();
    void systemOrNamedLanguageElseEnglish();
    void savedFilesDoNotFollowTheLanguage_data();
    void savedFilesDoNotFollowTheLanguage();
    void gridShowsItsSavedTextsTranslated();
    void reportPrintsTheGridAsShown();
    void calibrationShownTranslatedRecordedInEnglish_data();
    void calibrationShownTranslatedRecordedInEnglish();
    void serverDriverNamedAsItIs();
};

void tst_language::systemOrNamedLanguageElseEnglish_data()
{
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("requested");
    QTest::addColumn<bool>("germanWhole"); // German counted among the whole translations
    QTest::addColumn<bool>("translated");
    QTest::addColumn<QString>("quit");
    QTest::addColumn<QString>("cancel"); // a button of Qt's own dialogs
    const auto row = [](const char *name, const char *system, const char *requested, bool germanWhole,
                        bool translated, const char *quit, const char *cancel) {
        QTest::newRow(name) << system << requested << germanWhole << translated << quit << cancel;
    };
    row("system German", "de_DE", "", true, true, "&Beenden", "Abbrechen");
    row("system Austrian German", "de_AT", "", true, true, "&Beenden", "Abbrechen");
    row("system German, not whole yet", "de_DE", "", false, true, "&Quit", "Cancel");
    row("German asked for, not whole yet", "en_US", "de", false, true, "&Beenden", "Abbrechen");
    row("English asked for", "de_DE", "en", true, true, "&Quit", "Cancel");
    row("system English", "en_GB", "", true, true, "&Quit", "Cancel");
    row("no such language", "de_DE", "xx", true, false, "&Quit", "Cancel");
    row("system without one", "ru_RU", "", true, true, "&Quit", "Cancel");
    row("system C", "C", "", true, true, "&Quit", "Cancel");
}

void tst_language::systemOrNamedLanguageElseEnglish()
{
    QFETCH(QString, system);
    QFETCH(QString, requested);
    QFETCH(bool, germanWhole);
    QFETCH(bool, translated);
    QFETCH(QString, quit);
    QFETCH(QString, cancel);
    const QStringList whole = germanWhole ? QStringList{QStringLiteral("de")} : QStringList();
    QCOMPARE(installTranslations(*qApp, languageLocale(requested, QLocale(system), whole)), translated);
    QCOMPARE(MainPanel().cmdExit->text(), quit);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
}

void tst_language::savedFilesDoNotFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("save"); // what a screen reader reads on the save button
    QTest::addColumn<QString>("test"); // the photometric window's test button
    const auto row = [](const char *language, const char *save, const char *test) {
        QTest::newRow(language) << QString::fromLatin1(language) << QString::fromUtf8(save)
                                << QString::fromUtf8(test);
    };
    row("de", "Speichern", "Messen");
    row("es", "Guardar", "Medir");
    row("fr", "Enregistrer", "Mesurer");
    row("pt_BR", "Salvar", "Medir");
    row("zh_CN", "保存", "测试");
}

// Started in a language, the windows and what a screen reader reads are in
// it from the first moment; the data file and its companion are the English
// run's, byte for byte.
void tst_language::savedFilesDoNotFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, save);
    QFETCH(QString, test);
    QTemporaryDir english, translated;
    const Saved inEnglish = measureAndSave(QLocale(QStringLiteral("en")), english.path(),
                                           {QStringLiteral("Save"), QStringLiteral("Test")});
    const Saved inLanguage = measureAndSave(QLocale(language), translated.path(), {save, test});
    QVERIFY(!inEnglish.data.isEmpty());
    QVERIFY(!inEnglish.companion.isEmpty());
    QCOMPARE(inLanguage.data, inEnglish.data);
    QCOMPARE(inLanguage.companion, inEnglish.companion);
}

// A grid's headers and flags are saved as the grid holds them, so it holds
// them in English and translates only what it shows; numbers stay as they are.
void tst_language::gridShowsItsSavedTextsTranslated()
{
    QCoreApplication::installTranslator(new GridWords(qApp));
    ResultGrid grid;
    fillWithWords(grid);
    const QAbstractItemModel &shown = *grid.model();
    QCOMPARE(shown.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Nr."));
    QCOMPARE(shown.index(0, 4).data().toString(), QStringLiteral("unter Bereich"));
    QCOMPARE(shown.index(0, 2).data().toString(), QStringLiteral("0.512"));
    QCOMPARE(grid.TextMatrix(0, 0), QStringLiteral("No."));
    QCOMPARE(grid.TextMatrix(1, 4), QStringLiteral("below range"));
    // A text a file brought, even one beginning like a header, is shown as it is.
    const QString brought = QStringLiteral("No.") + QChar(0) + QStringLiteral(" more");
    grid.setTextMatrix(1, 1, brought);
    QCOMPARE(shown.index(0, 1).data().toString(), brought);
}

// The printed table is what the window shows: headers and flags translated, numbers as they are.
void tst_language::reportPrintsTheGridAsShown()
{
    QCoreApplication::installTranslator(new GridWords(qApp));
    WindowRig<frmAbsfm1> rig(false);
    fillWithWords(*rig.w->Grid1);
    const ReportInput in = reportInput(*rig.main, *rig.w, Mode::Photometric);
    QCOMPARE(in.grid.value(0).value(0), QStringLiteral("Nr."));
    QCOMPARE(in.grid.value(1).value(0), QStringLiteral("1"));
    QCOMPARE(in.grid.value(1).value(2), QStringLiteral("0.512"));
    QCOMPARE(in.grid.value(1).value(4), QStringLiteral("unter Bereich"));
}

void tst_language::calibrationShownTranslatedRecordedInEnglish_data()
{
    QTest::addColumn<bool>("dark");      // 0%T, else 0A / 100%T
    QTest::addColumn<bool>("lightLeak"); // the instrument sees light through the occluder
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("recorded");
    const QString occluder =
        QStringLiteral("Insert occluder into cell holder, and then set 0%T by pressing 0%T button");
    const QString marked = QStringLiteral("[varnoket::Calibrator] ");
    QTest::newRow("light through the occluder") << true << true << marked + occluder << occluder;
    const QString darkDone =
        QStringLiteral("Successful!\r\nPlease insert the reference-sample, and press the 0A button");
    QTest::newRow("0%T done") << true << false << marked + darkDone << darkDone;
    // Glued from two texts, each translated.
    QTest::newRow("0A / 100%T done") << false << false
                                     << marked + QStringLiteral("Sucessful!\r\n") + marked + occluder
                                     << QStringLiteral("Sucessful!\r\n") + occluder;
}

void tst_language::calibrationShownTranslatedRecordedInEnglish()
{
    QFETCH(bool, dark);
    QFETCH(bool, lightLeak);
    QFETCH(QString, shown);
    QFETCH(QString, recorded);
    ContextMarker marker("varnoket::Calibrator");
    qApp->installTranslator(&marker);
    AppRig rig;
    QVERIFY(rig.connect());
    MainPanel &p = *rig.main().Picture1;
    rig.dialogs.messages.clear();
    if (dark)
        rig.instrument->setOccluder();
    rig.instrument->setLightLeak(lightLeak);
    rig.dialogs.expect(Answer::Ok);
    QVERIFY(rig.press(dark ? p.Command4 : p.Command3));
    qApp->removeTranslator(&marker);

    QCOMPARE(rig.dialogs.texts(), QStringList{shown});
    QVERIFY(rig.writer->flush(std::chrono::seconds(10)));
    QStringList messages;
    for (const archive::Record &r : archivedRecords(rig.writer->path()))
        if (r.kind == archive::kind::Calibration)
            messages << QJsonDocument::fromJson(r.data.toUtf8())
                            .object()
                            .value(QStringLiteral("message"))
                            .toString();
    QCOMPARE(messages, QStringList{recorded});
}

// In any language the program asks Qt for the PostgreSQL driver by its name,
// and reaches for the server; only what it says about it is translated.
void tst_language::serverDriverNamedAsItIs()
{
    ContextMarker marker("ServerText");
    qApp->installTranslator(&marker);
    QString error;
    const archive::Server server = archive::parseServerUrl(QStringLiteral("postgresql://127.0.0.1:1/lab"));
    QVERIFY(!archive::openServer(server, QStringLiteral("language"), std::chrono::seconds(5),
                                 std::chrono::seconds(5), &error)
                 .isOpen());
    qApp->removeTranslator(&marker);
    QVERIFY2(error.startsWith(QStringLiteral("[ServerText] cannot connect to the archive server ")),
             qPrintable(error));
}

QTEST_MAIN(tst_language)
#include "tst_language.moc"
