#pragma once
// The application modes and their texts. Files, journals and archive records
// store a mode as its number (0, 1, 2, 5); everything inside the program holds
// a Mode, converted where a number is read or written.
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

} // namespace varnoket

Q_DECLARE_METATYPE(varnoket::Mode)
