// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, main window and reading poll as the operator meets them, with the
// simulated instrument on a real pseudo-terminal and scripted message boxes.
#include "accessibletext.h"
#include "apprig.h"
#include "common/entryfield.h"
#include "common/session.h"
#include "common/twips.h"
#include "curve/frmconcfm2.h"
#include "kinetics/frmtimefm5.h"
#include "photometric/frmabsfm1.h"
#include "scripteddialogs.h"
#include "shell/controlstates.h"
#include "shell/frmappsetup.h"
#include "shell/mdiform1.h"
#include "shell/startup.h"
#include "simulator.h"

#include <map>
#include <memory>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

using namespace varnoket;
using sim::InstrumentSimulator;

using Rig = AppRig;

// Drives the start-up window, the main window and the mode windows through clicks, key presses and
// timer ticks, then compares widgets, session fields and the message boxes that were recorded. A
// test builds its own rig, connects it and, where results or mode changes are involved, calibrates
// it as well. Answers to message boxes, file names and printers are queued before the action that
// opens the box, because the boxes are answered while the click is still being handled. Functions
// ending in _data supply the rows for the test of the same name, and the helpers below put results
// in the grid or choose a mode.
class tst_shell : public QObject {
    Q_OBJECT
private slots:
    void splashShowsVersionAndExits_data();
    void splashShowsVersionAndExits();
    void connectShowsMainWindowAndAsksForOccluder();
    void noInstrumentCancelEndsProgram();
    void mainWindowKeepsItsSize();
    void closeAsksOnlyWithUnsavedData_data();
    void closeAsksOnlyWithUnsavedData();
    void pollShowsLiveReadings();
    void vanishedInstrumentStopsPollOnceAndQuitStillWorks();
    void wavelengthChangeAfterTheReferenceIsSaid();

    void modeChangeAsksOnlyForUnsavedResults_data();
    void modeChangeAsksOnlyForUnsavedResults();
    void modeChangeShowsTheChosenWindow_data();
    void modeChangeShowsTheChosenWindow();
    void controlStates_data();
    void controlStates();
    void stdCurveControlsFollowTheNumberOfStandards();
    void reportFieldsAreNamedByTheirCaptions();
};

namespace {
// In the tables of answers: no question expected, and Esc pressed at the question.
constexpr int NoQuestion = -1;
// Both markers share an int column with real Answer values, which answer() casts back to the enum.
// A marker must therefore never equal the number of an Answer.
constexpr int Esc = -2;
// Queues the reply for the next question and returns at once, so it has to run before the click
// that raises the question. NoQuestion queues nothing. Tests that fetch a column called answer
// must write ::answer, since their local variable hides this function.
void answer(ScriptedDialogs &dialogs, int a)
{
    if (a == Esc)
        dialogs.expectEscape();
    else if (a != NoQuestion)
        dialogs.expect(Answer(a));
}

// Connected, both calibrations done, and photometric results in the grid.
void withResults(AppRig &rig, int results, bool saved)
{
    // The grid starts with two rows and gains one for each result, so two results give 2 + 2 = 4
    // rows. That is where the 4 in the row checks of the tests comes from. With no results the
    // loop does not run and two rows remain.
    frmAbsfm1 &abs = rig.main().absWindow();
    abs.Grid1->setCols(5);
    abs.Grid1->setRows(2);
    for (int i = 1; i <= results; ++i)
        abs.Grid1->AddItem(QStringLiteral("%1\t%2").arg(i).arg(i, 3, 10, QLatin1Char('0')), 1);
    // Text6 is kept one ahead of the last number written: after results 1 and 2 it reads 3.
    abs.Text6->setText(QString::number(results + 1));
    // The flag is set directly, so a test can have saved or unsaved results without going through
    // the save dialog.
    rig.session.DataSaved = saved;
}

// Opens the mode dialog through its handler, picks the option and confirms with a real click. The
// handler has to return with the dialog still open, because the option and the button are used
// after it. Any question the confirmation raises must be queued beforehand. The dialog is returned
// so that a caller can tell whether it closed or stayed open.
frmAppSetup &chooseMode(mdiform1 &m, int option)
{
    m.cmdChoose_Click();
    frmAppSetup &d = m.appSetup();
    d.optMode[option]->setChecked(true);
    QTest::mouseClick(d.Command1, Qt::LeftButton);
    return d;
}
} // namespace

void tst_shell::splashShowsVersionAndExits_data()
{
    QTest::addColumn<QString>("way");
    // "click" is compared with nothing in the test: it takes the final else branch there, while
    // "Enter" and "title bar" are matched by name.
    QTest::newRow("&Exit") << "click";
    QTest::newRow("Enter on &Exit") << "Enter";
    QTest::newRow("title-bar close button") << "title bar";
}

void tst_shell::splashShowsVersionAndExits()
{
    QFETCH(QString, way);
    Rig rig(false);
    // The anchors demand three groups of digits and nothing around them: 1.0.0 matches, 1.0 and
    // v1.0.0 do not.
    QVERIFY(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$"))
                .match(rig.startup->splash.Label1->text())
                .hasMatch());
    QVERIFY(rig.startup->splash.Label1->isVisible());
    // A spy counts from the moment it is made, so it must exist before the window is closed.
    QSignalSpy finished(rig.startup.get(), &Startup::finished);
    if (way == QLatin1String("title bar")) {
        // windowHandle() is null until the native window exists. Waiting for exposure makes sure
        // there is one to close.
        QVERIFY(QTest::qWaitForWindowExposed(&rig.startup->splash));
        rig.startup->splash.windowHandle()->close(); // as the window manager asks
    } else if (way == QLatin1String("Enter")) {
        // Without an active window QApplication::focusWidget() can be null, and the key press
        // would have no receiver. The wait therefore comes before the focus is set.
        QVERIFY(QTest::qWaitForWindowActive(&rig.startup->splash));
        rig.startup->splash.Command2->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    } else {
        QTest::mouseClick(rig.startup->splash.Command2, Qt::LeftButton);
    }
    // There is no wait here, so the signal must have been sent while the click, key or close was
    // handled, and exactly once.
    QCOMPARE(finished.size(), 1);
    QVERIFY(!rig.startup->mainWindow());
}

void tst_shell::connectShowsMainWindowAndAsksForOccluder()
{
    Rig rig;
    QVERIFY(rig.connect());
    mdiform1 &m = rig.main();
    // The reference points into the recorded list and is read before anything else can add a
    // message. The size check further down shows that this hint was the first box as well as the
    // last.
    const Message &hint = rig.dialogs.messages.constLast();
    QCOMPARE(hint.text,
             QStringLiteral("Insert occluder into cell holder, and then set 0%T by pressing 0%T button"));
    QCOMPARE(hint.icon, Icon::Information);
    QCOMPARE(hint.title, QStringLiteral("Operator"));
    QVERIFY(hint.systemModal);
    QCOMPARE(rig.dialogs.messages.size(), 1);

    QVERIFY(!rig.startup->splash.isVisible());
    QVERIFY(!rig.startup->splash.Command1->isEnabled());
    QVERIFY(m.isVisible());
    QCOMPARE(m.windowTitle(), QStringLiteral("Abs."));
    QCOMPARE(rig.session.CurrentMode, Mode::Photometric);
    // These counts are the dark and reference levels on which the readings of the poll test rest.
    // Their difference is 60000 - 1000 = 59000.
    QCOMPARE(rig.session.DarkCount, QStringLiteral("1000"));
    QCOMPARE(rig.session.ReferenceCount, QStringLiteral("60000"));
    MainPanel &p = *m.Picture1;
    QCOMPARE(p.Text1->text(), QStringLiteral("546"));
    QCOMPARE(p.txtWL->text(), QStringLiteral("546"));
    QCOMPARE(p.txtTestMode->text(), QStringLiteral("Abs"));
    // The dashes stand until a first reading comes in. The poll timer is still stopped at this
    // point, as checked further down, so nothing can overwrite them.
    QCOMPARE(p.Text2->text(), QStringLiteral("------"));
    QCOMPARE(p.Text3->text(), QStringLiteral("------"));
    QVERIFY(p.Text3->isVisible());
    QVERIFY(!p.Text4->isVisible());
    QCOMPARE(p.Label9->text(), QStringLiteral("Trans."));
    QVERIFY(!p.txtDate->text().isEmpty());
    QVERIFY(!p.txtTime->text().isEmpty());
    // Before calibration the operator may take the two calibration steps or leave. Mode, file and
    // print buttons stay off until there is something valid to work on.
    for (QPushButton *on : {p.Command3, p.Command4, p.cmdExit})
        QVERIFY2(on->isEnabled(), qPrintable(on->text()));
    for (QPushButton *off : {p.cmdChoose, p.cmdOpen, p.cmdSave, p.cmdPrint})
        QVERIFY2(!off->isEnabled(), qPrintable(off->accessibleName() + off->text()));
    QVERIFY(!m.tmrDataGetShow.isActive());

    frmAbsfm1 &abs = m.absWindow();
    QVERIFY(abs.isVisible());
    QCOMPARE(abs.pos(), QPoint(0, 0));
    QCOMPARE(abs.txtWL->text(), QStringLiteral("546"));
    QCOMPARE(abs.VScroll1->value(), 546);
    // The casts give the braced list one common element type, which a range-for over pointers to
    // different widget classes needs.
    for (QWidget *off : {static_cast<QWidget *>(abs.txtWL), static_cast<QWidget *>(abs.VScroll1),
                         static_cast<QWidget *>(abs.cmdWL), static_cast<QWidget *>(abs.cmdConfirm),
                         static_cast<QWidget *>(abs.cmdTest)})
        QVERIFY(!off->isEnabled());
    for (QRadioButton *o : abs.optMethod)
        QVERIFY(!o->isEnabled());
    QVERIFY(abs.optMethod[0]->isChecked());
    // A null window means the mode has not been loaded: connecting loads the photometric window
    // and leaves the other two until they are chosen.
    QVERIFY(!m.loadedWindow(Mode::StdCurve));
    QVERIFY(!m.loadedWindow(Mode::TimeScan));
}

void tst_shell::noInstrumentCancelEndsProgram()
{
    Rig rig(false);
    QSignalSpy finished(rig.startup.get(), &Startup::finished);
    // Cancel is queued before the connect click, since the box about the missing port appears as a
    // result of it.
    rig.dialogs.expect(Answer::Cancel);
    QTest::mouseClick(rig.startup->splash.Command1, Qt::LeftButton);
    // The end of the program is awaited through the event loop, because the search for a port may
    // finish after the click has returned.
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(rig.dialogs.texts(),
             QStringList{QStringLiteral("No Ports for using,please check and try later...")});
    // Giving up must leave the port closed and must not create a main window.
    QVERIFY(!rig.startup->form4.Comm1.isOpen());
    QVERIFY(!rig.startup->mainWindow());
}

void tst_shell::mainWindowKeepsItsSize()
{
    Rig rig;
    QVERIFY(rig.connect());
    mdiform1 &m = rig.main();
    const QSize fixed = twips(mdiform1::WidthTwips, mdiform1::HeightTwips);
    QCOMPARE(m.size(), fixed);
    // The attempted size is larger in both directions, so a limit on width or height alone would
    // not pass.
    m.resize(fixed + QSize(200, 100));
    QCOMPARE(m.size(), fixed);
    m.showMaximized();
    // The window system reports state changes later, so the test retries until the maximised state
    // has been undone before it compares the size.
    QTRY_VERIFY(!m.isMaximized());
    QCOMPARE(m.size(), fixed);
    m.showMinimized();
    QVERIFY(m.isMinimized()); // minimising is allowed
}

void tst_shell::closeAsksOnlyWithUnsavedData_data()
{
    QTest::addColumn<bool>("saved");
    QTest::addColumn<int>("answer"); // an Answer, NoQuestion or Esc
    // The file column is used where the answer is Yes; in the other rows it stays empty and no
    // file dialog is scripted.
    QTest::addColumn<QString>(
        "file"); // the save dialog's answer: "RUN1.tst", "" cancelled, "gone/..." unwritable
    QTest::addColumn<bool>("ends");
    QTest::newRow("saved: no question") << true << NoQuestion << "" << true;
    QTest::newRow("unsaved, Cancel keeps running") << false << int(Answer::Cancel) << "" << false;
    QTest::newRow("unsaved, Esc keeps running") << false << Esc << "" << false;
    QTest::newRow("unsaved, No ends") << false << int(Answer::No) << "" << true;
    QTest::newRow("unsaved, Yes saves and ends") << false << int(Answer::Yes) << "RUN1.tst" << true;
    QTest::newRow("unsaved, Yes but save cancelled keeps running")
        << false << int(Answer::Yes) << "" << false;
    QTest::newRow("unsaved, Yes but not written keeps running")
        << false << int(Answer::Yes) << "gone/RUN1.tst" << false;
}

void tst_shell::closeAsksOnlyWithUnsavedData()
{
    QFETCH(bool, saved);
    QFETCH(int, answer);
    QFETCH(QString, file);
    QFETCH(bool, ends);
    QTemporaryDir dir;
    Rig rig;
    QVERIFY(rig.connectAndCalibrate());
    mdiform1 &m = rig.main();
    withResults(rig, 2, saved);
    // Connecting and calibrating leave their own messages. Clearing them makes the first entry the
    // exit question, and an empty list proof that nothing was asked.
    rig.dialogs.messages.clear();
    ::answer(rig.dialogs, answer);
    // An empty file name becomes a null string, which stands for a cancelled save dialog. The
    // gone/ path lies in a folder that was never created inside the temporary directory, so
    // writing there fails.
    if (answer == int(Answer::Yes))
        rig.dialogs.expectFile(file.isEmpty() ? QString() : dir.filePath(file));
    // Replies are used in order, so this one comes after the answer to the question and the file
    // name.
    if (file.startsWith(QLatin1String("gone")))
        rig.dialogs.expect(Answer::Ok); // the report that nothing was written
    QSignalSpy ended(&m, &mdiform1::programEnded);
    QTest::mouseClick(m.Picture1->cmdExit, Qt::LeftButton);
    QCOMPARE(ended.size(), ends ? 1 : 0);
    QCOMPARE(m.isVisible(), !ends);
    // A reply left over would mean that an expected box never appeared, which the signal count
    // alone would not show.
    QVERIFY(rig.dialogs.allAnswersUsed());
    if (answer != NoQuestion) {
        const Message &q = rig.dialogs.messages.first();
        QCOMPARE(q.text, QStringLiteral("Save data or not?"));
        QCOMPARE(q.icon, Icon::Question);
        QCOMPARE(q.buttons, Buttons::YesNoCancel);
        QCOMPARE(q.title, QStringLiteral("Exit"));
    } else {
        QVERIFY(rig.dialogs.messages.isEmpty());
    }
    // The operator picks RUN1.tst, but the file looked for is RUN1.xls beside it: the save
    // replaces the extension.
    if (file == QLatin1String("RUN1.tst"))
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("RUN1.xls"))));
    if (!ends)
        QCOMPARE(m.absWindow().Grid1->Rows(), 4); // the results are still there
}

void tst_shell::pollShowsLiveReadings()
{
    Rig rig;
    QVERIFY(rig.connect());
    mdiform1 &m = rig.main();
    // The transmittance is (30500 - 1000) / (60000 - 1000) = 29500 / 59000 = 0.5, shown as 50.0,
    // and the absorbance is -log10(0.5) = 0.301. With the factor 2, Text4 shows 0.602.
    rig.instrument->setFixedCount(30500);
    rig.session.ConcFactor = QStringLiteral("2");
    // The timer is started by hand because connecting alone, without calibration, leaves it
    // stopped.
    m.tmrDataGetShow.start();
    QTRY_COMPARE(m.Picture1->Text2->text(), QStringLiteral("0.301"));
    QCOMPARE(m.Picture1->Text3->text(), QStringLiteral("50.0"));
    QCOMPARE(m.Picture1->Text4->text(), QStringLiteral("0.602"));
    // (21000 - 1000) / 59000 is about 0.339, whose absorbance is 0.470. The changed value proves
    // that the poll keeps reading and did not stop after its first result.
    rig.instrument->setFixedCount(21000);
    QTRY_COMPARE(m.Picture1->Text2->text(), QStringLiteral("0.470"));
    QCOMPARE(rig.session.LastReading, QStringLiteral("21000"));
}

void tst_shell::vanishedInstrumentStopsPollOnceAndQuitStillWorks()
{
    Rig rig;
    QVERIFY(rig.connect());
    mdiform1 &m = rig.main();
    m.tmrDataGetShow.start();
    // A first real reading shows that the poll is running, so the loss hits a live poll and not
    // one that never started.
    QTRY_VERIFY(m.Picture1->Text2->text() != QStringLiteral("------"));
    rig.dialogs.expect(Answer::Ok);
    rig.instrument->vanish();
    // Two messages are the occluder hint from connecting and the report of the loss.
    QTRY_COMPARE(rig.dialogs.messages.size(), 2);
    const Message &lost = rig.dialogs.messages.constLast();
    QCOMPARE(lost.title, QStringLiteral("Error"));
    QVERIFY(lost.text.contains(QStringLiteral("no longer connected")));
    QVERIFY(!m.tmrDataGetShow.isActive());
    QVERIFY(!rig.startup->form4.Comm1.isOpen());
    // The event loop keeps running here, which gives further ticks the chance to raise a second
    // box.
    QTest::qWait(300);
    QCOMPARE(rig.dialogs.messages.size(), 2); // one message, no storm

    QSignalSpy ended(&m, &mdiform1::programEnded);
    // Leaving has to work with the port already closed, and the signal is checked straight after
    // the click.
    QTest::mouseClick(m.Picture1->cmdExit, Qt::LeftButton);
    QCOMPARE(ended.size(), 1);
}

void tst_shell::modeChangeAsksOnlyForUnsavedResults_data()
{
    QTest::addColumn<int>("results");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<int>("answer"); // an Answer, NoQuestion or Esc
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("rowsKept"); // rows left in the photometric grid, -1 when it was unloaded
    // A question needs both unsaved data and results: this row has the flag unsaved but no
    // results, the next one has results that are saved.
    QTest::newRow("no results, unsaved: no question") << 0 << false << NoQuestion << true << -1;
    QTest::newRow("results saved: no question") << 2 << true << NoQuestion << true << -1;
    QTest::newRow("unsaved, Cancel changes nothing") << 2 << false << int(Answer::Cancel) << false << 4;
    QTest::newRow("unsaved, Esc changes nothing") << 2 << false << Esc << false << 4;
    QTest::newRow("unsaved, No changes mode") << 2 << false << int(Answer::No) << true << -1;
    QTest::newRow("unsaved, Yes saves first") << 2 << false << int(Answer::Yes) << true << -1;
    // With Yes, the changed column also selects the path in the test: true gives a writable file,
    // false one in a folder that does not exist.
    QTest::newRow("unsaved, Yes but not written keeps mode") << 2 << false << int(Answer::Yes) << false << 4;
}

void tst_shell::modeChangeAsksOnlyForUnsavedResults()
{
    QFETCH(int, results);
    QFETCH(bool, saved);
    QFETCH(int, answer);
    QFETCH(bool, changed);
    QFETCH(int, rowsKept);
    Rig rig;
    QVERIFY(rig.connectAndCalibrate());
    mdiform1 &m = rig.main();
    withResults(rig, results, saved);
    // The operator name is filled in so that its clearing can be seen: it must vanish with the
    // mode change and survive when the mode is kept.
    m.Picture1->txtOperator->setText(QStringLiteral("Ann"));
    rig.dialogs.messages.clear();
    QTemporaryDir dir;
    ::answer(rig.dialogs, answer);
    if (answer == int(Answer::Yes)) {
        // Written, or pointed at a folder that does not exist.
        rig.dialogs.expectFile(
            dir.filePath(changed ? QStringLiteral("RUN1.tst") : QStringLiteral("gone/RUN1.tst")));
        if (!changed)
            rig.dialogs.expect(Answer::Ok);
    }
    // Option 1 leads to the standard curve window, a different mode, so the photometric window
    // with its results is at stake.
    frmAppSetup &d = chooseMode(m, 1);

    QVERIFY(rig.dialogs.allAnswersUsed());
    if (answer != NoQuestion) {
        const Message &q = rig.dialogs.messages[0];
        QCOMPARE(q.text, QStringLiteral("Save data or not?"));
        QCOMPARE(q.icon, Icon::Question);
        QCOMPARE(q.buttons, Buttons::YesNoCancel);
        QCOMPARE(q.title, QStringLiteral("Save"));
    }
    QCOMPARE(rig.session.CurrentMode, changed ? Mode::StdCurve : Mode::Photometric);
    // Cancel, or a save that did not happen, leaves the dialog open.
    QCOMPARE(d.isVisible(), !changed);
    QCOMPARE(m.Picture1->txtOperator->text().isEmpty(), changed);
    if (rowsKept >= 0)
        QCOMPARE(m.absWindow().Grid1->Rows(), rowsKept);
    else
        QVERIFY(!m.loadedWindow(Mode::Photometric));
    // After the change there is nothing left to lose, so the data count as saved, even where the
    // answer was No and the results were dropped. Save and print are off for the same reason.
    if (changed) {
        QVERIFY(rig.session.DataSaved);
        QVERIFY(!m.Picture1->cmdSave->isEnabled());
        QVERIFY(!m.Picture1->cmdPrint->isEnabled());
    }
}

void tst_shell::modeChangeShowsTheChosenWindow_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("title");
    // The option index and the mode number are not the same: options 0, 1 and 2 stand for modes 1,
    // 2 and 5.
    QTest::newRow("Std. Curve") << 1 << 2 << "Std. Curve";
    QTest::newRow("Time VS Abs.") << 2 << 5 << "Time VS Abs.";
    QTest::newRow("A/%T/C again") << 0 << 1 << "Abs.";
}

void tst_shell::modeChangeShowsTheChosenWindow()
{
    QFETCH(int, option);
    QFETCH(int, mode);
    QFETCH(QString, title);
    Rig rig;
    QVERIFY(rig.connectAndCalibrate());
    mdiform1 &m = rig.main();
    if (mode == 1) { // the same mode keeps its window and its rows after No
        withResults(rig, 2, false);
        rig.dialogs.expect(Answer::No);
    }
    chooseMode(m, option);
    QCOMPARE(rig.session.CurrentMode, Mode(mode));
    QCOMPARE(m.windowTitle(), title);
    // The windows take turns: loading one mode must unload the others, so exactly the chosen one
    // is present and visible.
    for (int other : {1, 2, 5}) {
        QCOMPARE(bool(m.loadedWindow(Mode(other))), other == mode);
        if (other == mode)
            QVERIFY(m.loadedWindow(Mode(other))->isVisible());
    }
    QVERIFY(!rig.session.PlotAvailable);
    QVERIFY(rig.session.DataSaved);
    // The 4 rows show that No, which unloads the results on a real mode change, leaves them in
    // place when the same mode is chosen again.
    if (mode == 1)
        QCOMPARE(m.absWindow().Grid1->Rows(), 4);
    if (mode == 2) {
        frmConcfm2 &c = m.concWindow();
        // Two standards are the starting number, so the first two concentration fields are visible
        // and the rest hidden.
        for (int i = 0; i < frmConcfm2::MaxStandards; ++i)
            QCOMPARE(c.txtStdConc[i]->isVisible(), i < 2);
        QCOMPARE(rig.session.FitMethod, CurveMethod::None);
        QCOMPARE(m.Picture1->Label11->text(), QStringLiteral("Intercept:"));
    }
    // The dialog keeps the last choice.
    QVERIFY(m.appSetup().optMode[option]->isChecked());
}

// Each procedure against the table: save only while unsaved, print only with
// more than one result row, the rest unconditionally.
void tst_shell::controlStates_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("unsaved");
    QTest::addColumn<int>("results");
    // Three modes, two save states and two result counts make 12 rows. One and two results lie on
    // either side of the limit for printing.
    for (int mode : {1, 2, 5})
        for (bool unsaved : {false, true})
            for (int results : {1, 2})
                QTest::addRow("mode %d, %s, %d result(s)", mode, unsaved ? "unsaved" : "saved", results)
                    << mode << unsaved << results;
}

void tst_shell::controlStates()
{
    QFETCH(int, mode);
    QFETCH(bool, unsaved);
    QFETCH(int, results);
    Rig rig;
    QVERIFY(rig.connectAndCalibrate());
    mdiform1 &m = rig.main();
    MainPanel &p = *m.Picture1;
    // Mode 1 is already loaded after connecting. Mode 2 is reached by option 1 and mode 5 by
    // option 2.
    if (mode != 1)
        chooseMode(m, mode == 2 ? 1 : 2);
    MeasurementWindow *w = m.loadedWindow(Mode(mode));
    w->Grid1->setCols(5);
    w->Grid1->setRows(1 + results);
    rig.session.DataSaved = !unsaved;
    // Each mode maps to a pair: first the procedure that disables, second the one that enables.
    const std::map<int, std::pair<void (*)(mdiform1 &), void (*)(mdiform1 &)>> procedures{
        {1, {DisablePhotometricControls, EnablePhotometricControls}},
        {2, {DisableStdCurveControls, EnableStdCurveControls}},
        {5, {DisableTimeScanControls, EnableTimeScanControls}}};
    // Save and print start in the state opposite to what the pair would set.
    p.cmdSave->setEnabled(true);
    p.cmdPrint->setEnabled(true);
    procedures.at(mode).first(m);
    // Disabling touches the save button only while data are unsaved, and the print button only
    // with two or more results. With saved data and one result, both stay on, as they were set
    // before the call.
    QCOMPARE(p.cmdSave->isEnabled(), !unsaved);
    QCOMPARE(p.cmdPrint->isEnabled(), results < 2);
    for (QPushButton *b : {p.Command3, p.Command4, p.cmdExit, p.cmdChoose, p.cmdOpen})
        QVERIFY2(!b->isEnabled(), qPrintable(b->text() + b->accessibleName()));
    // A sample of the mode window's own controls. The casts from the common base are valid because
    // the mode number says which window was loaded.
    QList<QWidget *> own;
    if (mode == 1) {
        auto *abs = static_cast<frmAbsfm1 *>(w);
        own = {abs->optMethod[0], abs->optMethod[3], abs->cmdConfirm};
    } else if (mode == 2) {
        auto *c = static_cast<frmConcfm2 *>(w);
        own = {c->cmdTest,  c->cmdCurve, c->cmdReset,      c->txtNum,
               c->VScroll2, c->txtUnit,  c->txtStdConc[1], c->txtAbs[0]};
    } else {
        auto *t = static_cast<frmTimefm5 *>(w);
        own = {t->cmdRun, t->cmdReset, t->txtTestTime[0], t->txtInterval[2], t->txtDelayTime[1],
               t->Text8,  t->Text18,   t->Text14,         t->Text2};
    }
    for (QWidget *c : own)
        QVERIFY2(!c->isEnabled(), qPrintable(c->objectName() + c->accessibleName()));

    // Both buttons start off this time, so one that is on afterwards was switched on by the
    // enabling procedure, and one that is off was left alone.
    p.cmdSave->setEnabled(false);
    p.cmdPrint->setEnabled(false);
    procedures.at(mode).second(m);
    QCOMPARE(p.cmdSave->isEnabled(), unsaved);
    QCOMPARE(p.cmdPrint->isEnabled(), results >= 2);
    for (QPushButton *b : {p.Command3, p.Command4, p.cmdExit, p.cmdChoose, p.cmdOpen})
        QVERIFY(b->isEnabled());
    for (QWidget *c : own)
        QVERIFY(c->isEnabled());
}

void tst_shell::stdCurveControlsFollowTheNumberOfStandards()
{
    Rig rig;
    QVERIFY(rig.connectAndCalibrate());
    mdiform1 &m = rig.main();
    chooseMode(m, 1);
    frmConcfm2 &c = m.concWindow();
    // The number goes up to 5 and then down to 3, so fields that were in use for a moment are
    // among those checked. The last number is the one that counts.
    c.txtNum->setText(QStringLiteral("5"));
    c.txtNum->setText(QStringLiteral("3"));
    EnableStdCurveControls(m);
    // All fields are switched on by hand, so a field that disabling skips can be recognised by
    // being still enabled.
    for (EntryField *f : c.txtStdConc)
        f->setEnabled(true);
    DisableStdCurveControls(m);
    for (int i = 0; i < frmConcfm2::MaxStandards; ++i) {
        // With three standards, fields 0 to 2 are disabled and those from 3 on are untouched.
        QCOMPARE(c.txtStdConc[i]->isEnabled(), i >= 3);
        if (i < 3)
            QVERIFY(!c.txtAbs[i]->isEnabled());
    }
}

// A screen reader names each report field by its caption, and the two
// captions that change with the mode rename their fields with them.
void tst_shell::reportFieldsAreNamedByTheirCaptions()
{
    Rig rig;
    QVERIFY(rig.connectAndCalibrate());
    mdiform1 &m = rig.main();
    MainPanel &p = *m.Picture1;
    // The steps go back and forth between modes, so a caption that is changed once but not
    // restored, or not changed the second time, is caught.
    const struct {
        int option; // -1: as started
        const char *stdConc;
        const char *factor;
    } steps[] = {{-1, "C./Std.:", "F./Std.:"},
                 {1, "Intercept:", "Slope:"},
                 {2, "C./Std.:", "F./Std.:"},
                 {1, "Intercept:", "Slope:"},
                 {0, "C./Std.:", "F./Std.:"}};
    for (const auto &step : steps) {
        if (step.option >= 0)
            chooseMode(m, step.option);
        QCOMPARE(accessibleText(p.txtStdConc), QString::fromLatin1(step.stdConc));
        QCOMPARE(accessibleText(p.txtFactor), QString::fromLatin1(step.factor));
        // Labels without a buddy name no field and are passed over. For the others, the field's
        // accessible name must equal the caption as it reads at this step.
        for (const QLabel *caption : p.Frame1->findChildren<QLabel *>())
            if (caption->buddy())
                QCOMPARE(accessibleText(caption->buddy()), caption->text());
    }
}

// A wavelength set after 0A/100%T is said without a box until the
// reference is taken again there (or the wavelength goes back).
void tst_shell::wavelengthChangeAfterTheReferenceIsSaid()
{
    AppRig rig;
    QVERIFY(rig.connectAndCalibrate());
    mdiform1 &m = rig.main();
    frmAbsfm1 &abs = m.absWindow();
    const QString said = QStringLiteral("Wavelength changed: set 0A/100%T again");
    QCOMPARE(m.lblReference->text(), QString());
    // Typing alone does not set the wavelength; the click on the button applies it.
    const auto setWavelength = [&](const QString &nm) {
        abs.txtWL->setText(nm);
        QTest::mouseClick(abs.cmdWL, Qt::LeftButton);
    };
    // The number of boxes so far is remembered, because the notice must appear in the label and
    // open none.
    const qsizetype boxes = rig.dialogs.messages.size();
    setWavelength(QStringLiteral("600"));
    QCOMPARE(m.lblReference->text(), said);
    // The tooltip names the wavelength at which the reference was taken, not the new one.
    QVERIFY(m.lblReference->toolTip().contains(QStringLiteral("546 nm")));
    QCOMPARE(rig.dialogs.messages.size(), boxes);
    setWavelength(QStringLiteral("546"));
    QCOMPARE(m.lblReference->text(), QString());
    // The notice is brought back so that taking the reference has something to clear.
    setWavelength(QStringLiteral("600"));
    QCOMPARE(m.lblReference->text(), said);
    // Command3 takes the reference at 600, which becomes the wavelength later changes are compared
    // with.
    QVERIFY(rig.press(m.Picture1->Command3));
    QCOMPARE(m.lblReference->text(), QString());
    QCOMPARE(rig.session.ReferenceWavelength, QStringLiteral("600"));
}

QTEST_MAIN(tst_shell)
#include "tst_shell.moc"
