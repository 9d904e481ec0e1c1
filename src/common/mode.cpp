// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/mode.h"

#include <QCoreApplication>

namespace varnoket {

namespace {
// A mode's name is only shown (captions, titles, History, the report): a mode is saved as its number.
struct ModeText {
    Q_DECLARE_TR_FUNCTIONS(ModeText)
};
} // namespace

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
    case Mode::StdCurve: return ModeText::tr("Std. Curve");
    case Mode::TimeScan: return ModeText::tr("Time VS Abs.");
    case Mode::None: break;
    }
    return QString();
}

QString modeTitle(Mode m)
{
    return m == Mode::Photometric ? ModeText::tr("Abs.") : modeCaption(m);
}

} // namespace varnoket
