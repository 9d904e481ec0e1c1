// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading numbers out of texts and writing them back, the way every field,
// readout, grid cell and instrument reply of the program does it.
#include <optional>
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

// Whether an entry counts as empty where a number is needed: nothing but
// blanks, signs and points ("", "-", ".", "-."), the beginnings of a number.
[[nodiscard]] bool IsBlankEntry(const QString &text);

// The number an entry field gives where one is needed: its TextValue, or none
// when the entry counts as empty (IsBlankEntry) or its number lies beyond the
// double range. Other texts read as TextValue reads them ("abc" as 0).
[[nodiscard]] std::optional<double> FieldNumber(const QString &text);

// Shortest decimal form with up to 15 significant digits and no trailing
// zeros ("2", "30.03", "0.00001", "-1.5"). Never uses an exponent for values
// whose magnitude lies in 1e-15 .. 1e15; beyond that "1.23456789012346E+17".
// NaN and infinities are no value to show: they are written as NoValueText.
[[nodiscard]] QString plainNumber(double value);

// What a number that is not finite is written as, wherever it would show or be
// saved: the mark of a result that has no value, which reads as no number.
inline constexpr char NoValueText[] = "-.---";

// Rounds down to a whole number, judged on the value's 15-significant-digit
// decimal form: 0.3 / 0.1 * 1000 is 2999.9999999999995 in binary and 3000 here.
[[nodiscard]] double floorDecimal(double value);

// A value written in a display pattern such as "0.000", "###0.0", "##0.000#",
// "#000", "0.": '0' is a mandatory digit, '#' an optional one. Rounds half
// away from zero on the value's 15-significant-digit decimal form, so binary
// artefacts (1.005 stored as 1.00499999...) never change a shown digit.
// '#'s before the point pad nothing; extra integer digits are always shown.
// A value that rounds to zero has no sign. NaN and infinities give
// NoValueText; an empty pattern gives plainNumber(value).
[[nodiscard]] QString formatPattern(double value, const QString &pattern);

// The same for a text: a text that is not wholly a finite number passes
// unchanged ("------", "0%T", "1.2.3", "1e999" stay); a number text is
// formatted by its TextValue.
[[nodiscard]] QString formatPattern(const QString &text, const QString &pattern);

// A curve coefficient (K, B) with three decimals, or with as many more as
// give it four significant digits where three would round them away
// (0.001429, not 0.001). Its leading number is the value, as readers take it.
[[nodiscard]] QString coefficientText(double value);

// Text as the program takes it in (instrument replies, opened files, typed
// fields) and keeps it: a NUL, from line noise or a damaged file, would cut the
// text short wherever it becomes a C string or a database literal, so each one
// becomes U+FFFD, the replacement character, and shows that something was there.
[[nodiscard]] QString withoutNul(QString text);

} // namespace varnoket
