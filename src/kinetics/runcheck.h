// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The checks of a time scan's parameters before "Start" opens the run, as
// plain functions of the setup window's texts and the live readout.
#include "common/problem.h"

#include <array>
#include <optional>
#include <QString>

namespace varnoket {

// The setup fields a refusal puts the focus in.
enum class RunField { High, Low, Factor, TestTimeSeconds, IntervalSeconds };

struct RunEntries {
    // Hours, minutes, seconds.
    std::array<QString, 3> testTime, interval, delay;
    QString low, high; // the plot range
    QString factor;
    QString live; // the live absorbance readout
};

// What must hold before anything changes: each time given, the plot range
// numbers within the instrument's absorbance and in order, the factor a
// number (or empty), the live reading inside the plot range.
[[nodiscard]] std::optional<Problem<RunField>> runEntriesProblem(const RunEntries &e);
// The run's shape, checked once its commands are on: an interval shorter than
// the test time, at most `maxSamples` samples, a plot range of some height.
[[nodiscard]] std::optional<Problem<RunField>> runShapeProblem(const RunEntries &e, int maxSamples);
// A plot range limit outside the instrument's absorbance, on leaving its field.
[[nodiscard]] std::optional<Problem<RunField>> plotLimitProblem(const QString &limit, RunField field);

} // namespace varnoket
