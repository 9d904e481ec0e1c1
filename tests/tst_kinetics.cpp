// SPDX-License-Identifier: GPL-3.0-or-later
// The time-scan setup window as the operator meets it: its defaults, the
// Enter walk through the parameters, the typing rules of the time parts and
// the absorbance-range check of the plot range.
#include "accessibletext.h"
#include "common/mainpanel.h"
#include "common/session.h"
#include "common/textformat.h"
#include "common/twips.h"
#include "files/timescanfile.h"
#include "kinetics/form14.h"
#include "kinetics/form21.h"
#include "kinetics/frmtimefm5.h"
#include "kinetics/timeplot.h"
#include "windowrig.h"

#include <algorithm>
#include <QClipboard>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

using namespace varnoket;

namespace {

// Drives the setup window mostly by calling its handlers directly, so most tests need neither a
// shown window nor real time. A run goes through three widgets: the setup fields in w, the strip
// (form14) with its timers, and the canvas (form21). The main panel supplies the reading. Results
// are read back from w->Grid1 and from the drawn operations.
struct Rig : WindowRig<frmTimefm5> {
    Rig() : WindowRig(true)
    {
        // Tests tick the run by hand; the real timers must never get a turn.
        w->form14->Timer1.setInterval(3600 * 1000);
        // An hour outlasts these tests, yet the timers still start and stop as usual, so
        // isActive() tells whether a run is in its delay (Timer1) or sampling (Timer2).
        // overdueTicksAreSkipped sets both to 1 ms again.
        w->form14->Timer2.setInterval(3600 * 1000);
        // Start refuses to open the plot view unless the readout holds a number between Low and
        // High, so a reading must be there first. 0.301 lies within the default 0.0 to 2.5 and is
        // the value the grid checks expect.
        live(QStringLiteral("0.301"));
    }
    Form14 &strip() const { return *w->form14; }
    // main->Text2 is the main panel's readout. The setup window has a Text2 of its own, the Low
    // limit, so the two must not be swapped.
    void live(const QString &absorbance) const { main->Text2->setText(absorbance); }
    // "h:m:s" into the three parts of a time.
    static void set(const std::array<EntryField *, 3> &parts, const QString &hms)
    {
        // value() gives an empty string for a missing piece. "::" therefore empties all three
        // fields, and "0::" leaves only the hour filled, which startChecks relies on.
        const QStringList p = hms.split(QLatin1Char(':'));
        for (size_t i = 0; i < 3; ++i)
            parts[i]->setText(p.value(int(i)));
    }
    // isVisibleTo(&host) tells what would show if the host were shown, so the answer also holds in
    // tests that never call show(). Both halves of the plot view must be up and the main panel's
    // Frame1 hidden; a half-finished switch counts as false.
    [[nodiscard]] bool plotView() const
    {
        return w->form14->isVisibleTo(&host) && w->form21->isVisibleTo(&host) && main->Frame1->isHidden();
    }
    // "Start" with the test time and interval given, then "Run".
    void startAndRun(const QString &test, const QString &interval,
                     const QString &delay = QStringLiteral("0:0:0"))
    {
        set(w->txtTestTime, test);
        set(w->txtInterval, interval);
        set(w->txtDelayTime, delay);
        // The click handler reads the time fields, so they have to be filled before this call.
        w->cmdRun_Click();
        // A failing QVERIFY leaves only this helper. If Start was refused, the failure is recorded
        // and Run is not pressed, but the calling test goes on with its next line.
        QVERIFY(plotView());
        strip().Command2_Click();
    }
    // One call of Timer2_Timer stands for one second of sampling. The loop does not look at
    // whether the timer is active, so the caller must know that the delay is over.
    void ticks(int n) const
    {
        for (int i = 0; i < n; ++i)
            strip().Timer2_Timer();
    }
    // Cell 0 is the header, and the newest sample comes right below it in row 1. Callers that want
    // samples alone drop the first cell with mid(1).
    [[nodiscard]] QStringList column(int c) const
    {
        QStringList cells;
        for (int r = 0; r < w->Grid1->Rows(); ++r)
            cells << w->Grid1->TextMatrix(r, c);
        return cells;
    }
    // Covers the four printed columns: number, seconds, absorbance and concentration. The mark of
    // a clipped sample sits in a fifth column, index 4, and is read apart from these.
    [[nodiscard]] QStringList row(int r) const
    {
        QStringList cells;
        for (int c = 0; c < 4; ++c)
            cells << w->Grid1->TextMatrix(r, c);
        return cells;
    }
    // The last segment drawn on the canvas.
    [[nodiscard]] QLineF lastSegment() const
    {
        // Needs at least one drawn operation, since back() on an empty list is undefined. Opening
        // the plot view leaves the canvas empty; the frame comes with Run, and after the first
        // sample the last operation is its segment.
        const PlotOp &op = w->form21->drawn().ops().back();
        return {op.x1, op.y1, op.x2, op.y2};
    }
    // "test2", "interval0", "delay1", "Text8", "Start": controls by a short name.
    [[nodiscard]] QWidget *control(const QString &name) const
    {
        // The table holds pointers to the window's own arrays, so the widget returned is the real
        // field and not a copy.
        const std::pair<QString, const std::array<EntryField *, 3> *> times[] = {
            {QStringLiteral("test"), &w->txtTestTime},
            {QStringLiteral("interval"), &w->txtInterval},
            {QStringLiteral("delay"), &w->txtDelayTime}};
        for (const auto &[prefix, parts] : times) {
            // The last character is the index and the rest the prefix: "interval2" gives
            // "interval" and 2, the seconds field. The digit must be 0, 1 or 2, as the index is
            // not checked. "Text8" leaves "Text", matches no prefix and falls through to the
            // second table.
            if (name.chopped(1) == prefix)
                return (*parts)[size_t(name.back().digitValue())];
        }
        const std::pair<QString, QWidget *> others[] = {{QStringLiteral("Text8"), w->Text8},
                                                        {QStringLiteral("Text18"), w->Text18},
                                                        {QStringLiteral("Text14"), w->Text14},
                                                        {QStringLiteral("Text2"), w->Text2},
                                                        {QStringLiteral("Start"), w->cmdRun}};
        for (const auto &[n, c] : others) {
            if (n == name)
                return c;
        }
        // qFatal ends the whole test program, so a mistyped name in a data row shows up at once
        // and no null pointer reaches a caller. As it does not return, no return statement
        // follows.
        qFatal("no control %s", qPrintable(name));
    }
    [[nodiscard]] QStringList time(const std::array<EntryField *, 3> &parts) const
    {
        return {parts[0]->text(), parts[1]->text(), parts[2]->text()};
    }
};

} // namespace

// Every test builds its own Rig, so no fields, results or saved flags carry over from one test or
// data row to the next. A function ending in _data fills the table for the test of the same name,
// which runs once for each row.
class tst_kinetics : public QObject {
    Q_OBJECT
private slots:
    void loadSetsDefaultsAndMainPanel();
    void enterWalksTheParameters_data();
    void enterWalksTheParameters();
    void typingRules_data();
    void typingRules();
    void plotRangeIsCheckedOnLeaving_data();
    void plotRangeIsCheckedOnLeaving();
    void startChecks_data();
    void startChecks();
    void startOffersToSaveUnsavedResults_data();
    void startOffersToSaveUnsavedResults();
    void resetAndSetupReturn();
    void samplesEveryInterval_data();
    void samplesEveryInterval();
    void delayCountsUpToTheTestTime();
    void samplesAreClippedDrawnAndConverted_data();
    void samplesAreClippedDrawnAndConverted();
    void readoutWithoutNumberRepeatsTheLastReading();
    void stopDuringTheDelay();
    void returnDuringSamplingKeepsTheRunGoing();
    void runAgainReplacesTheResults();
    void runAfterTheSetupsReturnTakesTheFieldsAsTheyAreThen();
    void saveAfterReturnAndReopen();
    void saveStopsARunInProgress();
    void rateOverTheChosenTimeWindow();
    void factorTakesOnlyAFiniteNumber();
    void keyboardAloneStartsAndRuns();
    void readingsThatAreNoMeasurementStayOutOfTheRate_data();
    void readingsThatAreNoMeasurementStayOutOfTheRate();
    void overdueTicksAreSkipped_data();
    void overdueTicksAreSkipped();
    void coveredSetupFieldsTakeNoFocus();
};

// Everything checked after Form_Load is first set to something else where it could otherwise pass
// by chance. A default that Form_Load failed to write would then show as a leftover.
void tst_kinetics::loadSetsDefaultsAndMainPanel()
{
    Rig rig;
    MainPanel &m = *rig.main;
    // Leftovers of the standard-curve mode and of an earlier run.
    m.Text1->setText(QStringLiteral("490"));
    m.Label11->setText(QStringLiteral("Intercept:"));
    m.Label13->setText(QStringLiteral("Slope:"));
    m.txtStdConc->setText(QStringLiteral("0.1"));
    m.txtFactor->setText(QStringLiteral("0.5"));
    m.txtTestMode->setText(QStringLiteral("T%"));
    m.showConcentration(true);
    // The three buttons are put into the opposite of the state expected after loading: Save and
    // Print on, Open off.
    m.cmdSave->setEnabled(true);
    m.cmdPrint->setEnabled(true);
    m.cmdOpen->setEnabled(false);
    // The list copies the three arrays, but the copies hold the same pointers, so setText reaches
    // the real fields. A 7 occurs in none of the default times.
    for (const auto &parts : {rig.w->txtTestTime, rig.w->txtInterval, rig.w->txtDelayTime})
        for (EntryField *p : parts)
            p->setText(QStringLiteral("7"));
    // Text14 is High and Text2 is Low; both values differ from the defaults 2.5 and 0.0.
    rig.w->Text14->setText(QStringLiteral("1"));
    rig.w->Text2->setText(QStringLiteral("0.5"));
    rig.w->Command1->setEnabled(true);

    rig.w->Form_Load();

    QCOMPARE(rig.session.CurrentMode, Mode::TimeScan);
    QCOMPARE(rig.host.windowTitle(), QStringLiteral("Time VS Abs."));
    QCOMPARE(rig.time(rig.w->txtTestTime), QStringList({"0", "1", "0"}));
    QCOMPARE(rig.time(rig.w->txtInterval), QStringList({"0", "0", "1"}));
    QCOMPARE(rig.time(rig.w->txtDelayTime), QStringList({"0", "0", "0"}));
    QCOMPARE(rig.w->Text14->text(), QStringLiteral("2.5"));
    QCOMPARE(rig.w->Text2->text(), QStringLiteral("0.0"));
    // Command1 is the setup window's "Return" to the plot. Before the first run there is no plot
    // to return to, so it has to be disabled, whatever an earlier run left.
    QVERIFY(!rig.w->Command1->isEnabled());
    QVERIFY(rig.w->cmdRun->isEnabled() && rig.w->cmdReset->isEnabled());
    // The 490 was put only into the main panel's Text1. Loading must carry it into the wavelength
    // field of the setup window and into that of the main panel.
    QCOMPARE(rig.w->txtWL->text(), QStringLiteral("490"));
    QCOMPARE(m.txtWL->text(), QStringLiteral("490"));

    QCOMPARE(m.Label11->text(), QStringLiteral("C./Std.:"));
    QCOMPARE(m.Label13->text(), QStringLiteral("F./Std.:"));
    QVERIFY(m.txtStdConc->text().isEmpty() && m.txtFactor->text().isEmpty());
    QCOMPARE(m.txtTestMode->text(), QStringLiteral("Abs"));
    QVERIFY(m.Text3->isVisibleTo(&rig.host) && !m.Text4->isVisibleTo(&rig.host));
    QCOMPARE(m.Label9->text(), QStringLiteral("Trans."));
    QVERIFY(!m.cmdSave->isEnabled() && !m.cmdPrint->isEnabled() && m.cmdOpen->isEnabled());

    // The tips also fix the meaning of the array index used all over these tests: 0 is the hour, 1
    // the minute, 2 the second.
    const QStringList tips{"Hour", "Minute", "Second"};
    for (const auto &parts : {rig.w->txtTestTime, rig.w->txtInterval, rig.w->txtDelayTime})
        for (int i = 0; i < 3; ++i)
            QCOMPARE(parts[size_t(i)]->toolTip(), tips[i]);
    QVERIFY(!rig.w->txtNo->isVisibleTo(rig.w));
    QVERIFY(rig.dialogs.messages.isEmpty());
}

// The steps form one chain: test time, interval, delay, factor, unit, Low, Start. The rows cover
// the crossings from one group to the next and some steps inside the groups.
void tst_kinetics::enterWalksTheParameters_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");

    QTest::newRow("test hour") << "test0"
                               << "test1";
    QTest::newRow("test minute") << "test1"
                                 << "test2";
    QTest::newRow("test second") << "test2"
                                 << "interval0";
    QTest::newRow("interval minute") << "interval1"
                                     << "interval2";
    QTest::newRow("interval second") << "interval2"
                                     << "delay0";
    QTest::newRow("delay hour") << "delay0"
                                << "delay1";
    QTest::newRow("delay second") << "delay2"
                                  << "Text8";
    QTest::newRow("factor") << "Text8"
                            << "Text18";
    // Enter on the unit goes straight to Low and passes over High. High is not part of the chain,
    // but Enter there leads to Low as well, as the next row checks.
    QTest::newRow("unit") << "Text18"
                          << "Text2";
    QTest::newRow("high") << "Text14"
                          << "Text2";
    QTest::newRow("low") << "Text2"
                         << "Start";
}

// The window has to be shown, because keyboard focus exists only in an active window. The key goes
// to the field itself, and the focus then tells where Enter led.
void tst_kinetics::enterWalksTheParameters()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    Rig rig;
    QVERIFY(rig.show());
    QWidget *start = rig.control(from);
    start->setFocus();
    QTest::keyClick(start, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), rig.control(to));
    // The defaults of the plot range pass the check on leaving.
    QTest::qWait(10);
    // The wait before this line runs the event loop, so a range message raised after the focus had
    // moved would be in the list by now.
    QVERIFY(rig.dialogs.messages.isEmpty());
}

// "after" is what remains once the field's own filter has dropped characters. The filters differ
// by field: test time takes letters, interval and delay only digits, factor and High digits and a
// point, Low also a minus.
void tst_kinetics::typingRules_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");

    // Time parts select all on focus, so typing replaces the default.
    QTest::newRow("test time takes letters") << "test1"
                                             << "ab"
                                             << "ab";
    // The limit of two characters holds for the test time although its characters are free, so
    // "123" stops at "12".
    QTest::newRow("test time two characters") << "test2"
                                              << "123"
                                              << "12";
    QTest::newRow("interval digits only") << "interval1"
                                          << "a5"
                                          << "5";
    QTest::newRow("interval two characters") << "interval2"
                                             << "999"
                                             << "99";
    // The dropped point and minus do not count towards the two characters: of "1.-9" the 1 and the
    // 9 are kept and both fit.
    QTest::newRow("delay digits only") << "delay0"
                                       << "1.-9"
                                       << "19";
    // Only the second point is dropped, and typing goes on after it: "1.2.3" becomes "1.23", not
    // "1.2".
    QTest::newRow("factor one point") << "Text8"
                                      << "1.2.3"
                                      << "1.23";
    QTest::newRow("unit free") << "Text18"
                               << "mg/L"
                               << "mg/L";
    QTest::newRow("high no sign") << "Text14"
                                  << "-1.5"
                                  << "1.5";
    QTest::newRow("low sign anywhere") << "Text2"
                                       << "-0-1"
                                       << "-0-1";
}

// Real key events are needed here, since the rules under test apply to typing. The table may name
// only entry fields: for the Start button the cast below would give null.
void tst_kinetics::typingRules()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    Rig rig;
    QVERIFY(rig.show());
    auto *f = qobject_cast<EntryField *>(rig.control(field));
    f->setFocus();
    // Typing too early would add to the default instead of replacing it: test1 holds "1", so "ab"
    // would not come out as "ab".
    QCoreApplication::processEvents(); // select-all runs once the focus has settled
    QTest::keyClicks(f, typed);
    QCOMPARE(f->text(), after);
}

// Both limits belong to the range: -0.1 and 2.5 pass, while -0.2, 2.51 and 3 are refused.
void tst_kinetics::plotRangeIsCheckedOnLeaving_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("refused");

    QTest::newRow("low -0.2") << "Text2"
                              << "-0.2" << true;
    QTest::newRow("low -0.1") << "Text2"
                              << "-0.1" << false;
    QTest::newRow("low 2.5") << "Text2"
                             << "2.5" << false;
    QTest::newRow("low 2.51") << "Text2"
                              << "2.51" << true;
    QTest::newRow("high 2.5") << "Text14"
                              << "2.5" << false;
    QTest::newRow("high 3") << "Text14"
                            << "3" << true;
    // An empty High passes here because it reads as 0, which lies in the range. Start is stricter:
    // it refuses an empty Low with "Invalid coordinates", as startChecks shows.
    QTest::newRow("high empty reads 0") << "Text14"
                                        << "" << false;
}

// A refused value brings one message and the focus back to the field; an accepted one lets the
// focus move on to the factor. The text stays as typed in both cases, so the operator can correct
// it.
void tst_kinetics::plotRangeIsCheckedOnLeaving()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(bool, refused);
    Rig rig;
    QVERIFY(rig.show());
    auto *f = qobject_cast<EntryField *>(rig.control(field));
    f->setFocus();
    f->setText(value);
    if (refused)
        rig.dialogs.expect(Answer::Ok);
    // Leaving by a click on another field, as the operator would.
    QTest::mouseClick(rig.w->Text8, Qt::LeftButton);
    // The check and its message may come after the click has been handled, so the event loop gets
    // a short turn before the results are read.
    QTest::qWait(20);

    if (refused) {
        QCOMPARE(rig.dialogs.messages.size(), 1);
        const Message &m = rig.dialogs.messages.first();
        QCOMPARE(m.text, QStringLiteral("the Abs. range -0.1 ~ 2.5"));
        QCOMPARE(m.icon, Icon::Information);
        QVERIFY(m.title.isEmpty());
        QCOMPARE(QApplication::focusWidget(), f);
    } else {
        QVERIFY(rig.dialogs.messages.isEmpty());
        QCOMPARE(QApplication::focusWidget(), rig.w->Text8);
    }
    QCOMPARE(f->text(), value);
}

// Each row changes one thing or a few against the defaults and names the outcome. Start can end in
// three ways: the plot view opens, a message refuses, or it refuses without a message and only
// moves the focus.
void tst_kinetics::startChecks_data()
{
    QTest::addColumn<QString>("test");
    QTest::addColumn<QString>("interval");
    QTest::addColumn<QString>("delay");
    QTest::addColumn<QString>("high");
    QTest::addColumn<QString>("low");
    QTest::addColumn<QString>("live");
    QTest::addColumn<QString>("message"); // empty: none
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("focus"); // empty: not checked
    QTest::addColumn<bool>("plotView");

    const int info = int(Icon::Information), warn = int(Icon::Warning);
    QTest::newRow("defaults") << "0:1:0"
                              << "0:0:1"
                              << "0:0:0"
                              << "2.5"
                              << "0.0"
                              << "0.301" << QString() << 0 << QString() << true;
    QTest::newRow("no test time") << "::"
                                  << "0:0:1"
                                  << "0:0:0"
                                  << "2.5"
                                  << "0.0"
                                  << "0.301"
                                  << "Please input test time" << info << QString() << false;
    QTest::newRow("no interval") << "0:1:0"
                                 << "::"
                                 << "0:0:0"
                                 << "2.5"
                                 << "0.0"
                                 << "0.301"
                                 << "Please input interval" << info << QString() << false;
    QTest::newRow("no delay") << "0:1:0"
                              << "0:0:1"
                              << "::"
                              << "2.5"
                              << "0.0"
                              << "0.301"
                              << "Please input delay time" << info << QString() << false;
    // One digit is enough to count as a given time, so the "Please input" message stays away. The
    // time is 0 s, though, which is not longer than the interval of 1 s, so Start stays in the
    // setup view and puts the focus on the test seconds.
    QTest::newRow("a single 0 is a test time") << "0::"
                                               << "0:0:1"
                                               << "0:0:0"
                                               << "2.5"
                                               << "0.0"
                                               << "0.301" << QString() << 0 << "test2" << false;
    // Signs and points without a digit count as no entry and get the same message as empty fields.
    QTest::newRow("test time only signs and points")
        << "-:.:-."
        << "0:0:1"
        << "0:0:0"
        << "2.5"
        << "0.0"
        << "0.301"
        << "Please input test time" << info << QString() << false;
    QTest::newRow("high only a minus") << "0:1:0"
                                       << "0:0:1"
                                       << "0:0:0"
                                       << "-"
                                       << "0.0"
                                       << "0.301"
                                       << "Invalid coordinates" << info << QString() << false;
    QTest::newRow("low only a point") << "0:1:0"
                                      << "0:0:1"
                                      << "0:0:0"
                                      << "2.5"
                                      << "."
                                      << "0.301"
                                      << "Invalid coordinates" << info << QString() << false;
    QTest::newRow("no low") << "0:1:0"
                            << "0:0:1"
                            << "0:0:0"
                            << "2.5"
                            << ""
                            << "0.301"
                            << "Invalid coordinates" << info << QString() << false;
    // The range is checked again by Start, because a value set without leaving the field has not
    // passed the check on leaving. Here the message also puts the focus on High.
    QTest::newRow("high 3") << "0:1:0"
                            << "0:0:1"
                            << "0:0:0"
                            << "3"
                            << "0.0"
                            << "0.301"
                            << "the Abs. range -0.1 ~ 2.5" << info << "Text14" << false;
    // Low above High has a message of its own. It comes although the reading 0.301 lies outside
    // these limits too, so the order of the limits is judged before the reading.
    QTest::newRow("low above high") << "0:1:0"
                                    << "0:0:1"
                                    << "0:0:0"
                                    << "1"
                                    << "1.5"
                                    << "0.301"
                                    << "Are you kidding me?" << warn << QString() << false;
    // Equal limits are not reported as such. With High and Low both 1 the reading 0.301 is
    // outside, and that is what the message says.
    QTest::newRow("high = low, reading outside") << "0:1:0"
                                                 << "0:0:1"
                                                 << "0:0:0"
                                                 << "1"
                                                 << "1"
                                                 << "0.301"
                                                 << "Axis value invalid" << warn << QString() << false;
    // Here the reading equals both limits and passes that check, but an axis from 1 to 1 has no
    // height to draw on. Start refuses without a message and moves the focus to Low.
    QTest::newRow("high = low = reading") << "0:1:0"
                                          << "0:0:1"
                                          << "0:0:0"
                                          << "1"
                                          << "1"
                                          << "1.000" << QString() << 0 << "Text2" << false;
    // Dashes are not a number, so they are refused just as a reading outside the axis is. The word
    // shown during a calibration, in the next row, is treated the same way.
    QTest::newRow("before the first reading") << "0:1:0"
                                              << "0:0:1"
                                              << "0:0:0"
                                              << "2.5"
                                              << "0.0"
                                              << "------"
                                              << "Axis value invalid" << warn << QString() << false;
    QTest::newRow("during a calibration") << "0:1:0"
                                          << "0:0:1"
                                          << "0:0:0"
                                          << "2.5"
                                          << "0.0"
                                          << "BLANK"
                                          << "Axis value invalid" << warn << QString() << false;
    QTest::newRow("reading above high") << "0:1:0"
                                        << "0:0:1"
                                        << "0:0:0"
                                        << "0.5"
                                        << "0.0"
                                        << "0.600"
                                        << "Axis value invalid" << warn << QString() << false;
    // The upper limit belongs to the axis: 0.600 with High 0.6 opens the plot view, while 0.600
    // with High 0.5 in the row before does not.
    QTest::newRow("reading on high") << "0:1:0"
                                     << "0:0:1"
                                     << "0:0:0"
                                     << "0.6"
                                     << "0.0"
                                     << "0.600" << QString() << 0 << QString() << true;
    // The test time must be longer than the interval, not equal to it: 5 s against 5 s is refused
    // without a message, 6 s against 5 s in the next row is accepted.
    QTest::newRow("interval = test time") << "0:0:5"
                                          << "0:0:5"
                                          << "0:0:0"
                                          << "2.5"
                                          << "0.0"
                                          << "0.301" << QString() << 0 << "test2" << false;
    QTest::newRow("interval below test time") << "0:0:6"
                                              << "0:0:5"
                                              << "0:0:0"
                                              << "2.5"
                                              << "0.0"
                                              << "0.301" << QString() << 0 << QString() << true;
    // Letters can be typed into the test time, and each such part counts as 0: "ab:1:x" is 0 h, 1
    // min, 0 s, a run of 60 s.
    QTest::newRow("letters read 0") << "ab:1:x"
                                    << "0:0:1"
                                    << "0:0:0"
                                    << "2.5"
                                    << "0.0"
                                    << "0.301" << QString() << 0 << QString() << true;
    // 27 h 46 min 40 s is 97200 + 2760 + 40 = 100000 s, which at one sample a second is exactly
    // the largest run allowed. The next row adds one second and is refused, with the focus on the
    // interval's seconds.
    QTest::newRow("100000 samples") << "27:46:40"
                                    << "0:0:1"
                                    << "0:0:0"
                                    << "2.5"
                                    << "0.0"
                                    << "0.301" << QString() << 0 << QString() << true;
    QTest::newRow("100001 samples")
        << "27:46:41"
        << "0:0:1"
        << "0:0:0"
        << "2.5"
        << "0.0"
        << "0.301"
        << "A run can take at most 100000 samples.\nMake the interval longer or the test "
           "time shorter."
        << info << "interval2" << false;
}

// The fields are set directly, past the typing filters, so the table can hold values the keyboard
// would not let in. Each expected message needs its answer queued before the click.
void tst_kinetics::startChecks()
{
    QFETCH(QString, test);
    QFETCH(QString, interval);
    QFETCH(QString, delay);
    QFETCH(QString, high);
    QFETCH(QString, low);
    QFETCH(QString, live);
    QFETCH(QString, message);
    QFETCH(int, icon);
    QFETCH(QString, focus);
    QFETCH(bool, plotView);
    Rig rig;
    QVERIFY(rig.show());
    Rig::set(rig.w->txtTestTime, test);
    Rig::set(rig.w->txtInterval, interval);
    Rig::set(rig.w->txtDelayTime, delay);
    rig.w->Text14->setText(high);
    rig.w->Text2->setText(low);
    rig.live(live);
    if (!message.isEmpty())
        rig.dialogs.expect(Answer::Ok);

    rig.w->cmdRun_Click();

    if (message.isEmpty()) {
        QVERIFY(rig.dialogs.messages.isEmpty());
    } else {
        QCOMPARE(rig.dialogs.messages.size(), 1);
        QCOMPARE(rig.dialogs.messages[0].text, message);
        QCOMPARE(int(rig.dialogs.messages[0].icon), icon);
        QVERIFY(rig.dialogs.messages[0].title.isEmpty());
    }
    // Rows that leave this column empty make no claim about the focus.
    if (!focus.isEmpty())
        QCOMPARE(QApplication::focusWidget(), rig.control(focus));
    QCOMPARE(rig.plotView(), plotView);
    // An opened plot view is only ready, not running: Run (Command2) is on, Stop (Command3) is
    // off, and the countdown shows 0. The canvas is still empty because the frame is drawn by Run,
    // not by Start.
    if (plotView) {
        QVERIFY(rig.strip().Command2->isEnabled() && !rig.strip().Command3->isEnabled());
        QCOMPARE(rig.strip().Text1->text(), QStringLiteral("0"));
        QVERIFY(rig.w->form21->drawn().empty());
        QVERIFY(!rig.w->form21->Label1->text().isEmpty());
        QCOMPARE(rig.main->height(), twips(MainPanel::PlotViewHeightTwips));
    }
}

void tst_kinetics::startOffersToSaveUnsavedResults_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("file"); // the save dialog's answer after Yes: "" cancelled
    QTest::addColumn<bool>("cleared");

    QTest::newRow("No") << int(Answer::No) << "" << true;
    // Nothing was written: the question ends as a Cancel would.
    QTest::newRow("Yes, dialog cancelled") << int(Answer::Yes) << "" << false;
    // The folder "gone" does not exist in the temporary directory, so the file cannot be created
    // there and the save fails after the dialog was answered.
    QTest::newRow("Yes, not written") << int(Answer::Yes) << "gone/T.tst" << false;
}

// Unsaved results must survive unless the operator gives them up. Only a No clears the grid and
// opens the plot view; a Yes that ends without a written file leaves the rows and the setup view
// as they were.
void tst_kinetics::startOffersToSaveUnsavedResults()
{
    QFETCH(int, answer);
    QFETCH(QString, file);
    QFETCH(bool, cleared);
    QTemporaryDir dir;
    Rig rig;
    // Stands in for a finished run: a header and three samples make four rows. Text6 holds the
    // same count, and DataSaved is false, so Start has something to ask about.
    rig.w->Grid1->setCols(5);
    rig.w->Grid1->setRows(4);
    rig.w->Text6->setText(QStringLiteral("4"));
    rig.session.DataSaved = false;
    // The answers are queued in the order the boxes appear: the question, then the file dialog
    // after a Yes, then the report of a failed save. An empty file name stands for a cancelled
    // dialog, which brings no report.
    rig.dialogs.expect(Answer(answer));
    if (answer == int(Answer::Yes))
        rig.dialogs.expectFile(file.isEmpty() ? QString() : dir.filePath(file));
    if (!file.isEmpty())
        rig.dialogs.expect(Answer::Ok); // the report that nothing was written

    rig.w->cmdRun_Click();

    QCOMPARE(rig.dialogs.texts().first(), QStringLiteral("Save data or not?"));
    QCOMPARE(rig.dialogs.messages[0].buttons, Buttons::YesNo);
    QCOMPARE(rig.dialogs.messages[0].title, QStringLiteral("Save"));
    // Shows that each queued box really appeared. Without it a save dialog that was skipped would
    // go unnoticed.
    QVERIFY(rig.dialogs.allAnswersUsed());
    QCOMPARE(rig.w->Grid1->Rows(), cleared ? 0 : 4);
    QCOMPARE(rig.plotView(), cleared);
}

// Goes to the setup view and back with a finished run, then resets twice: Cancel must change
// nothing, and No must bring back the defaults without saving.
void tst_kinetics::resetAndSetupReturn()
{
    Rig rig;
    rig.startAndRun(QStringLiteral("0:0:10"), QStringLiteral("0:0:1"));
    rig.ticks(10);
    // Command4 is the strip's "Return" to the setup view; Command1 of the setup window, used
    // below, leads the other way.
    rig.strip().Command4_Click();
    QVERIFY(!rig.plotView());
    QVERIFY(rig.w->Command1->isEnabled());
    // The setup window's "Return" shows the plot as it was left.
    const size_t drawn = rig.w->form21->drawn().size();
    rig.w->Command1_Click();
    QVERIFY(rig.plotView());
    QCOMPARE(rig.w->form21->drawn().size(), drawn);
    rig.strip().Command4_Click();

    rig.w->Text8->setText(QStringLiteral("2"));
    rig.main->txtOperator->setText(QStringLiteral("Ann"));
    rig.dialogs.expect(Answer::Cancel);
    rig.w->cmdReset_Click();
    // A header and ten samples, one for each second of the run: the cancelled reset removed
    // nothing.
    QCOMPARE(rig.w->Grid1->Rows(), 11);
    QCOMPARE(rig.w->Text8->text(), QStringLiteral("2"));
    QVERIFY(!rig.session.DataSaved);

    rig.dialogs.expect(Answer::No);
    rig.w->cmdReset_Click();
    // Reset can be called off, so its question has a Cancel button. The question asked by Start
    // offers only Yes and No.
    QCOMPARE(rig.dialogs.messages.last().buttons, Buttons::YesNoCancel);
    QCOMPARE(rig.w->Grid1->Rows(), 0);
    QCOMPARE(rig.w->Text6->text(), QStringLiteral("1"));
    QVERIFY(rig.w->Text8->text().isEmpty() && rig.main->txtOperator->text().isEmpty());
    QCOMPARE(rig.time(rig.w->txtTestTime), QStringList({"0", "1", "0"}));
    QVERIFY(!rig.w->Command1->isEnabled());
    QVERIFY(rig.w->form21->drawn().empty());
    // With the results gone there is nothing left to save, so DataSaved is true again and no later
    // question comes up for an empty grid.
    QVERIFY(rig.session.DataSaved && !rig.session.PlotAvailable);
    QVERIFY(rig.w->plotImage().isNull());
}

// The number of samples is the test time divided by the interval, rounded down, while the run
// itself lasts all whole seconds of the test time.
void tst_kinetics::samplesEveryInterval_data()
{
    QTest::addColumn<QString>("test");
    QTest::addColumn<QString>("interval");
    QTest::addColumn<int>("samples");
    QTest::addColumn<int>("ticks"); // until the run ends

    QTest::newRow("60 s every 5 s") << "0:1:0"
                                    << "0:0:5" << 12 << 60;
    // The twelfth sample comes at 60 s. The next would be due at 65 s, so the last two seconds
    // bring no sample, but the countdown still runs to 0 and the run ends at tick 62.
    QTest::newRow("62 s every 5 s") << "0:1:2"
                                    << "0:0:5" << 12 << 62;
    // 60.5 s: a run keeps whole seconds and ends.
    QTest::newRow("60.5 s every 5 s") << "0:1:.5"
                                      << "0:0:5" << 12 << 60;
    QTest::newRow("10 s every 1 s") << "0:0:10"
                                    << "0:0:1" << 10 << 10;
}

// Follows a run from Run to its own end: controls locked, one countdown step a tick, grid filled,
// controls free again.
void tst_kinetics::samplesEveryInterval()
{
    QFETCH(QString, test);
    QFETCH(QString, interval);
    QFETCH(int, samples);
    QFETCH(int, ticks);
    Rig rig;
    rig.startAndRun(test, interval);
    const int t = ticks;
    QCOMPARE(rig.strip().Text1->text(), QString::number(t));
    // Without a delay the sampling timer starts at once and the delay timer stays off.
    QVERIFY(rig.strip().Timer2.isActive() && !rig.strip().Timer1.isActive());
    QVERIFY(!rig.strip().Command2->isEnabled() && rig.strip().Command3->isEnabled());
    // A new Start, a reset or another wavelength would upset the samples being taken, so these
    // controls are locked until the run ends.
    QVERIFY(!rig.w->cmdRun->isEnabled() && !rig.w->cmdReset->isEnabled() && !rig.w->txtWL->isEnabled());
    QVERIFY(!rig.strip().cmdSave->isEnabled() && !rig.strip().Command1->isEnabled());
    // Nothing recorded yet, so nothing waits to be saved.
    QVERIFY(rig.session.PlotAvailable && rig.session.DataSaved);

    QStringList countdown;
    for (int i = 1; i <= t; ++i) {
        // Checked before each tick, so a run that ended early fails here, and the check after the
        // loop catches one that goes on too long.
        QVERIFY(rig.strip().Timer2.isActive());
        rig.ticks(1);
        countdown << rig.strip().Text1->text();
    }
    QCOMPARE(countdown.first(), QString::number(t - 1));
    QCOMPARE(countdown.last(), QStringLiteral("0"));
    QVERIFY(!rig.strip().Timer2.isActive());
    QCOMPARE(rig.w->Grid1->Rows(), samples + 1);
    // Takes the third part of the interval, "5" from "0:0:5". This equals the whole interval only
    // because the rows use intervals below a minute.
    const int step = int(TextValue(interval.section(QLatin1Char(':'), 2)));
    QCOMPARE(rig.row(0), (QStringList{"No.", "Sec.", "Abs.", "Conc."}));
    // New samples go in above the older ones: with 12 samples every 5 s, row 1 reads "12" and
    // "60.", and row 12 reads "1" and "5.".
    QCOMPARE(rig.row(1),
             (QStringList{QString::number(samples), QString::number(samples * step) + ".", "0.301", ""}));
    QCOMPARE(rig.row(samples), (QStringList{"1", QString::number(step) + ".", "0.301", ""}));
    // Text6 counts the grid rows with the header, so it is one more than the number of samples.
    QCOMPARE(rig.w->Text6->text(), QString::number(samples + 1));
    QVERIFY(!rig.session.DataSaved);
    // Finished: the controls are back, the image buttons too.
    QVERIFY(rig.strip().Command2->isEnabled() && !rig.strip().Command3->isEnabled());
    QVERIFY(rig.strip().cmdSave->isEnabled() && rig.strip().Command1->isEnabled());
    QVERIFY(rig.w->cmdRun->isEnabled() && rig.w->cmdReset->isEnabled() && rig.w->txtWL->isEnabled());
    QVERIFY(rig.main->cmdSave->isEnabled() && rig.main->cmdPrint->isEnabled());
    QVERIFY(!rig.w->plotImage().isNull());
}

// The delay is shown as a negative number that rises to -1. The third tick does not show 0: it
// starts the sampling and shows the full test time, 60.
void tst_kinetics::delayCountsUpToTheTestTime()
{
    Rig rig;
    rig.startAndRun(QStringLiteral("0:1:0"), QStringLiteral("0:0:5"), QStringLiteral("0:0:3"));
    QStringList shown{rig.strip().Text1->text()};
    for (int i = 0; i < 3; ++i) {
        rig.strip().Timer1_Timer();
        shown << rig.strip().Text1->text();
    }
    QCOMPARE(shown, (QStringList{"-3", "-2", "-1", "60"}));
    QVERIFY(!rig.strip().Timer1.isActive() && rig.strip().Timer2.isActive());
    QCOMPARE(rig.w->Grid1->Rows(), 1); // sampling has begun: header only
    // Four seconds of sampling are too few for an interval of 5 s; the fifth brings the first
    // sample. Its time reads "5." because seconds are counted from the start of sampling and not
    // from Run.
    rig.ticks(4);
    QCOMPARE(rig.w->Grid1->Rows(), 1);
    rig.ticks(1); // D + I seconds after "Run"
    QCOMPARE(rig.row(1), (QStringList{"1", "5.", "0.301", ""}));
}

// The plot is 4500 units high and starts at 1000, so with limits 0 and 2.5 one absorbance unit
// takes 1800. A reading of 0.301 lies at 1541.8 and one clipped to High at 5500.
void tst_kinetics::samplesAreClippedDrawnAndConverted_data()
{
    QTest::addColumn<QString>("reading");
    QTest::addColumn<QString>("factor");
    QTest::addColumn<QString>("abs");
    QTest::addColumn<QString>("conc");
    QTest::addColumn<double>("y");       // canvas height of the point
    QTest::addColumn<QString>("mark");   // the grid's mark of the row
    QTest::addColumn<QString>("notice"); // the strip's

    QTest::newRow("in range") << "0.301"
                              << ""
                              << "0.301"
                              << "" << 1000 + 0.301 * 1800 << ""
                              << "";
    QTest::newRow("factor 2") << "0.301"
                              << "2"
                              << "0.301"
                              << "0.602" << 1000 + 0.301 * 1800 << ""
                              << "";
    QTest::newRow("above High") << "2.700"
                                << ""
                                << "2.500"
                                << "" << 5500.0 << "above High"
                                << "above High: recorded as 2.500";
    // The concentration follows the recorded value, not the true reading: 2.500 times 2 is 5.000,
    // where 2.700 would have given 5.400.
    QTest::newRow("above High, factor 2") << "2.700"
                                          << "2"
                                          << "2.500"
                                          << "5.000" << 5500.0 << "above High"
                                          << "above High: recorded as 2.500";
    QTest::newRow("below Low") << "-0.050"
                               << ""
                               << "0.000"
                               << "" << 1000.0 << "below Low"
                               << "below Low: recorded as 0.000";
}

// A reading beyond High or Low is recorded as the limit; the row is marked,
// the strip says it at once, and the true reading goes with the result.
void tst_kinetics::samplesAreClippedDrawnAndConverted()
{
    QFETCH(QString, reading);
    QFETCH(QString, factor);
    QFETCH(QString, abs);
    QFETCH(QString, conc);
    QFETCH(double, y);
    QFETCH(QString, mark);
    QFETCH(QString, notice);
    Rig rig;
    rig.w->Text8->setText(factor);
    rig.startAndRun(QStringLiteral("0:1:0"), QStringLiteral("0:0:5"));
    // Counted after Run and before the first sample, so this is the frame alone and each later
    // operation is a segment of the curve.
    const size_t frame = rig.w->form21->drawn().size();
    rig.live(reading);
    rig.ticks(5);
    QCOMPARE(rig.row(1), (QStringList{"1", "5.", abs, conc}));
    QCOMPARE(rig.w->Grid1->TextMatrix(1, 4), mark);
    QCOMPARE(rig.strip().lblClipped->text(), notice);
    // newestReading keeps the true reading only while the newest sample is a clipped one; for a
    // sample in range it is empty.
    QCOMPARE(rig.w->newestReading, mark.isEmpty() ? QString() : reading);
    // One segment per sample; the first is horizontal, from time 0.
    QCOMPARE(rig.w->form21->drawn().size(), frame + 1);
    // The plot is 6000 units wide and starts at 1500. Of a 60 s run, 5 s take 500 units, so the
    // first segment goes from 1500 to 2000.
    QCOMPARE(rig.lastSegment(), QLineF(1500, y, 1500 + 500, y));
    // A reading equal to Low is still in range, so this sample gets no mark. Its segment starts
    // where the first one ended and drops to the bottom of the plot at 1000.
    rig.live(QStringLiteral("0.000"));
    rig.ticks(5);
    QCOMPARE(rig.w->form21->drawn().size(), frame + 2);
    QCOMPARE(rig.lastSegment(), QLineF(2000, y, 2500, 1000));
    // The mark stays with its row; the notice stays for the run.
    QCOMPARE(rig.column(4).mid(1), (QStringList{"", mark}));
    QCOMPARE(rig.strip().lblClipped->text(), notice);
    // The newest sample is now one in range, so the true reading of the clipped one before it is
    // no longer held here.
    QVERIFY(rig.w->newestReading.isEmpty());
    rig.strip().Command2_Click(); // the next run starts afresh
    rig.ticks(5);
    QVERIFY(rig.strip().lblClipped->text().isEmpty());
}

// A sample that falls due while the readout shows no number is still recorded, with the value of
// the sample before it. The rows keep their even spacing in time; such repeats are left out of the
// rate, as a later test checks.
void tst_kinetics::readoutWithoutNumberRepeatsTheLastReading()
{
    Rig rig;
    rig.startAndRun(QStringLiteral("0:0:3"), QStringLiteral("0:0:1"));
    rig.live(QStringLiteral("0.400"));
    rig.ticks(1);
    rig.live(QStringLiteral("------"));
    rig.ticks(2);
    QCOMPARE(rig.column(2), (QStringList{"Abs.", "0.400", "0.400", "0.400"}));
}

// Stopped while still counting up to the start, the run has no sample. The grid has not even its
// header, which is written only when sampling begins, but the controls must be free again as after
// any run.
void tst_kinetics::stopDuringTheDelay()
{
    Rig rig;
    rig.startAndRun(QStringLiteral("0:1:0"), QStringLiteral("0:0:5"), QStringLiteral("0:0:3"));
    rig.strip().Timer1_Timer();
    rig.strip().Command3_Click();
    QVERIFY(!rig.strip().running());
    QCOMPARE(rig.w->Grid1->Rows(), 0);
    QVERIFY(rig.strip().Command2->isEnabled() && !rig.strip().Command3->isEnabled());
    QVERIFY(rig.w->cmdRun->isEnabled() && rig.w->cmdReset->isEnabled());
    QVERIFY(rig.main->cmdSave->isEnabled() && rig.main->cmdPrint->isEnabled());
}

// Going back to the setup view only hides the plot. Ticks go on, samples are stored and drawn
// while the canvas is hidden, and the curve is complete when it is shown again.
void tst_kinetics::returnDuringSamplingKeepsTheRunGoing()
{
    Rig rig;
    rig.startAndRun(QStringLiteral("0:1:0"), QStringLiteral("0:0:1"));
    rig.ticks(3);
    rig.strip().Command4_Click();
    QVERIFY(!rig.plotView());
    QCOMPARE(rig.main->height(), twips(MainPanel::RestoredHeightTwips));
    QVERIFY(rig.strip().Timer2.isActive());
    // The header and three samples so far. The four ticks below make it eight rows.
    QCOMPARE(rig.w->Text6->text(), QStringLiteral("4"));
    QCOMPARE(rig.row(0).mid(0, 3), (QStringList{"No.", "Sec.", "Abs."}));
    rig.ticks(4);
    QCOMPARE(rig.w->Grid1->Rows(), 8);
    // Taken while the plot is hidden, after all seven samples. The same count after Command1_Click
    // shows that coming back neither redraws nor clears the canvas.
    const size_t drawn = rig.w->form21->drawn().size();
    rig.w->Command1_Click();
    QVERIFY(rig.plotView());
    QCOMPARE(rig.w->form21->drawn().size(), drawn);
    // Over 60 s a second takes 100 units, so the seventh sample lies at 2200. Its height is that
    // of 0.301 on the axis from 0 to 2.5.
    QCOMPARE(rig.lastSegment().p2(), QPointF(1500 + 7 * 100, 1000 + 0.301 * 1800));
}

// After a stop at 4 of 10 s, Run clears the grid to its header and sets the counter back. The old
// samples must not mix with the new: numbering starts again at 1.
void tst_kinetics::runAgainReplacesTheResults()
{
    Rig rig;
    rig.startAndRun(QStringLiteral("0:0:10"), QStringLiteral("0:0:1"));
    rig.ticks(4);
    rig.strip().Command3_Click();
    rig.strip().Command2_Click();
    QCOMPARE(rig.w->Grid1->Rows(), 1);
    QCOMPARE(rig.w->Text6->text(), QStringLiteral("1"));
    rig.ticks(2);
    QCOMPARE(rig.column(0), (QStringList{"No.", "2", "1"}));
    // A cleared canvas: the frame and the new run's two segments.
    QCOMPARE(rig.w->form21->drawn().size(), TimePlot(2.5, 0, 10).frame().size() + 2);
}

// Between two runs the setup view may change the parameters: the next "Run"
// takes them as its "Return" found them, and the rate follows the factor.
void tst_kinetics::runAfterTheSetupsReturnTakesTheFieldsAsTheyAreThen()
{
    Rig rig;
    rig.startAndRun(QStringLiteral("0:0:10"), QStringLiteral("0:0:1"));
    rig.ticks(10);
    rig.strip().Command4_Click();
    // This run had no factor, so the label shows no concentration rate. Setting one below must add
    // that line at once, without another run.
    QVERIFY(!rig.strip().lblRate->text().contains(QStringLiteral("C/min")));
    rig.w->Text8->setText(QStringLiteral("2"));
    QVERIFY(rig.strip().lblRate->text().contains(QStringLiteral("C/min")));

    // The new interval and High are set while the setup view is open. Command1_Click then takes
    // them over, and only after that may Run be pressed.
    Rig::set(rig.w->txtInterval, QStringLiteral("0:0:2"));
    rig.w->Text14->setText(QStringLiteral("1.0"));
    rig.w->Command1_Click();
    QVERIFY(rig.plotView());
    rig.strip().Command2_Click();
    // Two ticks make one sample at the new interval of 2 s; at the old one there would be two. The
    // factor 2 turns 0.301 into 0.602.
    rig.ticks(2);
    QCOMPARE(rig.row(1), (QStringList{"1", "2.", "0.301", "0.602"}));
    // The axis of High 1.0: 0.301 at 0.301 of the plot's height.
    QCOMPARE(rig.lastSegment().p2(), QPointF(1500 + 2 * 600, 1000 + 0.301 * 4500));
}

// Saves a finished run from the setup view, checks the written bytes, and loads them into a second
// window, which must show the same samples.
void tst_kinetics::saveAfterReturnAndReopen()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("KIN.tst"));
    Rig rig;
    rig.w->Text8->setText(QStringLiteral("2"));
    rig.w->Text18->setText(QStringLiteral("mg/L"));
    rig.startAndRun(QStringLiteral("0:1:0"), QStringLiteral("0:0:5"));
    rig.ticks(60);
    rig.strip().Command4_Click();
    QCOMPARE(rig.w->Text6->text(), QStringLiteral("13"));
    // Cancelled: nothing was written, so the samples still wait to be saved.
    QVERIFY(!rig.session.DataSaved);
    // An empty file name stands for a cancelled dialog. The same save is then repeated with a real
    // path, so the flags are seen in both states.
    rig.dialogs.expectFile(QString());
    rig.w->Save();
    QVERIFY(!rig.session.SaveFinished && !rig.session.DataSaved);
    rig.dialogs.expectFile(path);
    rig.w->Save();
    QVERIFY(rig.session.SaveFinished && rig.session.DataSaved);
    QCOMPARE(rig.dialogs.fileRequests.last().filter, QStringLiteral("Data Files (*.tst)"));

    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The split leaves the carriage return at the end of each piece, which is why the expected
    // lines below end in one.
    const QList<QByteArray> lines = f.readAll().split('\n');
    QCOMPARE(lines.size(), 8 + 12 + 1); // the last line end leaves an empty piece
    QCOMPARE(lines[1], QByteArray("13\r"));
    QCOMPARE(lines[7], QByteArray("\"2\",\"mg/L\",\"2.5\",\"0.0\"\r"));
    QCOMPARE(lines[8], QByteArray("\"12\",\"60.\",\"0.301\",\"0.602\"\r"));
    // Saving also writes a second file with the same base name and the ending .xls. It has 13 line
    // ends, for the header and the 12 samples.
    QFile companion(dir.filePath(QStringLiteral("KIN.xls")));
    QVERIFY(companion.open(QIODevice::ReadOnly));
    QCOMPARE(companion.readAll().count('\n'), 13);

    // readAll has left the position at the end of the file, so without this the parser would get
    // no bytes.
    f.seek(0);
    const auto file = TimeScanFile::parse(f.readAll());
    QVERIFY(file);
    Rig other;
    other.w->refill(*file);
    // A refilled grid heads its last column "Conc" without a point, while a run writes "Conc.".
    // The header is therefore compared by itself and the loop starts at row 1.
    QCOMPARE(other.row(0), (QStringList{"No.", "Sec.", "Abs.", "Conc"}));
    for (int r = 1; r <= 12; ++r)
        QCOMPARE(other.row(r), rig.row(r));
    QCOMPARE(other.w->Text6->text(), QStringLiteral("13"));
    QCOMPARE(other.time(other.w->txtInterval), QStringList({"0", "0", "5"}));
    QCOMPARE(other.w->Text8->text(), QStringLiteral("2"));
    // Refilling replaces the reading set by the Rig. Start refuses while this word is shown, so a
    // number must arrive before a new run can begin.
    QCOMPARE(other.main->Text2->text(), QStringLiteral("BLANK"));
    QVERIFY(!other.plotView());
}

// Saving in the middle of a run ends the run first, so the file holds a fixed set of samples, here
// the three taken so far.
void tst_kinetics::saveStopsARunInProgress()
{
    QTemporaryDir dir;
    Rig rig;
    rig.startAndRun(QStringLiteral("0:1:0"), QStringLiteral("0:0:1"));
    rig.ticks(3);
    rig.dialogs.expectFile(dir.filePath(QStringLiteral("PART.tst")));
    rig.w->Save();
    QVERIFY(!rig.strip().running());
    // Stopped as by "Stop": nothing stays disabled.
    QVERIFY(rig.strip().Command2->isEnabled() && rig.w->cmdRun->isEnabled() && rig.w->txtWL->isEnabled());
    QVERIFY(rig.session.SaveFinished);
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("PART.tst"))));
}

void tst_kinetics::rateOverTheChosenTimeWindow()
{
    Rig rig;
    QLabel *rate = rig.strip().lblRate;
    QCOMPARE(accessibleText(rate, QAccessible::Description), QStringLiteral("Kinetic rate"));
    // With no samples the figures are dashes. The concentration rate has a line only when a factor
    // is set, as the second check below shows.
    QCOMPARE(rate->text(), QStringLiteral("ΔA/min\n-\nr² -"));
    rig.w->Text8->setText(QStringLiteral("2"));
    rig.startAndRun(QStringLiteral("0:1:0"), QStringLiteral("0:0:10"));
    QCOMPARE(rate->text(), QStringLiteral("ΔA/min\n-\nr² -\nC/min\n-"));
    // A lag, 0.1 A every 10 s, and a plateau.
    for (const char *a : {"0.100", "0.100", "0.200", "0.300", "0.400", "0.400"}) {
        rig.live(QString::fromLatin1(a));
        rig.ticks(10);
    }
    // A straight line through all six points rises by about 0.0071 a second, or 0.43 a minute; the
    // lag and the plateau pull it down. Only the first digit is checked here.
    QVERIFY(rate->text().startsWith(QStringLiteral("ΔA/min\n0.4")));
    // From 20 to 50 s the readings are 0.100, 0.200, 0.300 and 0.400: 0.01 a second, 0.6 a minute,
    // and with the factor 2 a concentration rate of 1.2. The label follows each change of a bound
    // without another run.
    rig.strip().txtRateFrom->setText(QStringLiteral("20"));
    rig.strip().txtRateTo->setText(QStringLiteral("50"));
    QCOMPARE(rate->text(), QStringLiteral("ΔA/min\n0.6000\nr² 1.0000\nC/min\n1.2000"));
    // A screen reader hears the figures.
    QCOMPARE(accessibleText(rate), QStringLiteral("ΔA/min\n0.6000\nr² 1.0000\nC/min\n1.2000"));
    // The whole run again.
    rig.strip().txtRateFrom->clear();
    rig.strip().txtRateTo->clear();
    QVERIFY(rate->text().startsWith(QStringLiteral("ΔA/min\n0.4")));
}

// Counting the odd values in would show: the clipped 2.500 would raise the rate from 0.6 to 1.92 a
// minute, and the repeated 0.200 would lower it to 0.54.
void tst_kinetics::readingsThatAreNoMeasurementStayOutOfTheRate_data()
{
    QTest::addColumn<QStringList>("readouts"); // at 10, 20, 30, 40 s
    QTest::addColumn<QStringList>("recorded"); // the grid, oldest first
    QTest::addColumn<QString>("rate");

    // Without the odd one out: 0.1 A every 10 s, 0.6 a minute on a straight line.
    QTest::newRow("clipped to High") << QStringList{"0.100", "0.200", "2.700", "0.400"}
                                     << QStringList{"0.100", "0.200", "2.500", "0.400"}
                                     << "ΔA/min\n0.6000\nr² 1.0000\n1 left out";
    QTest::newRow("no reading: the last one repeated")
        << QStringList{"0.100", "0.200", "------", "0.400"} << QStringList{"0.100", "0.200", "0.200", "0.400"}
        << "ΔA/min\n0.6000\nr² 1.0000\n1 left out";
    // Two real readings are left, 0.100 at 10 s and 0.400 at 40 s: 0.3 in 30 s, again 0.6 a
    // minute.
    QTest::newRow("both") << QStringList{"0.100", "------", "2.700", "0.400"}
                          << QStringList{"0.100", "0.100", "2.500", "0.400"}
                          << "ΔA/min\n0.6000\nr² 1.0000\n2 left out";
    QTest::newRow("all measured") << QStringList{"0.100", "0.200", "0.300", "0.400"}
                                  << QStringList{"0.100", "0.200", "0.300", "0.400"}
                                  << "ΔA/min\n0.6000\nr² 1.0000";
}

// A left-out sample is missing only from the rate. The grid still shows it, with the clipped or
// repeated value.
void tst_kinetics::readingsThatAreNoMeasurementStayOutOfTheRate()
{
    QFETCH(QStringList, readouts);
    QFETCH(QStringList, recorded);
    QFETCH(QString, rate);
    Rig rig;
    rig.startAndRun(QStringLiteral("0:0:40"), QStringLiteral("0:0:10"));
    for (const QString &a : readouts) {
        rig.live(a);
        rig.ticks(10);
    }
    // The header is dropped and the order turned round, because the grid lists the newest sample
    // first and the table the oldest.
    QStringList oldestFirst = rig.column(2).mid(1);
    std::reverse(oldestFirst.begin(), oldestFirst.end());
    QCOMPARE(oldestFirst, recorded);
    QCOMPARE(rig.strip().lblRate->text(), rate);
}

void tst_kinetics::overdueTicksAreSkipped_data()
{
    QTest::addColumn<int>("heldUpMs"); // the first sample's tick, held up
    QTest::addColumn<QStringList>("seconds");
    QTest::addColumn<QString>("skipped");

    // Held up 5.6 s: the ticks of 2 to 6 s come at 6.6 s, all too late for
    // their second; the tick of 7 s is on time again.
    QTest::newRow("5.6 s") << 5600 << QStringList{"Sec.", "10.", "9.", "8.", "7.", "1."} << "5 skipped";
    // Held up 5.3 s: the tick of 6 s comes 0.3 s late, within its second.
    QTest::newRow("5.3 s") << 5300 << QStringList{"Sec.", "10.", "9.", "8.", "7.", "6.", "1."} << "4 skipped";
    // At 1.4 s the tick of 2 s is not yet due, so nothing is lost and the strip shows no notice.
    QTest::newRow("0.4 s") << 400
                           << QStringList{"Sec.", "10.", "9.", "8.", "7.", "6.", "5.", "4.", "3.", "2.", "1."}
                           << "";
}

// The real timers of the strip, on a clock of the test's own that moves only
// when the program is held up; a second of the run is a millisecond here.
void tst_kinetics::overdueTicksAreSkipped()
{
    QFETCH(int, heldUpMs);
    QFETCH(QStringList, seconds);
    QFETCH(QString, skipped);
    Rig rig;
    Form14 &strip = rig.strip();
    const RunTimer::Clock::time_point run = RunTimer::Clock::now();
    RunTimer::Clock::time_point now = run;
    for (RunTimer *t : {&strip.Timer1, &strip.Timer2}) {
        t->setInterval(1);
        // The lambda refers to the local variable, so moving "now" forward is seen by both timers
        // at once. The clock must be in place before Run, which starts the timing.
        t->setClock([&now] { return now; });
    }
    // A rising sample. The first reading, at 1 s, is held up in its handling
    // (a box that waits for the operator, a busy disk), and meanwhile the
    // reading rises to 0.811.
    connect(&strip, &Form14::sampleTaken, &strip, [&](int n) {
        // Only the handling of the first sample is held up; the later ones pass without moving the
        // clock.
        if (n == 1) {
            // A second of the run is a millisecond, so a millisecond of delay is a microsecond
            // here: 1000 + 5600 gives 6.6 ms, which stands for 6.6 s after Run.
            now = run + std::chrono::microseconds(1000 + heldUpMs);
            rig.live(QStringLiteral("0.811"));
        }
    });
    rig.startAndRun(QStringLiteral("0:0:10"), QStringLiteral("0:0:1"));
    // The timers fire only while the event loop runs, which this wait provides. It ends as soon as
    // the run is over and gives up after 10 s.
    QVERIFY(QTest::qWaitFor([&] { return !strip.running(); }, 10000));
    QCOMPARE(rig.column(1), seconds);
    // The first sample keeps the reading of its own second, although the readout changed to 0.811
    // while that sample was being handled.
    QCOMPARE(rig.column(2).last(), QStringLiteral("0.301"));
    // Samples are numbered as they are taken, not by their second: with samples at 1, 7, 8, 9 and
    // 10 s the newest is number 5. The list includes the header, hence the minus one.
    QCOMPARE(rig.column(0).value(1), QString::number(seconds.size() - 1));
    QCOMPARE(rig.w->Text6->text(), QString::number(seconds.size()));
    // Skipped seconds still count towards the end of the run, so the countdown reaches 0.
    QCOMPARE(strip.Text1->text(), QStringLiteral("0"));
    QCOMPARE(strip.lblSkipped->text(), skipped);
    // The curve goes from the first sample straight to the next one taken.
    const qsizetype taken = seconds.size() - 1;
    QCOMPARE(rig.w->form21->drawn().size(), TimePlot(2.5, 0, 10).frame().size() + size_t(taken));
}

// After "Start" the plot view covers the setup window: Tab and Shift+Tab walk
// the strip and never reach a field below it, where High, Low or the times
// could change unseen; "Return" gives the fields back.
void tst_kinetics::coveredSetupFieldsTakeNoFocus()
{
    Rig rig;
    rig.w->txtWL->setText(QStringLiteral("546"));
    QVERIFY(rig.show());
    // A real mouse click, as the test is about where the focus goes when the view changes.
    QTest::mouseClick(rig.w->cmdRun, Qt::LeftButton);
    QVERIFY(rig.plotView());
    QCOMPARE(QApplication::focusWidget(), rig.strip().Command2);
    // Each key goes to whichever widget has the focus at that moment, so the walk follows the tab
    // order as an operator would. It returns the set of widgets reached.
    const auto walk = [&](Qt::KeyboardModifiers modifiers) {
        QSet<QWidget *> reached;
        for (int i = 0; i < 60; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
            reached.insert(QApplication::focusWidget());
        }
        return reached;
    };
    for (const Qt::KeyboardModifiers m : {Qt::NoModifier, Qt::ShiftModifier}) {
        const QSet<QWidget *> reached = walk(m);
        // Makes sure the walk really moved through the strip. If the focus had stayed in one
        // place, the loop below would pass without showing anything.
        QVERIFY(reached.contains(rig.strip().Command2) && reached.contains(rig.strip().txtRateFrom));
        for (QWidget *w : reached)
            QVERIFY2(!rig.w->isAncestorOf(w), qPrintable(w->accessibleName() + w->objectName()));
    }
    // Typing goes where the focus is: High stays as it was.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("9"));
    QCOMPARE(rig.w->Text14->text(), QStringLiteral("2.5"));

    QTest::mouseClick(rig.strip().Command4, Qt::LeftButton);
    QVERIFY(!rig.plotView());
    QVERIFY(rig.w->isAncestorOf(QApplication::focusWidget()));
    // The same walk in the setup view must turn out the other way round: High is reached again,
    // and no control of the strip is.
    const QSet<QWidget *> reached = walk(Qt::NoModifier);
    QVERIFY(reached.contains(rig.w->Text14));
    for (QWidget *w : reached)
        QVERIFY(!rig.strip().isAncestorOf(w));
}

// Pasted, the factor obeys the field's filter; typed beyond the double range,
// "Start" refuses it; a product beyond that range shows no value, never "inf".
void tst_kinetics::factorTakesOnlyAFiniteNumber()
{
    Rig rig;
    QVERIFY(rig.show());
    rig.w->Text8->setFocus();
    // The number is beyond the double range and also holds a letter. The paste is refused as a
    // whole and leaves the field empty, instead of letting the digits through as 1999.
    QGuiApplication::clipboard()->setText(QStringLiteral("1e999"));
    QTest::keySequence(rig.w->Text8, QKeySequence::Paste);
    QCOMPARE(rig.w->Text8->text(), QString());

    // 309 nines are nearly 1e309, above the largest double of about 1.8e308. Each digit is a valid
    // key, so the filter lets them in and only Start can refuse the number.
    QTest::keyClicks(rig.w->Text8, QString(309, QLatin1Char('9')));
    rig.dialogs.expect(Answer::Ok);
    rig.w->cmdRun_Click();
    QCOMPARE(rig.dialogs.texts(), QStringList{QStringLiteral("Invalid Parameter")});
    QCOMPARE(rig.dialogs.messages[0].icon, Icon::Warning);
    QCOMPARE(rig.dialogs.messages[0].title, QStringLiteral("Wrong"));
    QCOMPARE(QApplication::focusWidget(), rig.w->Text8);
    QVERIFY(!rig.plotView());

    // 1e308 is a number; 2.5 times it is not.
    rig.w->Text8->setText(QStringLiteral("1") + QString(308, QLatin1Char('0')));
    rig.startAndRun(QStringLiteral("0:0:20"), QStringLiteral("0:0:10"));
    for (const char *a : {"0.100", "2.500"}) {
        rig.live(QString::fromLatin1(a));
        rig.ticks(10);
    }
    // Newest first: 2.5 times 1e308 overflows and shows dashes, while 0.1 times 1e308 is 1e307 and
    // is written out in full.
    QCOMPARE(rig.column(3), (QStringList{"Conc.", "-.---", "1" + QString(307, QLatin1Char('0')) + ".000"}));
    // From 0.1 to 2.5 in 10 s is 0.24 a second, or 14.4 a minute. Times the factor this overflows
    // too, so only the concentration rate turns to dashes.
    QCOMPARE(rig.strip().lblRate->text(), QStringLiteral("ΔA/min\n14.4000\nr² 1.0000\nC/min\n-.---"));
    // A rate bound holding only a point is no bound.
    rig.strip().txtRateTo->setText(QStringLiteral("."));
    QVERIFY(rig.strip().lblRate->text().startsWith(QStringLiteral("ΔA/min\n14.4000")));
}

// Enter after "Low:" moves to "Start", Enter there opens the plot view with
// the focus on "Run", not on the covered "Start", and Enter again runs.
void tst_kinetics::keyboardAloneStartsAndRuns()
{
    // The Rig's reading and the default fields already pass the checks of Start, so no message can
    // take the focus away on the way.
    Rig rig;
    QVERIFY(rig.show());
    rig.w->Text2->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), rig.w->cmdRun);
    // The Enter key of the number pad has a key code of its own, different from Return. Both must
    // work on a focused button, so this step uses one and the next the other.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(rig.plotView());
    QCOMPARE(QApplication::focusWidget(), rig.strip().Command2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(rig.strip().running());
    QVERIFY(rig.dialogs.messages.isEmpty());
}

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_kinetics)
#include "tst_kinetics.moc"
