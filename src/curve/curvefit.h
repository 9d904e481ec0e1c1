// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The standard curve's arithmetic: the linear fits, the response-factor
// interpolations and the conversion of a sample absorbance into a
// concentration. Plain functions of the standards; no dialogs. A computation
// that would divide by zero or give a value that is not a finite number
// returns no value, so such a value never reaches a grid, a file or a plot.
#include "common/mode.h"

#include <array>
#include <optional>

namespace varnoket {

// Slots 1..8 of the standards (slot 0 unused); slots beyond n hold 0.
using StandardSlots = std::array<double, 9>;

struct Standards {
    StandardSlots conc{};
    StandardSlots abs{};
    int n = 2;
};

// "A = K * C + B".
struct Line {
    double K = 0;
    double B = 0;
};

// Least squares with the origin counted as one more standard; the intercept
// divides by n. No value when the slope's denominator is 0 or the slope is 0.
[[nodiscard]] std::optional<Line> FitLinearThroughZero(const Standards &s);
// Ordinary least squares; no value when all concentrations are equal or the
// slope is 0.
[[nodiscard]] std::optional<Line> FitLinearLeastSquares(const Standards &s);
// (A - B) / K; no value for K = 0.
[[nodiscard]] std::optional<double> ConcFromSlopeIntercept(double K, double B, double A);
// r of method 1 or 2 over standards 1..n; no value when either spread is 0.
[[nodiscard]] std::optional<double> CorrelationCoefficient(CurveMethod method, const Standards &s);
// Response factor at A on the line through (a1, a1/c1) and (a2, a2/c2).
[[nodiscard]] std::optional<double> PairResponseFactor(double c1, double c2, double a1, double a2, double A);
// Response factor at A on the polynomial through (a_k, a_k/c_k), k = 1..n; no
// value for two equal absorbances or a concentration of 0.
[[nodiscard]] std::optional<double> PolyResponseFactor(const Standards &s, double A);

// Distinct absorbances and concentrations in ascending order, compared as
// 32-bit floats; when none is left the largest repeats. Slots 1..n.
struct SortedStandards {
    std::array<float, 9> abs{};
    std::array<float, 9> conc{};
};
[[nodiscard]] SortedStandards SortStandards(const Standards &s);

// The second-order conversion: no value for A <= 0 or a zero-width segment. At
// or above the highest standard's absorbance the last segment goes on.
[[nodiscard]] std::optional<double> SecondOrderConc(const Standards &s, double A);

// A sample absorbance converted by the method in force.
struct SampleConc {
    std::optional<double> value;
    // PolyResponseFactor failed ("Caculation Failed!" is the caller's to show).
    bool responseFactorFailed = false;
    // Methods 1 and 2: the line they used.
    std::optional<Line> line;
};
// `slopeIntercept` is K and B of method 5.
[[nodiscard]] SampleConc ConcForSample(CurveMethod fitMethod, const Standards &s, Line slopeIntercept,
                                       double A);

} // namespace varnoket
