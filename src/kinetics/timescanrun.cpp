// SPDX-License-Identifier: GPL-3.0-or-later
#include "kinetics/timescanrun.h"

#include "common/textformat.h"

#include <cmath>
#include <limits>
#include <tuple>

namespace varnoket {

namespace {
// Turns second ticks into samples, plot segments and a rate. start() parses the parameters and
// enters the delay or the sampling; delayTick() and sampleTick() then move the run on. A due
// sample passes through take(), which clips the reading, feeds the rate and gets its segment from
// plotSample(). replay() sends stored samples through the same plot and rate state without ticks.
// start() or replay() has to come first, because setParameters() creates the plot that
// plotSample() and plot() dereference.
double seconds(const QStringList &parts)
{
    return timeSeconds(parts.value(0), parts.value(1), parts.value(2));
}
} // namespace

void TimeScanRun::setParameters(const TimeScanParameters &parameters)
{
    m_parameters = parameters;
    m_high = TextValue(parameters.high);
    m_low = TextValue(parameters.low);
    setFactor(parameters.factor);
    m_testTime = std::floor(seconds(parameters.testTime));
    m_delay = std::floor(seconds(parameters.delayTime));
    m_interval = seconds(parameters.interval);
    m_plot.emplace(m_high, m_low, m_testTime);
}

void TimeScanRun::setFactor(const QString &factor)
{
    m_parameters.factor = factor;
    // Text that yields no number becomes 0, which take() and rate() treat as having no
    // concentration.
    m_factor = FieldNumber(factor).value_or(0);
}

TimeScanRun::Phase TimeScanRun::start(const TimeScanParameters &parameters, const QString &readout,
                                      const QDateTime &now)
{
    setParameters(parameters);
    // Seeds the value that take() repeats if the first sample's readout holds no number.
    m_lastReading = IsNumeric(readout) ? TextValue(readout) : 0;
    m_started = now;
    m_sampling = false;
    if (m_delay > 0) {
        // A delay of 3 counts -3, -2, -1; the third tick enters beginSampling(), which replaces
        // the countdown with the test time.
        m_countdown = -m_delay;
        m_delayElapsed = 0;
        return Phase::Delay;
    }
    return beginSampling();
}

TimeScanRun::Phase TimeScanRun::delayTick()
{
    ++m_countdown;
    ++m_delayElapsed;
    if (m_delayElapsed < m_delay)
        return Phase::Delay;
    return beginSampling();
}

TimeScanRun::Phase TimeScanRun::beginSampling()
{
    m_countdown = m_testTime;
    // Leaving before m_sampling is set makes record() report no samples and an empty rate.
    if (m_testTime <= 0)
        return Phase::Over;
    m_sampling = true;
    m_sampleNo = 1;
    m_sinceSample = 0;
    m_sampleTime = 0;
    m_skipped = 0;
    m_rate.clear();
    return Phase::Sampling;
}

TimeScanRun::Tick TimeScanRun::sampleTick(const QString &readout, double lateness)
{
    Tick tick;
    --m_countdown;
    ++m_sinceSample;
    const bool due = m_sinceSample >= m_interval;
    // The run ends at the limit of its sample storage.
    const bool full = due && m_sampleNo > MaxSamples;
    // m_sampleNo is the number of the next sample, so sample 100000 is still taken and the run
    // ends when number 100001 comes due.
    if (full) {
        tick.end = QStringLiteral("sample limit");
        return tick;
    }
    // A skip advances the time but not the number: with an interval of 5, if the second sample is
    // skipped, number 2 is taken at 15 s.
    if (due && lateness * 2 >= 1) {
        m_sampleTime += m_interval;
        m_sinceSample = 0;
        ++m_skipped;
        tick.skipped = true;
    } else if (due) {
        tick.sample = take(readout);
    }
    // Checked after sampling, so a test time of 10 with an interval of 5 still gets its sample at
    // 10 s.
    if (m_countdown <= 0)
        tick.end = testTimeOver();
    return tick;
}

TimeScanRun::Sample TimeScanRun::take(const QString &readout)
{
    Sample s;
    s.n = m_sampleNo;
    m_sampleTime += m_interval;

    // A readout that holds no number repeats the last reading of the run, as
    // the poll itself does when a reply is missing.
    const bool fresh = IsNumeric(readout);
    if (fresh)
        m_lastReading = TextValue(readout);
    const double a = m_lastReading;
    // A reading outside the plot range is recorded as the limit it crossed;
    // the row is marked and the reading goes with it.
    double value = a;
    s.abs = formatPattern(a, QStringLiteral("0.000"));
    for (const auto &[crossed, limit, name] :
         {std::tuple{a > m_high, &m_parameters.high, QStringLiteral("above High")},
          std::tuple{a < m_low, &m_parameters.low, QStringLiteral("below Low")}}) {
        // With High 1 and a reading of 1.234, the row records 1.000 marked "above High", and 1.234
        // goes into s.reading.
        if (crossed) {
            value = TextValue(*limit);
            s.abs = formatPattern(*limit, QStringLiteral("0.000"));
            s.mark = name;
        }
    }
    if (!s.mark.isEmpty())
        s.reading = formatPattern(a, QStringLiteral("0.000"));

    // value differs from a once the reading was clipped; NaN then holds the sample's place in time
    // without giving the fit a value.
    m_rate.add({m_sampleTime, fresh && value == a ? value : qQNaN()});
    s.segment = plotSample(s.n, m_sampleTime, value);
    m_hasSamples = true;
    s.number = formatPattern(double(s.n), QStringLiteral("0"));
    s.time = formatPattern(m_sampleTime, QStringLiteral("0."));
    // Uses the clipped value, so the concentration agrees with the absorbance recorded in the row.
    if (m_factor != 0)
        s.conc = formatPattern(m_factor * value, QStringLiteral("0.000"));
    m_sampleNo = s.n + 1;
    m_sinceSample = 0;
    return s;
}

// Each call moves the stored end point, so samples must be passed once each and in order.
PlotOps TimeScanRun::plotSample(int n, double seconds, double value)
{
    const double x = m_plot->x(seconds);
    const double y = m_plot->y(value);
    // The curve starts at time 0 at the height of the first sample.
    if (n == 1) {
        m_lastX = 0;
        m_lastY = y;
    }
    PlotOps segment = TimePlot::segment(m_lastX, m_lastY, x, y);
    m_lastX = x;
    m_lastY = y;
    return segment;
}

PlotOps TimeScanRun::replay(const TimeScanParameters &parameters, const QList<QPointF> &samples)
{
    setParameters(parameters);
    PlotOps ops = m_plot->frame();
    m_rate.clear();
    // Samples beyond the storage limit are ignored, as a live run would not have taken them.
    const int count = int(std::min<qsizetype>(samples.size(), MaxSamples));
    for (int n = 1; n <= count; ++n) {
        const QPointF s = samples[n - 1];
        ops.append(plotSample(n, s.x(), s.y()));
        // A reading at a limit of the plot range may have been clipped to it: no measurement.
        m_rate.add({s.x(), s.y() < m_high && s.y() > m_low ? s.y() : qQNaN()});
    }
    // The rate on screen and in the report is these samples' now; "Return" keeps their counter.
    m_hasSamples = count > 0;
    m_sampleNo = count + 1;
    // rate() shows this time as the window's end when none was set.
    m_sampleTime = count > 0 ? samples[count - 1].x() : 0;
    m_countdown = 0;
    return ops;
}

void TimeScanRun::setRateWindow(std::optional<double> fromSec, std::optional<double> toSec)
{
    m_rateFrom = fromSec;
    m_rateTo = toSec;
    const double inf = std::numeric_limits<double>::infinity();
    // An open end becomes infinite for the fit, while the optionals are kept so that rate() can
    // show real seconds instead.
    m_rate.setWindow(fromSec.value_or(-inf), toSec.value_or(inf));
}

TimeScanRun::Rate TimeScanRun::rate() const
{
    const RateFit r = m_rate.fit();
    Rate shown{valueText(r.slopePerMin, 4), valueText(r.rSquared, 4), {}, {}, {}};
    if (m_factor != 0) {
        std::optional<double> conc;
        // The factor scales the slope directly: 0.05 per minute with factor 20 gives 1 per minute.
        if (r.slopePerMin)
            conc = *r.slopePerMin * m_factor;
        shown.concPerMin = valueText(conc, 4);
    }
    shown.fromSec = plainNumber(m_rateFrom.value_or(0));
    shown.toSec = plainNumber(m_rateTo.value_or(m_sampleTime));
    return shown;
}

archive::TimeScanRun TimeScanRun::record(const QString &how, const QDateTime &stopped) const
{
    // A run stopped in its delay took no samples.
    const TimeScanParameters &p = m_parameters;
    // The values are positional and must follow the field order of the archive record. Times go in
    // as typed, not cut to whole seconds.
    return {p.testTime,
            p.interval,
            p.delayTime,
            p.factor,
            p.unit,
            p.high,
            p.low,
            m_started,
            stopped,
            how,
            m_sampling ? m_sampleNo - 1 : 0,
            m_sampling ? rate() : Rate{}};
}

} // namespace varnoket
