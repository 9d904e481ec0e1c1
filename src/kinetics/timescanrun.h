// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A time-scan run as logic: the delay countdown, then one sample of the live
// absorbance every interval until the test time has run out. Each tick takes
// the readout's text and how late the tick came, and says what to record (the
// grid row, the reading behind a clipped value) and what to draw (the segment
// from the previous sample); the run strip only shows it. The run also gives
// its rate and the content of its archive record.
#include "archive/archive.h"
#include "common/analysis.h"
#include "kinetics/timeplot.h"

#include <optional>
#include <QDateTime>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

namespace varnoket {

// The parameters of a run as the setup window's fields hold them.
struct TimeScanParameters {
    QStringList testTime;  // hours, minutes, seconds as typed
    QStringList interval;  // hours, minutes, seconds
    QStringList delayTime; // hours, minutes, seconds
    QString factor;        // of the concentration column; empty or 0 for none
    QString unit;
    QString high; // the plot's absorbance range
    QString low;
};

class TimeScanRun {
public:
    // Samples one run can take (sample storage is indexed 0..100000).
    static constexpr int MaxSamples = 100000;

    enum class Phase { Delay, Sampling, Over };
    // How a run ends when its test time has run out, as its record says.
    [[nodiscard]] static QString testTimeOver() { return QStringLiteral("test time over"); }

    struct Sample {
        int n = 0; // from 1
        // The grid row: number, seconds, recorded absorbance, concentration
        // (empty without a factor), mark ("above High", "below Low" or empty).
        QString number, time, abs, conc, mark;
        QString reading; // the reading behind a clipped value; empty when none was clipped
        PlotOps segment; // from the previous sample (the first from time 0)
    };
    struct Tick {
        std::optional<Sample> sample; // the sample taken at this tick
        bool skipped = false;         // a sample was due but the tick came too late for it
        QString end;                  // how the run ended at this tick; empty while it goes on
    };

    // "Run": a new run with these parameters; `readout` is the live absorbance
    // now. Sampling begins at once without a delay; without a test time the
    // run is over at once (ended "test time over").
    Phase start(const TimeScanParameters &parameters, const QString &readout, const QDateTime &now);
    // A second of the delay; Sampling when sampling begins at this tick.
    Phase delayTick();
    // A second of sampling. `lateness` is how late the tick came, in periods
    // of the tick: from half a period on, the readout belongs to a later
    // second than the sample's, and the sample is skipped.
    Tick sampleTick(const QString &readout, double lateness);

    // The samples of an opened file (seconds, absorbance; in the order taken)
    // as their run drew them: the frame and every segment. They become the
    // run's samples and rate; nothing runs.
    PlotOps replay(const TimeScanParameters &parameters, const QList<QPointF> &samples);

    // The grid no longer holds this run's samples.
    void forgetSamples() { m_hasSamples = false; }
    // The factor field changed: concentrations and the rate follow it.
    void setFactor(const QString &factor);
    // The rate's time window in seconds; none: from the start, to the end.
    void setRateWindow(std::optional<double> fromSec, std::optional<double> toSec);

    // The countdown: negative during the delay, then the remaining test time.
    [[nodiscard]] double countdown() const { return m_countdown; }
    // The scales of the run (or the replayed file), once it has started.
    [[nodiscard]] const TimePlot &plot() const { return *m_plot; }
    // Whether the run (or the replayed file) has recorded a sample.
    [[nodiscard]] bool hasSamples() const { return m_hasSamples; }
    // Whether the last run got past its delay and began to sample.
    [[nodiscard]] bool sampling() const { return m_sampling; }
    // The number the next sample gets: 1 + the samples taken.
    [[nodiscard]] int nextSample() const { return m_sampleNo; }
    [[nodiscard]] int skippedSamples() const { return m_skipped; }

    // The rate as the strip shows it: ΔA/min and r² with four decimals, the
    // concentration per minute (empty without a factor), and the seconds of
    // the window fitted over.
    using Rate = archive::TimeScanRun::Rate;
    [[nodiscard]] Rate rate() const;
    // Samples in the window that are no measurement (clipped or repeated readings).
    [[nodiscard]] int rateLeftOut() const { return m_rate.fit().leftOut; }

    // The archive record's content of the run as it ended `how` at `stopped`.
    [[nodiscard]] archive::TimeScanRun record(const QString &how, const QDateTime &stopped) const;

private:
    void setParameters(const TimeScanParameters &parameters);
    // Sampling begins, or without a test time the run is over.
    Phase beginSampling();
    [[nodiscard]] Sample take(const QString &readout);
    // The segment to sample n (from 1) at `seconds` with `value`.
    [[nodiscard]] PlotOps plotSample(int n, double seconds, double value);

    TimeScanParameters m_parameters;
    double m_high = 0, m_low = 0, m_factor = 0;
    // Whole seconds: a test time or delay typed with a fraction is cut to its
    // whole seconds, so the countdown meets 0 and the run ends.
    double m_testTime = 0, m_delay = 0;
    double m_interval = 0;
    std::optional<TimePlot> m_plot;

    double m_countdown = 0;
    int m_delayElapsed = 0;
    int m_sinceSample = 0;
    int m_sampleNo = 1;
    double m_sampleTime = 0;
    // Samples not taken because their tick came too late (the program was
    // held up): a reading then is not the reading at the sample's time.
    int m_skipped = 0;
    bool m_hasSamples = false;
    bool m_sampling = false;
    // The last readout of this run that held a number.
    double m_lastReading = 0;
    QDateTime m_started;
    // The curve's last point, as offsets from the plot origin.
    double m_lastX = 0, m_lastY = 0;

    // The rate over the run's samples; a clipped or repeated reading is no
    // measurement, so the rate leaves it out.
    KineticRate m_rate;
    std::optional<double> m_rateFrom, m_rateTo;
};

} // namespace varnoket
