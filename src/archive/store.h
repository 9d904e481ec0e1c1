#pragma once
// The archive's SQLite file: its schema, appending records to their chain, and
// the reads that verification, History and a sender need.
//
// The schema is plain SQL that PostgreSQL takes as well (TEXT, BIGINT,
// INTEGER, a composite UNIQUE, CREATE INDEX), so a server keeps the same
// columns; only the indexes for History (FTS5, NOCASE) and the triggers are
// SQLite's own. Records are never updated or deleted: triggers refuse it.
// What a sender has forwarded lives apart, in archive_forwarded, so that
// forwarding never touches a record.
//
// A Store may also read the lab's server (History, verification): the reads
// of records, result sets and chains work on both; appending, forwarding
// marks and the SQLite search index are the file's own.
#include "record.h"

#include <chrono>
#include <functional>
#include <limits>
#include <optional>
#include <QHash>
#include <QSqlDatabase>
#include <QString>

class QJsonObject;
class QSqlError;

namespace varnoket::archive {

struct Server;

// The archive file of this user: archive.sqlite in the application's data folder.
[[nodiscard]] QString defaultArchivePath();

// A record handed over for writing: everything but its place in the chain,
// and the search text that goes with it.
struct NewRecord {
    Record record;
    QString searchText;
};

// The words of an event's data that a free-text search finds: every text and
// number in it, without the keys.
[[nodiscard]] QString searchTextOf(const QJsonObject &data);
// Text as the free-text search compares it, here and on the lab's server:
// letters the server's search spells out in plain letters (ß as ss, æ as ae,
// the ligatures) written so; letter case and accents each index ignores itself.
[[nodiscard]] QString searchFold(QString text);

class Store {
public:
    // Verify reads only and creates nothing beside the file, not even in a
    // folder it could write: a backup is looked at as it lies. Marks reads,
    // and writes only forwarding marks (a sender); opening the file then
    // takes no write lock, so it never waits for the writer.
    enum class Access { ReadWrite, ReadOnly, Verify, Marks };

    // Opens the file; ReadWrite creates it and its folder and schema when missing.
    explicit Store(QString path, Access access = Access::ReadWrite);
    // Connects to the lab's server to read it; waits at most `connectTimeout`.
    explicit Store(const Server &server, std::chrono::seconds connectTimeout = std::chrono::seconds(5));
    ~Store();
    Store(const Store &) = delete;
    Store &operator=(const Store &) = delete;

    [[nodiscard]] bool isOpen() const { return m_open; }
    // Why the file could not be opened or the last operation failed.
    [[nodiscard]] const QString &error() const { return m_error; }
    // Set when the file is no archive this program can write and never will
    // be (not a database, malformed, another schema, a newer version, a
    // folder, read-only by its mode): what is wrong with it. A lock, a full
    // disk or an I/O error may pass and sets nothing.
    [[nodiscard]] const QString &damage() const { return m_damage; }
    // The file, or the server's address.
    [[nodiscard]] const QString &path() const { return m_path; }
    [[nodiscard]] bool isServer() const { return m_server; }
    [[nodiscard]] QSqlDatabase database() const { return m_db; }
    // Whether free-text search has its index (SQLite with FTS5, or the server's).
    [[nodiscard]] bool hasSearchIndex() const { return m_searchIndex; }

    // Appends `records` of `station`, in order, in one transaction: each gets
    // the station's chain, the next sequence number, the previous hash and its
    // own hash. All are written or none (false, error() says why). The chain's
    // end is read inside the transaction, so several programs writing the same
    // file keep one unbroken chain per station.
    [[nodiscard]] bool append(QList<NewRecord> &records);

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
    // carries its id, kind, set, time and hash, and a signature its data too:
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
    // Whether the archive names the login that inserted each row (a server
    // upgraded to it).
    [[nodiscard]] bool knowsInserters() const { return m_insertedBy; }
    // SQLite's own check of the file (its pages and indexes): what it finds
    // wrong, at most `most` lines; empty when the file is sound.
    [[nodiscard]] QStringList integrityProblems(int most);
    // The record columns for a SELECT, each prefixed by `alias` ("r." say),
    // in column order: a `data` longer than MaxDataBytes is not read but
    // comes as OversizedData, so that no read loads such a row whole.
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
    // Where a result set lies: the chain of its first "result set" record,
    // that record's number and the highest number of the set's records in
    // that chain.
    struct Span {
        QString chain;
        qint64 first = 0;
        qint64 last = 0;
    };
    [[nodiscard]] std::optional<Span> resultSetSpan(const QString &set);
    static constexpr int InsertedByColumn = 17;

    // Forwarding to another archive: how far each chain has gone to `target`
    // (0 for nothing yet), the records after that, and moving the mark on.
    [[nodiscard]] qint64 forwardedUpTo(const QString &target, const QString &chain);
    [[nodiscard]] QList<Record> recordsAfter(const QString &chain, qint64 seq, int limit);
    [[nodiscard]] bool setForwarded(const QString &target, const QString &chain, qint64 seq);

private:
    bool exec(const QString &sql);
    // Ends a failed transaction, keeping the error that failed it.
    void rollback();
    bool damaged(const QString &what);
    // fail() or, for a file that no wait mends, damaged(); `what` takes the file's name.
    bool failedOn(const QString &what, const QSqlError &error);
    // Whether the file holds this program's schema or is new; else damage().
    bool schemaIsOurs();
    bool createSchema();
    bool fail(const QString &what, const QSqlError &error);
    bool readFailed(const QSqlError &error);
    // The data column for a SELECT, as readColumns() reads it.
    [[nodiscard]] QString dataColumn(const QString &alias) const;
    // The column that keeps the order records were stored in.
    [[nodiscard]] QString order() const;

    QString m_path;
    QString m_connection;
    QSqlDatabase m_db;
    QString m_error;
    QString m_damage;
    bool m_open = false;
    bool m_server = false;
    bool m_searchIndex = false;
    bool m_insertedBy = false;
    // The chain each station appends to, once known.
    QHash<QString, QString> m_chains;
};

} // namespace varnoket::archive
