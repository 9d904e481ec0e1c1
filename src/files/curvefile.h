// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The standard-curve data file ("Varnoket2") and its spreadsheet companion.
#include "files/layout.h"

#include <optional>

namespace varnoket {

struct CurveFile {
    static inline const QString Tag = QStringLiteral("Varnoket2");
    // The companion's header, whatever the grid's own column 3 says.
    static inline const QStringList CompanionHeader = {QStringLiteral("No."), QStringLiteral("ID"),
                                                       QStringLiteral("Abs."), QStringLiteral("Conc.")};

    QString plotMethod; // number: the curve button that drew the plot last (1..4), 0 none
    QString operatorName;
    QString sampleName;
    QString testMode;
    QString wavelength;
    QString factor;        // main txtFactor; K after a fitted line or slope/intercept entry
    QString stdConc;       // main txtStdConc; B after a fitted line or slope/intercept entry
    QString unit;          // main txtCUnit
    QString standardCount; // txtNum
    QString sampleNumber;  // txtNo
    QString rowCounter;    // Text6: results + 1
    QStringList stdConcs;  // txtStdConc 0..7
    QStringList stdAbs;    // txtAbs 0..7
    QString fitMethod;     // number: the conversion in force (0..5, 50, 100)
    // Whether the grid has any rows at all. The companion exists only then; a
    // grid with its header but a row counter of 1 gives an empty companion.
    bool gridHasRows = false;
    // Grid rows 1 .. rowCounter - 1, newest first; cells 0..3. A file whose
    // counter disagrees with its rows does not open again.
    QList<QStringList> rows;
    // The grid's range marks of those rows ("above range", "below range" or
    // empty). Not in the data file, which opens again without them: the
    // window derives them from its curve. The companion carries them.
    QStringList rangeMarks;

    [[nodiscard]] bool hasCompanion() const { return gridHasRows || !rows.isEmpty(); }
    // Lines 1 to 10 always, then the result rows.
    [[nodiscard]] QByteArray serialise() const;
    // The header line goes out with the first result row only, so this is
    // empty without results; hasCompanion() says whether to create the file.
    // A fifth column, "Range", holds the range marks when any row has one.
    [[nodiscard]] QByteArray serialiseCompanion() const;
    // The whole file is checked before anything uses it; nullopt and the
    // reason when it is short, truncated or malformed.
    [[nodiscard]] static std::optional<CurveFile> parse(const QByteArray &bytes, QString *error = nullptr);
};

} // namespace varnoket
