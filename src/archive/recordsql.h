// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one place that writes a record's row and reads it back: the column
// list, the insert, the select list that bounds a read, and a row of a
// query as values or as a Record. Every statement on archive_record takes
// its columns from here, so no reader counts places of its own.
#include "archive/record.h"

#include <QSqlQuery>

namespace varnoket::archive {

// The record columns, in column order, comma-separated.
[[nodiscard]] const QString &columnList();
// The insert of `rows` records, their values bound in column order, row after row.
[[nodiscard]] QString insertStatement(qsizetype rows);
// The record columns for a SELECT, each prefixed by `alias` ("r." say), in
// column order: a `data` longer than MaxDataBytes is not read but comes as
// OversizedData, so that no read loads such a row whole. `bytesOf` measures
// a text in bytes, its column as %1.
[[nodiscard]] QString selectColumns(const QString &alias, const QString &bytesOf);
// The data column alone, as selectColumns() reads it.
[[nodiscard]] QString dataColumn(const QString &alias, const QString &bytesOf);
// The record's values of the current row, from the column `first` on.
[[nodiscard]] QVariantList valuesAt(const QSqlQuery &q, int first = 0, int count = ColumnCount);
[[nodiscard]] inline Record recordAt(const QSqlQuery &q, int first = 0)
{
    return Record::fromValues(valuesAt(q, first));
}

// Where a record stands: what tells it from another at its id or place.
struct Placed {
    QString id;
    QString chain;
    qint64 seq = 0;
    QString hash;
    QString insertedBy;
};
// The columns of a Placed for a SELECT; `insertedBy` when the archive has
// that column (a server older than its logins has not).
[[nodiscard]] QString placedColumns(bool insertedBy);
[[nodiscard]] Placed placedAt(const QSqlQuery &q);

} // namespace varnoket::archive
