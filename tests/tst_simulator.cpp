// SPDX-License-Identifier: GPL-3.0-or-later
// The simulator seen from where the program sits: a real QSerialPort on the
// pseudo-terminal, replies collected read by read.
#include "simulator.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSerialPort>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

using varnoket::sim::InstrumentSimulator;
using Setup = std::function<void(InstrumentSimulator &)>;
// Lets a setup function be stored as a test column, so addColumn<Setup> and QFETCH can carry it.
// It has to stand at global scope, ahead of the first use of the type.
Q_DECLARE_METATYPE(Setup)

namespace {

// Two other times are derived from this: the lower bound of 100 ms on acknowledged replies, and
// the 400 ms reply delay in the last test, which must outlast the pause.
constexpr int kAckPauseMs = 200; // shorter than the default to keep the test quick

// Members are destroyed in reverse order, so the port goes before the simulator whose device it
// has open. The readyRead handler captures this, so a Rig must stay at one address.
struct Rig {
    InstrumentSimulator sim;
    QSerialPort port;
    QList<QByteArray> reads; // one entry per readyRead: shows how a reply was split

    Rig() { sim.setAckPause(kAckPauseMs); }

    // The device path is asked for after start(), and the handler is connected before the port
    // opens so that no early bytes are missed. False can come from either half, which is why
    // callers report both error strings.
    bool open()
    {
        if (!sim.start())
            return false;
        port.setPortName(sim.devicePath());
        port.setBaudRate(QSerialPort::Baud9600);
        port.setDataBits(QSerialPort::Data8);
        port.setParity(QSerialPort::NoParity);
        port.setStopBits(QSerialPort::OneStop);
        port.setFlowControl(QSerialPort::NoFlowControl);
        // Reading everything at each signal gives one list entry per arrival; the port as context
        // ends the connection with the port.
        QObject::connect(&port, &QSerialPort::readyRead, &port, [this] { reads.append(port.readAll()); });
        return port.open(QIODevice::ReadWrite);
    }

    QByteArray all() const { return reads.join(); }
};

} // namespace

class TestSimulator : public QObject {
    Q_OBJECT
private slots:
    void replies_data();
    void replies();
    void pacing_data();
    void pacing();
    void silentAnswersNothing();
    void kineticAbsorbanceRises();
    void vanishedDeviceFailsThePortAndStaysQuiet();
};

// The setup runs before the port opens, the command is written in one go, and the reply must be
// the ack followed by exactly five characters.
void TestSimulator::replies_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArray>("ack");  // must arrive alone, before the rest
    QTest::addColumn<QString>("pattern"); // the five characters after the ack
    QTest::addColumn<int>("count");       // -1: not a count
    QTest::addColumn<int>("tolerance");
    QTest::addColumn<int>("minMs"); // generous lower bound for the whole reply

    const QByteArray none;
    // Half the pause, 100 ms, proves that a pause took place without depending on exact timer
    // behaviour.
    const int ackMin = kAckPauseMs / 2;
    QTest::newRow("P occluder") << Setup([](auto &s) { s.setOccluder(); }) << QByteArray("P") << none
                                << "01000" << 1000 << 0 << 0;
    // With nothing absorbing, the formula below gives 1000 + 59000 = 60000.
    QTest::newRow("P reference") << Setup([](auto &) {}) << QByteArray("P") << none << "60000" << 60000 << 0
                                 << 0;
    // 1000 + 59000 * 10^-0.301 = 30502.04; 10^-0.301 is not quite one half.
    QTest::newRow("P sample A=0.301") << Setup([](auto &s) { s.setSample(0.301); }) << QByteArray("P") << none
                                      << "\\d{5}" << 30502 << 1 << 0;
    // 1000 + 59000 * 10^-2 = 1590, which must be padded to five characters.
    QTest::newRow("P sample A=2 keeps leading zero")
        << Setup([](auto &s) { s.setSample(2.0); }) << QByteArray("P") << none << "01590" << 1590 << 0 << 0;
    QTest::newRow("P fixed count") << Setup([](auto &s) { s.setFixedCount(42); }) << QByteArray("P") << none
                                   << "00042" << 42 << 0 << 0;
    QTest::newRow("P fixed count clamps to five digits")
        << Setup([](auto &s) { s.setFixedCount(123456); }) << QByteArray("P") << none << "99999" << 99999 << 0
        << 0;
    // Noise of 3 around a dark level of 0 could fall below zero; the pattern leaves no place for a
    // minus sign.
    QTest::newRow("P noise at zero dark never goes negative") << Setup([](auto &s) {
        s.setDarkLevel(0);
        s.setNoise(3);
        s.setOccluder();
    }) << QByteArray("P") << none << "0000[0-3]" << 0 << 3 << 0;
    // The bound is half the delay, and the 3000 ms timeout in replies() leaves ample room for the
    // 600 ms.
    QTest::newRow("P late reply") << Setup([](auto &s) { s.setReplyDelay(600); }) << QByteArray("P") << none
                                  << "60000" << 60000 << 0 << 300;
    QTest::newRow("P garbage") << Setup([](auto &s) { s.setGarbage(true); }) << QByteArray("P") << none
                               << "[^0-9]{5}" << -1 << 0 << 0;
    // The raw text is five characters long on purpose, so the common length check still holds.
    QTest::newRow("P raw reply") << Setup([](auto &s) { s.setRawReply("1.5e3"); }) << QByteArray("P") << none
                                 << "1\\.5e3" << -1 << 0 << 0;
    // The X gets no answer but is still recorded: received() must equal "XP".
    QTest::newRow("unknown byte is ignored")
        << Setup([](auto &) {}) << QByteArray("XP") << none << "60000" << 60000 << 0 << 0;
    QTest::newRow("G reference") << Setup([](auto &) {}) << QByteArray("G") << QByteArray("G") << "60000"
                                 << 60000 << 0 << ackMin;
    QTest::newRow("G fixed count") << Setup([](auto &s) { s.setFixedCount(7); }) << QByteArray("G")
                                   << QByteArray("G") << "00007" << 7 << 0 << ackMin;
    QTest::newRow("G missing ack") << Setup([](auto &s) { s.setMissingAck(true); }) << QByteArray("G") << none
                                   << "60000" << 60000 << 0 << 0;
    QTest::newRow("T occluder") << Setup([](auto &s) { s.setOccluder(); }) << QByteArray("T")
                                << QByteArray("T") << "01000" << 1000 << 0 << ackMin;
    // The pattern accepts at least one L and no digit; the separate length check makes it five
    // characters.
    QTest::newRow("T reference sees light") << Setup([](auto &) {}) << QByteArray("T") << QByteArray("T")
                                            << "[^0-9]*L[^0-9]*" << -1 << 0 << ackMin;
    QTest::newRow("T light leak past occluder") << Setup([](auto &s) {
        s.setOccluder();
        s.setLightLeak(true);
    }) << QByteArray("T") << QByteArray("T") << "[^0-9]*L[^0-9]*"
                                                << -1 << 0 << ackMin;
    QTest::newRow("T missing ack") << Setup([](auto &s) {
        s.setOccluder();
        s.setMissingAck(true);
    }) << QByteArray("T") << none << "01000"
                                   << 1000 << 0 << 0;
}

// Runs one row: configure, open, send, wait for the full length, then check time, length, split,
// pattern and number in that order.
void TestSimulator::replies()
{
    QFETCH(Setup, setup);
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, ack);
    QFETCH(QString, pattern);
    QFETCH(int, count);
    QFETCH(int, tolerance);
    QFETCH(int, minMs);

    Rig rig;
    setup(rig.sim);
    QVERIFY2(rig.open(), qPrintable(rig.sim.errorString() + rig.port.errorString()));

    QElapsedTimer clock;
    clock.start();
    rig.port.write(command);
    const int total = int(ack.size()) + 5;
    // Waiting for at least the expected size, not exactly it, lets surplus bytes that arrived in
    // time show up in the size comparison below.
    QTRY_VERIFY_WITH_TIMEOUT(rig.all().size() >= total, 3000);
    QVERIFY(clock.elapsed() >= minMs);

    const QByteArray got = rig.all();
    QCOMPARE(got.size(), total);
    // The first read must hold the ack alone. Had the count followed without a pause, both could
    // have arrived in one read.
    if (!ack.isEmpty())
        QCOMPARE(rig.reads.first(), ack);
    const QByteArray rest = got.mid(ack.size());
    // Anchoring makes the pattern cover the whole rest; otherwise a match somewhere inside would
    // do.
    const QRegularExpression re(QRegularExpression::anchoredPattern(pattern));
    QVERIFY2(re.match(QString::fromLatin1(rest)).hasMatch(), rest.constData());
    // toInt() reads base ten, so "01590" is 1590 and its leading zero does not make it octal.
    if (count >= 0)
        QVERIFY2(qAbs(rest.toInt() - count) <= tolerance, rest.constData());
    QCOMPARE(rig.sim.received(), command);
}

void TestSimulator::pacing_data()
{
    QTest::addColumn<bool>("paced");
    QTest::newRow("paced: split over reads") << true;
    QTest::newRow("unpaced: one piece") << false;
}

// The bytes are the same either way and just their grouping differs. The paced case asks for more
// than one read, not five, because neighbouring bytes may still be collected together.
void TestSimulator::pacing()
{
    QFETCH(bool, paced);
    Rig rig;
    rig.sim.setPaced(paced);
    QVERIFY(rig.open());

    rig.port.write("P");
    QTRY_COMPARE(rig.all(), QByteArray("60000"));
    if (paced)
        QVERIFY2(rig.reads.size() > 1, qPrintable(QString::number(rig.reads.size())));
    else
        QCOMPARE(rig.reads.size(), 1);
}

void TestSimulator::silentAnswersNothing()
{
    Rig rig;
    rig.sim.setSilent(true);
    QVERIFY(rig.open());
    QSignalSpy commands(&rig.sim, &InstrumentSimulator::commandReceived);

    rig.port.write("PGT");
    // Silence may be lifted only after all three commands were taken in; a command handled later
    // would be answered and spoil the check.
    QTRY_COMPARE(commands.count(), 3);
    // Had any of those been answered, its reply would come before this one.
    rig.sim.setSilent(false);
    rig.port.write("P");
    QTRY_COMPARE(rig.all().size(), 5);
    QCOMPARE(rig.all(), QByteArray("60000"));
    QCOMPARE(rig.sim.received(), QByteArray("PGTP"));
}

void TestSimulator::kineticAbsorbanceRises()
{
    Rig rig;
    rig.sim.setKinetic(0.0, 600.0); // ten absorbance units a second
    QVERIFY(rig.open());
    // At ten units a second this takes about 50 ms. The absorbance goes on rising, so the count
    // read next can only be lower than the one for A = 0.5.
    QTRY_VERIFY(rig.sim.absorbanceNow() > 0.5);

    rig.port.write("P");
    QTRY_COMPARE(rig.all().size(), 5);
    const int n = rig.all().toInt();
    // The upper limit is 1000 + 59000 * 10^-0.5 = 19657.4, rounded up. The lower one is inclusive
    // because a high absorbance brings the count down to the dark level.
    QVERIFY2(n >= 1000 && n < 19658, rig.all().constData()); // between dark and A=0.5
}

void TestSimulator::vanishedDeviceFailsThePortAndStaysQuiet()
{
    // A count is pending when the device goes.
    Rig gone;
    QVERIFY(gone.open());
    QSignalSpy errors(&gone.port, &QSerialPort::errorOccurred);
    gone.port.write("G");
    // Waits for the ack alone, so the count is still due when the device vanishes within the pause
    // that follows.
    QTRY_COMPARE(gone.all(), QByteArray("G"));
    gone.sim.vanish();
    // Looks for a resource error anywhere among the recorded signals, since other error signals
    // may accompany it.
    const auto resourceError = [&errors] {
        return std::any_of(errors.cbegin(), errors.cend(), [](const QList<QVariant> &args) {
            return args.at(0).value<QSerialPort::SerialPortError>() == QSerialPort::ResourceError;
        });
    };
    QTRY_VERIFY(resourceError());

    // Whatever the program still does to it is harmless.
    gone.sim.setSample(1.0);
    gone.sim.setPaced(true);
    gone.sim.vanish();
    // A vanished simulator cannot be started again; a new device needs a new object, as below.
    QVERIFY(!gone.sim.start());
    gone.port.close();

    // Also destroyed with a count pending.
    auto destroyed = std::make_unique<Rig>();
    QVERIFY(destroyed->open());
    destroyed->port.write("G");
    QTRY_COMPARE(destroyed->all(), QByteArray("G"));
    destroyed.reset();

    // A new device works, and waiting for its late reply lets both pending counts come due.
    Rig fresh;
    // 400 ms is longer than the 200 ms ack pause, so timers left over from both earlier rigs would
    // fire during this wait.
    fresh.sim.setReplyDelay(2 * kAckPauseMs);
    QVERIFY(fresh.open());
    fresh.port.write("P");
    QTRY_COMPARE(fresh.all(), QByteArray("60000"));
    QCOMPARE(gone.all(), QByteArray("G"));
}

// No widget is used, so a core application with its event loop is enough and no display is needed.
QTEST_GUILESS_MAIN(TestSimulator)
#include "tst_simulator.moc"
