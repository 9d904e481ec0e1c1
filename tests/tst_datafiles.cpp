// SPDX-License-Identifier: GPL-3.0-or-later
// Saving and opening data files through the main window, with the whole
// program on the simulated instrument.
#include "apprig.h"
#include "common/textformat.h"
#include "files/photometricfile.h"
#include "photometric/frmabsfm1.h"
#include "shell/frmappsetup.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTemporaryDir>

using namespace varnoket;

namespace {

// Measures each absorbance with the simulated instrument and "Test".
void measure(AppRig &rig, const QList<double> &absorbances)
{
    // The answer to "Ready to Test" has to be queued before the click on Confirm, since the
    // message comes up while the click is still being handled.
    MainPanel &p = *rig.main().Picture1;
    frmAbsfm1 &abs = rig.main().absWindow();
    rig.instrument->setReference();
    rig.dialogs.expect(Answer::Ok); // "Ready to Test"
    QTest::mouseClick(abs.cmdConfirm, Qt::LeftButton);
    // Results land in the grid newest first: measuring 0.2, 0.45 and 1.1 leaves the column as
    // "1.100", "0.450", "0.200" under its heading.
    for (double a : absorbances) {
        rig.instrument->setSample(a);
        // The readout is compared as text, so the value is written with the same three decimals,
        // 0.45 as "0.450".
        const QString shown = QString::number(a, 'f', 3);
        // Test may be clicked once the readout has caught up with the new sample; an earlier click
        // could store the reading of the sample before. On a timeout QVERIFY leaves this helper,
        // not the test that called it, which then goes on with fewer rows.
        QVERIFY(QTest::qWaitFor([&] { return p.Text2->text() == shown; }, 3000));
        QTest::mouseClick(abs.cmdTest, Qt::LeftButton);
    }
}

// A small transmittance file with two results, newest first. The row counter stands one above the
// number of results, so two rows need "3"; a count that disagrees with the rows makes the file
// unreadable. The fourth field of each row, the concentration, stays empty in this mode.
PhotometricFile transFile()
{
    PhotometricFile f;
    f.testMode = f.reportTestMode = QStringLiteral("Trans");
    f.rowCounter = f.sampleNumber = QStringLiteral("3");
    f.sampleName = QStringLiteral("Juice");
    f.wavelength = QStringLiteral("620");
    f.operatorName = QStringLiteral("Ben");
    f.rows = {{"2", "002", "45.6", ""}, {"1", "001", "50.1", ""}};
    return f;
}

} // namespace

// Each test builds its own AppRig and temporary folder, so no test depends on another having run.
// A slot ending in _data fills the table for the slot of the same name, which then runs once for
// each row.
class tst_datafiles : public QObject {
    Q_OBJECT
private slots:
    void measureSaveQuitStartAgainOpen();
    void transFileReopensWithItsHeader();
    void concentrationFileReadoutFollowsTheSample_data();
    void concentrationFileReadoutFollowsTheSample();
    void openingSwitchesToThePhotometricWindow();
    void badFilesChangeNothing_data();
    void badFilesChangeNothing();
    void unsavedResultsAreAskedForFirst();
    void savedBeforeOpenRestartsTheNumbering();
    void droppedResultsLeaveNothingToSave_data();
    void droppedResultsLeaveNothingToSave();
    void fileDialogsStartInDocumentsThenTheLastFolder_data();
    void fileDialogsStartInDocumentsThenTheLastFolder();
};

void tst_datafiles::concentrationFileReadoutFollowsTheSample_data()
{
    // The same file contents serve both modes; the mode's name is the one thing that differs
    // between the two runs.
    QTest::addColumn<QString>("testMode");
    QTest::newRow("C./Std.") << "Conc";
    QTest::newRow("F./Std.") << "Fac";
}

// An opened concentration file: the live "Conc." readout follows the sample
// in the cell with the file's factor, as after "Confirm".
void tst_datafiles::concentrationFileReadoutFollowsTheSample()
{
    QFETCH(QString, testMode);
    PhotometricFile f = transFile();
    f.testMode = f.reportTestMode = testMode;
    // The numbers agree with each other: 0.800 * 6.25 = 5.000, the standard's concentration, and
    // 0.400 * 6.25 = 2.500. Change the factor and the rows below have to follow.
    f.stdConc = QStringLiteral("5");
    f.factor = QStringLiteral("6.25");
    f.unit = QStringLiteral("mg/L");
    f.rows = {{"2", "002", "0.800", "5.000"}, {"1", "001", "0.400", "2.500"}};
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("CONC.tst"));
    writeFile(path, f.serialise());
    AppRig rig;
    QVERIFY(rig.connectAndCalibrate());
    open(rig, path);
    MainPanel &p = *rig.main().Picture1;
    // isHidden() asks about the widget's own flag, so the answer does not depend on whether the
    // windows around it are on screen.
    QVERIFY(!p.Text4->isHidden());
    // 0.4 should read 2.500 and 1.2 should read 7.500. No row of the file holds 7.500, so the
    // second value can't be a text taken over from the results.
    for (double a : {0.4, 1.2}) {
        rig.instrument->setSample(a);
        const QString conc = formatPattern(a * 6.25, QStringLiteral("####0.000"));
        QVERIFY2(QTest::qWaitFor([&] { return p.Text4->text() == conc; }, 3000), qPrintable(p.Text4->text()));
    }
}

void tst_datafiles::measureSaveQuitStartAgainOpen()
{
    // The folder and the two lists outlive the first run of the program; they carry what the
    // second run is compared with.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("RUN1.tst"));
    QStringList ids, shown;
    {
        // The inner block destroys the first rig before the second one starts, so what the second
        // shows has to come from the file and not from objects still in memory.
        AppRig rig;
        QVERIFY(rig.connectAndCalibrate());
        MainPanel &p = *rig.main().Picture1;
        p.txtOperator->setText(QStringLiteral("Ann"));
        // The comma in the name matters: commas separate the fields of a data file, so the name
        // survives only if it is quoted on writing and read back as one field.
        p.txtSName->setText(QStringLiteral("Standards, batch 7"));
        measure(rig, {0.2, 0.45, 1.1});
        const frmAbsfm1 &abs = rig.main().absWindow();
        // The IDs are taken from the grid as they were given out and compared after reopening, so
        // the test doesn't depend on how they are formed.
        ids = column(abs, 1);
        shown = column(abs, 2);
        QCOMPARE(shown, (QStringList{"Abs.", "1.100", "0.450", "0.200"}));
        rig.dialogs.expectFile(path);
        QTest::mouseClick(p.cmdSave, Qt::LeftButton);
        // The photometric save's filter has no blank before its bracket.
        QCOMPARE(rig.dialogs.fileRequests.constLast().filter, QStringLiteral("Data Files(*.tst)"));
        QVERIFY(rig.session.DataSaved);
        QCOMPARE(p.txtFName->text(), QDir::toNativeSeparators(path));
        // The spy has to be connected before Exit is clicked, or the signal would be gone before
        // anyone counted it.
        QSignalSpy ended(&rig.main(), &mdiform1::programEnded);
        QTest::mouseClick(p.cmdExit, Qt::LeftButton); // saved: no question
        QCOMPARE(ended.size(), 1);
    }
    // Saving writes a companion beside the data file, with the same base name and the ending .xls.
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("RUN1.xls"))));

    AppRig rig;
    QVERIFY(rig.connectAndCalibrate());
    open(rig, path);
    const frmAbsfm1 &abs = rig.main().absWindow();
    MainPanel &p = *rig.main().Picture1;
    // One heading row and three results.
    QCOMPARE(abs.Grid1->Rows(), 4);
    QCOMPARE(column(abs, 1), ids);
    QCOMPARE(column(abs, 2), shown);
    // The counter stands one above the number of results, so the next test carries on after the
    // three that were read.
    QCOMPARE(abs.Text6->text(), QStringLiteral("4"));
    QCOMPARE(p.txtOperator->text(), QStringLiteral("Ann"));
    QCOMPARE(p.txtSName->text(), QStringLiteral("Standards, batch 7"));
    QCOMPARE(p.txtTestMode->text(), QStringLiteral("Abs"));
    QCOMPARE(p.txtFName->text(), QDir::toNativeSeparators(path));
    QVERIFY(abs.cmdTest->isEnabled());
    QVERIFY(p.cmdPrint->isEnabled());
    // What was just read is already on disk, so opening must not leave the program asking to save
    // it.
    QVERIFY(rig.session.DataSaved);
    QCOMPARE(rig.main().windowTitle(), QStringLiteral("Abs.")); // same mode: refilled in place
}

void tst_datafiles::transFileReopensWithItsHeader()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("T.tst"));
    writeFile(path, transFile().serialise());
    AppRig rig;
    QVERIFY(rig.connectAndCalibrate());
    open(rig, path);
    const frmAbsfm1 &abs = rig.main().absWindow();
    // The data file has no line for column headings, so the "Trans" on top is put there by
    // opening, with the two results below it in the file's order.
    QCOMPARE(column(abs, 2), (QStringList{"Trans", "45.6", "50.1"}));
    QVERIFY(abs.optMethod[int(frmAbsfm1::Method::Trans)]->isChecked());
    MainPanel &p = *rig.main().Picture1;
    // The wavelength has to arrive in both of its fields. The readout goes to "BLANK", and the
    // label beside it follows the file's mode.
    QCOMPARE(p.Text1->text(), QStringLiteral("620"));
    QCOMPARE(p.txtWL->text(), QStringLiteral("620"));
    QCOMPARE(p.Text2->text(), QStringLiteral("BLANK"));
    QCOMPARE(p.Label9->text(), QStringLiteral("Trans."));
}

void tst_datafiles::openingSwitchesToThePhotometricWindow()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("T.tst"));
    writeFile(path, transFile().serialise());
    AppRig rig;
    QVERIFY(rig.connectAndCalibrate());
    mdiform1 &m = rig.main();
    // Goes through the setup window as a user would, to have another mode's window open before the
    // file is opened.
    m.cmdChoose_Click();
    m.appSetup().optMode[2]->setChecked(true);
    QTest::mouseClick(m.appSetup().Command1, Qt::LeftButton);
    // Makes sure the program really left the photometric mode; without this the checks after
    // opening could pass with no switch at all.
    QCOMPARE(rig.session.CurrentMode, Mode::TimeScan);
    open(rig, path);
    QCOMPARE(rig.session.CurrentMode, Mode::Photometric);
    QVERIFY(!m.loadedWindow(Mode::TimeScan));
    // The pointer is tested first because loadedWindow() gives null for a mode whose window is not
    // loaded, as the line above relies on.
    QVERIFY(m.loadedWindow(Mode::Photometric) && m.loadedWindow(Mode::Photometric)->isVisible());
    // The switch brings up a new window with its general title, unlike a file opened in the same
    // mode, which refills the window under the title "Abs.".
    QCOMPARE(m.windowTitle(), QStringLiteral("A/T/C"));
    QCOMPARE(m.absWindow().Grid1->Rows(), 3);
}

void tst_datafiles::badFilesChangeNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    // Twenty bytes take away nearly all of the last result row, so the file begins like a good one
    // and breaks at its very end. A reader that filled the window while still reading would be
    // caught by this row.
    QByteArray truncated = transFile().serialise();
    truncated.chop(20);
    QTest::newRow("empty") << QByteArray() << "Open file failed";
    QTest::newRow("truncated") << truncated << "Open file failed";
    QTest::newRow("not a data file") << QByteArray("hello,world\r\n") << "Open file failed";
    // The first field tells the layout, so this row reaches a different reader from the others and
    // has to end in the same refusal.
    QTest::newRow("truncated time-scan file") << QByteArray("\"Varnoket7\"\r\n3\r\n") << "Open file failed";
}

void tst_datafiles::badFilesChangeNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bad.tst"));
    writeFile(path, bytes);
    AppRig rig;
    QVERIFY(rig.connectAndCalibrate());
    measure(rig, {0.3});
    // Set by hand so that opening goes straight to the file. Left unsaved, the result would bring
    // up the question about saving, which would use up the answer queued below.
    rig.session.DataSaved = true;
    MainPanel &p = *rig.main().Picture1;
    p.txtOperator->setText(QStringLiteral("Ann"));
    // measure() leaves "Ready to Test" in the list; once it is cleared, the count of 1 below
    // stands for the refusal alone.
    rig.dialogs.messages.clear();
    rig.dialogs.expect(Answer::Ok);
    open(rig, path);
    QCOMPARE(rig.dialogs.messages.size(), 1);
    QVERIFY2(rig.dialogs.messages[0].text.contains(text), qPrintable(rig.dialogs.messages[0].text));
    QCOMPARE(rig.dialogs.messages[0].icon, Icon::Warning);
    // The earlier result, the operator and the empty file name are all as before: a refused file
    // leaves neither its contents nor its path behind.
    QCOMPARE(column(rig.main().absWindow(), 2), (QStringList{"Abs.", "0.300"}));
    QCOMPARE(p.txtOperator->text(), QStringLiteral("Ann"));
    QVERIFY(p.txtFName->text().isEmpty());
}

void tst_datafiles::unsavedResultsAreAskedForFirst()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("T.tst"));
    writeFile(path, transFile().serialise());
    AppRig rig;
    QVERIFY(rig.connectAndCalibrate());
    measure(rig, {0.3});
    rig.dialogs.messages.clear();
    rig.dialogs.expect(Answer::Cancel);
    // Cancel ends the click before a file is asked for, so no file answer is queued here.
    QTest::mouseClick(rig.main().Picture1->cmdOpen, Qt::LeftButton);
    QCOMPARE(rig.dialogs.texts(), QStringList{QStringLiteral("Save data or not?")});
    QCOMPARE(rig.dialogs.messages[0].title, QStringLiteral("Save"));
    QVERIFY(rig.dialogs.fileRequests.isEmpty()); // no open dialog after Cancel
    QVERIFY(!rig.session.DataSaved);

    // The second try starts from the same unsaved result. No lets it go, and the file's rows take
    // its place.
    rig.dialogs.expect(Answer::No);
    open(rig, path);
    QCOMPARE(column(rig.main().absWindow(), 2), (QStringList{"Trans", "45.6", "50.1"}));
    QVERIFY(rig.session.DataSaved);
}

// Yes saves, the open dialog is cancelled: the next test is sample 1 again.
void tst_datafiles::savedBeforeOpenRestartsTheNumbering()
{
    QTemporaryDir dir;
    AppRig rig;
    QVERIFY(rig.connectAndCalibrate());
    measure(rig, {0.1, 0.2, 0.3});
    const frmAbsfm1 &abs = rig.main().absWindow();
    // Three tests are done, so the next sample would be number 4; this is the value the save below
    // must bring back to 1.
    QCOMPARE(abs.txtNo->text(), QStringLiteral("4"));
    // One click uses all three answers: Yes to the question, then the two file answers in the
    // order they were queued, first the save's path and then the empty path of the open dialog.
    rig.dialogs.expect(Answer::Yes);
    rig.dialogs.expectFile(dir.filePath(QStringLiteral("RUN1.tst")));
    rig.dialogs.expectFile(QString()); // open dialog cancelled
    QTest::mouseClick(rig.main().Picture1->cmdOpen, Qt::LeftButton);
    QVERIFY(rig.dialogs.allAnswersUsed());
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("RUN1.tst"))));
    // The grid is emptied down to its heading, although the cancelled dialog gave no file to fill
    // it with.
    QCOMPARE(abs.Grid1->Rows(), 0);
    QCOMPARE(abs.Text6->text(), QStringLiteral("1"));
    QCOMPARE(abs.txtNo->text(), QStringLiteral("1"));
}

// Results the operator let go are no longer waiting to be saved: Quit then
// ends the program without asking.
void tst_datafiles::droppedResultsLeaveNothingToSave_data()
{
    QTest::addColumn<bool>("methodChange"); // else Confirm again
    QTest::newRow("method changed, not saved") << true;
    QTest::newRow("Confirm again") << false;
}

void tst_datafiles::droppedResultsLeaveNothingToSave()
{
    QFETCH(bool, methodChange);
    AppRig rig;
    QVERIFY(rig.connectAndCalibrate());
    measure(rig, {0.2, 0.3});
    mdiform1 &m = rig.main();
    frmAbsfm1 &abs = m.absWindow();
    QVERIFY(!rig.session.DataSaved);
    // While results are unsaved, the journal file exists on disk; dropping the results has to
    // remove it as well.
    QVERIFY(QFile::exists(m.journal.path()));
    rig.dialogs.messages.clear();
    if (methodChange) {
        rig.dialogs.expect(Answer::No); // "Save data or not?"
        // Clicks near the left edge, at mid height, where the round mark is. The default place is
        // the widget's centre, which on a wide button can lie beyond the mark and its text, where
        // a click does nothing.
        QTest::mouseClick(abs.optMethod[int(frmAbsfm1::Method::Trans)], Qt::LeftButton, {},
                          QPoint(8, abs.optMethod[int(frmAbsfm1::Method::Trans)]->height() / 2));
    } else {
        rig.dialogs.expect(Answer::Ok); // "Ready to Test"
        QTest::mouseClick(abs.cmdConfirm, Qt::LeftButton);
    }
    QVERIFY(rig.dialogs.allAnswersUsed());
    QCOMPARE(abs.Text6->text(), QStringLiteral("1"));
    // Nothing was written to a data file here; the flag also stands for having nothing left to
    // save.
    QVERIFY(rig.session.DataSaved);
    QVERIFY(!QFile::exists(m.journal.path()));

    QSignalSpy ended(&m, &mdiform1::programEnded);
    QTest::mouseClick(m.Picture1->cmdExit, Qt::LeftButton);
    QCOMPARE(ended.size(), 1);
    // The one message is the answered one from the branch above, so Quit added none.
    QCOMPARE(rig.dialogs.messages.size(), 1);
}

// The first save dialog starts in the user's documents folder (the desktop's,
// as XDG names it; the home folder while there is none), never in the
// program's own; each later dialog, open or save, where the last file went.
// The save offers the sample's name and the date.
void tst_datafiles::fileDialogsStartInDocumentsThenTheLastFolder_data()
{
    QTest::addColumn<bool>("documents");
    QTest::newRow("documents folder") << true;
    QTest::newRow("no documents folder: home") << false;
}

void tst_datafiles::fileDialogsStartInDocumentsThenTheLastFolder()
{
    QFETCH(bool, documents);
    // The test brings its own settings folder and home, so the result doesn't depend on the user
    // who runs it.
    QTemporaryDir config, home;
    const QString docs = home.filePath(QStringLiteral("My Documents"));
    if (documents)
        QVERIFY(QDir().mkpath(docs));
    // The settings name the documents folder in both runs. In the second run that folder does not
    // exist, which is what should send the dialog to the home folder.
    writeFile(config.filePath(QStringLiteral("user-dirs.dirs")),
              "XDG_DOCUMENTS_DIR=\"" + QFile::encodeName(docs) + "\"\n");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME"), oldHome = qgetenv("HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    qputenv("HOME", QFile::encodeName(home.path()));
    // A failed check returns from the function early; the guard puts the variables back on that
    // way out too. The rig is declared after it and so is destroyed before it runs, which keeps
    // the whole life of the program inside the changed environment.
    const auto restore = qScopeGuard([&] {
        qputenv("XDG_CONFIG_HOME", oldConfig);
        qputenv("HOME", oldHome);
    });

    AppRig rig;
    QVERIFY(rig.connectAndCalibrate());
    MainPanel &p = *rig.main().Picture1;
    // The slash, the colon and both quotes can't all stand in a file name and each turn into "-",
    // while blanks stay: the offer is "Well 3-north- -B- " and the date.
    p.txtSName->setText(QStringLiteral("Well 3/north: \"B\""));
    measure(rig, {0.2});
    // A third folder, neither documents nor home, so that the last check can tell the last file's
    // folder from the starting one.
    QTemporaryDir elsewhere;
    const QString path = elsewhere.filePath(QStringLiteral("RUN1.tst"));
    rig.dialogs.expectFile(path);
    QTest::mouseClick(p.cmdSave, Qt::LeftButton);
    QVERIFY(QFile::exists(path));
    // Kept as a copy, because the open dialog further down adds its own request to the end of the
    // list.
    const FileRequest saved = rig.dialogs.fileRequests.constLast();
    QCOMPARE(saved.initialDir, documents ? docs : home.path());
    QCOMPARE(saved.fileName,
             QStringLiteral("Well 3-north- -B- %1.tst").arg(QDate::currentDate().toString(Qt::ISODate)));

    open(rig, QString()); // the dialog cancelled
    QCOMPARE(rig.dialogs.fileRequests.constLast().title, QStringLiteral("Open"));
    QCOMPARE(rig.dialogs.fileRequests.constLast().initialDir, elsewhere.path());
}

// The tests click real widgets and so need the QApplication that this macro creates. The .moc file
// is included because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(tst_datafiles)
#include "tst_datafiles.moc"
