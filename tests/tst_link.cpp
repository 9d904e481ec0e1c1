// SPDX-License-Identifier: GPL-3.0-or-later
// The instrument link against the simulated instrument on real pseudo-terminals:
// conversion, the start-up probe, the reading poll and a vanishing device.
#include "common/session.h"
#include "link/conversion.h"
#include "link/form4.h"
#include "link/readingpoll.h"
#include "link/seriallink.h"
#include "scriptedcoredialogs.h"
#include "simulator.h"

#include <memory>
#include <QSerialPort>
#include <QSignalSpy>
#include <QTest>

using namespace varnoket;
using sim::InstrumentSimulator;

namespace {

// Checks the instrument link from the arithmetic of one reading up to a lost device. The
// conversion test calls a plain function with a table of counts, the probe tests let Form4 scan
// the ports of simulators, and the polling tests drive ReadingPoll by hand through PollRig. A 'P'
// goes out to the simulator, its reply comes back through the port, and a signal caught by a
// QSignalSpy reports the outcome. A spy must exist before the action that emits, and the event
// loop must run in between.
std::unique_ptr<InstrumentSimulator> startedSimulator()
{
    auto s = std::make_unique<InstrumentSimulator>();
    // The check macros of Qt Test return without a value on failure, which a function returning a
    // pointer cannot do, so a simulator that fails to start aborts the run here.
    if (!s->start())
        qFatal("simulator: %s", qPrintable(s->errorString()));
    return s;
}

const QString absent = QStringLiteral("/dev/varnoket-no-such-port");

} // namespace

// Qt Test runs the private slots in the order declared, calling a slot with the suffix _data first
// to fill the table for its namesake.
class tst_link : public QObject {
    Q_OBJECT
private slots:
    void conversion_data();
    void conversion();

    void probeFindsFirstAnsweringPort_data();
    void probeFindsFirstAnsweringPort();
    void noInstrumentAsksOncePerScan();

    void lateReplyIsIgnoredAndDiscarded();
    void cycleWaitsUntilSecondTickAndNeverOverlaps();
    void splitReplyIsAccepted();
    void vanishedDeviceClosesThePortOnce();
};

void tst_link::conversion_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("dark");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("factor");
    QTest::addColumn<QString>("percentT");
    QTest::addColumn<QString>("absorbance");
    QTest::addColumn<QString>("concentration"); // empty: not written

    // The span is 60000 - 1000 = 59000 counts, so 30500 gives 29500 / 59000 = 0.5, shown as 50.0,
    // and -log10(0.5) = 0.301.
    const QString d = QStringLiteral("1000"), r = QStringLiteral("60000");
    QTest::newRow("half") << "30500" << d << r << ""
                          << "50.0"
                          << "0.301"
                          << "";
    QTest::newRow("third") << "21000" << d << r << ""
                           << "33.9"
                           << "0.470"
                           << "";
    // 58950 / 59000 is 99.915 %, which would print as 99.9; this close to the reference the
    // readout must be 100.0.
    QTest::newRow("snap to 100") << "59950" << d << r << ""
                                 << "100.0"
                                 << "0.000"
                                 << "";
    QTest::newRow("above reference") << "65535" << d << r << ""
                                     << "109.4"
                                     << "-0.039"
                                     << "";
    QTest::newRow("equal to dark") << "01000" << d << r << ""
                                   << "0.0"
                                   << "2.500"
                                   << "";
    QTest::newRow("below dark") << "00900" << d << r << ""
                                << "0.0"
                                << "2.500"
                                << "";
    // 249000 / 59000 is over 400 %, so both limits apply. Since -log10(1.25) would give -0.097,
    // the -0.100 has to be a limit of its own.
    QTest::newRow("far above") << "250000" << d << r << ""
                               << "125.0"
                               << "-0.100"
                               << "";
    // 189 / 59000 is 0.3203 %. The expected 2.495 is the absorbance of 0.32 %, the value rounded
    // to two decimals first; without that rounding it would be 2.494.
    QTest::newRow("just above 0.315") << "01189" << d << r << ""
                                      << "0.3"
                                      << "2.495"
                                      << "";
    QTest::newRow("0.31 is floored to 2.5") << "01183" << d << r << ""
                                            << "0.3"
                                            << "2.500"
                                            << "";
    QTest::newRow("not a number counts as 0") << "x?#!*" << d << r << ""
                                              << "0.0"
                                              << "2.500"
                                              << "";
    QTest::newRow("factor 2 uses shown absorbance") << "30500" << d << r << "2"
                                                    << "50.0"
                                                    << "0.301"
                                                    << "0.602";
    QTest::newRow("factor 0") << "30500" << d << r << "0"
                              << "50.0"
                              << "0.301"
                              << "";
    QTest::newRow("factor not a number") << "30500" << d << r << "abc"
                                         << "50.0"
                                         << "0.301"
                                         << "";
    // 19500 / 39500 gives 49.4 and 0.307. The concentration is 0.307 x 10 = 3.070, while the
    // unrounded absorbance would give 3.066 or 3.065, so this row proves that the displayed value
    // is multiplied.
    QTest::newRow("calibrated counts") << "20000"
                                       << "00500"
                                       << "40000"
                                       << "10"
                                       << "49.4"
                                       << "0.307"
                                       << "3.070";
    // A span of 0 cannot be divided by. The dashes in the last column are not an empty text, so
    // hasConcentration must be true here.
    QTest::newRow("equal counts say nothing false") << "30500"
                                                    << "5000"
                                                    << "5000"
                                                    << "2"
                                                    << "------"
                                                    << "------"
                                                    << "------";
}

void tst_link::conversion()
{
    QFETCH(QString, reply);
    QFETCH(QString, dark);
    QFETCH(QString, reference);
    QFETCH(QString, factor);
    const Readouts r = convertReading(reply, dark, reference, factor);
    QTEST(r.transmittance, "percentT");
    QTEST(r.absorbance, "absorbance");
    QFETCH(QString, concentration);
    QCOMPARE(r.hasConcentration, !concentration.isEmpty());
    if (r.hasConcentration)
        QCOMPARE(r.concentration, concentration);
}

// Port 1 busy / absent / too slow, or the instrument on port 1.
void tst_link::probeFindsFirstAnsweringPort_data()
{
    QTest::addColumn<QString>("port1"); // "busy", "absent", "late", "instrument"
    QTest::addColumn<int>("expectedPort");
    QTest::newRow("port 1 in use, instrument on port 2") << "busy" << 2;
    QTest::newRow("port 1 absent") << "absent" << 2;
    QTest::newRow("reply after the first tick is silence") << "late" << 2;
    QTest::newRow("instrument on port 1, port 2 never opened") << "instrument" << 1;
}

void tst_link::probeFindsFirstAnsweringPort()
{
    QFETCH(QString, port1);
    QFETCH(int, expectedPort);
    auto first = startedSimulator();
    auto second = startedSimulator();
    QSerialPort otherProgram(first->devicePath());
    if (port1 == QLatin1String("busy"))
        QVERIFY(otherProgram.open(QIODevice::ReadWrite));
    if (port1 == QLatin1String("late"))
        first->setReplyDelay(1200); // always after the free-running 1 s tick

    ScriptedCoreDialogs dialogs;
    Form4 form(PortMap{port1 == QLatin1String("absent") ? absent : first->devicePath(), second->devicePath()},
               dialogs);
    // wait() sees just the emissions that come after it is called, so the connection has to be
    // reported from the event loop and not from inside Form_Load.
    QSignalSpy connected(&form, &Form4::connected);
    form.Form_Load();
    QVERIFY(connected.wait(3000));
    QCOMPARE(form.Comm1.commPort(), expectedPort);
    QVERIFY(form.Comm1.isOpen());
    QVERIFY(!form.Timer1.isActive());
    QVERIFY(dialogs.messages.isEmpty());
    // The bytes received show how far the scan went: nothing on port 2 when port 1 answered, a
    // single 'P' when the scan had to move on.
    if (expectedPort == 1)
        QCOMPARE(second->received(), QByteArray()); // never probed
    else
        QCOMPARE(second->received(), QByteArray("P"));
    if (port1 == QLatin1String("late"))
        QCOMPARE(first->received(), QByteArray("P"));
}

void tst_link::noInstrumentAsksOncePerScan()
{
    auto mute = startedSimulator();
    mute->setSilent(true);
    ScriptedCoreDialogs dialogs;
    // The answers are used in this order: Retry starts a second scan and Cancel ends it, hence two
    // messages and two probes of the mute port.
    dialogs.expect(Answer::Retry);
    dialogs.expect(Answer::Cancel);
    Form4 form(PortMap{mute->devicePath(), absent}, dialogs);
    QSignalSpy cancelled(&form, &Form4::cancelled);
    QSignalSpy connected(&form, &Form4::connected);
    form.Form_Load();
    QVERIFY(cancelled.wait(5000));
    QCOMPARE(dialogs.messages.size(), 2);
    const Message &m = dialogs.messages.first();
    QCOMPARE(m.text, QStringLiteral("No Ports for using,please check and try later..."));
    QCOMPARE(m.icon, Icon::Warning);
    QCOMPARE(m.buttons, Buttons::RetryCancel);
    QCOMPARE(m.title, QStringLiteral("Wrong"));
    QCOMPARE(mute->received(), QByteArray("PP")); // probed once per scan
    QVERIFY(!form.Comm1.isOpen());
    QVERIFY(connected.isEmpty());
}

namespace {
// The reading poll with a hand-driven tick counter, so each test decides when
// the 500 ms ticks fall relative to the reply.
struct PollRig {
    // The order of the members matters: link needs the path of a running instrument, poll is built
    // on session and link, and readouts watches poll. Destruction goes the other way round.
    std::unique_ptr<InstrumentSimulator> instrument = startedSimulator();
    Session session;
    SerialLink link{PortMap{instrument->devicePath(), absent}};
    ReadingPoll poll{session, link};
    QSignalSpy readouts{&poll, &ReadingPoll::readoutsReady};
    PollRig() { QVERIFY2(link.open(), "cannot open the simulated port"); }
    void tick()
    {
        // The count goes up first, because the poll shares this session and must find the new
        // value there when it is told of the tick.
        ++session.TickCount;
        poll.tickAdvanced();
    }
    Readouts last() const { return readouts.last().first().value<Readouts>(); }
};
} // namespace

void tst_link::lateReplyIsIgnoredAndDiscarded()
{
    PollRig rig;
    rig.instrument->setFixedCount(30500);
    rig.instrument->setReplyDelay(600);
    rig.poll.cycle();
    QTest::qWait(500);
    rig.tick(); // the tick before the reply: whatever comes now is too late
    QTRY_VERIFY(!rig.poll.waiting());
    QCOMPARE(rig.readouts.size(), 0);
    QVERIFY(rig.session.LastReading.isEmpty());
    QCOMPARE(rig.link.inBufferCount(), 5); // left for the next cycle

    // A count unlike the stale 30500, so the result tells which reply was read: 20000 / 59000
    // gives the 0.470 expected below.
    rig.instrument->setFixedCount(21000);
    rig.instrument->setReplyDelay(5);
    rig.poll.cycle();
    QTRY_COMPARE(rig.readouts.size(), 1);
    QCOMPARE(rig.session.LastReading, QStringLiteral("21000"));
    QCOMPARE(rig.last().absorbance, QStringLiteral("0.470"));
}

void tst_link::cycleWaitsUntilSecondTickAndNeverOverlaps()
{
    PollRig rig;
    rig.instrument->setSilent(true);
    rig.poll.cycle();
    QTRY_COMPARE(rig.instrument->received(), QByteArray("P"));
    rig.poll.cycle(); // still waiting: no second command
    rig.tick();
    QVERIFY(rig.poll.waiting());
    rig.poll.cycle();
    rig.tick();
    QVERIFY(!rig.poll.waiting());
    // Two ticks without a reply have ended the wait, so this call may send again. Four calls of
    // cycle() against two commands received prove that the two calls in between sent nothing.
    rig.poll.cycle();
    QTRY_COMPARE(rig.instrument->received(), QByteArray("PP"));
    QCOMPARE(rig.readouts.size(), 0);
}

void tst_link::splitReplyIsAccepted()
{
    PollRig rig;
    rig.instrument->setFixedCount(30500);
    // With pacing on, the reply still has to end up as one whole reading and one signal. No tick
    // falls in between, since this test never calls tick().
    rig.instrument->setPaced(true);
    rig.session.ConcFactor = QStringLiteral("2");
    rig.poll.cycle();
    QTRY_COMPARE(rig.readouts.size(), 1);
    const Readouts r = rig.last();
    QCOMPARE(r.transmittance, QStringLiteral("50.0"));
    QCOMPARE(r.concentration, QStringLiteral("0.602"));
}

void tst_link::vanishedDeviceClosesThePortOnce()
{
    PollRig rig;
    QSignalSpy lost(&rig.link, &SerialLink::lost);
    rig.instrument->setSilent(true);
    rig.poll.cycle();
    // The poll is in the middle of a wait when the device goes, so the loss itself must end that
    // wait; no tick is given that could do it.
    rig.instrument->vanish();
    QTRY_COMPARE(lost.size(), 1);
    QVERIFY(!rig.link.isOpen());
    QVERIFY(!rig.poll.waiting());
    QTest::qWait(200); // no storm of further reports
    QCOMPARE(lost.size(), 1);
    rig.poll.cycle(); // a cycle on a closed port sends nothing and never waits
    QVERIFY(!rig.poll.waiting());
}

// A QCoreApplication is enough: the ports and timers need its event loop, but nothing here opens a
// window.
QTEST_GUILESS_MAIN(tst_link)
#include "tst_link.moc"
