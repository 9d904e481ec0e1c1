#include "verify.h"

#include "record.h"
#include "server.h"
#include "store.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace varnoket::archive {

namespace {

constexpr int IdColumn = 0;
constexpr int SeqColumn = 2;
constexpr int TimeColumn = 4;
constexpr int PrevColumn = 15;
constexpr int HashColumn = 16;

QString describe(qint64 seq, const QVariantList &v)
{
    return QStringLiteral("record %1 (%2, %3)")
        .arg(seq)
        .arg(v[IdColumn].toString(), v[TimeColumn].toString());
}

// The place a record was hashed for, when only its sequence number was
// changed: its hash is tried with every number the chain could hold.
qint64 hashedPlace(QVariantList values, qint64 highest)
{
    const QString stored = values[HashColumn].toString();
    for (qint64 s = 1; s <= highest + 1; ++s) {
        values[SeqColumn] = s;
        if (recordHash(values) == stored)
            return s;
    }
    return 0;
}

qint64 highestSeq(Store &store, const QString &chain)
{
    QSqlQuery q(store.database());
    q.prepare(QStringLiteral("SELECT MAX(seq) FROM archive_record WHERE chain = ?"));
    q.addBindValue(chain);
    return q.exec() && q.next() ? q.value(0).toLongLong() : 0;
}

// False when the chain could not be read through.
bool verifyChain(Store &store, const Store::Chain &c, ChainVerdict &out)
{
    out = ChainVerdict();
    out.chain = c.chain;
    out.station = c.station;
    qint64 expected = 1;
    QString prevHash = chainStart();
    QVariantList previous;
    const auto broken = [&](ChainVerdict::Fault fault, qint64 seq, const QString &id, const QString &why) {
        out.fault = fault;
        out.brokenSeq = seq;
        out.brokenId = id;
        out.breakage = why;
        return false;
    };
    const bool read = store.walkChain(c.chain, [&](const QVariantList &v) {
        const qint64 seq = v[SeqColumn].toLongLong();
        const QString id = v[IdColumn].toString();
        if (recordHash(v) != v[HashColumn].toString()) {
            if (const qint64 place = hashedPlace(v, highestSeq(store, c.chain)); place != 0 && place != seq)
                return broken(ChainVerdict::Fault::Reordered, seq, id,
                              QStringLiteral("%1 was reordered: it was written as record %2")
                                  .arg(describe(seq, v))
                                  .arg(place));
            return broken(ChainVerdict::Fault::Edited, seq, id,
                          QStringLiteral("%1 was edited: what is stored differs from what was hashed")
                              .arg(describe(seq, v)));
        }
        if (seq < expected)
            return broken(
                ChainVerdict::Fault::Reordered, seq, id,
                QStringLiteral("%1 was reordered: its number is stored twice").arg(describe(seq, v)));
        if (seq > expected)
            return broken(ChainVerdict::Fault::Missing, expected, QString(),
                          (seq - expected == 1
                               ? QStringLiteral("record %1 is missing").arg(expected)
                               : QStringLiteral("records %1 to %2 are missing").arg(expected).arg(seq - 1)) +
                              QStringLiteral(": the chain goes on at %1").arg(describe(seq, v)));
        if (v[PrevColumn].toString() != prevHash) {
            // This record is intact, so the one before it is not the one it was chained to.
            if (previous.isEmpty())
                return broken(
                    ChainVerdict::Fault::Edited, seq, id,
                    QStringLiteral("%1 was edited: it does not begin a chain").arg(describe(seq, v)));
            return broken(ChainVerdict::Fault::Edited, seq - 1, previous[IdColumn].toString(),
                          QStringLiteral("%1 was edited and hashed again: record %2 was chained to another")
                              .arg(describe(seq - 1, previous))
                              .arg(seq));
        }
        if (out.records == 0)
            out.firstTime = v[TimeColumn].toString();
        out.lastTime = v[TimeColumn].toString();
        ++out.records;
        prevHash = v[HashColumn].toString();
        previous = v;
        expected = seq + 1;
        return true;
    });
    return read;
}

} // namespace

bool Verdict::whole() const
{
    if (!error.isEmpty() || !alarms.isEmpty())
        return false;
    for (const ChainVerdict &c : chains)
        if (!c.breakage.isEmpty())
            return false;
    return true;
}

QString Verdict::text() const
{
    const QString file = isServerUrl(path) ? path : QDir::toNativeSeparators(path);
    if (!error.isEmpty())
        return QStringLiteral("The archive %1 cannot be verified: %2.\n").arg(file, error);
    QString out;
    qint64 total = 0;
    for (const ChainVerdict &c : chains) {
        total += c.records;
        const QString name = QStringLiteral("Station %1 (chain %2)").arg(c.station, c.chain);
        if (!c.breakage.isEmpty())
            out += QStringLiteral("%1: broken: %2.\n").arg(name, c.breakage);
        else
            out += QStringLiteral("%1: whole, %2 %3 from %4 to %5.\n")
                       .arg(name)
                       .arg(c.records)
                       .arg(c.records == 1 ? QStringLiteral("record") : QStringLiteral("records"),
                            c.firstTime, c.lastTime);
    }
    for (const QString &alarm : alarms)
        out += QStringLiteral("Integrity alarm: %1.\n").arg(alarm);
    if (whole())
        out += QStringLiteral("The archive %1 is whole: %2 %3.\n")
                   .arg(file)
                   .arg(total)
                   .arg(total == 1 ? QStringLiteral("record") : QStringLiteral("records"));
    else
        out += QStringLiteral("The archive %1 is broken.\n").arg(file);
    return out;
}

Verdict verify(Store &store)
{
    Verdict v;
    v.path = store.path();
    if (!store.isOpen()) {
        v.error = store.error();
        return v;
    }
    const QList<Store::Chain> chains = store.chains();
    if (chains.isEmpty() && !store.error().isEmpty()) {
        v.error = store.error();
        return v;
    }
    for (const Store::Chain &c : chains) {
        ChainVerdict chain;
        if (!verifyChain(store, c, chain)) {
            v.error = store.error();
            break;
        }
        v.chains << chain;
    }
    return v;
}

Verdict verify(const QString &path)
{
    Store store(path, Store::Access::ReadOnly);
    return verify(store);
}

QList<Verdict> verify(const QString &path, const std::optional<Server> &server)
{
    QList<Verdict> verdicts;
    if (!server || QFileInfo::exists(path))
        verdicts << verify(path);
    if (server) {
        Store store(*server, std::chrono::seconds(10));
        verdicts << verify(store);
        if (verdicts.size() == 2 && store.isOpen()) {
            Store local(path, Store::Access::ReadOnly);
            QString error;
            verdicts.last().alarms = compareWithServer(local, store, &error);
            if (!error.isEmpty() && verdicts.last().error.isEmpty())
                verdicts.last().error = error;
        }
    }
    return verdicts;
}

namespace {

struct ServerRecord {
    QString id;
    QString chain;
    qint64 seq = 0;
    QString hash;
    QString insertedBy;
};

// The server's records WHERE `where`, in seq order; false when the read failed.
bool serverRecords(Store &server, const QString &where, const QVariant &value, QList<ServerRecord> &out,
                   QSqlError &error)
{
    QSqlQuery q(server.database());
    q.setForwardOnly(true);
    q.prepare(
        QStringLiteral("SELECT id, chain, seq, hash, inserted_by FROM archive_record WHERE %1 ORDER BY seq")
            .arg(where));
    q.addBindValue(value);
    if (!q.exec()) {
        error = q.lastError();
        return false;
    }
    while (q.next())
        out << ServerRecord{q.value(0).toString(), q.value(1).toString(), q.value(2).toLongLong(),
                            q.value(3).toString(), q.value(4).toString()};
    error = q.lastError();
    return !error.isValid();
}

} // namespace

QStringList compareWithServer(Store &local, Store &server, QString *error)
{
    QStringList alarms;
    if (!local.isOpen() || !server.isOpen()) {
        *error = local.isOpen() ? server.error() : local.error();
        return alarms;
    }
    QSqlError failed;
    const auto unread = [&] {
        *error = serverProblem(server.path(), failed);
        return alarms;
    };
    for (const Store::Chain &c : local.chains()) {
        QList<ServerRecord> held;
        if (!serverRecords(server, QStringLiteral("chain = ?"), c.chain, held, failed))
            return unread();
        QHash<qint64, ServerRecord> at;
        for (const ServerRecord &r : std::as_const(held))
            at.insert(r.seq, r);
        bool read = true;
        const bool walked = local.walkChain(c.chain, [&](const QVariantList &v) {
            const QString id = v[IdColumn].toString();
            const qint64 seq = v[SeqColumn].toLongLong();
            const QString record =
                QStringLiteral("record %1 of chain %2 (%3) of this PC").arg(seq).arg(c.chain, id);
            if (const auto there = at.constFind(seq); there != at.cend()) {
                if (there->id != id)
                    alarms << QStringLiteral("the server holds another record (%1, %2) at the place of %3")
                                  .arg(there->id, insertedByText(there->insertedBy), record);
                else if (there->hash != v[HashColumn].toString())
                    alarms << QStringLiteral("the server holds %1 with another hash (%2)")
                                  .arg(record, insertedByText(there->insertedBy));
                return true;
            }
            QList<ServerRecord> byId;
            if (!serverRecords(server, QStringLiteral("id = ?"), id, byId, failed))
                return read = false;
            for (const ServerRecord &r : std::as_const(byId))
                alarms << QStringLiteral(
                              "the server holds the id of %1 as record %2 of chain %3 (hash %4, %5)")
                              .arg(record)
                              .arg(r.seq)
                              .arg(r.chain, r.hash, insertedByText(r.insertedBy));
            return true;
        });
        if (!read)
            return unread();
        if (!walked) {
            *error = local.error();
            return alarms;
        }
    }
    return alarms;
}

} // namespace varnoket::archive
