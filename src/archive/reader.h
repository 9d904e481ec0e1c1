// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reads of an archive that History, verification and signing make, the
// same on this PC's file (Store) and on the lab's server (ServerStore): a
// record, a result set, records of some kinds, the chains and a walk along
// one, and History's pages. Each archive says how it keeps the order records
// were stored in and measures a text; the statements are the same.
#include "archive/recordsql.h"

#include <functional>
#include <limits>
#include <optional>
#include <QHash>
#include <QSqlDatabase>
#include <QString>

class QSqlError;
class QSqlQuery;

namespace varnoket::archive {

struct Filter;
struct Row;
struct SignedCandidates;

class Reader {
public:
    virtual ~Reader();
    Reader(const Reader &) = delete;
    Reader &operator=(const Reader &) = delete;

    [[nodiscard]] bool isOpen() const { return m_open; }
    // Why the archive could not be opened or the last operation failed.
    [[nodiscard]] const QString &error() const { return m_error; }
    // The file, or the server's address.
    [[nodiscard]] const QString &path() const { return m_path; }
    // Whether it is the lab's server, which holds every station's records.
    [[nodiscard]] virtual bool isServer() const = 0;
    [[nodiscard]] QSqlDatabase database() const { return m_db; }
    // Whether free-text search has its index (SQLite with FTS5, or the server's).
    [[nodiscard]] bool hasSearchIndex() const { return m_searchIndex; }
    // Whether the archive names the login that inserted each row (a server
    // upgraded to it).
    [[nodiscard]] bool knowsInserters() const { return m_insertedBy; }

    // The record with this id.
    [[nodiscard]] std::optional<Record> record(const QString &id);
    // Every record of a result set, oldest first.
    [[nodiscard]] QList<Record> resultSet(const QString &set);
    // The records of these kinds since a time (UTC, as records keep it), in the
    // order they were stored; found through the time index. Nullopt when the
    // read failed (error() says why).
    [[nodiscard]] std::optional<QList<Record>> recordsOfKinds(const QStringList &kinds,
                                                              const QString &sinceUtc);
    // Of these result sets, those holding a signature record: each with its
    // records in the order resultSet() gives them, in one read. Each record
    // carries its id, kind, set, chain, time and hash, and a signature its data too:
    // what a signature binds and says. Nullopt when the read failed.
    [[nodiscard]] std::optional<QHash<QString, QList<Record>>> signedSets(const QStringList &sets);
    // The chains in the archive, each with the station of its first record
    // (seq 1, its id the chain's) or, when that is gone, of its lowest record.
    struct Chain {
        QString chain;
        QString station;
        bool hasFirst = false; // its first record is there
        QVariant insertedBy;   // the login that inserted the first record, when the server says
    };
    [[nodiscard]] QList<Chain> chains();
    // The record columns for a SELECT, each prefixed by `alias` ("r." say),
    // in column order (selectColumns()).
    [[nodiscard]] QString readColumns(const QString &alias = QString()) const;
    // The rows stored under a chain.
    [[nodiscard]] std::optional<qint64> chainRows(const QString &chain);
    // Walks a chain's stored columns in sequence order (`hash` last), then
    // one more: the login that inserted the row (null when not known). A
    // `data` longer than MaxDataBytes is not read (readColumns()). Stops when
    // `visit` returns false; false when the read failed.
    [[nodiscard]] bool walkChain(const QString &chain, const std::function<bool(const QVariantList &)> &visit,
                                 qint64 from = std::numeric_limits<qint64>::min(),
                                 qint64 to = std::numeric_limits<qint64>::max());
    static constexpr int InsertedByColumn = ColumnCount;
    // Where a result set lies: the chain of its first "result set" record,
    // that record's number and the highest number of the set's records in
    // that chain.
    struct Span {
        QString chain;
        qint64 first = 0;
        qint64 last = 0;
    };
    [[nodiscard]] std::optional<Span> resultSetSpan(const QString &set);
    // The places of the records WHERE `where` (one value bound), in seq
    // order; nullopt when the read failed (error() says why).
    [[nodiscard]] std::optional<QList<Placed>> placed(const QString &where, const QVariant &value);

    // Up to `limit` records that `filter` finds, newest first, from the one
    // after `after` (null: from the newest), appended to `rows`. Empty, or
    // why the read failed (History's reads, query.h).
    [[nodiscard]] virtual QString page(const Filter &filter, const SignedCandidates &bySigning,
                                       const Row *after, int limit, QList<Row> &rows) = 0;

protected:
    // How an archive differs under the same statements.
    struct Dialect {
        QString order;   // the column that keeps the order records were stored in
        QString bytesOf; // a text's length in bytes, the text as %1
        int walkPage;    // rows a walk along a chain reads at a time, -1 for all at once
    };
    Reader(QString path, QString connection, Dialect dialect);
    // Sets error() for a read that failed; false.
    virtual bool readFailed(const QSqlError &error) = 0;
    [[nodiscard]] const QString &order() const { return m_dialect.order; }

    const QString m_path;
    const QString m_connection;
    QSqlDatabase m_db;
    QString m_error;
    bool m_open = false;
    bool m_searchIndex = false;
    bool m_insertedBy = false;

private:
    // Every row of a prepared query, each made by `rowOf`; nullopt when it failed.
    template <typename T, typename RowOf> std::optional<QList<T>> readAll(QSqlQuery &q, RowOf rowOf);

    const Dialect m_dialect;
};

} // namespace varnoket::archive
