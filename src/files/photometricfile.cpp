// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/photometricfile.h"

namespace varnoket {

// Writes photometric results as a tag line, three header lines and four-cell rows, and reads that
// layout back. The field order here and the indexes in parse() must stay in step. rowCounter goes
// out as stored, so parse() accepts the file only if it is rows + 1. The companion holds just the
// grid's header and rows; parse() leaves `header` empty.
QByteArray PhotometricFile::serialise() const
{
    RecordWriter w;
    if (rows.isEmpty())
        return w.bytes();
    w.line({Tag});
    w.line({testMode, rowCounter, sampleNumber});
    w.line({sampleName});
    w.line({wavelength, unit, stdConc, factor, operatorName, reportTestMode});
    for (const QStringList &row : rows)
        w.line(textFields(row, 0, 4));
    return w.bytes();
}

QByteArray PhotometricFile::serialiseCompanion() const
{
    RecordWriter w;
    w.line(textFields(header, 0, 4));
    for (const QStringList &row : rows)
        w.line(textFields(row, 0, 4));
    return w.bytes();
}

std::optional<PhotometricFile> PhotometricFile::parse(const QByteArray &bytes, QString *error)
{
    const Records r = trimmed(readRecords(bytes));
    if (!hasFields(r, 0, 1, error) || r[0][0] != Tag) {
        fail(error, FileText::tr("not a photometric data file"));
        return std::nullopt;
    }
    if (!hasFields(r, 1, 3, error) || !hasFields(r, 2, 1, error) || !hasFields(r, 3, 6, error))
        return std::nullopt;
    PhotometricFile f;
    f.testMode = r[1][0];
    f.rowCounter = r[1][1];
    f.sampleNumber = r[1][2];
    f.sampleName = r[2][0];
    f.wavelength = r[3][0];
    f.unit = r[3][1];
    f.stdConc = r[3][2];
    f.factor = r[3][3];
    f.operatorName = r[3][4];
    f.reportTestMode = r[3][5];
    // Qualified because the member rowCounter hides the function. A counter of 4 means 3 rows
    // after the 4 leading lines, 7 records in all.
    const std::optional<qsizetype> counter = varnoket::rowCounter(f.rowCounter, error);
    if (!counter || !takeRows(r, 4, *counter - 1, 4, f.rows, error))
        return std::nullopt;
    return f;
}

} // namespace varnoket
