// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/timescanfile.h"

#include "common/textformat.h"

#include <cmath>

namespace varnoket {

// Turns a time scan into data file bytes and back. serialise() writes eight fixed lines and then
// one line per grid row, and parse() reads the same order by position, so a change to one needs
// the same change in the other. The companion export holds just the header cells and the rows, and
// parse() does not read it.
QByteArray TimeScanFile::serialise() const
{
    RecordWriter w;
    w.line({Tag});
    w.line({Field::numeric(gridRows)});
    w.line({sampleName});
    w.line({wavelength, operatorName, testMode, unit, factor});
    w.line(textFields(testTime, 0, 3));
    w.line(textFields(interval, 0, 3));
    w.line(textFields(delayTime, 0, 3));
    w.line({scanFactor, scanUnit, axisHigh, axisLow});
    for (const QStringList &row : rows)
        w.line(textFields(row, 0, 4));
    return w.bytes();
}

QByteArray TimeScanFile::serialiseCompanion() const
{
    RecordWriter w;
    w.line(textFields(header, 0, 3));
    for (const QStringList &row : rows)
        w.line(textFields(row, 0, 4));
    return w.bytes();
}

std::optional<TimeScanFile> TimeScanFile::parse(const QByteArray &bytes, QString *error)
{
    const Records r = trimmed(readRecords(bytes));
    // The field check runs first, so r[0][0] is read only when the first record has a field. Empty
    // input and a foreign tag end in the same message.
    if (!hasFields(r, 0, 1, error) || r[0][0] != Tag) {
        fail(error, FileText::tr("not a time-scan data file"));
        return std::nullopt;
    }
    // Fields needed per fixed line, indexed by record number: widths[3] is 5 for wavelength,
    // operator, mode, unit and factor. The loop starts at 1 because the tag line is already
    // checked.
    const int widths[] = {1, 1, 1, 5, 3, 3, 3, 4};
    for (int i = 1; i < 8; ++i) {
        if (!hasFields(r, i, widths[i], error))
            return std::nullopt;
    }
    TimeScanFile f;
    f.gridRows = r[1][0];
    f.sampleName = r[2][0];
    f.wavelength = r[3][0];
    f.operatorName = r[3][1];
    f.testMode = r[3][2];
    f.unit = r[3][3];
    f.factor = r[3][4];
    f.testTime = r[4];
    f.interval = r[5];
    f.delayTime = r[6];
    f.scanFactor = r[7][0];
    f.scanUnit = r[7][1];
    f.axisHigh = r[7][2];
    f.axisLow = r[7][3];
    // The header row is always counted, so 1 is the smallest grid a save writes.
    const std::optional<qsizetype> count = rowCounter(f.gridRows, error);
    if (!count || !takeRows(r, 8, *count - 1, 4, f.rows, error))
        return std::nullopt;
    return f;
}

} // namespace varnoket
