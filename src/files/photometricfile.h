// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The photometric data file ("Varnoket1") and its spreadsheet companion.
#include "files/layout.h"

#include <optional>

namespace varnoket {

struct PhotometricFile {
    static inline const QString Tag = QStringLiteral("Varnoket1");

    QString testMode;     // "Abs", "Trans", "Conc" or "Fac"
    QString rowCounter;   // number the next result would get: results + 1
    QString sampleNumber; // the sample ID counter
    QString sampleName;
    QString wavelength;
    QString unit;
    QString stdConc;
    QString factor;
    QString operatorName;
    QString reportTestMode;  // the report's test mode, repeated on line 4
    QStringList header;      // the grid's header cells 0..3 (companion only)
    QList<QStringList> rows; // result rows as the grid shows them, newest first; cells 0..3

    // An empty data file when there are no results: the header lines go out
    // only with the first result.
    [[nodiscard]] QByteArray serialise() const;
    [[nodiscard]] QByteArray serialiseCompanion() const;
    // The whole file is checked before anything uses it; nullopt and the
    // reason when it is short, truncated or malformed.
    [[nodiscard]] static std::optional<PhotometricFile> parse(const QByteArray &bytes,
                                                              QString *error = nullptr);
};

} // namespace varnoket
