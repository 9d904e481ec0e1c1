// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/verify.h"

#include "archive/record.h"
#include "archive/server.h"
#include "archive/serverstore.h"
#include "archive/store.h"

#include <QDir>
#include <QFileInfo>

#include <limits>

namespace varnoket::archive {

namespace {

// Rows with a bad hash whose place is searched for; later ones are taken as
// they stand, so that a chain of edited rows is walked in time in proportion
// to its rows.
constexpr int PlaceSearches = 16;

// Names a row in a breakage text by its number, id and time. The values come as the row holds them
// now, so for an edited row they may be the edited ones.
QString describe(qint64 seq, const QVariantList &v)
{
    return QStringLiteral("record %1 (%2, %3)")
        .arg(seq)
        .arg(at(v, Column::Id).toString(), at(v, Column::TimeUtc).toString());
}

// The place a record was hashed for, when only its sequence number was
// changed: its hash is tried with every number the chain's rows could fill.
qint64 hashedPlace(QVariantList values, qint64 rows)
{
    // The row is a copy, so trying numbers in it leaves the caller's values alone. Example: a
    // record written as number 3 and renumbered to 7 fails its hash as 7, but matches once 3 is
    // put back, and 3 is returned.
    const QString stored = at(values, Column::Hash).toString();
    for (qint64 s = 1; s <= rows; ++s) {
        values[int(Column::Seq)] = s;
        if (recordHash(values) == stored)
            return s;
    }
    // 0 is free to mean "no place found", because the search starts at 1. Such a row differs in
    // more than its number, or was written for a number above the row count. A failed search costs
    // one hash for each row of the chain, hence the limit PlaceSearches.
    return 0;
}

// False when the chain could not be read through.
bool verifyChain(Reader &store, const Reader::Chain &c, ChainVerdict &out)
{
    // A row is first either set aside as a stray, which leaves the expected number and hash
    // untouched, or accepted as the chain's next row. Only accepted rows are counted, can break
    // the chain and move it on.
    out = ChainVerdict();
    out.chain = c.chain;
    out.station = c.station;
    const std::optional<qint64> rows = store.chainRows(c.chain);
    if (!rows)
        return false;
    // Logins are compared only where the store keeps them and the chain's first record is there to
    // set the measure; otherwise a row's login has no say.
    const bool byInserter = store.knowsInserters() && c.hasFirst;
    // The chain's login: its first record's, or for a chain older than the
    // server's logins, the first login met along it. A row kept from before
    // then names none and is not held against the chain.
    QVariant login = c.insertedBy;
    // What the next row must match: its number, and the hash its PrevHash must repeat. Both start
    // at the values of an empty chain, so record 1 is checked like the others.
    qint64 expected = 1;
    QString prevHash = chainStart();
    QVariantList previous;
    bool breaking = false; // the rows since the last break do not link yet
    int searches = 0;
    // Records a break, once for each run of rows that do not link. The first break fills the
    // verdict's fault, place and text; later ones only raise laterBreaks. Rows that fail before
    // the chain links again belong to the break already noted.
    const auto broken = [&](ChainVerdict::Fault fault, qint64 seq, const QString &id, const QString &why) {
        if (breaking)
            return;
        breaking = true;
        if (out.fault != ChainVerdict::Fault::None) {
            ++out.laterBreaks;
            return;
        }
        out.fault = fault;
        out.brokenSeq = seq;
        out.brokenId = id;
        out.breakage = why;
    };
    // Sets a row aside without touching expected, prevHash, previous or the record count, so one
    // foreign row cannot make the good rows after it look broken. Details are kept for MaxStrays
    // rows, but all are counted. It returns true so that the walk goes on.
    const auto stray = [&](qint64 seq, const QVariantList &v, const QString &why) {
        if (out.strays.size() < ChainVerdict::MaxStrays)
            out.strays.append({seq, at(v, Column::Id).toString(), at(v, Column::TimeUtc).toString(), why,
                               v[Reader::InsertedByColumn]});
        ++out.strayCount;
        return true;
    };
    const bool read = store.walkChain(c.chain, [&](const QVariantList &v) {
        const qint64 seq = at(v, Column::Seq).toLongLong();
        const QString id = at(v, Column::Id).toString();
        if (seq < 1)
            return stray(seq, v, QStringLiteral("its number is below 1"));
        if (byInserter && !v[Reader::InsertedByColumn].isNull()) {
            if (login.isNull())
                login = v[Reader::InsertedByColumn];
            else if (v[Reader::InsertedByColumn] != login)
                return stray(seq, v,
                             QStringLiteral("another login than the chain's first record inserted it"));
        }
        // The hash is computed again from the row as read. Much hangs on it: a row that hashes is
        // intact in itself and can only be misplaced or wrongly linked, while one that does not
        // was changed.
        const bool hashed = recordHash(v) == at(v, Column::Hash).toString();
        // What the read gives in place of a data it would not load.
        const bool tooLarge = !hashed && at(v, Column::Data).toString() == OversizedData;
        // Asked only of a row that hashes. One with an altered station that fails its hash goes on
        // to the checks below and counts as edited or stray.
        if (hashed && at(v, Column::Station).toString() != c.station)
            return stray(seq, v, QStringLiteral("it is a record of another station"));
        qint64 place = 0;
        // After PlaceSearches failed hashes place stays 0, so a renumbered row is then called
        // edited if it stands at the expected number, and a stray if it does not.
        if (!hashed && !tooLarge && searches < PlaceSearches) {
            ++searches;
            place = hashedPlace(v, *rows);
        }
        // Rows that cannot be the next of the chain leave here. With 6 expected, an intact second
        // row numbered 5 is a stray, and so is a row 9 that does not hash and has no place. An
        // intact row 9 stays and shows the gap, as does a row whose original place was found.
        if (tooLarge) {
            if (seq != expected)
                return stray(seq, v, QStringLiteral("its data is larger than any the program writes"));
        } else if (!hashed && place == 0 && seq != expected) {
            return stray(seq, v,
                         seq < expected ? QStringLiteral("its place is taken and it does not hash")
                                        : QStringLiteral("it follows a gap and does not hash"));
        } else if (hashed && seq < expected) {
            return stray(seq, v, QStringLiteral("its place is taken by a record that links"));
        }
        // Example: rows 1, 2, 4, 5. At 4 the expected number is 3, so record 3 is reported
        // missing. Row 4 also fails to link to row 2, but that falls under the same break; row 5
        // links to 4 and ends it.
        if (seq > expected)
            broken(ChainVerdict::Fault::Missing, expected, QString(),
                   (seq - expected == 1
                        ? QStringLiteral("record %1 is missing").arg(expected)
                        : QStringLiteral("records %1 to %2 are missing").arg(expected).arg(seq - 1)) +
                       QStringLiteral(": the chain goes on at %1").arg(describe(seq, v)));
        // The order matters: a row that does not hash is judged by that alone, and its PrevHash is
        // compared only when it does, since only then can the link be held against the row before.
        if (tooLarge) {
            broken(ChainVerdict::Fault::Edited, seq, id,
                   QStringLiteral("%1 was edited: its data is larger than any the program writes")
                       .arg(describe(seq, v)));
        } else if (!hashed) {
            if (place != 0)
                broken(ChainVerdict::Fault::Reordered, seq, id,
                       QStringLiteral("%1 was reordered: it was written as record %2")
                           .arg(describe(seq, v))
                           .arg(place));
            else
                broken(ChainVerdict::Fault::Edited, seq, id,
                       QStringLiteral("%1 was edited: what is stored differs from what was hashed")
                           .arg(describe(seq, v)));
        } else if (at(v, Column::PrevHash).toString() != prevHash) {
            // This record is intact, so the one before it is not the one it was chained to.
            if (previous.isEmpty())
                broken(ChainVerdict::Fault::Edited, seq, id,
                       QStringLiteral("%1 was edited: it does not begin a chain").arg(describe(seq, v)));
            else
                broken(ChainVerdict::Fault::Edited, seq - 1, at(previous, Column::Id).toString(),
                       QStringLiteral("%1 was edited and hashed again: record %2 was chained to another")
                           .arg(describe(seq - 1, previous))
                           .arg(seq));
        } else {
            // The row hashes and links to the one before, so the next fault counts as a new break.
            breaking = false;
        }
        if (out.records == 0)
            out.firstTime = at(v, Column::TimeUtc).toString();
        out.lastTime = at(v, Column::TimeUtc).toString();
        ++out.records;
        // The stored hash is carried on, not the computed one. If record 4 is edited but keeps its
        // hash, record 5 still links and only 4 is blamed. If 4 was hashed again too, 4 passes and
        // 5 does not link, so previous supplies the id and time of 4 for the report.
        prevHash = at(v, Column::Hash).toString();
        previous = v;
        // The highest number a row can hold has no number after it.
        expected = seq == std::numeric_limits<qint64>::max() ? seq : seq + 1;
        return true;
    });
    // Reached when the chain has no rows or only strays. Without it breakage would stay empty, and
    // an empty breakage is what counts as whole.
    if (read && out.records == 0 && out.fault == ChainVerdict::Fault::None) {
        out.fault = ChainVerdict::Fault::Missing;
        out.brokenSeq = 1;
        out.breakage = QStringLiteral("record 1 is missing: not one record of the chain is there");
    }
    // False means the walk failed; out is then partial and the caller must not use it.
    return read;
}

// The number is filled in first and the texts together in one call, so a percent sign inside an id
// or a reason is not taken for a placeholder.
QString strayText(const ChainVerdict::Stray &s)
{
    QString who;
    if (!s.insertedBy.isNull())
        who = QStringLiteral(", inserted by %1").arg(s.insertedBy.toString());
    return QStringLiteral("  not part of the chain: record %1 (%2, %3): %4%5.\n")
        .arg(s.seq)
        .arg(s.id, s.time, s.why, who);
}

} // namespace

// An archive without any chains passes: nothing in it contradicts itself. Strays count against it
// even when each chain links from end to end.
bool Verdict::whole() const
{
    if (!error.isEmpty() || !alarms.isEmpty() || !damage.isEmpty())
        return false;
    for (const ChainVerdict &c : chains)
        if (!c.breakage.isEmpty() || c.strayCount > 0)
            return false;
    return true;
}

QString Verdict::text() const
{
    // A server's address is shown as it is; only a file path gets the platform's separators.
    const QString file = isServerUrl(path) ? path : QDir::toNativeSeparators(path);
    // An error ends the report here, so chains checked before it and alarms found are not printed.
    if (!error.isEmpty())
        return QStringLiteral("The archive %1 cannot be verified: %2.\n").arg(file, error);
    QString out;
    for (const QString &d : damage)
        out += QStringLiteral("The file is damaged: %1.\n").arg(d);
    qint64 total = 0;
    const auto records = [](qint64 n) {
        return QStringLiteral("%1 %2").arg(n).arg(n == 1 ? QStringLiteral("record")
                                                         : QStringLiteral("records"));
    };
    for (const ChainVerdict &c : chains) {
        total += c.records;
        const QString name = QStringLiteral("Station %1 (chain %2)").arg(c.station, c.chain);
        if (c.breakage.isEmpty())
            out += QStringLiteral("%1: whole, %2 from %3 to %4.\n")
                       .arg(name, records(c.records), c.firstTime, c.lastTime);
        else if (c.laterBreaks == 0)
            out += QStringLiteral("%1: broken: %2.\n").arg(name, c.breakage);
        else
            out += QStringLiteral("%1: broken: %2; it breaks at %3 more %4 after that.\n")
                       .arg(name, c.breakage)
                       .arg(c.laterBreaks)
                       .arg(c.laterBreaks == 1 ? QStringLiteral("place") : QStringLiteral("places"));
        for (const ChainVerdict::Stray &s : c.strays)
            out += strayText(s);
        // The list stops at MaxStrays while strayCount goes on, so the difference is what was not
        // listed.
        if (c.strayCount > c.strays.size())
            out += QStringLiteral("  not part of the chain: %1 more rows.\n")
                       .arg(c.strayCount - c.strays.size());
    }
    for (const QString &alarm : alarms)
        out += QStringLiteral("Integrity alarm: %1.\n").arg(alarm);
    // The closing line takes the gravest finding: a break, an alarm or damage says broken, strays
    // alone say not whole. It must agree with whole(). The total given for a whole archive leaves
    // strays out.
    qint64 strays = 0;
    bool broken = !alarms.isEmpty();
    for (const ChainVerdict &c : chains) {
        strays += c.strayCount;
        broken = broken || !c.breakage.isEmpty();
    }
    if (broken || !damage.isEmpty())
        out += QStringLiteral("The archive %1 is broken.\n").arg(file);
    else if (strays > 0)
        out += QStringLiteral("The archive %1 is not whole: %2 %3 not part of their chain.\n")
                   .arg(file)
                   .arg(strays)
                   .arg(strays == 1 ? QStringLiteral("row is") : QStringLiteral("rows are"));
    else
        out += QStringLiteral("The archive %1 is whole: %2.\n").arg(file, records(total));
    return out;
}

Verdict verify(Reader &store)
{
    Verdict v;
    v.path = store.path();
    if (!store.isOpen()) {
        v.error = store.error();
        return v;
    }
    const QList<Reader::Chain> chains = store.chains();
    // An empty list is an error only when the store reports one; otherwise the archive simply has
    // no chains yet.
    if (chains.isEmpty() && !store.error().isEmpty()) {
        v.error = store.error();
        return v;
    }
    for (const Reader::Chain &c : chains) {
        ChainVerdict chain;
        // The first chain that cannot be read ends the check. Verdicts of the chains before it
        // stay, but the error keeps whole() false.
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
    Store store(path, Store::Access::Verify);
    QStringList damage;
    // The file check runs first, and its findings are added afterwards because verify() returns a
    // new Verdict.
    if (store.isOpen())
        damage = store.integrityProblems(Verdict::MaxDamage);
    Verdict v = verify(store);
    v.damage = damage;
    return v;
}

QList<Verdict> verify(const QString &path, const std::optional<Server> &server)
{
    QList<Verdict> verdicts;
    // A missing file is passed over only when there is a server to verify; without one it still
    // gets a verdict, so the list is never empty.
    if (!server || QFileInfo::exists(path))
        verdicts << verify(path);
    if (server) {
        ServerStore store(*server, std::chrono::seconds(10));
        verdicts << verify(store);
        // Two verdicts mean that both the file and the server were looked at. Alarms go to the
        // server's verdict, which is the last, and an error it already has is not replaced by one
        // from the comparison.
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

// Goes through this PC's records and looks for each on the server. A record the server has neither
// at that place nor by id raises no alarm, and records found only on the server are not looked at.
// On failure error is set and the alarms found so far are returned.
QStringList compareWithServer(Store &local, Reader &server, QString *error)
{
    QStringList alarms;
    if (!local.isOpen() || !server.isOpen()) {
        *error = local.isOpen() ? server.error() : local.error();
        return alarms;
    }
    const auto unread = [&] {
        *error = server.error();
        return alarms;
    };
    for (const Reader::Chain &c : local.chains()) {
        // The server's places for the chain are fetched in one read and looked up by number, so a
        // record found at its place costs no query of its own.
        const std::optional<QList<Placed>> held = server.placed(QStringLiteral("chain = ?"), c.chain);
        if (!held)
            return unread();
        QHash<qint64, Placed> places;
        for (const Placed &r : *held)
            places.insert(r.seq, r);
        bool read = true;
        const bool walked = local.walkChain(c.chain, [&](const QVariantList &v) {
            const QString id = at(v, Column::Id).toString();
            const qint64 seq = at(v, Column::Seq).toLongLong();
            const QString record =
                QStringLiteral("record %1 of chain %2 (%3) of this PC").arg(seq).arg(c.chain, id);
            if (const auto there = places.constFind(seq); there != places.cend()) {
                if (there->id != id)
                    alarms << QStringLiteral("the server holds another record (%1, %2) at the place of %3")
                                  .arg(there->id, insertedByText(there->insertedBy), record);
                else if (there->hash != at(v, Column::Hash).toString())
                    alarms << QStringLiteral("the server holds %1 with another hash (%2)")
                                  .arg(record, insertedByText(there->insertedBy));
                return true;
            }
            // Nothing stands at this number on the server, so the id is looked for anywhere. If
            // record 7 here is held there as record 9, or in another chain, that is an alarm, one
            // for each row found.
            const std::optional<QList<Placed>> byId = server.placed(QStringLiteral("id = ?"), id);
            if (!byId)
                return read = false;
            for (const Placed &r : *byId)
                alarms << QStringLiteral(
                              "the server holds the id of %1 as record %2 of chain %3 (hash %4, %5)")
                              .arg(record)
                              .arg(r.seq)
                              .arg(r.chain, r.hash, insertedByText(r.insertedBy));
            return true;
        });
        // Asked before walked, so that a failed query to the server is reported with the server's
        // error and not the file's.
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
