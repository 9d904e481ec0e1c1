// SPDX-License-Identifier: GPL-3.0-or-later
#include "curve/calibrationplot.h"

#include "common/absorbance.h"
#include "common/textformat.h"

#include <algorithm>
#include <cmath>
#include <QCoreApplication>
#include <vector>

namespace varnoket {

namespace {

// The plot's words are shown and printed in the operator's language.
struct CalibrationPlotText {
    // Gives the struct a static tr() whose translation context is the struct's name; the
    // QT_TRANSLATE_NOOP entries for the titles must spell the same context or they are not found.
    Q_DECLARE_TR_FUNCTIONS(CalibrationPlotText)
};

// Drawing coordinates with y growing upwards. The last ticks fall at y = 1000 + 4500 = 5500 and x
// = 800 + 6000 = 6800, and the axis lines run 100 further, to 5600 and 6900.
constexpr double OriginX = 800;
constexpr double OriginY = 1000;
constexpr double AbsHeight = 4500;
constexpr double ConcWidth = 6000;
constexpr int CurveSteps = 1500;

// The table rows by leading digit L of the largest concentration and whether
// it is exact; `unit` is P (or 1/Q). `topMinor` is the minor tick count of the
// last row, which differs below 1.
ConcScale scaleRow(double L, bool exact, double unit, bool unitIsOne, int topMinor)
{
    // Rows are written for a leading digit and scaled by `unit`: row(4, 1, 4, 40) with a unit of
    // 10 is an axis to 40 labelled at 10, 20, 30 and 40.
    const auto row = [unit](double max, double step, int labels, int minor) {
        return ConcScale{max * unit, step * unit, labels, minor};
    };
    // The tests run upwards and rely on the earlier ones having returned. An exact digit ends the
    // axis on itself, anything above it moves on: 2 gives an axis to 2, 2.3 an axis to 3.
    if (L <= 1 && exact)
        return unitIsOne ? row(1, 1, 1, 10) : row(1, 0.2, 5, 50);
    if (L <= 1 || (L == 2 && exact))
        return row(2, 1, 2, 20);
    if (L == 2 || (L == 3 && exact))
        return row(3, 1, 3, 30);
    if (L == 3 || (L == 4 && exact))
        return row(4, 1, 4, 40);
    if (L == 4 || (L == 5 && exact))
        return row(5, 1, 5, 50);
    if (L == 5 || (L == 6 && exact))
        return row(6, 2, 3, 30);
    // There is no axis to 7: 6.5, 7 and 8 share the one to 8, while 7.5 is not exact and falls
    // through to 10.
    if (L == 6 || ((L == 7 || L == 8) && exact))
        return row(8, 2, 4, 40);
    return row(10, 2, 5, topMinor);
}

// The axes, ticks and labels both plots share.
void drawAbsAxis(PlotOps &ops, const AbsScale &a)
{
    const int N = a.divisions;
    for (int j = 1; j <= 10 * N; ++j)
        ops.lineRight(OriginX, OriginY + j * AbsHeight / (10 * N), 40);
    // `h` is the height above the origin and `v` the absorbance there. The tick at zero gets no
    // label, because drawConcAxis writes the one "0" both axes share.
    double v = 0, h = 0;
    for (int j = 0; j <= N; ++j) {
        if (v > 0)
            ops.text(120, 1100 + h, QStringLiteral("  ") + formatPattern(v, QStringLiteral("0.000")));
        ops.lineRight(OriginX, OriginY + h, 100);
        h += AbsHeight / N;
        v += a.step;
    }
}

void drawConcAxis(PlotOps &ops, const ConcScale &c, const QString &pattern)
{
    ops.text(600, 1000, QStringLiteral("0"));
    double v = 0;
    for (int j = 1; j <= c.labels; ++j) {
        v += c.labelStep;
        const double x = OriginX + j * ConcWidth / c.labels;
        ops.text(x - 100, 900, formatPattern(v, pattern));
        ops.lineUp(x, OriginY, 100);
    }
    for (int i = 1; i <= c.minorTicks; ++i)
        ops.lineUp(OriginX + i * ConcWidth / c.minorTicks, OriginY, 40);
}

void drawTitles(PlotOps &ops, const QString &unit)
{
    ops.font(10, false);
    ops.text(600, 5900, CalibrationPlotText::tr("Abs."));
    ops.text(7100, 1150, CalibrationPlotText::tr("Conc."));
    ops.text(7900, 1150, QStringLiteral("(") + unit + QLatin1Char(')'));
}

void drawTitle(PlotOps &ops, const QString &title)
{
    // Leaves the 8-point font set, which the equation and the axis labels drawn next depend on.
    ops.font(10, true);
    ops.text(2000, 6500, CalibrationPlotText::tr("CURVE\t%1").arg(title));
    ops.font(8, false);
}

struct Point {
    double A = 0, C = 0;
};

} // namespace

std::optional<AbsScale> absorbanceScale(double maxAbs)
{
    if (!std::isfinite(maxAbs) || maxAbs < 0.001)
        return std::nullopt;
    // Scales the value to a leading digit before the point, from 0.001 up to 10; from 10 on, m
    // stays 1 and the step 2. For 0.73, m is 10, s is 7.3 and the step 0.2, which takes four
    // divisions to a top of 0.8.
    double m = 1000;
    if (std::floor(maxAbs) >= 1)
        m = 1;
    else if (std::floor(10 * maxAbs) >= 1)
        m = 10;
    else if (std::floor(100 * maxAbs) >= 1)
        m = 100;
    const double s = m * maxAbs;
    AbsScale a;
    a.step = s <= 1 ? 0.2 / m : s <= 2.5 ? 0.5 / m : s <= 5 ? 1 / m : 2 / m;
    // A huge value would take forever to reach by steps.
    if (maxAbs / a.step > 1000)
        return std::nullopt;
    a.divisions = 1;
    // The top is the first multiple of the step not below maxAbs, so no standard is drawn above
    // the last tick.
    double v = a.step;
    while (maxAbs > v) {
        ++a.divisions;
        v += a.step;
    }
    a.top = v;
    return a;
}

std::optional<ConcScale> concentrationScale(double maxConc)
{
    if (!std::isfinite(maxConc) || maxConc < 0.001)
        return std::nullopt;
    if (maxConc >= 1) {
        // Counts the digits before the point to find the decade. 37 has two, so P is 10, L is 3
        // and the remainder 7 makes it inexact: the axis goes to 40.
        const double digits = QString::number(std::floor(maxConc), 'f', 0).size();
        const double P = std::pow(10.0, digits - 1);
        const double L = std::floor(maxConc / P);
        return scaleRow(L, maxConc - L * P == 0, P, P == 1, 50);
    }
    // Below 1 the unit is 1/Q: 0.25 gives Q = 10 and L = 2 with a remainder, so the axis goes to
    // 0.3 in steps of 0.1.
    double Q = 1000;
    if (std::floor(10 * maxConc) >= 1)
        Q = 10;
    else if (std::floor(100 * maxConc) >= 1)
        Q = 100;
    const double L = std::floor(Q * maxConc);
    return scaleRow(L, maxConc - L / Q == 0, 1 / Q, true, 10);
}

// K must not be 0; DrawSlopeInterceptPlot tests that first. With K = 0.05 and B = 0 the line
// reaches 2.5 at 50, and 50 * 10 / 9 rounds down to 55.
double slopeInterceptCmax(Line line)
{
    return floorDecimal((InstrumentAbs.highest - line.B) / line.K * 10 / 9);
}

std::optional<ConcScale> slopeInterceptScale(double cmax)
{
    if (!std::isfinite(cmax))
        return std::nullopt;
    // Unlike concentrationScale this takes zero and negative values: 0 gives an axis to 1, and -5
    // has two characters, so P is 10, L is -1 and the axis goes to 20.
    const double P = std::pow(10.0, double(plainNumber(cmax).size()) - 1);
    const double L = std::floor(cmax / P);
    if (!std::isfinite(P) || !std::isfinite(L))
        return std::nullopt;
    return scaleRow(L, cmax - L * P == 0, P, P == 1, 50);
}

QString equationText(Line line)
{
    const QString k = coefficientText(line.K);
    // The sign stands in the fixed text, so a negative intercept is negated before it is written.
    if (line.B > 0)
        return QStringLiteral("A = ") + k + QStringLiteral(" * C + ") + coefficientText(line.B);
    return QStringLiteral("A = ") + k + QStringLiteral(" * C - ") + coefficientText(-line.B);
}

// The curve is computed before the title and scales are drawn, so a failed fit leaves just the
// vertical axis line in the plot.
CalibrationPlot DrawCalibrationPlot(CurveMethod k, const Standards &s, const QString &unit)
{
    // Indexed by the method number minus 1, so the order must follow CurveMethod. The entries are
    // only marked for translation here and looked up when the title is drawn.
    static const char *const titles[] = {QT_TRANSLATE_NOOP("CalibrationPlotText", "LINEAR THRU ZERO"),
                                         QT_TRANSLATE_NOOP("CalibrationPlotText", "LINEAR SQUARES"),
                                         QT_TRANSLATE_NOOP("CalibrationPlotText", "SECOND ORDER"),
                                         QT_TRANSLATE_NOOP("CalibrationPlotText", "SEGMENTED")};
    CalibrationPlot plot;
    PlotOps &ops = plot.ops;
    // Returns a copy of the plot with the operations collected so far, so callers can still show
    // them.
    const auto invalid = [&plot](CalibrationPlot::Outcome o = CalibrationPlot::Outcome::InvalidData) {
        plot.outcome = o;
        return plot;
    };
    ops.line(OriginX, 5600, OriginX, OriginY);

    // Standards are numbered from 1; the clamp keeps the index within 1..8, and the first one is
    // read even when s.n is 0.
    const int n = std::clamp(s.n, 1, 8);
    double maxAbs = s.abs[1], maxConc = s.conc[1];
    for (int i = 2; i <= n; ++i) {
        maxAbs = std::max(maxAbs, s.abs[i]);
        maxConc = std::max(maxConc, s.conc[i]);
    }

    // The curve's points, from A = 0 up; methods 2 and 3 keep them in 32-bit floats.
    const double delta = maxAbs / CurveSteps;
    std::vector<Point> points;
    points.reserve(CurveSteps + 1);
    if (isLinearFit(k)) {
        const std::optional<double> r = CorrelationCoefficient(k, s);
        const std::optional<Line> line =
            k == CurveMethod::ThroughZero ? FitLinearThroughZero(s) : FitLinearLeastSquares(s);
        if (!r || !line)
            return invalid();
        plot.r = *r;
        plot.line = *line;
        double A = 0;
        for (int t = 1; t <= CurveSteps + 1; ++t) {
            if (t > 1)
                A = k == CurveMethod::LeastSquares ? double(float(A + delta)) : A + delta;
            // The line solved for C. Negative results become 0, so with K = 0.05 and B = 0.1 the
            // curve climbs the vertical axis until A passes 0.1.
            const double C = float((A - line->B) / line->K);
            points.push_back({A, std::max(C, 0.0)});
        }
    } else if (k == CurveMethod::SecondOrder) {
        const SortedStandards sorted = SortStandards(s);
        points.push_back({0, 0});
        float A = float(delta);
        // A carries on from one pair of neighbouring standards to the next. The size limit in both
        // loops caps the curve at 1501 points even if rounding in the float sum keeps A below the
        // last standard. A single standard gives no pair, and so no curve.
        for (int p = 2; p <= n && points.size() <= CurveSteps; ++p) {
            while (A < sorted.abs[p] && points.size() <= CurveSteps) {
                const std::optional<double> f = PairResponseFactor(sorted.conc[p - 1], sorted.conc[p],
                                                                   sorted.abs[p - 1], sorted.abs[p], A);
                // The concentration is A divided by the factor; a zero or overflowing result must
                // not reach the drawing coordinates.
                if (!f || *f == 0 || !std::isfinite(A / *f))
                    return invalid();
                points.push_back({A, float(A / *f)});
                A = float(A + delta);
            }
        }
    } else if (k == CurveMethod::Segmented) {
        points.push_back({0, 0});
        double A = 0;
        for (int t = 2; t <= CurveSteps + 1; ++t) {
            A += delta;
            const std::optional<double> f = PolyResponseFactor(s, A);
            // A missing factor has its own outcome here, while the second order method reports it
            // as InvalidData.
            if (!f)
                return invalid(CalibrationPlot::Outcome::ResponseFactorFailed);
            if (*f == 0 || !std::isfinite(A / *f))
                return invalid();
            points.push_back({A, float(A / *f)});
        }
    } else {
        // Also keeps an unknown method from indexing past `titles` below.
        return invalid();
    }

    drawTitle(ops, CalibrationPlotText::tr(titles[int(k) - 1]));
    if (isLinearFit(k)) {
        ops.text(6500, 6200, equationText(plot.line));
        ops.text(
            6500, 5900,
            CalibrationPlotText::tr("Corr.coef =%1").arg(formatPattern(plot.r, QStringLiteral("0.000000"))));
    }

    const std::optional<AbsScale> absScale = absorbanceScale(maxAbs);
    if (!absScale)
        return invalid();
    drawAbsAxis(ops, *absScale);
    const std::optional<ConcScale> concScale = concentrationScale(maxConc);
    if (!concScale || maxConc <= 0)
        return invalid();
    drawConcAxis(ops, *concScale, QStringLiteral("####0.000"));
    ops.line(OriginX, OriginY, 6900, OriginY);
    // This method forces the line through the origin, so the origin is marked like a standard.
    if (k == CurveMethod::ThroughZero)
        ops.dot(OriginX, OriginY);

    // Scaled by the axis ends, not by the largest standard, so that dots and curve agree with the
    // ticks: with a top of 0.8, an absorbance of 0.4 lies at 1000 + 0.4 * 5625 = 3250.
    const double yScale = AbsHeight / absScale->top, xScale = ConcWidth / concScale->axisMax;
    for (int i = 1; i <= n; ++i) {
        const double x = OriginX + s.conc[i] * xScale, y = OriginY + s.abs[i] * yScale;
        ops.dot(x, y);
        ops.font(10, false);
        ops.text(x, y + 50, QStringLiteral("A"));
        ops.font(8, false);
        ops.text(x + 150, y, QString::number(i));
    }

    // The last computed point of the linear methods and of the segmented one is not drawn.
    const size_t drawn = std::min<size_t>(points.size(), CurveSteps);
    for (size_t t = 1; t < drawn; ++t)
        ops.line(OriginX + points[t - 1].C * xScale, OriginY + points[t - 1].A * yScale,
                 OriginX + points[t].C * xScale, OriginY + points[t].A * yScale);

    drawTitles(ops, unit);
    double y = 5500;
    // Each call writes one row and moves `y` down for the next. Eight standards put the A rows at
    // 5500 to 3750 and, after the gap, the C rows at 3250 to 1500, still above the concentration
    // axis.
    const auto legend = [&ops, &y](const QString &letter, int i, const QString &value) {
        ops.font(8, false);
        ops.text(7800, y, letter);
        ops.font(6, false);
        ops.text(7900, y - 50, QString::number(i));
        ops.font(8, false);
        ops.text(7950, y, QStringLiteral(" = ") + value);
        y -= 250;
    };
    for (int i = 1; i <= n; ++i)
        legend(QStringLiteral("A"), i, formatPattern(s.abs[i], QStringLiteral("0.000")));
    y -= 250;
    for (int i = 1; i <= n; ++i)
        legend(QStringLiteral("C"), i, formatPattern(s.conc[i], QStringLiteral("##########0.000")));
    return plot;
}

CalibrationPlot DrawSlopeInterceptPlot(Line line, const QString &unit)
{
    CalibrationPlot plot;
    plot.line = line;
    PlotOps &ops = plot.ops;
    ops.line(OriginX, 5600, OriginX, OriginY);
    ops.line(OriginX, OriginY, 6900, OriginY);
    drawTitle(ops, CalibrationPlotText::tr("SLOPE INTER"));
    ops.text(6500, 6000, QStringLiteral(" ") + equationText(line));
    // Dereferenced unchecked, so the highest absorbance must be one that absorbanceScale accepts.
    // 2.5 gives five divisions of 0.5 and a top of exactly 2.5.
    drawAbsAxis(ops, *absorbanceScale(InstrumentAbs.highest));
    const std::optional<ConcScale> c =
        line.K == 0 ? std::nullopt : slopeInterceptScale(slopeInterceptCmax(line));
    if (!c) {
        plot.outcome = CalibrationPlot::Outcome::InvalidData;
        return plot;
    }
    drawConcAxis(ops, *c, QStringLiteral("0"));
    const double F = c->axisMax;
    // Where the line reaches the highest absorbance. With K = 0.05, B = 0 and an axis to 60 that
    // is 800 + 6000 * 50 / 60 = 5800.
    const double endX = OriginX + ConcWidth * (InstrumentAbs.highest - line.B) / (line.K * F);
    // 1800 is AbsHeight / 2.5 and 5500 the top tick, so both hold only for an absorbance axis
    // ending at 2.5. A negative intercept starts the line on the concentration axis instead, at C
    // = -B / K, so that nothing is drawn below it.
    if (line.B >= 0)
        ops.line(OriginX, OriginY + 1800 * line.B, endX, 5500);
    else
        ops.line(OriginX + ConcWidth * (-line.B / line.K) / F, OriginY, endX, 5500);
    drawTitles(ops, unit);
    return plot;
}

} // namespace varnoket
