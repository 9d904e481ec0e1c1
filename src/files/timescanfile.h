// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The time-scan data file ("Varnoket7") and its spreadsheet companion.
#include "files/layout.h"

#include <optional>

namespace varnoket {

struct TimeScanFile {
    static inline const QString Tag = QStringLiteral("Varnoket7");

    QString gridRows; // number: the grid's rows including its header row, so rows.size() + 1
    QString sampleName;
    QString wavelength;
    QString operatorName;
    QString testMode;
    QString unit;          // main txtCUnit
    QString factor;        // main txtFactor
    QStringList testTime;  // txtTestTime: hours, minutes, seconds
    QStringList interval;  // txtInterval: hours, minutes, seconds
    QStringList delayTime; // txtDelayTime: hours, minutes, seconds
    QString scanFactor;    // Text8: concentration = factor x absorbance
    QString scanUnit;      // Text18
    QString axisHigh;      // Text14
    QString axisLow;       // Text2
    // The grid's header cells 0..2 (companion only; the data file has no header).
    QStringList header = {QStringLiteral("No."), QStringLiteral("Sec."), QStringLiteral("Abs.")};
    // Grid rows 1 .. gridRows - 1 as the grid shows them, newest first: number,
    // seconds, absorbance, concentration.
    QList<QStringList> rows;

    [[nodiscard]] QByteArray serialise() const;
    [[nodiscard]] QByteArray serialiseCompanion() const;
    // The whole file is checked before anything uses it; nullopt and the
    // reason when it is short, truncated or malformed.
    [[nodiscard]] static std::optional<TimeScanFile> parse(const QByteArray &bytes, QString *error = nullptr);
};

} // namespace varnoket
