// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/recordsql.h"

namespace varnoket::archive {

const QString &columnList()
{
    static const QString list = recordColumns().join(QStringLiteral(", "));
    return list;
}

QString insertStatement(qsizetype rows)
{
    const QString row = QLatin1Char('(') +
                        QStringList(recordColumns().size(), QStringLiteral("?")).join(QLatin1Char(',')) +
                        QLatin1Char(')');
    return QStringLiteral("INSERT INTO archive_record (%1) VALUES %2")
        .arg(columnList(), QStringList(rows, row).join(QLatin1Char(',')));
}

QString dataColumn(const QString &alias, const QString &bytesOf)
{
    // Its length taken once, in bytes: SQLite reads a text whole to measure
    // it, would read it again for each time it is named, and its length() of
    // a text stops at the first NUL.
    return QStringLiteral("CASE WHEN %1 > %3 THEN '%4' ELSE %2data END")
        .arg(bytesOf.arg(alias + QStringLiteral("data")), alias)
        .arg(MaxDataBytes)
        .arg(OversizedData);
}

QString selectColumns(const QString &alias, const QString &bytesOf)
{
    const QString data = dataColumn(alias, bytesOf);
    QStringList columns;
    for (const QString &c : recordColumns())
        columns << (c == QLatin1String("data") ? data : alias + c);
    return columns.join(QStringLiteral(", "));
}

QVariantList valuesAt(const QSqlQuery &q, int first, int count)
{
    QVariantList values;
    values.reserve(count);
    for (int i = 0; i < count; ++i)
        values << q.value(first + i);
    return values;
}

QString placedColumns(bool insertedBy)
{
    return QStringLiteral("id, chain, seq, hash, %1")
        .arg(insertedBy ? QStringLiteral("inserted_by") : QStringLiteral("NULL"));
}

Placed placedAt(const QSqlQuery &q)
{
    return {q.value(0).toString(), q.value(1).toString(), q.value(2).toLongLong(), q.value(3).toString(),
            q.value(4).toString()};
}

} // namespace varnoket::archive
