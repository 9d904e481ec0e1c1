// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calibration plot and the slope/intercept plot as drawing operations,
// made from the numbers alone, and the axis scales they use.
#include "common/plotops.h"
#include "curve/curvefit.h"

#include <optional>

namespace varnoket {

struct AbsScale {
    double step = 0;
    int divisions = 0;
    double top = 0; // absorbance of the top tick
};
// No scale below 0.001 (nothing to divide) or for a value that is not finite.
[[nodiscard]] std::optional<AbsScale> absorbanceScale(double maxAbs);

struct ConcScale {
    double axisMax = 0;
    double labelStep = 0;
    int labels = 0;
    int minorTicks = 0;
};
// The largest standard concentration's axis; none below 0.001.
[[nodiscard]] std::optional<ConcScale> concentrationScale(double maxConc);
// Cmax = floor((2.5 - B) / K * 10 / 9): the concentration where the line
// reaches 2.5 A, with room to spare.
[[nodiscard]] double slopeInterceptCmax(Line line);
// The axis of the slope/intercept plot: counts the characters of Cmax (a
// minus sign too) and takes every leading digit up to 1 as 1.
[[nodiscard]] std::optional<ConcScale> slopeInterceptScale(double cmax);

struct CalibrationPlot {
    enum class Outcome { Drawn, InvalidData, ResponseFactorFailed };
    Outcome outcome = Outcome::Drawn;
    // Everything drawn, up to the failure when there is one (it stays drawn).
    PlotOps ops;
    // Methods 1 and 2: the line and its correlation coefficient.
    Line line;
    double r = 0;
};

// The plot of method k (1..4) for the standards; `unit` is the axis caption.
[[nodiscard]] CalibrationPlot DrawCalibrationPlot(CurveMethod k, const Standards &s, const QString &unit);
// The typed line on its fixed absorbance axis 0..2.5; InvalidData when its
// concentration axis cannot be scaled.
[[nodiscard]] CalibrationPlot DrawSlopeInterceptPlot(Line line, const QString &unit);

// The equation as the plots write it: " * C - " for an intercept of 0 too.
[[nodiscard]] QString equationText(Line line);

} // namespace varnoket
