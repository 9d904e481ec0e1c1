// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A data file of any of the three modes, as one value.
#include "common/mode.h"
#include "files/curvefile.h"
#include "files/photometricfile.h"
#include "files/timescanfile.h"

#include <optional>
#include <variant>

namespace varnoket {

using DataFile = std::variant<PhotometricFile, CurveFile, TimeScanFile>;

// The file of whichever layout its first field names, checked whole; nullopt
// and the reason when it is not one (no reason for a file without a first field).
[[nodiscard]] std::optional<DataFile> parseDataFile(const QByteArray &bytes, QString *error = nullptr);
// The mode whose window a data file refills.
[[nodiscard]] Mode modeOf(const DataFile &file);
// `file` holding exactly `rows` (newest first), its row counter to match.
[[nodiscard]] DataFile withRows(DataFile file, QList<QStringList> rows);
// The result rows of `file`, newest first.
[[nodiscard]] const QList<QStringList> &rowsOf(const DataFile &file);
// The bytes of `file` as its layout writes them.
[[nodiscard]] QByteArray serialised(const DataFile &file);
// The report header fields a data file refills.
struct ReportHeader {
    QString wavelength, sampleName, operatorName, testMode, unit, factor;
};
[[nodiscard]] ReportHeader reportHeaderOf(const DataFile &file);
// The bytes of the spreadsheet companion written beside `file`, or none
// where its layout makes no companion (a standard curve without a grid).
[[nodiscard]] std::optional<QByteArray> companionOf(const DataFile &file);
// The header of `file` as its own data file with one blank row: the
// smallest file of that layout that opens again.
[[nodiscard]] QByteArray headOf(const DataFile &file);

} // namespace varnoket
