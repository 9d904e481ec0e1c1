// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The absorbance the instrument can report. The conversion clips every reading
// into this range, so a standard, a plot range or an intercept beyond it could
// never be measured; the checks of those entries refuse it.
namespace varnoket {

struct AbsorbanceRange {
    double lowest;
    double highest;
};

inline constexpr AbsorbanceRange InstrumentAbs{-0.1, 2.5};

} // namespace varnoket
