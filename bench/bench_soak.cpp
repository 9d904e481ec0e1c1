// SPDX-License-Identifier: GPL-3.0-or-later
// Soak: the main window polls the simulated instrument at its 10 Hz for a long
// time, with noise on and faults injected at random (seeded, so a run can be
// repeated): silence, garbage, late, split and cut-short replies, sample
// changes, calibrations (some failing), and the adapter pulled and plugged
// back in. Reports resident memory, poll cycles, the largest gaps and the open
// file descriptors, at intervals and at the end, as plain text lines.
//   bench_soak [seconds [seed [fault]]]   (default 1800 s, seed 1; run offscreen, niced)
// A fault name (silence, garbage, late, split, short, calibration, replug)
// injects only that one, for a quick check of its path.
#include "common/dialogs.h"
#include "common/mainpanel.h"
#include "common/session.h"
#include "link/seriallink.h"
#include "shell/calibrator.h"
#include "shell/mdiform1.h"
#include "simulator.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <random>
#include <unistd.h>

using namespace varnoket;

namespace {

constexpr qint64 PollMs = 100;
// Effects of a fault outlast it: a cycle waiting on silence ends up to two
// 500 ms ticks later, a late reply lands after its cycle.
constexpr qint64 SettleMs = 1500;

long statusKiB(const char *field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLong();
    return -1;
}

// What each open file descriptor refers to, less the one that lists them.
QStringList openFdTargets()
{
    QStringList targets;
    const QDir dir(QStringLiteral("/proc/self/fd"));
    char target[4096];
    for (const QString &fd : dir.entryList(QDir::NoDotAndDotDot | QDir::System)) {
        const ssize_t n = ::readlink(QFile::encodeName(dir.filePath(fd)).constData(), target, sizeof target);
        if (n > 0) // the listing's own descriptor is already gone
            targets << QString::fromLocal8Bit(target, n);
    }
    targets.sort();
    return targets;
}

int openFds()
{
    return int(openFdTargets().size());
}

QByteArray loadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? f.readAll().split(' ').mid(0, 3).join(' ') : QByteArray("?");
}

// Answers every message box with OK and counts the texts: the operator who
// clicks them away.
class CountingDialogs : public Dialogs {
public:
    using Dialogs::message;
    Answer message(const Message &m) override
    {
        ++shown[m.text.section(QLatin1Char('\n'), 0, 0).trimmed()];
        ++total;
        return m.buttons == Buttons::YesNo || m.buttons == Buttons::YesNoCancel ? Answer::No : Answer::Ok;
    }
    void notify(const Message &m) override { (void)message(m); }
    std::unique_ptr<Progress> progress(const QString &) override { return nullptr; }
    QString openFile(const FileRequest &) override { return {}; }
    QString saveFile(const FileRequest &) override { return {}; }
    int choosePrinter(QPrinter &) override { return 0; }
    std::map<QString, int> shown;
    int total = 0;
};

class Soak : public QObject {
public:
    // Each fault with the lowest of its 100 picks: the third argument repeats just that one.
    static inline const std::map<QString, int> FaultPicks = {
        {QStringLiteral("silence"), 0}, {QStringLiteral("garbage"), 16}, {QStringLiteral("late"), 30},
        {QStringLiteral("split"), 44},  {QStringLiteral("short"), 54},   {QStringLiteral("calibration"), 62},
        {QStringLiteral("replug"), 94}};

    Soak(qint64 seconds, unsigned seed, int only)
        : m_durationMs(seconds * 1000), m_seed(seed), m_only(only), m_rng(seed)
    {}

    bool start()
    {
        if (!m_dir.isValid())
            return fail("cannot make a temporary folder");
        // The program opens this name; re-plugging points it at a new device.
        m_devicePath = m_dir.filePath(QStringLiteral("ttySOAK"));
        if (!plugIn())
            return false;
        m_link = std::make_unique<SerialLink>(PortMap{m_devicePath, QString()});
        if (!m_link->open())
            return fail("cannot open the simulated instrument");
        m_main = std::make_unique<mdiform1>(m_session, m_dialogs, *m_link);
        m_main->show();

        // Connected after the window's own slots, so these see the outcome.
        connect(&m_main->tmrDataGetShow, &QTimer::timeout, this, &Soak::onPollTick);
        connect(&m_main->poll, &ReadingPoll::readoutsReady, this, [this] { ++m_readings; });
        connect(&m_main->poll, &ReadingPoll::cycleEnded, this, &Soak::onCycleEnded);
        connect(m_main.get(), &mdiform1::ticked, this,
                [this] { m_tickInCycle = m_tickInCycle || m_inCycle; });
        connect(m_link.get(), &SerialLink::lost, this, [this] {
            ++m_lost;
            ++m_interruptions;
        });
        connect(&m_main->calibrator, &Calibrator::calibrationEnded, this, [this] {
            if (m_afterCalibration)
                std::exchange(m_afterCalibration, nullptr)();
        });

        // As the operator starts: 0%T with the occluder in, then 0A/100%T.
        m_instrument->setOccluder();
        calibrate(false, [this] {
            m_instrument->setReference();
            calibrate(true, [this] {
                if (!m_main->tmrDataGetShow.isActive())
                    return (void)fail("the poll did not start after both calibrations");
                m_instrument->setSample(0.5);
                begin();
            });
        });
        return true;
    }

private:
    bool fail(const char *why)
    {
        std::printf("soak: %s\n", why);
        std::fflush(stdout);
        QTimer::singleShot(0, qApp, [] { QApplication::exit(1); });
        return false;
    }

    // A fresh simulated instrument behind the device name the program opens
    // (the pulled one, silent since it vanished, goes now).
    bool plugIn()
    {
        m_instrument = std::make_unique<sim::InstrumentSimulator>();
        if (!m_instrument->start())
            return fail("cannot start the simulator");
        m_instrument->setNoise(3);
        m_instrument->setAckPause(300);
        const QString tmp = m_devicePath + QStringLiteral(".new");
        QFile::remove(tmp);
        if (!QFile::link(m_instrument->devicePath(), tmp) ||
            std::rename(QFile::encodeName(tmp).constData(), QFile::encodeName(m_devicePath).constData()) != 0)
            return fail("cannot link the device name");
        return true;
    }

    void calibrate(bool reference, std::function<void()> then)
    {
        ++m_interruptions;
        ++m_calibrations;
        m_afterCalibration = std::move(then);
        reference ? m_main->calibrator.Command3_Click() : m_main->calibrator.Command4_Click();
    }

    void begin()
    {
        m_clock.start();
        m_fdsStart = openFdTargets();
        m_rssStart = statusKiB("VmRSS");
        std::printf("soak: %lld s, seed %u, poll every %lld ms, noise +/-3 counts, platform %s\n",
                    m_durationMs / 1000, m_seed, PollMs, qPrintable(QApplication::platformName()));
        std::printf("start: VmRSS %ld KiB, open fds %d, load average %s\n", m_rssStart,
                    int(m_fdsStart.size()), loadAverage().constData());
        std::fflush(stdout);
        m_reportEveryMs = std::clamp<qint64>(m_durationMs / 6, 5000, 60000);
        m_report.setInterval(int(m_reportEveryMs));
        connect(&m_report, &QTimer::timeout, this, &Soak::report);
        m_report.start();
        m_watch.setInterval(1000);
        connect(&m_watch, &QTimer::timeout, this, &Soak::watch);
        m_watch.start();
        scheduleSampleChange();
        scheduleFault();
        QTimer::singleShot(int(m_durationMs), this, &Soak::finish);
    }

    qint64 now() const { return m_clock.elapsed(); }
    int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_rng); }
    bool healthySince(qint64 t) const { return !m_inFault && t >= m_faultEndMs + SettleMs; }

    void onPollTick()
    {
        const qint64 t = now();
        if (m_lastTickMs >= 0 && m_interruptionsAtTick == m_interruptions) {
            // Whole periods between two ticks of a running timer; more than one is a tick lost.
            const qint64 gap = t - m_lastTickMs;
            m_maxTickGapMs = std::max(m_maxTickGapMs, gap);
            const qint64 periods = std::max<qint64>(1, (gap + PollMs / 2) / PollMs);
            m_expected += periods;
            m_missedTicks += periods - 1;
        } else {
            ++m_expected; // the first tick after the poll (re)started
        }
        m_lastTickMs = t;
        m_interruptionsAtTick = m_interruptions;
        ++m_ticks;

        if (m_inCycle) { // the previous cycle is still waiting for its reply
            ++m_busyTicks;
            return;
        }
        if (!m_main->poll.waiting()) {
            // No cycle can start on a closed line; on an open, free one it should have.
            ++(m_link->isOpen() ? m_missedFree : m_closedTicks);
            return;
        }
        m_inCycle = true;
        ++m_started;
        const bool healthy = healthySince(m_lastStartMs);
        if (m_lastStartMs >= 0 && m_interruptionsAtStart == m_interruptions) {
            const qint64 gap = t - m_lastStartMs;
            if (gap > m_maxStartGapMs) {
                m_maxStartGapMs = gap;
                m_maxStartGapCause = m_lastFault;
            }
            if (healthy)
                m_maxHealthyStartGapMs = std::max(m_maxHealthyStartGapMs, gap);
        }
        m_lastStartMs = t;
        m_interruptionsAtStart = m_interruptions;
        m_cycleHealthy = healthy;
        m_readingsAtStart = m_readings;
        m_tickInCycle = false;
    }

    void onCycleEnded()
    {
        if (!m_inCycle)
            return;
        m_inCycle = false;
        ++m_ended;
        if (m_cycleHealthy && healthySince(m_lastStartMs)) {
            ++m_healthyCycles;
            if (m_readings == m_readingsAtStart) {
                ++m_healthyNoReading;
                m_healthyNoReadingTick += m_tickInCycle;
            }
        }
    }

    // The poll must be running whenever the line is open and no calibration holds it.
    void watch()
    {
        const bool shouldPoll = m_link->isOpen() && !m_main->calibrator.busy() && !m_unplugged &&
                                m_session.DarkDone && m_session.ReferenceDone;
        if (shouldPoll && !m_main->tmrDataGetShow.isActive())
            ++m_stalledSeconds;
        m_instrument->clearReceived(); // the simulator's own log, not the program's memory
    }

    void scheduleSampleChange()
    {
        QTimer::singleShot(uniform(10, 60) * 1000, this, [this] {
            if (!m_inFault) { // a calibration episode has its own cell contents
                if (uniform(0, 3) == 0)
                    m_instrument->setKinetic(uniform(0, 150) / 100.0, uniform(-30, 30) / 100.0);
                else
                    m_instrument->setSample(uniform(0, 300) / 100.0);
                ++m_faults[QStringLiteral("sample change")];
            }
            scheduleSampleChange();
        });
    }

    // One fault at a time, with healthy polling of 5-30 s between.
    void scheduleFault() { QTimer::singleShot(uniform(5, 30) * 1000, this, &Soak::injectFault); }

    void startFault(const QString &name)
    {
        ++m_faults[name];
        m_lastFault = name;
        m_inFault = true;
    }

    void endFault()
    {
        m_inFault = false;
        m_faultEndMs = now();
        if (now() < m_durationMs - 5000)
            scheduleFault();
    }

    // Clears a reply fault after a while.
    void lasting(int seconds, std::function<void()> clear)
    {
        QTimer::singleShot(seconds * 1000, this, [this, clear = std::move(clear)] {
            clear();
            endFault();
        });
    }

    void restoreSample() { m_instrument->setSample(uniform(0, 300) / 100.0); }

    void injectFault()
    {
        sim::InstrumentSimulator &in = *m_instrument;
        const int pick = m_only >= 0 ? m_only : uniform(0, 99);
        if (pick < 16) {
            startFault(QStringLiteral("silence"));
            in.setSilent(true);
            lasting(uniform(1, 6), [this] { m_instrument->setSilent(false); });
        } else if (pick < 30) {
            startFault(QStringLiteral("garbage"));
            in.setGarbage(true);
            lasting(uniform(1, 5), [this] { m_instrument->setGarbage(false); });
        } else if (pick < 44) {
            startFault(QStringLiteral("late replies"));
            in.setReplyDelay(uniform(150, 900));
            lasting(uniform(2, 8), [this] { m_instrument->setReplyDelay(5); });
        } else if (pick < 54) {
            // One character per 1.04 ms as on the real line, starting late enough
            // that some replies straddle a 100 ms poll tick.
            startFault(QStringLiteral("split replies"));
            in.setPaced(true);
            in.setReplyDelay(uniform(60, 110));
            lasting(uniform(2, 8), [this] {
                m_instrument->setPaced(false);
                m_instrument->setReplyDelay(5);
            });
        } else if (pick < 62) {
            startFault(QStringLiteral("cut-short or overlong replies"));
            QByteArray junk;
            for (int i = uniform(1, 12); i > 0; --i)
                junk += char(uniform(0, 2) ? '0' + uniform(0, 9) : uniform(1, 255));
            in.setRawReply(junk);
            lasting(uniform(1, 4), [this] { m_instrument->setRawReply({}); });
        } else if (pick < 94) {
            injectCalibration();
        } else {
            startFault(QStringLiteral("device vanished and re-plugged"));
            m_unplugged = true;
            in.vanish();
            // Its device name goes with it, as a pulled adapter's does; left in
            // place it would lead to whatever pseudo-terminal gets that number next.
            QFile::remove(m_devicePath);
            if (uniform(0, 1)) {
                // Now and then the operator presses 0A/100%T before plugging it back in.
                QTimer::singleShot(1000, this, [this] {
                    ++m_unpluggedPresses;
                    const int before = m_dialogs.total;
                    calibrate(true, [this, before] {
                        if (m_dialogs.total == before)
                            ++m_unpluggedSilent;
                    });
                });
            }
            QTimer::singleShot(uniform(2, 10) * 1000, this, [this] {
                if (!plugIn())
                    return;
                m_unplugged = false;
                // The operator plugs the adapter back in and takes 0A/100%T again,
                // which reopens the port.
                m_instrument->setReference();
                calibrate(true, [this] {
                    if (!m_link->isOpen())
                        ++m_replugFailures;
                    restoreSample();
                    endFault();
                });
            });
        }
    }

    void injectCalibration()
    {
        sim::InstrumentSimulator &in = *m_instrument;
        const int pick = uniform(0, 9);
        const bool reference = pick % 2 == 0;
        std::function<void()> clear;
        if (pick < 5) {
            startFault(reference ? QStringLiteral("calibration 0A/100%T")
                                 : QStringLiteral("calibration 0%T"));
        } else if (pick < 7) {
            startFault(QStringLiteral("calibration without acknowledgement"));
            in.setMissingAck(true);
            clear = [this] { m_instrument->setMissingAck(false); };
        } else if (pick == 7) {
            startFault(QStringLiteral("calibration 0%T with light leak"));
            in.setLightLeak(true);
            clear = [this] { m_instrument->setLightLeak(false); };
        } else {
            startFault(QStringLiteral("calibration into silence"));
            in.setSilent(true);
            clear = [this] { m_instrument->setSilent(false); };
        }
        reference ? in.setReference() : in.setOccluder(); // 7, the light leak, is a 0%T
        calibrate(reference, [this, clear] {
            if (clear)
                clear();
            restoreSample();
            // The calibrator restarts the poll itself once both are done.
            if (!m_main->tmrDataGetShow.isActive() && m_link->isOpen())
                ++m_notRestarted;
            endFault();
        });
    }

    void line(const char *label)
    {
        const long rss = statusKiB("VmRSS");
        std::printf("%s t=%llds: VmRSS %ld KiB, open fds %d, cycles started %lld / expected %lld, "
                    "readings %lld, missed %lld, largest gap between cycle starts %lld ms (healthy %lld ms), "
                    "load average %s\n",
                    label, now() / 1000, rss, openFds(), m_started, m_expected, m_readings,
                    m_missedTicks + m_missedFree, m_maxStartGapMs, m_maxHealthyStartGapMs,
                    loadAverage().constData());
        std::fflush(stdout);
    }

    void report()
    {
        if (m_rssFirstMinute < 0 && now() >= std::min<qint64>(60000, m_durationMs / 2)) {
            m_rssFirstMinute = statusKiB("VmRSS");
            m_fdsFirstMinute = openFds();
        }
        line("at");
    }

    void finish()
    {
        m_report.stop();
        m_watch.stop();
        const qint64 elapsed = now();
        const long rss = statusKiB("VmRSS");
        if (m_rssFirstMinute < 0) {
            m_rssFirstMinute = m_rssStart;
            m_fdsFirstMinute = int(m_fdsStart.size());
        }
        line("end");
        const double hours = (elapsed - std::min<qint64>(60000, m_durationMs / 2)) / 3.6e6;
        std::printf(
            "memory: VmRSS start %ld KiB, after the first minute %ld KiB, end %ld KiB, growth %+ld KiB "
            "(%+.0f KiB/hour), peak VmHWM %ld KiB\n",
            m_rssStart, m_rssFirstMinute, rss, rss - m_rssFirstMinute,
            hours > 0 ? (rss - m_rssFirstMinute) / hours : 0.0, statusKiB("VmHWM"));
        QStringList opened = openFdTargets();
        QStringList closed;
        std::printf("open fds: start %d, after the first minute %d, end %d\n", int(m_fdsStart.size()),
                    m_fdsFirstMinute, int(opened.size()));
        for (const QString &fd : m_fdsStart)
            if (!opened.removeOne(fd))
                closed << fd;
        for (const QString &fd : closed)
            std::printf("  closed since the start: %s\n", qPrintable(fd));
        for (const QString &fd : opened)
            std::printf("  opened since the start: %s\n", qPrintable(fd));
        std::printf("poll ticks: %lld of %lld expected while polling, %lld lost (largest gap between ticks "
                    "%lld ms)\n",
                    m_ticks, m_expected, m_missedTicks, m_maxTickGapMs);
        std::printf("poll cycles: started %lld, ended %lld, with a reading %lld; ticks skipped while a cycle "
                    "waited %lld; missed (line free, no cycle) %lld; missed in all %lld\n",
                    m_started, m_ended, m_readings, m_busyTicks, m_missedFree, m_missedTicks + m_missedFree);
        std::printf("poll ticks with the line closed (the timer running while the device is gone): %lld\n",
                    m_closedTicks);
        std::printf("largest gap between cycle starts: %lld ms (last fault before it: %s); in healthy "
                    "polling %lld ms\n",
                    m_maxStartGapMs, m_maxStartGapCause.isEmpty() ? "none" : qPrintable(m_maxStartGapCause),
                    m_maxHealthyStartGapMs);
        std::printf(
            "healthy cycles (no fault within %lld ms): %lld, of them without a reading %lld, of these "
            "with the 500 ms tick between command and reply %lld\n",
            SettleMs, m_healthyCycles, m_healthyNoReading, m_healthyNoReadingTick);
        std::printf("poll stopped while it should run: %lld s; not restarted after a calibration: %lld; "
                    "line lost: %lld; re-plug failed: %lld\n",
                    m_stalledSeconds, m_notRestarted, m_lost, m_replugFailures);
        std::printf("0A/100%%T pressed while unplugged: %lld, of them answered by no message at all: %lld\n",
                    m_unpluggedPresses, m_unpluggedSilent);
        std::printf("faults injected:");
        int total = 0;
        for (const auto &[name, n] : m_faults) {
            std::printf(" %s %d;", qPrintable(name), n);
            if (name != QStringLiteral("sample change"))
                total += n;
        }
        std::printf(" in all %d (plus %lld calibrations in all, the first two included)\n", total,
                    m_calibrations);
        std::printf("messages shown:");
        for (const auto &[text, n] : m_dialogs.shown)
            std::printf(" \"%s\" %d;", qPrintable(text), n);
        std::printf("\n");
        std::fflush(stdout);
        const bool sound =
            m_missedFree == 0 && m_stalledSeconds == 0 && m_notRestarted == 0 && m_replugFailures == 0;
        QApplication::exit(sound ? 0 : 2);
    }

    const qint64 m_durationMs;
    const unsigned m_seed;
    const int m_only;
    std::mt19937 m_rng;
    QTemporaryDir m_dir;
    QString m_devicePath;
    Session m_session;
    CountingDialogs m_dialogs;
    std::unique_ptr<sim::InstrumentSimulator> m_instrument;
    std::unique_ptr<SerialLink> m_link;
    std::unique_ptr<mdiform1> m_main;
    std::function<void()> m_afterCalibration;
    QElapsedTimer m_clock;
    QTimer m_report;
    QTimer m_watch;
    qint64 m_reportEveryMs = 60000;

    // Anything that stops and restarts the poll timer on purpose.
    qint64 m_interruptions = 0;
    qint64 m_interruptionsAtTick = -1;
    qint64 m_interruptionsAtStart = -1;
    qint64 m_lastTickMs = -1;
    qint64 m_lastStartMs = -1;
    qint64 m_ticks = 0, m_expected = 0, m_missedTicks = 0, m_maxTickGapMs = 0;
    qint64 m_started = 0, m_ended = 0, m_readings = 0, m_readingsAtStart = 0;
    qint64 m_busyTicks = 0, m_missedFree = 0, m_closedTicks = 0;
    qint64 m_maxStartGapMs = 0, m_maxHealthyStartGapMs = 0;
    QString m_maxStartGapCause;
    bool m_inCycle = false, m_cycleHealthy = false, m_tickInCycle = false;
    qint64 m_healthyCycles = 0, m_healthyNoReading = 0, m_healthyNoReadingTick = 0;
    qint64 m_unpluggedPresses = 0, m_unpluggedSilent = 0;
    qint64 m_stalledSeconds = 0, m_notRestarted = 0, m_lost = 0, m_replugFailures = 0, m_calibrations = 0;

    bool m_inFault = false, m_unplugged = false;
    qint64 m_faultEndMs = -SettleMs;
    QString m_lastFault;
    std::map<QString, int> m_faults;

    long m_rssStart = 0, m_rssFirstMinute = -1;
    QStringList m_fdsStart;
    int m_fdsFirstMinute = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const qint64 seconds = argc > 1 ? std::max(10, atoi(argv[1])) : 1800;
    const unsigned seed = argc > 2 ? unsigned(strtoul(argv[2], nullptr, 10)) : 1u;
    const auto only =
        argc > 3 ? Soak::FaultPicks.find(QString::fromLocal8Bit(argv[3])) : Soak::FaultPicks.end();
    if (argc > 3 && only == Soak::FaultPicks.end()) {
        std::fprintf(stderr, "bench_soak: no fault \"%s\"; one of:", argv[3]);
        for (const auto &[name, pick] : Soak::FaultPicks)
            std::fprintf(stderr, " %s", qPrintable(name));
        std::fprintf(stderr, "\n");
        return 1;
    }
    Soak soak(seconds, seed, only == Soak::FaultPicks.end() ? -1 : only->second);
    if (!soak.start())
        return 1;
    return app.exec();
}
