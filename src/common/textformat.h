#pragma once
// Reading numbers out of texts and writing them back, the way every field,
// readout, grid cell and instrument reply of the program does it.
#include <QString>

namespace varnoket {

// Numeric value of a text by its leading number: leading blanks skipped, an
// optional sign, digits with at most one decimal point, an optional exponent;
// reading stops at the first other character. No leading number gives 0.
// The decimal point is always '.', whatever the locale. A number too large
// for a double gives +-inf (so range checks refuse it), a too small one 0.
[[nodiscard]] double TextValue(const QString &text);

// Whether the whole text (blanks around it aside) is one number: "12", " -1.5e3 ";
// not "", "12abc", "------".
[[nodiscard]] bool IsNumeric(const QString &text);

// Shortest decimal form with up to 15 significant digits and no trailing
// zeros ("2", "30.03", "0.00001", "-1.5"). Never uses an exponent for values
// whose magnitude lies in 1e-15 .. 1e15; beyond that "1.23456789012346E+17".
// NaN and infinities are written "nan", "inf", "-inf" (texts that are not
// numbers, so they pass formatPattern unchanged).
[[nodiscard]] QString plainNumber(double value);

// Rounds down to a whole number, judged on the value's 15-significant-digit
// decimal form: 0.3 / 0.1 * 1000 is 2999.9999999999995 in binary and 3000 here.
[[nodiscard]] double floorDecimal(double value);

// A value written in a display pattern such as "0.000", "###0.0", "##0.000#",
// "#000", "0.": '0' is a mandatory digit, '#' an optional one. Rounds half
// away from zero on the value's 15-significant-digit decimal form, so binary
// artefacts (1.005 stored as 1.00499999...) never change a shown digit.
// '#'s before the point pad nothing; extra integer digits are always shown.
// A value that rounds to zero has no sign. NaN and infinities give "nan",
// "inf", "-inf"; an empty pattern gives plainNumber(value).
[[nodiscard]] QString formatPattern(double value, const QString &pattern);

// The same for a text: a text that is not wholly a number (IsNumeric) passes
// unchanged ("------", "0%T", "1.2.3" stay); a number text is formatted by its TextValue.
[[nodiscard]] QString formatPattern(const QString &text, const QString &pattern);

} // namespace varnoket
