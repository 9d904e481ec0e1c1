// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The absorbance-against-time plot as pure functions: the scales of both axes
// (from the plot range and the test time) and the drawing operations of the
// frame, the axes and each sample's segment, in canvas units.
#include "common/plotops.h"

namespace varnoket {

// Keeps three decimals, rounding halves up: Int(1000 * (v + 0.0005)) / 1000.
[[nodiscard]] double thousandths(double v);

// Seconds of a time given as hours, minutes and seconds texts.
[[nodiscard]] double timeSeconds(const QString &hours, const QString &minutes, const QString &seconds);

struct AbsorbanceAxis {
    double step = 0; // between two labelled ticks
    double min = 0;  // absorbance at the bottom of the plot area
    double max = 0;  // absorbance at its top
    int below = 0;   // labelled intervals below 0 (minus those between 0 and a positive min)
    int above = 0;   // labelled intervals from 0 (or min) up to max
    [[nodiscard]] int intervals() const { return below + above; }
};

// The step between labelled absorbances for a plot range: always at least
// 0.001 (the labels' last decimal), also for a High that has no decade.
[[nodiscard]] double absorbanceStep(double high, double low);
[[nodiscard]] AbsorbanceAxis absorbanceAxis(double high, double low);

struct TimeAxis {
    double max = 0; // seconds at the right end of the plot area
    double labelStep = 0;
    int labels = 0;
    int minorTicks = 0;
    double minorSpacing = 0; // canvas units
};

// Never ends below the test time.
[[nodiscard]] TimeAxis timeAxis(double testTime);

struct TimePlot {
    // The plot area: time 0 at x 1500, the bottom of the axis at y 1000.
    static constexpr double Left = 1500;
    static constexpr double Bottom = 1000;
    static constexpr double Width = 6000;
    static constexpr double Height = 4500;

    AbsorbanceAxis abs;
    TimeAxis time;

    TimePlot(double high, double low, double testTime)
        : abs(absorbanceAxis(high, low)), time(timeAxis(testTime))
    {}
    // Offsets of a point from the plot origin.
    [[nodiscard]] double x(double seconds) const { return seconds * Width / time.max; }
    [[nodiscard]] double y(double absorbance) const
    {
        return (absorbance - abs.min) * Height / (abs.max - abs.min);
    }

    // Title, axis captions, both axes with their ticks and labels.
    [[nodiscard]] PlotOps frame() const;
    [[nodiscard]] PlotOps absorbanceAxisOps() const;
    [[nodiscard]] PlotOps timeAxisOps() const;
    // The segment between two points given as offsets from the plot origin.
    [[nodiscard]] static PlotOps segment(double x0, double y0, double x1, double y1);
};

} // namespace varnoket
