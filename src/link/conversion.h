// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Detector count to transmittance, absorbance and concentration readouts.
#include <QMetaType>
#include <QString>

namespace varnoket {

struct Readouts {
    QString transmittance; // %T readout, "###0.0"
    QString absorbance;    // absorbance readout, "###0.000"
    bool hasConcentration = false;
    QString concentration; // "####0.000", only when the factor is not 0
};

// Converts one reply with the stored dark and reference counts. Every value is
// a text read with TextValue, as the readouts and replies are.
[[nodiscard]] Readouts convertReading(const QString &reading, const QString &darkCount,
                                      const QString &referenceCount, const QString &concFactor);

// The transmittance before clamping, in percent with two decimals, and the
// absorbance with four, as the readouts are computed from them.
struct Photometry {
    double transmittance;
    double absorbance;
};
[[nodiscard]] Photometry photometry(double reading, double dark, double reference);

} // namespace varnoket

Q_DECLARE_METATYPE(varnoket::Readouts)
