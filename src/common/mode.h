// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application modes and their texts, and the standard-curve method in
// force. Files, journals and archive records store each as its number;
// everything inside the program holds the enum, converted where a number is
// read or written.
#include <array>
#include <QMetaType>
#include <QString>

namespace varnoket {

enum class Mode : int {
    None = 0,
    Photometric = 1, // "A/%T/C", frmAbsfm1
    StdCurve = 2,    // "Std. Curve", frmConcfm2
    TimeScan = 5,    // "Time VS Abs.", frmTimefm5
};

// The three modes a window measures in, in the order of the mode dialog.
inline constexpr std::array<Mode, 3> MeasurementModes{Mode::Photometric, Mode::StdCurve, Mode::TimeScan};

// The stored number of a mode, and the mode of a stored number (None for one
// that names no mode).
[[nodiscard]] constexpr int modeNumber(Mode m)
{
    return static_cast<int>(m);
}
[[nodiscard]] Mode modeFromNumber(int number);

// The mode's name as the mode dialog gives it; "" for None.
[[nodiscard]] QString modeCaption(Mode m);
// The main window's title in the mode, as the mode dialog sets it.
[[nodiscard]] QString modeTitle(Mode m);

// How a standard-curve test turns an absorbance into a concentration; the
// numbers are those the standard-curve file stores. A number read from a file
// that names none of these is kept as it is and means no curve.
enum class CurveMethod : int {
    None = 0,
    ThroughZero = 1, // linear through zero
    LeastSquares = 2,
    SecondOrder = 3,
    Segmented = 4,
    SlopeIntercept = 5, // typed, not fitted
};

// Methods 1..4, the ones fitted to the standards (each has its button).
[[nodiscard]] constexpr bool isFitted(CurveMethod m)
{
    return m >= CurveMethod::ThroughZero && m <= CurveMethod::Segmented;
}
// The two straight lines fitted by least squares (they have K, B and r).
[[nodiscard]] constexpr bool isLinearFit(CurveMethod m)
{
    return m == CurveMethod::ThroughZero || m == CurveMethod::LeastSquares;
}

} // namespace varnoket

Q_DECLARE_METATYPE(varnoket::Mode)
