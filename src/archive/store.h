// SPDX-License-Identifier: GPL-3.0-or-later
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
// The reads (Reader) are those of the lab's server too (ServerStore);
// appending, forwarding marks and the SQLite search index are the file's own.
#include "archive/reader.h"

#include <QHash>
#include <QString>

class QJsonObject;
class QSqlError;

namespace varnoket::archive {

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

class Store final : public Reader {
public:
    // Verify reads only and creates nothing beside the file, not even in a
    // folder it could write: a backup is looked at as it lies. Marks reads,
    // and writes only forwarding marks (a sender); opening the file then
    // takes no write lock, so it never waits for the writer.
    enum class Access { ReadWrite, ReadOnly, Verify, Marks };

    // Opens the file; ReadWrite creates it and its folder and schema when missing.
    explicit Store(QString path, Access access = Access::ReadWrite);

    // Set when the file is no archive this program can write and never will
    // be (not a database, malformed, another schema, a newer version, a
    // folder, read-only by its mode): what is wrong with it. A lock, a full
    // disk or an I/O error may pass and sets nothing. In English, as the
    // archive records it; shownDamage() in the operator's language.
    [[nodiscard]] const QString &damage() const { return m_damage; }
    [[nodiscard]] const QString &shownDamage() const { return m_shownDamage; }

    // Appends `records` of `station`, in order, in one transaction: each gets
    // the station's chain, the next sequence number, the previous hash and its
    // own hash. All are written or none (false, error() says why). The chain's
    // end is read inside the transaction, so several programs writing the same
    // file keep one unbroken chain per station.
    [[nodiscard]] bool append(QList<NewRecord> &records);

    // SQLite's own check of the file (its pages and indexes): what it finds
    // wrong, at most `most` lines; empty when the file is sound.
    [[nodiscard]] QStringList integrityProblems(int most);
    // Each chain of the file and its last record's number. The chains are
    // found through the (chain, seq) index a step at a time, never by reading
    // every record. False when the read failed.
    [[nodiscard]] bool chainEnds(QHash<QString, qint64> &ends);

    [[nodiscard]] bool isServer() const override { return false; }
    // History's reads of the file (query.cpp).
    [[nodiscard]] QString page(const Filter &filter, const SignedCandidates &bySigning, const Row *after,
                               int limit, QList<Row> &rows) override;

    // Forwarding to another archive: how far each chain has gone to `target`
    // (0 for nothing yet), the records after that, and moving the mark on.
    [[nodiscard]] qint64 forwardedUpTo(const QString &target, const QString &chain);
    [[nodiscard]] QList<Record> recordsAfter(const QString &chain, qint64 seq, int limit);
    [[nodiscard]] bool setForwarded(const QString &target, const QString &chain, qint64 seq);

private:
    bool readFailed(const QSqlError &error) override;
    bool exec(const QString &sql);
    // Ends a failed transaction, keeping the error that failed it.
    void rollback();
    // `what`, a StoreText source text, with `detail` for its %1 where it has one.
    bool damaged(const char *what, const QString &detail = QString());
    // fail() or, for a file that no wait mends, damaged(); `what` takes the file's name.
    bool failedOn(const QString &what, const QSqlError &error);
    // Whether the file holds this program's schema or is new; else damage().
    bool schemaIsOurs();
    bool createSchema();
    bool fail(const QString &what, const QSqlError &error);

    QString m_damage;
    QString m_shownDamage;
    // The chain each station appends to, once known.
    QHash<QString, QString> m_chains;
};

} // namespace varnoket::archive
