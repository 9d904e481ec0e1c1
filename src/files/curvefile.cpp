// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/curvefile.h"

#include "common/textformat.h"

#include <algorithm>
#include <cmath>

namespace varnoket {

namespace {
// Both methods live in 16-bit integers in the window, so a larger value
// cannot have been written by it. An empty one (no curve yet) is written as
// nothing and means none.
bool isMethod(const QString &text)
{
    if (text.isEmpty())
        return true;
    const std::optional<double> v = wholeNumber(text);
    return v && *v >= -32768 && *v <= 32767;
}
} // namespace

QByteArray CurveFile::serialise() const
{
    RecordWriter w;
    w.line({Tag, Field::numeric(plotMethod)});
    w.line({operatorName, sampleName});
    w.line({testMode, wavelength});
    w.line({factor, stdConc, unit});
    w.line({standardCount, sampleNumber, rowCounter});
    w.line(textFields(stdConcs, 0, 4));
    w.line(textFields(stdConcs, 4, 4));
    w.line(textFields(stdAbs, 0, 4));
    w.line(textFields(stdAbs, 4, 4));
    w.line({Field::numeric(fitMethod)});
    for (const QStringList &row : rows)
        w.line(textFields(row, 0, 4));
    return w.bytes();
}

QByteArray CurveFile::serialiseCompanion() const
{
    RecordWriter w;
    if (rows.isEmpty())
        return w.bytes();
    const bool marked =
        std::any_of(rangeMarks.cbegin(), rangeMarks.cend(), [](const QString &m) { return !m.isEmpty(); });
    const auto line = [&](const QStringList &cells, const QString &mark) {
        QList<Field> fields = textFields(cells, 0, 4);
        if (marked)
            fields.append(Field(mark));
        w.line(fields);
    };
    line(CompanionHeader, QStringLiteral("Range"));
    for (qsizetype r = 0; r < rows.size(); ++r)
        line(rows[r], rangeMarks.value(r));
    return w.bytes();
}

std::optional<CurveFile> CurveFile::parse(const QByteArray &bytes, QString *error)
{
    Records r = readRecords(bytes);
    // Line 10 is one number field: an empty FitMethod leaves the line empty,
    // which must not be taken for a trailing blank line.
    if (r.size() > 9 && r[9].isEmpty())
        r[9] = QStringList{QString()};
    r = trimmed(std::move(r));
    if (r.isEmpty() || r[0].isEmpty() || r[0][0] != Tag) {
        fail(error, FileText::tr("not a standard-curve data file"));
        return std::nullopt;
    }
    const int widths[] = {2, 2, 2, 3, 3, 4, 4, 4, 4, 1};
    for (int i = 0; i < 10; ++i) {
        if (!hasFields(r, i, widths[i], error))
            return std::nullopt;
    }
    CurveFile f;
    f.plotMethod = r[0][1];
    f.operatorName = r[1][0];
    f.sampleName = r[1][1];
    f.testMode = r[2][0];
    f.wavelength = r[2][1];
    f.factor = r[3][0];
    f.stdConc = r[3][1];
    f.unit = r[3][2];
    f.standardCount = r[4][0];
    f.sampleNumber = r[4][1];
    f.rowCounter = r[4][2];
    f.stdConcs = r[5] + r[6];
    f.stdAbs = r[7] + r[8];
    f.fitMethod = r[9][0];
    if (!isMethod(f.plotMethod)) {
        fail(error, FileText::tr("the plot method \"%1\" is not a whole number").arg(f.plotMethod));
        return std::nullopt;
    }
    if (!isMethod(f.fitMethod)) {
        fail(error, FileText::tr("the fit method \"%1\" is not a whole number").arg(f.fitMethod));
        return std::nullopt;
    }
    // A window without results holds "1" and no window counts lower.
    const std::optional<qsizetype> counter = varnoket::rowCounter(f.rowCounter, error);
    if (!counter || !takeRows(r, 10, *counter - 1, 4, f.rows, error))
        return std::nullopt;
    // Reopening builds the grid only for results, so saving it again gives the same files.
    f.gridHasRows = !f.rows.isEmpty();
    return f;
}

} // namespace varnoket
