// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The instrument's side of the serial protocol on a pseudo-terminal, for tests,
// for `varnoket --simulator` and for the stand-alone `varnoket-sim`.
#include <memory>
#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>

class QSocketNotifier;
class QTimer;

namespace varnoket::sim {

// What stands in the cell holder.
enum class Cell { Occluder, Reference, Sample, Kinetic };

class InstrumentSimulator : public QObject {
    Q_OBJECT
public:
    explicit InstrumentSimulator(QObject *parent = nullptr);
    ~InstrumentSimulator() override;

    // Opens the pseudo-terminal. False (and errorString()) when that fails.
    [[nodiscard]] bool start();
    // Path of the device a serial port opens, e.g. /dev/pts/7. Empty before start().
    [[nodiscard]] QString devicePath() const;
    [[nodiscard]] QString errorString() const;

    // Cell contents. Sample: fixed absorbance. Kinetic: absorbance
    // start + ratePerMinute * minutes since setKinetic() was called.
    void setOccluder();
    void setReference();
    void setSample(double absorbance);
    void setKinetic(double startAbsorbance, double ratePerMinute);
    [[nodiscard]] Cell cell() const;
    [[nodiscard]] double absorbanceNow() const;

    // Counts: dark (occluder) and reference level; a sample gives
    // dark + (reference - dark) * 10^-A, written as five digits with leading zeros.
    void setDarkLevel(int count);      // default 1000
    void setReferenceLevel(int count); // default 60000
    void setNoise(int counts);         // +/- uniform noise on every count; default 0
    // Fixed count for the next replies instead of the cell's (tests of the
    // conversion); -1 returns to the cell.
    void setFixedCount(int count);
    // Exact reply text to "P" instead of a count ("" returns to normal).
    void setRawReply(const QByteArray &reply);
    // Exact text of the count part of "G"/"T" replies ("" returns to normal).
    void setRawCalibrationReply(const QByteArray &reply);

    // Timing. Delay before a reply starts (default 5 ms); pause between the
    // acknowledgement letter and the count of "G"/"T" (default 300 ms).
    void setReplyDelay(int ms);
    void setAckPause(int ms);
    // Send replies one character at a time at 9600 baud (about 1.04 ms each).
    void setPaced(bool on);

    // Faults.
    void setSilent(bool on);     // no reply to anything
    void setGarbage(bool on);    // replies to "P" are non-numeric junk of 5 characters
    void setMissingAck(bool on); // "G"/"T": the count comes without the letter first
    void setLightLeak(bool on);  // "T": second reply contains "L" even with the occluder in
    // Every reply goes out one character at a time with `ms` between
    // characters, as from an instrument that stalls mid-reply (0: off).
    void setSplitPause(int ms);
    // Streams junk without end, as fast as the line takes it, until switched off.
    void setFlood(bool on);
    // The device vanishes (as a USB adapter pulled): the pty is closed.
    void vanish();

    // A stable device name for the current pty, as udev gives a USB adapter:
    // a symbolic link at `path`, removed when the device vanishes and made
    // again by replug(). False (and errorString()) when the link cannot be made.
    [[nodiscard]] bool setStablePath(const QString &path);
    // The adapter is plugged in again: a new pty, the stable link pointing at
    // it, the cell and the settings as before. False when start() fails.
    [[nodiscard]] bool replug();

    // Commands received so far, in order ("P", "G", "T", or other bytes).
    [[nodiscard]] QByteArray received() const;
    void clearReceived();

signals:
    // A command byte arrived from the program.
    void commandReceived(char command);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace varnoket::sim
