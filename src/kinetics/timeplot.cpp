// SPDX-License-Identifier: GPL-3.0-or-later
#include "kinetics/timeplot.h"

#include "common/textformat.h"

#include <algorithm>
#include <cmath>
#include <QCoreApplication>

namespace varnoket {

namespace {

// The plot's words are shown and printed in the operator's language.
struct TimePlotText {
    Q_DECLARE_TR_FUNCTIONS(TimePlotText)
};

constexpr double FinestStep = 0.001;
// No plot range, however odd, may keep the axis loops going for long.
constexpr int MaxIntervals = 10000;

// The table's step for a value that has a decade factor m (m x value in 1..10), else 0.
double decadeStep(double value)
{
    for (double m : {1.0, 10.0, 100.0, 1000.0}) {
        if (floorDecimal(m * value) < 1)
            continue;
        // Judged on the decimal form, so 10 x 0.29 counts as 2.9 and not a hair above or below.
        const double s = std::round(m * value * 1e9) / 1e9;
        if (s == 1)
            return m == 1000 ? 1 / m : 0.2 / m;
        if (s <= 2)
            return 1 / m;
        if (s <= 2.5)
            return 0.5 / m;
        if (s <= 5)
            return 1 / m;
        // Up to 9 by the table; the gap below 10 (High 0.95) and values of 10 and
        // more take the same step.
        return 2 / m;
    }
    return 0;
}

} // namespace

double thousandths(double v)
{
    return floorDecimal(1000 * (v + 0.0005)) / 1000;
}

double timeSeconds(const QString &hours, const QString &minutes, const QString &seconds)
{
    return 3600 * TextValue(hours) + 60 * TextValue(minutes) + TextValue(seconds);
}

double absorbanceStep(double high, double low)
{
    double step = decadeStep(high);
    // A High below 0.001 (0 or negative) has no decade: the range decides.
    if (step == 0)
        step = decadeStep(high - low);
    // Labels have three decimals: a finer step (0.0005 for High 0.0021..0.0025)
    // would repeat labels and stall the rounded steps of the axis.
    return std::max(step, FinestStep);
}

AbsorbanceAxis absorbanceAxis(double high, double low)
{
    AbsorbanceAxis a;
    a.step = absorbanceStep(high, low);
    if (low >= 0) {
        if (low < a.step) {
            a.min = 0;
            a.below = 0;
        } else {
            a.min = a.step;
            while (low >= a.min && -a.below < MaxIntervals) {
                --a.below;
                a.min = thousandths(a.min + a.step);
            }
            a.min -= a.step;
        }
    } else {
        a.min = a.step;
        a.below = 1;
        while (std::abs(low) > a.min && a.below < MaxIntervals) {
            ++a.below;
            a.min = thousandths(a.min + a.step);
        }
        a.min = -a.min;
    }
    a.max = a.step;
    a.above = 1;
    while (high > a.max && a.above < MaxIntervals) {
        ++a.above;
        a.max = thousandths(a.max + a.step);
    }
    return a;
}

TimeAxis timeAxis(double testTime)
{
    const double t = testTime > 0 ? testTime : 1;
    // p: the power of ten of the leading digit d of the whole seconds.
    double p = 1;
    while (p * 10 <= t)
        p *= 10;
    while (p > t)
        p /= 10;
    const int d = int(floorDecimal(t / p));
    const bool exact = d * p == t;
    const auto scale = [p](double maxP, double stepP, int labels) {
        return TimeAxis{maxP * p, stepP * p, labels, labels * 10, TimePlot::Width / (labels * 10)};
    };
    if (d == 1 && exact)
        return p < 10 ? scale(1, 1, 1) : scale(1, 0.2, 5);
    if ((d == 1 && !exact) || (d == 2 && exact))
        return scale(2, 1, 2);
    if ((d == 2 && !exact) || (d == 3 && exact))
        return scale(3, 1, 3);
    if ((d == 3 && !exact) || (d == 4 && exact))
        return scale(4, 1, 4);
    if ((d == 4 && !exact) || (d == 5 && exact))
        return scale(5, 1, 5);
    if ((d == 5 && !exact) || (d == 6 && exact))
        return scale(6, 2, 3);
    if ((d == 6 && !exact) || ((d == 7 || d == 8) && exact))
        return scale(8, 2, 4);
    return scale(10, 2, 5);
}

PlotOps TimePlot::frame() const
{
    PlotOps ops;
    ops.font(14, true);
    ops.text(2500, 6500, TimePlotText::tr("ABSORBANCE vs TIME"));
    ops.font(8, false);
    ops.text(7800, 1200, TimePlotText::tr("Sec."));
    ops.text(1350, 5900, TimePlotText::tr("Abs"));
    ops.line(Left, Bottom, 7600, Bottom);
    ops.line(Left, 5600, Left, Bottom);
    ops.append(absorbanceAxisOps());
    ops.append(timeAxisOps());
    return ops;
}

PlotOps TimePlot::absorbanceAxisOps() const
{
    PlotOps ops;
    const int n = abs.intervals();
    const int r = abs.below >= 4 ? 5 : 10;
    for (int k = 1; k <= r * n; ++k)
        ops.lineRight(Left, Bottom + k * Height / (r * n), 30);
    double v = abs.min;
    double h = 0;
    for (int k = 1; k <= n + 1; ++k) {
        if (v == 0 && abs.min != 0) {
            ops.text(800, 1100 + h, QStringLiteral("        0"));
            for (int i = 1; i <= 60; ++i)
                ops.lineRight(Left + 50 + (i - 1) * 100, Bottom + h, 50);
        } else if (v > 0) {
            ops.text(800, 1100 + h, QStringLiteral("  ") + formatPattern(v, QStringLiteral("0.000")));
        } else if (v < 0) {
            ops.text(800, 1100 + h, formatPattern(v, QStringLiteral("0.000")));
        }
        ops.lineRight(Left, Bottom + h, 100);
        h += Height / n;
        v = thousandths(abs.step + v);
    }
    return ops;
}

PlotOps TimePlot::timeAxisOps() const
{
    PlotOps ops;
    ops.text(1400, 900, QStringLiteral("0"));
    for (int j = 1; j <= time.labels; ++j) {
        const double x = j * Width / time.labels;
        ops.text(1400 + x, 900, formatPattern(j * time.labelStep, QStringLiteral("0")));
        ops.lineUp(Left + x, Bottom, 100);
    }
    for (int i = 1; i <= time.minorTicks; ++i)
        ops.lineUp(Left + i * time.minorSpacing, Bottom, 40);
    return ops;
}

PlotOps TimePlot::segment(double x0, double y0, double x1, double y1)
{
    PlotOps ops;
    ops.line(Left + x0, Bottom + y0, Left + x1, Bottom + y1);
    return ops;
}

} // namespace varnoket
