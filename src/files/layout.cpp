// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/layout.h"

#include "common/textformat.h"

#include <cmath>

namespace varnoket {

// Checks and converts split records on their way in, and turns cells into fields on their way out.
// A check that takes an error pointer reports through fail(), so callers can chain checks and
// return at the first refusal. rowCounter() relies on wholeNumber(), and takeRows() on
// hasFields(), which must succeed before a record is indexed.
void fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
}

QList<Field> textFields(const QStringList &values, int first, int n)
{
    QList<Field> f;
    // value() gives an empty string past the end, so a short row still yields n fields.
    for (int c = first; c < first + n; ++c)
        f.append(Field(values.value(c)));
    return f;
}

std::optional<double> wholeNumber(const QString &text)
{
    if (!IsNumeric(text))
        return std::nullopt;
    const double v = TextValue(text);
    // Infinity equals its own floor, so it needs the separate test; 2.5 differs from 2 and is
    // refused.
    if (!std::isfinite(v) || v != std::floor(v))
        return std::nullopt;
    return v;
}

std::optional<qsizetype> rowCounter(const QString &text, QString *error)
{
    const std::optional<double> v = wholeNumber(text);
    // Beyond any file's size: refused by the row check, never allocated.
    if (!v || *v < 1 || *v > 1e15) {
        fail(error, FileText::tr("the row counter \"%1\" is not a count").arg(text));
        return std::nullopt;
    }
    return qsizetype(*v);
}

bool hasFields(const Records &records, qsizetype index, int n, QString *error)
{
    if (index >= records.size()) {
        fail(error, FileText::tr("the file ends before line %1").arg(index + 1));
        return false;
    }
    if (records[index].size() != n) {
        fail(error, FileText::tr("line %1 has %2 fields instead of %3")
                        .arg(index + 1)
                        .arg(records[index].size())
                        .arg(n));
        return false;
    }
    return true;
}

bool takeRows(const Records &records, qsizetype first, qsizetype expected, int cells,
              QList<QStringList> &rows, QString *error)
{
    // The count is checked against the lines present, never used to reserve memory.
    if (expected < 0 || records.size() - first != expected) {
        fail(error, FileText::tr("the file says %1 result rows but holds %2")
                        .arg(expected)
                        .arg(records.size() - first));
        return false;
    }
    rows.clear();
    // With 7 records and first 4, expected must be 3. A row of the wrong width ends the loop with
    // the earlier rows already in `rows`.
    for (qsizetype i = first; i < records.size(); ++i) {
        if (!hasFields(records, i, cells, error))
            return false;
        rows.append(records[i]);
    }
    return true;
}

Records trimmed(Records records)
{
    // Only the end is stripped: an empty line between rows stays an empty record, which fails
    // hasFields() for n above 0.
    while (!records.isEmpty() && records.constLast().isEmpty())
        records.removeLast();
    return records;
}

QString firstField(const QByteArray &bytes)
{
    // Only the first record is split; the layout's parse reads the rest.
    const Records r = readRecords(bytes, 1);
    return r.isEmpty() || r[0].isEmpty() ? QString() : r[0][0];
}

} // namespace varnoket
