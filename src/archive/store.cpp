// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/store.h"

#include "common/privatefiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <atomic>

namespace varnoket::archive {

namespace {

struct StoreText {
    Q_DECLARE_TR_FUNCTIONS(StoreText)
};

// Kept in the file as user_version; createSchema refuses a file with a higher number.
constexpr int SchemaVersion = 1;

QString connectionName()
{
    static std::atomic<int> connections{0};
    return QStringLiteral("varnoket-archive-%1").arg(++connections);
}

// SQLite's codes for a file that is not a database or is malformed: no wait mends them.
bool isDamage(const QSqlError &error)
{
    const int code = error.nativeErrorCode().toInt() & 0xff;
    return code == 11 || code == 26;
}

// Every text and number of a JSON value, in document order.
void collectWords(const QJsonValue &v, QStringList &words)
{
    switch (v.type()) {
    case QJsonValue::String: words << v.toString(); break;
    case QJsonValue::Double:
        words << QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
        break;
    case QJsonValue::Array:
        for (const QJsonValue &e : v.toArray())
            collectWords(e, words);
        break;
    case QJsonValue::Object:
        for (const QJsonValue &e : v.toObject())
            collectWords(e, words);
        break;
    default: break;
    }
}
} // namespace

// Qt derives this folder from the organisation and application names, so they must be set before
// the first call.
QString defaultArchivePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/archive.sqlite");
}

// One word or number to a line, empty texts dropped: {"a":"x","b":"","c":1.5} gives "x" and "1.5"
// on two lines.
QString searchTextOf(const QJsonObject &data)
{
    QStringList words;
    collectWords(data, words);
    words.removeAll(QString());
    return words.join(QLatin1Char('\n'));
}

QString searchFold(QString text)
{
    static const QList<QPair<QChar, QLatin1String>> spelled = {
        {QChar(0x00DF), QLatin1String("ss")},  {QChar(0x1E9E), QLatin1String("SS")},
        {QChar(0x00E6), QLatin1String("ae")},  {QChar(0x00C6), QLatin1String("AE")},
        {QChar(0x0153), QLatin1String("oe")},  {QChar(0x0152), QLatin1String("OE")},
        {QChar(0x0133), QLatin1String("ij")},  {QChar(0x0132), QLatin1String("IJ")},
        {QChar(0xFB00), QLatin1String("ff")},  {QChar(0xFB01), QLatin1String("fi")},
        {QChar(0xFB02), QLatin1String("fl")},  {QChar(0xFB03), QLatin1String("ffi")},
        {QChar(0xFB04), QLatin1String("ffl")}, {QChar(0xFB05), QLatin1String("st")},
        {QChar(0xFB06), QLatin1String("st")}};
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0xC6; }))
        return text;
    for (const auto &[letter, plain] : spelled)
        if (text.contains(letter))
            text.replace(letter, plain);
    return text;
}

Store::Store(QString path, Access access)
    : Reader(std::move(path), connectionName(),
             {QStringLiteral("rowid"), QStringLiteral("length(CAST(%1 AS BLOB))"), -1})
{
    const QString native = QDir::toNativeSeparators(m_path);
    const bool reading = access != Access::ReadWrite;
    if (reading && !QFileInfo::exists(m_path)) {
        m_error = StoreText::tr("there is no archive at %1").arg(native);
        return;
    }
    if (access == Access::ReadWrite && !makePrivateFolder(QFileInfo(m_path).absolutePath())) {
        m_error = StoreText::tr("cannot create the folder %1")
                      .arg(QDir::toNativeSeparators(QFileInfo(m_path).absolutePath()));
        return;
    }
    if (access == Access::ReadWrite && QFileInfo(m_path).isDir()) {
        damaged(QT_TRANSLATE_NOOP("StoreText", "it is a folder"));
        return;
    }
    if (access == Access::ReadWrite && QFileInfo::exists(m_path) && !QFileInfo(m_path).isWritable()) {
        damaged(QT_TRANSLATE_NOOP("StoreText", "it is read-only"));
        return;
    }
    // Made private before SQLite makes it: its -wal and -shm take its mode.
    if (access == Access::ReadWrite && !makePrivateFile(m_path)) {
        m_error = StoreText::tr("cannot create %1").arg(native);
        return;
    }
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    if (!m_db.isValid()) {
        m_error = StoreText::tr("Qt's SQLite driver is missing (Debian package libqt6sql6-sqlite)");
        return;
    }
    m_db.setDatabaseName(m_path);
    // Short waits for a lock: the writer tries again later, a reader shows what it has.
    m_db.setConnectOptions(reading && access != Access::Marks
                               ? QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=1000")
                               : QStringLiteral("QSQLITE_BUSY_TIMEOUT=250"));
    if (access == Access::Verify) {
        // Without a -wal beside it no program is writing it, and nothing of
        // its own is left there. With one, its records are read too (SQLite
        // reads a -wal and -shm read-only); a file that cannot be read so
        // says why rather than leaving those records out.
        const QFileInfo info(m_path);
        const bool immutable = !QFileInfo::exists(m_path + QStringLiteral("-wal"));
        m_db.setDatabaseName(
            QUrl::fromLocalFile(info.absoluteFilePath()).toString(QUrl::FullyEncoded) +
            (immutable ? QStringLiteral("?mode=ro&immutable=1") : QStringLiteral("?mode=ro")));
        m_db.setConnectOptions(
            QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=1000"));
    }
    if (!m_db.open()) {
        fail(StoreText::tr("cannot open %1").arg(native), m_db.lastError());
        return;
    }
    // What the file's schema holds runs with no rights of its own: a view
    // or trigger cannot call a function on its reader's behalf.
    QSqlQuery(m_db).exec(QStringLiteral("PRAGMA trusted_schema = OFF"));
    if (access == Access::ReadWrite) {
        m_open = createSchema();
        return;
    }
    // Only this program's table is read: a view in its place could run without end.
    if (!schemaIsOurs())
        return;
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral(
            "SELECT name FROM sqlite_master WHERE name IN ('archive_record', 'archive_search')"))) {
        fail(StoreText::tr("cannot read %1").arg(native), q.lastError());
        return;
    }
    bool records = false;
    while (q.next()) {
        records |= q.value(0).toString() == QLatin1String("archive_record");
        m_searchIndex |= q.value(0).toString() == QLatin1String("archive_search");
    }
    if (!records)
        m_error = StoreText::tr("%1 is not an archive").arg(native);
    m_open = records;
}

// Returns false so that a caller can report and leave in one statement.
bool Store::fail(const QString &what, const QSqlError &error)
{
    m_error =
        what + QStringLiteral(": ") + (error.databaseText().isEmpty() ? error.text() : error.databaseText());
    return false;
}

bool Store::readFailed(const QSqlError &error)
{
    return fail(StoreText::tr("cannot read %1").arg(QDir::toNativeSeparators(m_path)), error);
}

bool Store::damaged(const char *what, const QString &detail)
{
    const auto filled = [&detail](const QString &text) { return detail.isNull() ? text : text.arg(detail); };
    m_damage = filled(QString::fromUtf8(what));
    m_shownDamage = filled(StoreText::tr(what));
    m_error = StoreText::tr("%1 is damaged: %2").arg(QDir::toNativeSeparators(m_path), m_shownDamage);
    return false;
}

void Store::rollback()
{
    QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK"));
}

bool Store::schemaIsOurs()
{
    // Ours: the record table with exactly its columns, or nothing yet.
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("SELECT type FROM sqlite_master WHERE name = 'archive_record'")))
        return failedOn(StoreText::tr("cannot open %1"), q.lastError());
    if (!q.next()) {
        QSqlQuery other(m_db);
        if (other.exec(QStringLiteral("SELECT 1 FROM sqlite_master LIMIT 1")) && other.next())
            return damaged(QT_TRANSLATE_NOOP("StoreText", "it is another program's database"));
        return true;
    }
    if (q.value(0).toString() != QLatin1String("table"))
        return damaged(QT_TRANSLATE_NOOP("StoreText", "its archive_record is a %1, not a table"),
                       q.value(0).toString());
    QSqlQuery columns(m_db);
    QStringList names;
    if (columns.exec(QStringLiteral("PRAGMA table_info(archive_record)")))
        while (columns.next())
            names << columns.value(1).toString();
    if (names != recordColumns())
        return damaged(QT_TRANSLATE_NOOP("StoreText", "its archive_record has other columns"));
    return true;
}

bool Store::failedOn(const QString &what, const QSqlError &error)
{
    return isDamage(error) ? damaged("%1", error.databaseText())
                           : fail(what.arg(QDir::toNativeSeparators(m_path)), error);
}

bool Store::exec(const QString &sql)
{
    QSqlQuery q(m_db);
    return q.exec(sql) || failedOn(StoreText::tr("cannot write %1"), q.lastError());
}

bool Store::createSchema()
{
    {
        // Looked at before anything is changed: a file that is not ours stays as it is.
        if (!schemaIsOurs())
            return false;
        QSqlQuery v(m_db);
        if (v.exec(QStringLiteral("PRAGMA user_version")) && v.next() && v.value(0).toInt() > SchemaVersion)
            return damaged(
                QT_TRANSLATE_NOOP("StoreText", "it was written by a newer version of the program"));
        v.finish(); // no read may be open while the journal mode changes
        // WAL: readers never wait for the writer, and a write torn by a crash
        // is dropped whole when the file is next opened.
        QSqlQuery q(m_db);
        if (!q.exec(QStringLiteral("PRAGMA journal_mode=WAL")) || !q.next())
            return failedOn(StoreText::tr("cannot open %1"), q.lastError());
    }
    // Each commit on the disk itself before it counts: records survive a power cut too.
    if (!exec(QStringLiteral("PRAGMA synchronous=FULL")) || !exec(QStringLiteral("BEGIN IMMEDIATE")))
        return false;
    const QStringList statements = {
        QStringLiteral("CREATE TABLE IF NOT EXISTS archive_record ("
                       "id TEXT NOT NULL PRIMARY KEY, chain TEXT NOT NULL, seq BIGINT NOT NULL, "
                       "station TEXT NOT NULL, time_utc TEXT NOT NULL, os_user TEXT NOT NULL, "
                       "operator TEXT NOT NULL, mode INTEGER NOT NULL, wavelength TEXT NOT NULL, "
                       "program_version TEXT NOT NULL, port TEXT NOT NULL, kind TEXT NOT NULL, "
                       "result_set TEXT NOT NULL, sample TEXT NOT NULL, data TEXT NOT NULL, "
                       "prev_hash TEXT NOT NULL, hash TEXT NOT NULL, UNIQUE (chain, seq))"),
        // History lists by time, newest first, ties in the order of writing: each
        // index ends in the time (and, as every SQLite index, the rowid).
        QStringLiteral("CREATE INDEX IF NOT EXISTS archive_record_time ON archive_record (time_utc)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS archive_record_mode ON archive_record (mode, time_utc)"),
        // Operator and sample found by how they begin, whatever the letter case (A to Z).
        QStringLiteral("CREATE INDEX IF NOT EXISTS archive_record_operator "
                       "ON archive_record (operator COLLATE NOCASE, time_utc)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS archive_record_sample "
                       "ON archive_record (sample COLLATE NOCASE, time_utc)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS archive_record_result_set ON archive_record (result_set)"),
        // The few result sets that hold a signature: found without reading the records of the others.
        QStringLiteral("CREATE INDEX IF NOT EXISTS archive_record_signature ON archive_record (result_set) "
                       "WHERE kind = '%1'")
            .arg(kind::Signature),
        QStringLiteral(
            "CREATE TRIGGER IF NOT EXISTS archive_record_no_update BEFORE UPDATE ON archive_record "
            "BEGIN SELECT RAISE(ABORT, 'archive records are never changed'); END"),
        QStringLiteral(
            "CREATE TRIGGER IF NOT EXISTS archive_record_no_delete BEFORE DELETE ON archive_record "
            "BEGIN SELECT RAISE(ABORT, 'archive records are never deleted'); END"),
        QStringLiteral(
            "CREATE TABLE IF NOT EXISTS archive_forwarded (target TEXT NOT NULL, chain TEXT NOT NULL, "
            "seq BIGINT NOT NULL, PRIMARY KEY (target, chain))"),
        QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion)};
    for (const QString &sql : statements)
        if (!exec(sql)) {
            rollback();
            return false;
        }
    // Free text: the words of every record, found by how they begin, in any
    // letter case, with or without accents; a number such as 0.123 is one word.
    // Without FTS5 a search reads every record.
    QSqlQuery fts(m_db);
    m_searchIndex = fts.exec(QStringLiteral(
        "CREATE VIRTUAL TABLE IF NOT EXISTS archive_search USING fts5(body, "
        "tokenize = \"unicode61 remove_diacritics 2 tokenchars '.'\", content = '', columnsize = 0)"));
    if (!exec(QStringLiteral("COMMIT"))) {
        rollback();
        return false;
    }
    return true;
}

bool Store::append(QList<NewRecord> &records)
{
    if (!exec(QStringLiteral("BEGIN IMMEDIATE")))
        return false;
    const auto rollback = [this](const QSqlQuery &failed) {
        failedOn(StoreText::tr("cannot write %1"), failed.lastError());
        Store::rollback();
        // A chain begun in this transaction is gone with it.
        m_chains.clear();
        return false;
    };
    QSqlQuery insert(m_db);
    insert.prepare(insertStatement(1));
    QSqlQuery search(m_db);
    if (m_searchIndex)
        search.prepare(QStringLiteral("INSERT INTO archive_search (rowid, body) VALUES (?, ?)"));
    QSqlQuery tail(m_db);
    tail.prepare(
        QStringLiteral("SELECT seq, hash FROM archive_record WHERE chain = ? ORDER BY seq DESC LIMIT 1"));
    QSqlQuery latest(m_db);
    latest.prepare(
        QStringLiteral("SELECT chain FROM archive_record WHERE station = ? ORDER BY rowid DESC LIMIT 1"));

    struct End {
        QString chain;
        qint64 seq = 0;
        QString hash;
    };
    QHash<QString, End> ends;
    for (NewRecord &n : records) {
        Record &r = n.record;
        auto end = ends.find(r.station);
        if (end == ends.end()) {
            // Where this station's chain ends now, read under the write lock.
            End e{m_chains.value(r.station), 0, chainStart()};
            for (int attempt = 0; attempt < 2 && e.seq == 0; ++attempt) {
                if (e.chain.isEmpty()) {
                    latest.addBindValue(r.station);
                    if (!latest.exec())
                        return rollback(latest);
                    if (latest.next())
                        e.chain = latest.value(0).toString();
                    latest.finish();
                }
                if (e.chain.isEmpty())
                    break;
                tail.addBindValue(e.chain);
                if (!tail.exec())
                    return rollback(tail);
                if (tail.next()) {
                    e.seq = tail.value(0).toLongLong();
                    e.hash = tail.value(1).toString();
                } else {
                    // The file was replaced under us: ask it again.
                    e.chain.clear();
                }
                tail.finish();
            }
            // A new chain is named after its first record.
            if (e.chain.isEmpty())
                e.chain = r.id;
            end = ends.insert(r.station, e);
        }
        r.chain = end->chain;
        r.seq = end->seq + 1;
        r.prevHash = end->hash;
        r.hash = recordHash(r);
        for (const QVariant &v : r.values())
            insert.addBindValue(v);
        if (!insert.exec())
            return rollback(insert);
        if (m_searchIndex) {
            search.addBindValue(insert.lastInsertId());
            // Ids are found by their own indexes: their random letters would only bloat this one.
            search.addBindValue(searchFold(QStringList{r.operatorName, r.sample, r.station, r.osUser, r.kind,
                                                       r.port, r.wavelength, n.searchText}
                                               .join(QLatin1Char('\n'))));
            if (!search.exec())
                return rollback(search);
        }
        end->seq = r.seq;
        end->hash = r.hash;
    }
    QSqlQuery commit(m_db);
    if (!commit.exec(QStringLiteral("COMMIT")))
        return rollback(commit);
    for (auto e = ends.cbegin(); e != ends.cend(); ++e)
        m_chains.insert(e.key(), e->chain);
    m_error.clear();
    return true;
}

QStringList Store::integrityProblems(int most)
{
    QStringList problems;
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("PRAGMA integrity_check(%1)").arg(most))) {
        failedOn(StoreText::tr("cannot check %1"), q.lastError());
        return {m_error};
    }
    while (q.next())
        problems << q.value(0).toString();
    if (problems == QStringList{QStringLiteral("ok")})
        problems.clear();
    return problems;
}

bool Store::chainEnds(QHash<QString, qint64> &ends)
{
    QSqlQuery q(m_db);
    if (!q.exec(
            QStringLiteral("WITH RECURSIVE c(chain) AS (SELECT MIN(chain) FROM archive_record UNION ALL "
                           "SELECT (SELECT MIN(chain) FROM archive_record WHERE chain > c.chain) FROM c "
                           "WHERE c.chain IS NOT NULL) "
                           "SELECT chain, (SELECT MAX(seq) FROM archive_record WHERE chain = c.chain) FROM c "
                           "WHERE chain IS NOT NULL")))
        return false;
    ends.clear();
    while (q.next())
        ends.insert(q.value(0).toString(), q.value(1).toLongLong());
    return true;
}

// 0 for no mark and for a failed read. As numbering starts at 1, passing 0 to recordsAfter begins
// with the chain's first record.
qint64 Store::forwardedUpTo(const QString &target, const QString &chain)
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("SELECT seq FROM archive_forwarded WHERE target = ? AND chain = ?"));
    q.addBindValue(target);
    q.addBindValue(chain);
    return q.exec() && q.next() ? q.value(0).toLongLong() : 0;
}

QList<Record> Store::recordsAfter(const QString &chain, qint64 seq, int limit)
{
    QList<Record> out;
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT %1 FROM archive_record WHERE chain = ? AND seq > ? ORDER BY seq LIMIT ?")
                  .arg(columnList()));
    q.addBindValue(chain);
    q.addBindValue(seq);
    q.addBindValue(limit);
    if (q.exec())
        while (q.next())
            out << recordAt(q);
    return out;
}

bool Store::setForwarded(const QString &target, const QString &chain, qint64 seq)
{
    // The one table the program changes: how far forwarding has gone, never a record.
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("INSERT INTO archive_forwarded (target, chain, seq) VALUES (?, ?, ?) "
                             "ON CONFLICT (target, chain) DO UPDATE SET seq = excluded.seq"));
    q.addBindValue(target);
    q.addBindValue(chain);
    q.addBindValue(seq);
    return q.exec() ||
           fail(StoreText::tr("cannot write %1").arg(QDir::toNativeSeparators(m_path)), q.lastError());
}

} // namespace varnoket::archive
