// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/conversion.h"

#include "common/absorbance.h"
#include "common/textformat.h"

#include <algorithm>
#include <cmath>

namespace varnoket {

// Turns a reply and the two stored counts into display texts. convertReading() parses the texts,
// gets both values from photometry(), then formats them and applies the factor. photometry()
// divides by reference minus dark, so its caller rules out equal counts first. With dark 100,
// reference 1100 and reading 600 it gives 50 %T and absorbance 0.301.
Photometry photometry(double reading, double dark, double reference)
{
    double t = floorDecimal((reading - dark) / (reference - dark) * 10000 + 0.05) / 100;
    // Snapping to 100 makes the absorbance exactly 0 near full light.
    if (t >= 99.9 && t <= 100.1)
        t = 100;
    double a;
    // Tested before the logarithm, which has no finite value for a t of 0 or less.
    if (t <= 0.315)
        a = InstrumentAbs.highest;
    else if (t > 125)
        a = InstrumentAbs.lowest;
    else
        a = floorDecimal(-std::log10(t / 100) * 10000 + 0.0005) / 10000;
    return {t, a};
}

Readouts convertReading(const QString &reading, const QString &darkCount, const QString &referenceCount,
                        const QString &concFactor)
{
    const double dark = TextValue(darkCount);
    const double reference = TextValue(referenceCount);
    const double factor = TextValue(concFactor);
    Readouts r;
    if (reference == dark) {
        // No light range to scale by: show no number rather than a false one.
        static const QString none = QStringLiteral("------");
        r.transmittance = r.absorbance = none;
        r.hasConcentration = factor != 0;
        r.concentration = none;
        return r;
    }
    const Photometry p = photometry(TextValue(reading), dark, reference);
    // Only the shown transmittance is clamped; the absorbance was already derived from the
    // unclamped one.
    const double shownT = std::clamp(p.transmittance, 0.0, 125.0);
    r.transmittance = formatPattern(shownT, QStringLiteral("###0.0"));
    r.absorbance = formatPattern(p.absorbance, QStringLiteral("###0.000"));
    if (factor != 0) {
        r.hasConcentration = true;
        // The product uses the absorbance as shown, three decimals.
        r.concentration = formatPattern(TextValue(r.absorbance) * factor, QStringLiteral("####0.000"));
    }
    return r;
}

} // namespace varnoket
