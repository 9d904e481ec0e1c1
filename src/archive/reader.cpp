// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/reader.h"

#include <QSqlError>
#include <QSqlQuery>

namespace varnoket::archive {

// Reads archive records over one SQL connection, with statements shared by the different archives
// and the differences filled in from a Dialect: the order column, the byte-length expression and
// the page size of a walk. The constructor keeps its arguments but opens nothing, so m_db and
// flags such as m_insertedBy must be set before a read relies on them. Rows are decoded by
// position, which ties each SELECT list to the code that unpacks it. Where a read reports failure,
// the SQL error goes through readFailed(), which sets error().
Reader::Reader(QString path, QString connection, Dialect dialect)
    : m_path(std::move(path)), m_connection(std::move(connection)), m_dialect(std::move(dialect))
{}

Reader::~Reader()
{
    // The order matters: Qt wants no QSqlDatabase copy in use when a connection is removed, so the
    // member is emptied before its name goes. Copies handed out by database() have to be gone by
    // then too.
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connection);
}

// Nullopt means that no record was read, whether the id is unknown or the query failed; error() is
// not set here.
std::optional<Record> Reader::record(const QString &id)
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("SELECT %1 FROM archive_record WHERE id = ?").arg(readColumns()));
    q.addBindValue(id);
    if (!q.exec() || !q.next())
        return std::nullopt;
    return recordAt(q);
}

QList<Record> Reader::resultSet(const QString &set)
{
    QList<Record> out;
    QSqlQuery q(m_db);
    // Forward-only lets Qt drop rows already passed instead of keeping the whole result in memory;
    // the rows are visited once.
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT %1 FROM archive_record WHERE result_set = ? ORDER BY %2")
                  .arg(readColumns(), order()));
    q.addBindValue(set);
    if (q.exec())
        while (q.next())
            out << recordAt(q);
    return out;
}

template <typename T, typename RowOf> std::optional<QList<T>> Reader::readAll(QSqlQuery &q, RowOf rowOf)
{
    QList<T> out;
    if (q.exec())
        while (q.next())
            out << rowOf(q);
    // next() returns false at the end of the rows and also on an error midway, so lastError()
    // tells them apart. This one check covers a failed exec() too, and rows read before the
    // failure are dropped rather than passed off as the full list.
    if (q.lastError().isValid()) {
        readFailed(q.lastError());
        return std::nullopt;
    }
    return out;
}

std::optional<QHash<QString, QList<Record>>> Reader::signedSets(const QStringList &sets)
{
    QHash<QString, QList<Record>> out;
    if (sets.isEmpty())
        return out;
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    // One placeholder per set: three sets give "?,?,?", filled by the binding loop below.
    const QString marks = QStringList(sets.size(), QStringLiteral("?")).join(QLatin1Char(','));
    // The kind written out, not bound: so the partial index archive_record_signature serves it.
    q.prepare(
        QStringLiteral(
            "SELECT r.result_set, r.id, r.kind, r.time_utc, r.hash, CASE WHEN r.kind = '%4' THEN "
            "%1 ELSE '' END, r.chain FROM archive_record r WHERE r.result_set IN (SELECT s.result_set FROM "
            "archive_record s WHERE s.kind = '%4' AND s.result_set IN (%2)) ORDER BY r.%3")
            .arg(dataColumn(QStringLiteral("r."), m_dialect.bytesOf), marks, order(), kind::Signature));
    for (const QString &set : sets)
        q.addBindValue(set);
    if (!q.exec()) {
        readFailed(q.lastError());
        return std::nullopt;
    }
    while (q.next()) {
        // The columns not selected keep their defaults, and data is empty except on signatures, so
        // these records cannot be hashed again to check `hash`.
        Record r;
        r.resultSet = q.value(0).toString();
        r.id = q.value(1).toString();
        r.kind = q.value(2).toString();
        r.timeUtc = q.value(3).toString();
        r.hash = q.value(4).toString();
        r.data = q.value(5).toString();
        r.chain = q.value(6).toString();
        out[r.resultSet] << r;
    }
    if (q.lastError().isValid()) {
        readFailed(q.lastError());
        return std::nullopt;
    }
    return out;
}

// The time is compared as text, so `sinceUtc` must have the fixed-width form that utcText()
// writes. It is bound before the kinds because its placeholder comes first.
std::optional<QList<Record>> Reader::recordsOfKinds(const QStringList &kinds, const QString &sinceUtc)
{
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT %1 FROM archive_record WHERE time_utc >= ? AND kind IN (%2) ORDER BY %3")
                  .arg(readColumns(), QStringList(kinds.size(), QStringLiteral("?")).join(QLatin1Char(',')),
                       order()));
    q.addBindValue(sinceUtc);
    for (const QString &k : kinds)
        q.addBindValue(k);
    return readAll<Record>(q, [](const QSqlQuery &row) { return recordAt(row); });
}

// The join finds a chain's first record by four marks together: its chain, an id equal to the
// chain, seq 1 and the chain-start prev_hash. Without such a row hasFirst is false and the station
// comes from the lowest seq from 1 up, the order column settling ties, or is empty if there is
// none. Chains come sorted by station, then by chain.
QList<Reader::Chain> Reader::chains()
{
    QList<Chain> out;
    QSqlQuery q(m_db);
    // Taken from the first record, so that a row stored under the chain later
    // cannot relabel it.
    if (!q.exec(
            QStringLiteral(
                "SELECT c.chain, COALESCE(f.station, (SELECT r.station FROM archive_record r WHERE r.chain = "
                "c.chain AND r.seq >= 1 ORDER BY r.seq, r.%1 LIMIT 1), ''), f.id IS NOT NULL, %2 "
                "FROM (SELECT DISTINCT chain FROM archive_record) c LEFT JOIN archive_record f "
                "ON f.chain = c.chain AND f.id = c.chain AND f.seq = 1 AND f.prev_hash = '%3' ORDER BY 2, 1")
                .arg(order(), m_insertedBy ? QStringLiteral("f.inserted_by") : QStringLiteral("NULL"),
                     chainStart()))) {
        readFailed(q.lastError());
        return out;
    }
    while (q.next())
        out.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toBool(), q.value(3)});
    return out;
}

QString Reader::readColumns(const QString &alias) const
{
    return selectColumns(alias, m_dialect.bytesOf);
}

std::optional<qint64> Reader::chainRows(const QString &chain)
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM archive_record WHERE chain = ?"));
    q.addBindValue(chain);
    // COUNT gives a row even for an unknown chain, so a missing row is a failure and not a count
    // of 0.
    if (!q.exec() || !q.next()) {
        readFailed(q.lastError());
        return std::nullopt;
    }
    return q.value(0).toLongLong();
}

std::optional<Reader::Span> Reader::resultSetSpan(const QString &set)
{
    QSqlQuery q(m_db);
    q.prepare(
        QStringLiteral("SELECT chain, seq FROM archive_record WHERE result_set = ? AND kind = ? ORDER BY %1 "
                       "LIMIT 1")
            .arg(order()));
    q.addBindValue(set);
    q.addBindValue(kind::ResultSet);
    if (!q.exec()) {
        readFailed(q.lastError());
        return std::nullopt;
    }
    if (!q.next()) {
        // Clearing the error lets a caller tell a set without a "result set" record from a failed
        // read, as both return nullopt.
        m_error.clear();
        return std::nullopt;
    }
    Span span{q.value(0).toString(), q.value(1).toLongLong(), 0};
    QSqlQuery last(m_db);
    // Limited to the chain found above, since sequence numbers of different chains cannot be
    // compared. With the set's first record at 5 and others at 6 and 9, the span is 5 to 9, even
    // if 7 and 8 belong to another set.
    last.prepare(QStringLiteral("SELECT MAX(seq) FROM archive_record WHERE result_set = ? AND chain = ?"));
    last.addBindValue(set);
    last.addBindValue(span.chain);
    if (!last.exec() || !last.next()) {
        readFailed(last.lastError());
        return std::nullopt;
    }
    span.last = last.value(0).toLongLong();
    return span;
}

bool Reader::walkChain(const QString &chain, const std::function<bool(const QVariantList &)> &visit,
                       qint64 from, qint64 to)
{
    // A page at a time where the archive asks for it (the server's), else in one go.
    const int page = m_dialect.walkPage;
    const QStringList columns = {readColumns(),
                                 m_insertedBy ? QStringLiteral("inserted_by") : QStringLiteral("NULL")};
    // The order column is selected after the inserter, as a cursor for the next page; it is not
    // among the values handed to `visit`.
    const int positionColumn = InsertedByColumn + 1;
    QVariant seq;
    QVariant position;
    for (;;) {
        QSqlQuery q(m_db);
        q.setForwardOnly(true);
        // Later pages resume after the last (seq, order) pair instead of using an offset.
        // Comparing both columns matters when rows share a seq: with seq alone, the rest of a
        // group split by a page end would be skipped.
        q.prepare(
            QStringLiteral("SELECT %1, %2 FROM archive_record WHERE chain = ? AND seq BETWEEN ? AND ?%3 "
                           "ORDER BY seq, %2%4")
                .arg(columns.join(QStringLiteral(", ")), order(),
                     seq.isValid() ? QStringLiteral(" AND (seq, %1) > (?, ?)").arg(order()) : QString(),
                     page > 0 ? QStringLiteral(" LIMIT %1").arg(page) : QString()));
        q.addBindValue(chain);
        q.addBindValue(from);
        q.addBindValue(to);
        if (seq.isValid()) {
            q.addBindValue(seq);
            q.addBindValue(position);
        }
        if (!q.exec())
            return readFailed(q.lastError());
        int rows = 0;
        while (q.next()) {
            ++rows;
            // A stop asked for by the visitor is not a failure, so it returns true.
            if (!visit(valuesAt(q, 0, positionColumn)))
                return true;
            seq = q.value(int(Column::Seq));
            position = q.value(positionColumn);
        }
        if (q.lastError().isValid())
            return readFailed(q.lastError());
        // A short page is the last one. With pages of 500, 1200 rows are read as 500, 500 and 200;
        // 1000 rows take a third, empty read to end. With -1 the single pass has read everything.
        if (rows < page || page < 0)
            return true;
    }
}

// `where` goes into the statement as it stands, so it must be SQL written by the program, with one
// placeholder for `value`.
std::optional<QList<Placed>> Reader::placed(const QString &where, const QVariant &value)
{
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT %1 FROM archive_record WHERE %2 ORDER BY seq")
                  .arg(placedColumns(m_insertedBy), where));
    q.addBindValue(value);
    return readAll<Placed>(q, placedAt);
}

} // namespace varnoket::archive
