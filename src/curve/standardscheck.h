// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The checks of the standards before a curve is drawn, as plain functions of
// their values and texts.
#include "common/problem.h"
#include "curve/curvefit.h"

#include <array>
#include <optional>
#include <QString>

namespace varnoket {

// A field of the standards: row 0..7, its concentration or its absorbance.
struct StandardField {
    enum class Part { Conc, Abs };
    int row = 0;
    Part part = Part::Conc;
    friend bool operator==(const StandardField &a, const StandardField &b)
    {
        return a.row == b.row && a.part == b.part;
    }
};

// The texts of a standard's row as the window shows them.
struct StandardEntry {
    QString conc;
    QString abs;
};
// The eight rows, nullopt for a hidden one.
using StandardRows = std::array<std::optional<StandardEntry>, 8>;

// Draw/Exchange's first look at standards 1..n (n as typed): no two with the
// same concentration or the same absorbance, each absorbance within the
// instrument's range above 0, each concentration 0..1999; standard by
// standard, the first refusal. A message only, no field.
[[nodiscard]] std::optional<Problem<StandardField>> standardValuesProblem(const Standards &s, int n);

// The shown rows in turn: a concentration of 0 (or none), then an absorbance
// outside the instrument's range above 0; the first refusal with its field.
[[nodiscard]] std::optional<Problem<StandardField>> standardEntriesProblem(const StandardRows &rows);

} // namespace varnoket
