// SPDX-License-Identifier: GPL-3.0-or-later
#include "sign/signaturecheck.h"

#include "archive/reader.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>

namespace varnoket::sign {

namespace {

// The four-argument arg() fills its places in one pass, so a "%1" inside an account name is not
// taken for a placeholder. The set's name goes into a string of its own for the same reason.
QString named(const Signature &s, const QString &set)
{
    return QStringLiteral("The signature \"%1\" %2 of %3 (record %4)")
               .arg(meaningText(s.meaning), s.account, s.timeUtc, s.recordId) +
           QStringLiteral(" on the result set %1").arg(set);
}

} // namespace

// Replays each set's signatures in stored order and judges each one only against those accepted
// before it. After a failed read the loops run over an empty list, so an empty result means no
// problems only when `error` was left alone.
QStringList checkSignatures(archive::Reader &store, const Policy &policy, QString *error)
{
    QStringList problems;
    const std::optional<QList<archive::Record>> read =
        store.recordsOfKinds({kind::Signature}, QStringLiteral(""));
    if (!read && error)
        *error = store.error();
    const QList<archive::Record> signatures = read.value_or(QList<archive::Record>());
    // Each set read once, with its signatures in the order they were made.
    QHash<QString, QList<archive::Record>> sets;
    for (const archive::Record &r : signatures)
        if (!sets.contains(r.resultSet))
            sets.insert(r.resultSet, store.resultSet(r.resultSet));
    for (auto set = sets.cbegin(); set != sets.cend(); ++set) {
        const QList<archive::Record> records = signedRecords(set.value());
        // Another station's set signed at this PC: its records are on the lab's server, checked there.
        if (records.isEmpty() && !store.isServer())
            continue;
        // The signatures of this set accepted so far. inForce() narrows them to the digest being
        // judged, so one made for an earlier version has no say about a later one.
        QList<Signature> made;
        for (const archive::Record &r : set.value()) {
            if (r.kind != kind::Signature)
                continue;
            const std::optional<Signature> s = signatureOf(r);
            if (!s) {
                problems << QStringLiteral(
                                "The record %1 on the result set %2 is a signature without a meaning "
                                "the program gives.")
                                .arg(r.id, set.key());
                continue;
            }
            // Signature has no field for this id, so the record's JSON is read again; unreadable
            // data gives an empty string.
            const QString lastId = QJsonDocument::fromJson(r.data.toUtf8())
                                       .object()
                                       .value(QStringLiteral("last_record"))
                                       .toString();
            // The version signed is the start of the chain: with 3 records signed and 5 there now,
            // the first 3 are compared, so results added later do not break an older signature.
            // With only 2 left, mid() returns 2 and the size test fails.
            const QList<archive::Record> version = records.mid(0, s->records);
            // The order of these tests matters: a count of 0 would give an empty list, on which
            // last() must not be called, and mid() takes -1 as "all the rest".
            if (s->records < 1 || version.size() != s->records || version.last().id != lastId ||
                setDigest(version) != s->digest) {
                problems << named(*s, set.key()) +
                                QStringLiteral(" no longer matches the records it signed.");
            } else if (const QString why = refusal(inForce(made, s->digest), s->meaning, s->account, policy);
                       !why.isEmpty()) {
                problems << named(*s, set.key()) + QStringLiteral(" breaks the rules: ") + why;
            } else {
                // Only a signature that holds lets the next ones follow it.
                made << *s;
            }
        }
    }
    // QHash iterates in no fixed order; sorting gives the same list for the same problems.
    problems.sort();
    return problems;
}

} // namespace varnoket::sign
