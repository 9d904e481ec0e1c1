// SPDX-License-Identifier: GPL-3.0-or-later
// The serial fault matrix: each fault of the line in each phase that talks to
// the instrument, end to end through the real QSerialPort and the simulated
// instrument on a pseudo-terminal behind a stable device name, as udev gives
// a USB adapter. For every cell: the event loop keeps turning, the phase ends
// within its bound, the operator reads what to do (exact text), results
// already in a grid stay, and it works again once the fault clears; a pulled
// adapter comes back under its name and the next calibration reopens it.
//
// Cells left out:
//  - a missing acknowledgement and "L" outside the calibrations: only the
//    replies to "G" and "T" carry a letter, and only "T" answers "L";
//  - a port held, no device or no permission in the poll and a kinetics run:
//    neither opens the port (the probe and the calibrations do); a port lost
//    under them is their vanish cell, and reopening it the calibrations' cells.
#include "apprig.h"
#include "kinetics/form14.h"
#include "kinetics/frmtimefm5.h"
#include "link/calibration.h"
#include "photometric/frmabsfm1.h"
#include "shell/frmappsetup.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QRadioButton>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace varnoket;

namespace {

enum class Phase { Probe, Poll, Dark, Reference, Kinetics };
enum class Fault { Silence, Split, Garbage, Flood, MissingAck, Light, Vanish, Held, NoDevice, NoPermission };

const QString noPorts = QStringLiteral("No Ports for using,please check and try later...");
const QString operatorHint =
    QStringLiteral("Insert occluder into cell holder, and then set 0%T by pressing 0%T button");
const QString lostText =
    QStringLiteral("The instrument is no longer connected.\nReadings have stopped. Your results are kept. "
                   "Check the cable and "
                   "reconnect the instrument, then calibrate again (0%T, then 0A / 100%T): readings resume.");

// Answers from the script, after running `beforeAnswer` once: the operator
// reads the message and puts the fault right before pressing Retry.
class FixingDialogs : public ScriptedDialogs {
public:
    using Dialogs::message;
    std::function<void()> beforeAnswer;
    Answer message(const Message &m) override
    {
        if (auto fix = std::exchange(beforeAnswer, nullptr))
            fix();
        return ScriptedDialogs::message(m);
    }
};

// Takes away the right to open the device the way a user outside the dialout
// group lacks it, and gives it back as joining the group does. Root's rights
// ignore file modes, so as root (CI) the process acts as "nobody" (effective
// uid only: the saved uid stays root to come back) with the device in a group
// it is not in; as an ordinary user the device's modes are cleared instead.
class PermissionFault {
public:
    explicit PermissionFault(const QString &device)
        : m_device(QFileInfo(device).canonicalFilePath()), m_folder(QFileInfo(device).absolutePath())
    {
        const group *g = ::getgrnam("dialout");
        m_group = g ? g->gr_gid : 20;
    }
    ~PermissionFault()
    {
        if (m_root && m_taken) {
            (void)::seteuid(0);
            (void)::setgroups(0, nullptr);
        }
    }
    [[nodiscard]] bool take()
    {
        m_taken = true;
        if (!m_root)
            return ::chmod(m_device.toLocal8Bit().constData(), 0) == 0;
        return ::chmod(m_folder.toLocal8Bit().constData(), 0755) == 0 &&
               ::chown(m_device.toLocal8Bit().constData(), 0, m_group) == 0 &&
               ::chmod(m_device.toLocal8Bit().constData(), 0660) == 0 && ::setgroups(0, nullptr) == 0 &&
               ::seteuid(65534) == 0;
    }
    [[nodiscard]] bool give()
    {
        if (!m_root)
            return ::chmod(m_device.toLocal8Bit().constData(), 0600) == 0;
        return ::seteuid(0) == 0 && ::setgroups(1, &m_group) == 0 && ::seteuid(65534) == 0;
    }

private:
    QString m_device;
    QString m_folder;
    gid_t m_group = 20;
    bool m_root = ::geteuid() == 0;
    bool m_taken = false;
};

// The event loop's pulse during a phase (the longest gap between 10 ms
// ticks) and the most characters ever waiting in the port's input buffer.
struct Watch {
    explicit Watch(const SerialLink &link)
    {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, &timer, [this, &link] {
            const qint64 now = clock.elapsed();
            longestGap = std::max(longestGap, now - last);
            last = now;
            mostBuffered = std::max(mostBuffered, link.inBufferCount());
        });
        clock.start();
        timer.start();
    }
    QTimer timer;
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longestGap = 0;
    qint64 mostBuffered = 0;
};

struct Rig {
    QTemporaryDir dir;
    QString device = dir.filePath(QStringLiteral("ttyUSB0"));
    std::unique_ptr<sim::InstrumentSimulator> instrument = std::make_unique<sim::InstrumentSimulator>();
    Session session;
    FixingDialogs dialogs;
    std::unique_ptr<Startup> startup;

    Rig()
    {
        // Results left unsaved by the previous cell must not be offered back to this one.
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data"))));
        if (!instrument->setStablePath(device) || !instrument->start())
            qFatal("simulator: %s", qPrintable(instrument->errorString()));
        instrument->setAckPause(60);
        startup = std::make_unique<Startup>(session, dialogs, PortMap{device, AppRig::absent});
        startup->start();
    }
    mdiform1 &main() const { return *startup->mainWindow(); }
    SerialLink &link() const { return startup->form4.Comm1; }
    MainPanel &panel() const { return *main().Picture1; }

    // Presses "&Connect"; true once every queued answer was given and the main window is up.
    [[nodiscard]] bool connect()
    {
        dialogs.expect(Answer::Ok); // the operator's first instruction
        QTest::mouseClick(startup->splash.Command1, Qt::LeftButton);
        return QTest::qWaitFor([this] { return dialogs.allAnswersUsed() && startup->mainWindow(); }, 8000);
    }
    [[nodiscard]] bool press(QPushButton *button, int boundMs = 3000)
    {
        QSignalSpy ended(&main().calibrator, &Calibrator::calibrationEnded);
        QTest::mouseClick(button, Qt::LeftButton);
        return !ended.isEmpty() || ended.wait(boundMs); // a port that cannot open ends it at once
    }
    [[nodiscard]] bool calibrate()
    {
        instrument->setOccluder();
        dialogs.expect(Answer::Ok);
        if (!press(panel().Command4))
            return false;
        instrument->setReference();
        return press(panel().Command3) && session.DarkDone && session.ReferenceDone;
    }
    // The readout follows the cell again.
    [[nodiscard]] bool reads(double absorbance, const QString &shown)
    {
        instrument->setSample(absorbance);
        return QTest::qWaitFor([&] { return panel().Text2->text() == shown; }, 4000);
    }
    // The line comes back after a pull: the adapter is plugged in, 0%T done again.
    [[nodiscard]] bool reconnect()
    {
        if (!link().isOpen() && !QFileInfo::exists(device) && !instrument->replug())
            return false;
        instrument->setOccluder();
        return press(panel().Command4) && link().isOpen();
    }

    // Instrument faults; the open faults are set up by the phase.
    void inject(Fault f)
    {
        switch (f) {
        case Fault::Silence: instrument->setSilent(true); break;
        case Fault::Split: instrument->setSplitPause(200); break;
        case Fault::Garbage:
            instrument->setGarbage(true);
            instrument->setRawCalibrationReply("x?#!*");
            break;
        case Fault::Flood: instrument->setFlood(true); break;
        case Fault::MissingAck: instrument->setMissingAck(true); break;
        case Fault::Light: instrument->setLightLeak(true); break;
        default: break;
        }
    }
    void clear()
    {
        instrument->setSilent(false);
        instrument->setSplitPause(0);
        instrument->setGarbage(false);
        instrument->setRawCalibrationReply({});
        instrument->setFlood(false);
        instrument->setMissingAck(false);
        instrument->setLightLeak(false);
    }
    // The adapter is pulled when the instrument receives `command`.
    void vanishOn(char command)
    {
        auto once = std::make_shared<QMetaObject::Connection>();
        *once = QObject::connect(instrument.get(), &sim::InstrumentSimulator::commandReceived,
                                 instrument.get(), [this, command, once](char c) {
                                     if (c != command)
                                         return;
                                     QObject::disconnect(*once);
                                     instrument->vanish();
                                 });
    }
};

// Two photometric results in the grid, the readout showing 0.500.
QStringList measureTwo(Rig &rig)
{
    frmAbsfm1 &abs = rig.main().absWindow();
    abs.optMethod[int(frmAbsfm1::Method::Abs)]->click();
    rig.dialogs.expect(Answer::Ok); // "Ready to Test"
    abs.cmdConfirm->click();
    if (!rig.reads(0.5, QStringLiteral("0.500")))
        return {};
    abs.cmdTest->click();
    if (!rig.reads(0.25, QStringLiteral("0.250")))
        return {};
    abs.cmdTest->click();
    if (!rig.reads(0.5, QStringLiteral("0.500")))
        return {};
    return column(abs, 2);
}

} // namespace

Q_DECLARE_METATYPE(Phase)
Q_DECLARE_METATYPE(Fault)

class tst_serialfaults : public QObject {
    Q_OBJECT
private slots:
    void matrix_data();
    void matrix();

private:
    void probe(Rig &rig, Fault fault);
    void poll(Rig &rig, Fault fault);
    void calibration(Rig &rig, Phase phase, Fault fault);
    void kinetics(Rig &rig, Fault fault);
};

void tst_serialfaults::matrix_data()
{
    QTest::addColumn<Phase>("phase");
    QTest::addColumn<Fault>("fault");
    const QList<QPair<Fault, const char *>> faults{
        {Fault::Silence, "silence"},    {Fault::Split, "split reply"},
        {Fault::Garbage, "garbage"},    {Fault::Flood, "flood"},
        {Fault::MissingAck, "no ack"},  {Fault::Light, "L"},
        {Fault::Vanish, "vanish"},      {Fault::Held, "port held"},
        {Fault::NoDevice, "no device"}, {Fault::NoPermission, "no permission"}};
    const QList<QPair<Phase, const char *>> phases{{Phase::Probe, "probe"},
                                                   {Phase::Poll, "poll"},
                                                   {Phase::Dark, "0%T"},
                                                   {Phase::Reference, "0A/100%T"},
                                                   {Phase::Kinetics, "kinetics run"}};
    for (const auto &[phase, phaseName] : phases) {
        for (const auto &[fault, faultName] : faults) {
            const bool letter = fault == Fault::MissingAck || fault == Fault::Light;
            const bool opening =
                fault == Fault::Held || fault == Fault::NoDevice || fault == Fault::NoPermission;
            const bool calibrating = phase == Phase::Dark || phase == Phase::Reference;
            if (letter && !calibrating)
                continue;
            if (fault == Fault::Light && phase != Phase::Dark)
                continue;
            if (opening && (phase == Phase::Poll || phase == Phase::Kinetics))
                continue;
            QTest::addRow("%s, %s", phaseName, faultName) << phase << fault;
        }
    }
}

void tst_serialfaults::matrix()
{
    QFETCH(Phase, phase);
    QFETCH(Fault, fault);
    Rig rig;
    switch (phase) {
    case Phase::Probe: probe(rig, fault); break;
    case Phase::Poll: poll(rig, fault); break;
    case Phase::Dark:
    case Phase::Reference: calibration(rig, phase, fault); break;
    case Phase::Kinetics: kinetics(rig, fault); break;
    }
}

// "&Connect" with the fault in place. A port that never answers, or is
// gone, gets the no-ports message (with what the operator can fix); Retry
// after the fix connects. Any reply at all connects.
void tst_serialfaults::probe(Rig &rig, Fault fault)
{
    QSerialPort otherProgram(rig.device);
    PermissionFault permission(rig.device);
    QString asked; // the no-ports message, empty when none is due
    const QString port1 = QStringLiteral("\n\nPort 1 (%1)").arg(rig.device);
    switch (fault) {
    case Fault::Silence:
        rig.inject(fault);
        asked = noPorts;
        rig.dialogs.beforeAnswer = [&] { rig.clear(); };
        break;
    case Fault::Vanish:
        rig.vanishOn('P');
        asked = noPorts;
        rig.dialogs.beforeAnswer = [&] { QVERIFY(rig.instrument->replug()); };
        break;
    case Fault::NoDevice:
        rig.instrument->vanish();
        asked = noPorts;
        rig.dialogs.beforeAnswer = [&] { QVERIFY(rig.instrument->replug()); };
        break;
    case Fault::Held:
        QVERIFY(otherProgram.open(QIODevice::ReadWrite));
        asked = noPorts + port1 +
                QStringLiteral(" is in use by another program. Close that program, then try again.");
        rig.dialogs.beforeAnswer = [&] { otherProgram.close(); };
        break;
    case Fault::NoPermission:
        if (!permission.take())
            QSKIP("cannot act as an unprivileged user here");
        asked = noPorts + port1 +
                QStringLiteral(" may not be used by your user. Add your user to the dialout group "
                               "(sudo usermod -aG dialout $USER), then log in again.");
        rig.dialogs.beforeAnswer = [&] { QVERIFY(permission.give()); };
        break;
    default: rig.inject(fault); break; // split, garbage, flood: the first character is an answer
    }
    if (!asked.isEmpty())
        rig.dialogs.expect(Answer::Retry);

    Watch watch(rig.link());
    QVERIFY(rig.connect());
    const QStringList said = asked.isEmpty() ? QStringList{operatorHint} : QStringList{asked, operatorHint};
    QCOMPARE(rig.dialogs.texts(), said);
    QVERIFY(rig.dialogs.messages.first().title == QStringLiteral("Wrong") || asked.isEmpty());
    QCOMPARE(rig.link().commPort(), 1);
    if (fault == Fault::Flood) {
        // Nobody reads before the calibrations: the buffer fills to its bound and stops.
        QTest::qWait(1000);
        QVERIFY2(watch.mostBuffered >= 5, "the flood never arrived");
    }
    QVERIFY2(watch.mostBuffered <= SerialLink::ReadBufferSize,
             qPrintable(QString::number(watch.mostBuffered)));
    QVERIFY2(watch.longestGap < 500, qPrintable(QString::number(watch.longestGap)));

    rig.clear();
    QTest::qWait(1000); // the rest of a stalled reply comes in
    QVERIFY(rig.calibrate());
    QVERIFY(rig.reads(0.5, QStringLiteral("0.500")));
}

// Faults while the readout runs: every cycle ends by its tick bound, the
// readout keeps its last value or shows what the reply converts to, the
// grid keeps its rows; a pulled adapter is said once and stops the poll.
void tst_serialfaults::poll(Rig &rig, Fault fault)
{
    QVERIFY(rig.connect());
    QVERIFY(rig.calibrate());
    const QStringList results = measureTwo(rig);
    QCOMPARE(results.size(), 3);
    mdiform1 &m = rig.main();
    rig.dialogs.messages.clear();

    Watch watch(rig.link());
    rig.instrument->clearReceived();
    if (fault == Fault::Vanish) {
        rig.dialogs.expect(Answer::Ok);
        rig.instrument->vanish();
        QTRY_COMPARE_WITH_TIMEOUT(rig.dialogs.texts(), QStringList{lostText}, 2000);
        QCOMPARE(rig.dialogs.messages.first().title, QStringLiteral("Error"));
        QCOMPARE(rig.dialogs.messages.first().icon, Icon::Critical);
        QVERIFY(!m.tmrDataGetShow.isActive() && !m.poll.waiting());
    } else {
        rig.inject(fault);
        QTest::qWait(1600);
        // Cycles went on (each ends by the second tick, under a second)...
        QVERIFY2(rig.instrument->received().count('P') >= 2, rig.instrument->received().constData());
        QVERIFY(rig.dialogs.messages.isEmpty());
        // ...and the readout shows the conversion of what came, or keeps its value.
        const bool junk = fault == Fault::Garbage || fault == Fault::Flood;
        QCOMPARE(m.Picture1->Text2->text(), junk ? QStringLiteral("2.500") : QStringLiteral("0.500"));
    }
    QVERIFY2(watch.mostBuffered <= SerialLink::ReadBufferSize,
             qPrintable(QString::number(watch.mostBuffered)));
    QVERIFY2(watch.longestGap < 500, qPrintable(QString::number(watch.longestGap)));
    QCOMPARE(column(m.absWindow(), 2), results);

    rig.clear();
    if (fault == Fault::Vanish)
        QVERIFY(rig.reconnect());
    QVERIFY(rig.reads(0.3, QStringLiteral("0.300")));
    QCOMPARE(column(m.absWindow(), 2), results);
    QCOMPARE(rig.dialogs.messages.size(), fault == Fault::Vanish ? 1 : 0);
}

// A repeated 0%T or 0A/100%T with results in the grid: each fault ends the
// calibration within its bound with the counts unchanged and a message, or
// stores the right count; a closed port is reopened, or why not is said.
void tst_serialfaults::calibration(Rig &rig, Phase phase, Fault fault)
{
    const bool dark = phase == Phase::Dark;
    QVERIFY(rig.connect());
    QVERIFY(rig.calibrate());
    const QStringList results = measureTwo(rig);
    QCOMPARE(results.size(), 3);
    MainPanel &p = rig.panel();
    QPushButton *button = dark ? p.Command4 : p.Command3;
    QString &count = dark ? rig.session.DarkCount : rig.session.ReferenceCount;
    const QString before = count;
    // A new level, so a count taken from a partial reply shows.
    dark ? rig.instrument->setDarkLevel(1234) : rig.instrument->setReferenceLevel(58765);
    const QString fresh = dark ? QStringLiteral("01234") : QStringLiteral("58765");
    dark ? rig.instrument->setOccluder() : rig.instrument->setReference();
    rig.dialogs.messages.clear();

    QSerialPort otherProgram(rig.device);
    PermissionFault permission(rig.device);
    const bool opening = fault == Fault::Held || fault == Fault::NoDevice || fault == Fault::NoPermission;
    QString said;
    const QString port1 = QStringLiteral("Port 1 (%1)").arg(rig.device);
    const QString failed = dark ? QStringLiteral("Adjust 0T failed, please try again")
                                : QStringLiteral("Adjust 0A failed,please try again");
    if (opening) {
        // Pulled before, so this calibration has to open the port.
        rig.dialogs.expect(Answer::Ok);
        rig.instrument->vanish();
        QTRY_COMPARE_WITH_TIMEOUT(rig.dialogs.texts(), QStringList{lostText}, 2000);
        rig.dialogs.messages.clear();
        if (fault != Fault::NoDevice)
            QVERIFY(rig.instrument->replug());
        if (fault == Fault::Held) {
            QVERIFY(otherProgram.open(QIODevice::ReadWrite));
            said =
                port1 + QStringLiteral(" is in use by another program. Close that program, then try again.");
        } else if (fault == Fault::NoDevice) {
            said = port1 +
                   QStringLiteral(" does not exist. Check the cable and the USB adapter, then try again.");
        } else {
            if (!permission.take())
                QSKIP("cannot act as an unprivileged user here");
            said = port1 + QStringLiteral(" may not be used by your user. Add your user to the dialout group "
                                          "(sudo usermod -aG dialout $USER), then log in again.");
        }
    } else if (fault == Fault::Vanish) {
        rig.vanishOn(dark ? 'T' : 'G');
        said = lostText;
    } else if (fault == Fault::Light) {
        rig.inject(fault);
        said = operatorHint;
    } else {
        rig.inject(fault);
        if (fault != Fault::Split)
            said = failed; // silence, junk, a flood without the letter, no letter
    }
    if (!said.isEmpty())
        rig.dialogs.expect(Answer::Ok);

    Watch watch(rig.link());
    const int bound = fault == Fault::Silence ? CalibrationExchange::WaitLimitMs + 2000 : 3000;
    QVERIFY(rig.press(button, bound));
    const QStringList expected = said.isEmpty() ? QStringList{} : QStringList{said};
    QTRY_COMPARE_WITH_TIMEOUT(rig.dialogs.texts(), expected, 1000);
    QCOMPARE(count, fault == Fault::Split ? fresh : before);
    QVERIFY(button->isEnabled() && p.cmdExit->isEnabled());
    QVERIFY2(watch.mostBuffered <= SerialLink::ReadBufferSize,
             qPrintable(QString::number(watch.mostBuffered)));
    QVERIFY2(watch.longestGap < 500, qPrintable(QString::number(watch.longestGap)));
    QCOMPARE(column(rig.main().absWindow(), 2), results);

    // The fault cleared, the operator having read the message (and the
    // instrument having finished what it was still saying): the same button works.
    rig.clear();
    QTest::qWait(300);
    otherProgram.close();
    if (fault == Fault::NoPermission)
        QVERIFY(permission.give());
    if (fault == Fault::NoDevice || fault == Fault::Vanish)
        QVERIFY(rig.instrument->replug());
    rig.dialogs.messages.clear();
    QVERIFY(rig.press(button));
    QCOMPARE(rig.dialogs.texts(), QStringList{});
    QCOMPARE(count, fresh);
    QVERIFY(rig.reads(0.3, QStringLiteral("0.300")));
    QCOMPARE(column(rig.main().absWindow(), 2), results);
}

// A three-second run with the fault from after its first sample: the run
// ends on time with every sample kept; a pulled adapter stops it at once.
void tst_serialfaults::kinetics(Rig &rig, Fault fault)
{
    QVERIFY(rig.connect());
    QVERIFY(rig.calibrate());
    mdiform1 &m = rig.main();
    frmAppSetup &setup = m.appSetup();
    setup.optMode[2]->setChecked(true);
    QTest::mouseClick(setup.Command1, Qt::LeftButton);
    QCOMPARE(rig.session.CurrentMode, Mode::TimeScan);
    frmTimefm5 &w = m.timeWindow();
    Form14 &strip = *w.form14;
    QVERIFY(rig.reads(0.5, QStringLiteral("0.500")));
    w.txtTestTime[1]->setText(QStringLiteral("0"));
    w.txtTestTime[2]->setText(QStringLiteral("3"));
    QTest::mouseClick(w.cmdRun, Qt::LeftButton);
    QTest::mouseClick(strip.Command2, Qt::LeftButton);
    QVERIFY(
        QTest::qWaitFor([&] { return w.Grid1->Rows() >= 2 && !w.Grid1->TextMatrix(1, 2).isEmpty(); }, 3000));
    const QStringList first = column(w, 2);
    rig.dialogs.messages.clear();

    Watch watch(rig.link());
    if (fault == Fault::Vanish) {
        rig.dialogs.expect(Answer::Ok);
        rig.instrument->vanish();
        QTRY_COMPARE_WITH_TIMEOUT(rig.dialogs.texts(), QStringList{lostText}, 2000);
        QVERIFY(!strip.running()); // no samples of a readout that no longer changes
    } else {
        rig.inject(fault);
        QVERIFY(QTest::qWaitFor([&] { return !strip.running(); }, 4000));
        QVERIFY(rig.dialogs.messages.isEmpty());
    }
    const QStringList all = column(w, 2);
    QVERIFY2(all.size() >= first.size(), qPrintable(all.join(u' ')));
    QCOMPARE(all.mid(all.size() - first.size() + 1), first.mid(1)); // the earlier samples, oldest last
    if (fault == Fault::Silence || fault == Fault::Split) // no reply: the last reading is sampled again
        QCOMPARE(all.count(QStringLiteral("0.500")), all.size() - 1);
    QVERIFY2(watch.mostBuffered <= SerialLink::ReadBufferSize,
             qPrintable(QString::number(watch.mostBuffered)));
    QVERIFY2(watch.longestGap < 500, qPrintable(QString::number(watch.longestGap)));

    rig.clear();
    if (fault == Fault::Vanish)
        QVERIFY(rig.reconnect());
    QVERIFY(rig.reads(0.3, QStringLiteral("0.300")));
    QCOMPARE(column(w, 2), all);
}

QTEST_MAIN(tst_serialfaults)
#include "tst_serialfaults.moc"
