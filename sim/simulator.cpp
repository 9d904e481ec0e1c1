// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulator.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace varnoket::sim {

namespace {

constexpr int kMaxCount = 99999;                  // five digits is all the line carries
constexpr qint64 kCharNs = 10'000'000'000 / 9600; // start + 8 data + stop bits at 9600 baud
const QByteArray kGarbage = QByteArrayLiteral("x?#!*");
const QByteArray kLight = QByteArrayLiteral("LIGHT");
// Holds none of the letters a calibration looks for.
const QByteArray kFlood = kGarbage.repeated(100);

QString systemError(const char *what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
}

void closeFd(int &fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

} // namespace

struct InstrumentSimulator::Impl {
    explicit Impl(InstrumentSimulator *owner) : q(owner)
    {
        paceTimer.setSingleShot(true);
        paceTimer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&paceTimer, &QTimer::timeout, q, [this] { paceNext(); });
        floodTimer.setInterval(1);
        QObject::connect(&floodTimer, &QTimer::timeout, q, [this] { writeNow(kFlood); });
        kineticClock.start();
    }

    InstrumentSimulator *q;
    int masterFd = -1;
    // Held open so the program opening and closing its end never leaves the
    // master without a slave (which makes every master read fail with EIO).
    int slaveFd = -1;
    std::unique_ptr<QSocketNotifier> notifier;
    bool vanished = false;
    // Replies due from before a re-plug belong to the old device.
    int generation = 0;
    QString path;
    QString stablePath;
    QString error;

    Cell cell = Cell::Reference; // an empty holder lets all the light through
    double absorbance = 0.0;
    double kineticStart = 0.0;
    double kineticRate = 0.0;
    QElapsedTimer kineticClock;

    int dark = 1000;
    int reference = 60000;
    int noise = 0;
    int fixedCount = -1;
    QByteArray rawReply;
    QByteArray rawCalibrationReply;

    int replyDelay = 5;
    int ackPause = 300;
    bool paced = false;
    bool silent = false;
    bool garbage = false;
    bool missingAck = false;
    bool lightLeak = false;
    int splitPause = 0;
    bool flooding = false;
    QTimer floodTimer;

    QByteArray received;

    // Paced output: characters waiting, and when the next one is due.
    QByteArray pending;
    QTimer paceTimer;
    QElapsedTimer paceClock;
    qint64 nextDueNs = 0;

    double currentAbsorbance() const
    {
        switch (cell) {
        case Cell::Occluder: return std::numeric_limits<double>::infinity();
        case Cell::Reference: return 0.0;
        case Cell::Sample: return absorbance;
        case Cell::Kinetic: return kineticStart + kineticRate * double(kineticClock.nsecsElapsed()) / 60e9;
        }
        return 0.0;
    }

    int count() const
    {
        if (fixedCount >= 0) // exact on purpose: tests of the conversion want that number
            return std::min(fixedCount, kMaxCount);
        double value = dark;
        if (cell == Cell::Reference)
            value = reference;
        else if (cell != Cell::Occluder)
            value = dark + (reference - dark) * std::pow(10.0, -currentAbsorbance());
        // Clamp in double first: a large negative absorbance overflows int, NaN lands on 0.
        if (!(value >= 0.0))
            value = 0.0;
        value = std::min(value, double(kMaxCount));
        int n = int(std::lround(value));
        if (noise > 0)
            n += QRandomGenerator::global()->bounded(-noise, noise + 1);
        return std::clamp(n, 0, kMaxCount);
    }

    QByteArray countText() const { return QByteArray::number(count()).rightJustified(5, '0'); }

    QByteArray readingReply() const
    {
        if (!rawReply.isEmpty())
            return rawReply;
        return garbage ? kGarbage : countText();
    }

    // Second part of "G" / "T": the count, or for "T" the complaint that light gets in.
    QByteArray calibrationReply(char command) const
    {
        if (command == 'T' && (cell != Cell::Occluder || lightLeak))
            return kLight;
        return rawCalibrationReply.isEmpty() ? countText() : rawCalibrationReply;
    }

    // The context object drops the timer if the simulator is destroyed first;
    // the flag keeps a vanished device quiet.
    void after(int ms, std::function<void()> action)
    {
        QTimer::singleShot(ms, Qt::PreciseTimer, q, [this, action = std::move(action), g = generation] {
            if (!vanished && g == generation)
                action();
        });
    }

    void onCommand(char c)
    {
        received.append(c);
        if (!silent) {
            switch (c) {
            case 'P': after(replyDelay, [this] { send(readingReply()); }); break;
            case 'G':
            case 'T':
                if (missingAck) {
                    after(replyDelay, [this, c] { send(calibrationReply(c)); });
                } else {
                    after(replyDelay, [this, c] {
                        send(QByteArray(1, c));
                        after(ackPause, [this, c] { send(calibrationReply(c)); });
                    });
                }
                break;
            default: break; // the instrument ignores anything else
            }
        }
        emit q->commandReceived(c);
    }

    void onReadable()
    {
        char buf[256];
        while (masterFd >= 0) {
            const ssize_t n = ::read(masterFd, buf, sizeof buf);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return; // EAGAIN: drained
            for (ssize_t i = 0; i < n && masterFd >= 0; ++i)
                onCommand(buf[i]); // a slot on commandReceived may vanish() us
        }
    }

    void writeNow(const QByteArray &bytes)
    {
        qsizetype done = 0;
        while (masterFd >= 0 && done < bytes.size()) {
            const ssize_t n = ::write(masterFd, bytes.constData() + done, size_t(bytes.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return; // buffer full because nobody reads: lost, as on a real line
            done += n;
        }
    }

    void send(const QByteArray &bytes)
    {
        if (!paced && splitPause == 0 && pending.isEmpty()) {
            writeNow(bytes);
            return;
        }
        const bool idle = pending.isEmpty() && !paceTimer.isActive();
        pending += bytes;
        if (idle) {
            paceClock.start();
            nextDueNs = 0;
            paceNext();
        }
    }

    void paceNext()
    {
        if (pending.isEmpty() || masterFd < 0)
            return;
        writeNow(pending.left(1));
        pending.remove(0, 1);
        if (pending.isEmpty())
            return;
        // Timers count whole milliseconds; aiming at the running due time keeps
        // the average at 1.04 ms without ever sending two characters in one go.
        const qint64 now = paceClock.nsecsElapsed();
        nextDueNs = std::max(nextDueNs + (splitPause > 0 ? splitPause * 1'000'000LL : kCharNs), now);
        paceTimer.start(int(std::max<qint64>(1, (nextDueNs - now + 999'999) / 1'000'000)));
    }

    void closeAll()
    {
        paceTimer.stop();
        floodTimer.stop();
        pending.clear();
        notifier.reset();  // before the fd closes, so the notifier never watches a dead fd
        closeFd(masterFd); // the program's end now reads EIO, as with a pulled adapter
        closeFd(slaveFd);
        if (!stablePath.isEmpty())
            ::unlink(QFile::encodeName(stablePath).constData());
    }

    bool linkStablePath()
    {
        const QByteArray link = QFile::encodeName(stablePath);
        ::unlink(link.constData());
        if (::symlink(QFile::encodeName(path).constData(), link.constData()) == 0)
            return true;
        error = systemError("Cannot make the device link");
        return false;
    }
};

InstrumentSimulator::InstrumentSimulator(QObject *parent) : QObject(parent), d(std::make_unique<Impl>(this))
{}

InstrumentSimulator::~InstrumentSimulator()
{
    d->closeAll();
}

bool InstrumentSimulator::start()
{
    if (d->vanished) {
        d->error = QStringLiteral("The device has vanished");
        return false;
    }
    if (d->masterFd >= 0)
        return true;

    int master = -1;
    int slave = -1;
    if (::openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) {
        d->error = systemError("Cannot open a pseudo-terminal");
        return false;
    }
    d->masterFd = master;
    d->slaveFd = slave;

    // Raw, or ECHO would send our own replies straight back to us as commands.
    termios tio{};
    bool ok = ::tcgetattr(slave, &tio) == 0;
    if (ok) {
        ::cfmakeraw(&tio);
        ok = ::tcsetattr(slave, TCSANOW, &tio) == 0;
    }
    const int flags = ok ? ::fcntl(master, F_GETFL) : -1;
    ok = flags >= 0 && ::fcntl(master, F_SETFL, flags | O_NONBLOCK) == 0;
    // Child processes (a shell started from varnoket-sim, say) must not keep the device alive.
    ok = ok && ::fcntl(master, F_SETFD, FD_CLOEXEC) == 0 && ::fcntl(slave, F_SETFD, FD_CLOEXEC) == 0;
    char name[128];
    ok = ok && ::ttyname_r(slave, name, sizeof name) == 0;
    if (!ok) {
        d->error = systemError("Cannot set up the pseudo-terminal");
        d->closeAll();
        return false;
    }
    d->path = QString::fromLocal8Bit(name);
    d->error.clear();
    if (!d->stablePath.isEmpty() && !d->linkStablePath()) {
        d->closeAll();
        return false;
    }

    d->notifier = std::make_unique<QSocketNotifier>(master, QSocketNotifier::Read);
    connect(d->notifier.get(), &QSocketNotifier::activated, this, [this] { d->onReadable(); });
    if (d->flooding)
        d->floodTimer.start();
    return true;
}

QString InstrumentSimulator::devicePath() const
{
    return d->path;
}
QString InstrumentSimulator::errorString() const
{
    return d->error;
}

void InstrumentSimulator::setOccluder()
{
    d->cell = Cell::Occluder;
}
void InstrumentSimulator::setReference()
{
    d->cell = Cell::Reference;
}

void InstrumentSimulator::setSample(double absorbance)
{
    d->cell = Cell::Sample;
    d->absorbance = absorbance;
}

void InstrumentSimulator::setKinetic(double startAbsorbance, double ratePerMinute)
{
    d->cell = Cell::Kinetic;
    d->kineticStart = startAbsorbance;
    d->kineticRate = ratePerMinute;
    d->kineticClock.restart();
}

Cell InstrumentSimulator::cell() const
{
    return d->cell;
}
double InstrumentSimulator::absorbanceNow() const
{
    return d->currentAbsorbance();
}

void InstrumentSimulator::setDarkLevel(int count)
{
    d->dark = count;
}
void InstrumentSimulator::setReferenceLevel(int count)
{
    d->reference = count;
}
void InstrumentSimulator::setNoise(int counts)
{
    d->noise = std::max(0, counts);
}
void InstrumentSimulator::setFixedCount(int count)
{
    d->fixedCount = count < 0 ? -1 : count;
}
void InstrumentSimulator::setRawCalibrationReply(const QByteArray &reply)
{
    d->rawCalibrationReply = reply;
}

void InstrumentSimulator::setRawReply(const QByteArray &reply)
{
    d->rawReply = reply;
}

void InstrumentSimulator::setReplyDelay(int ms)
{
    d->replyDelay = std::max(0, ms);
}
void InstrumentSimulator::setAckPause(int ms)
{
    d->ackPause = std::max(0, ms);
}
void InstrumentSimulator::setPaced(bool on)
{
    d->paced = on;
}

void InstrumentSimulator::setSilent(bool on)
{
    d->silent = on;
}
void InstrumentSimulator::setGarbage(bool on)
{
    d->garbage = on;
}
void InstrumentSimulator::setMissingAck(bool on)
{
    d->missingAck = on;
}
void InstrumentSimulator::setLightLeak(bool on)
{
    d->lightLeak = on;
}

void InstrumentSimulator::setSplitPause(int ms)
{
    d->splitPause = std::max(0, ms);
}

void InstrumentSimulator::setFlood(bool on)
{
    d->flooding = on;
    if (on && d->masterFd >= 0)
        d->floodTimer.start();
    else
        d->floodTimer.stop();
}

bool InstrumentSimulator::setStablePath(const QString &path)
{
    d->stablePath = path;
    return d->masterFd < 0 || d->linkStablePath();
}

bool InstrumentSimulator::replug()
{
    d->closeAll();
    d->vanished = false;
    ++d->generation;
    return start();
}

void InstrumentSimulator::vanish()
{
    d->vanished = true;
    d->closeAll();
}

QByteArray InstrumentSimulator::received() const
{
    return d->received;
}
void InstrumentSimulator::clearReceived()
{
    d->received.clear();
}

} // namespace varnoket::sim
