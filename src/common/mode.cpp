// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/mode.h"

namespace varnoket {

Mode modeFromNumber(int number)
{
    for (Mode m : MeasurementModes)
        if (modeNumber(m) == number)
            return m;
    return Mode::None;
}

QString modeCaption(Mode m)
{
    switch (m) {
    case Mode::Photometric: return QStringLiteral("A/%T/C");
    case Mode::StdCurve: return QStringLiteral("Std. Curve");
    case Mode::TimeScan: return QStringLiteral("Time VS Abs.");
    case Mode::None: break;
    }
    return QString();
}

QString modeTitle(Mode m)
{
    return m == Mode::Photometric ? QStringLiteral("Abs.") : modeCaption(m);
}

} // namespace varnoket
