// SPDX-License-Identifier: GPL-3.0-or-later
#include "sign/signature.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>

namespace varnoket::sign {

namespace {

// The name is the translation context and must match the first argument of QT_TRANSLATE_NOOP
// below, or tr() would not find the translations.
struct SignatureText {
    Q_DECLARE_TR_FUNCTIONS(SignatureText)
};

// A record keeps the English; a window shows it in the operator's language.
const char *const MeaningTexts[] = {QT_TRANSLATE_NOOP("SignatureText", "Measured by"),
                                    QT_TRANSLATE_NOOP("SignatureText", "Reviewed by"),
                                    QT_TRANSLATE_NOOP("SignatureText", "Approved by")};
// Both tables are indexed by the number of the Meaning, so their entries must stay in the order of
// that enum.
const char *const StateTexts[] = {QT_TRANSLATE_NOOP("SignatureText", "measured by %1"),
                                  QT_TRANSLATE_NOOP("SignatureText", "reviewed by %1"),
                                  QT_TRANSLATE_NOOP("SignatureText", "approved by %1")};

// The first match in list order, or null. The pointer leads into the caller's list and is good
// only while that list lives unchanged.
const Signature *find(const QList<Signature> &signatures, Meaning m)
{
    for (const Signature &s : signatures)
        if (s.meaning == m)
            return &s;
    return nullptr;
}

} // namespace

// meaningOf() compares stored records with this text. If a text changed, signatures kept under the
// old one would no longer be recognised by signatureOf().
QString meaningText(Meaning m)
{
    return QString::fromLatin1(MeaningTexts[int(m)]);
}

// For display only: a translated text does not lead back through meaningOf().
QString shownMeaning(Meaning m)
{
    return SignatureText::tr(MeaningTexts[int(m)]);
}

// The match is exact, case included: "measured by" gives nothing.
std::optional<Meaning> meaningOf(const QString &text)
{
    for (Meaning m : {Meaning::Measured, Meaning::Reviewed, Meaning::Approved})
        if (text == meaningText(m))
            return m;
    return std::nullopt;
}

// A value that is missing, not a number or out of range leaves the default of Policy in place. The
// group is closed again, so the caller gets its settings back at the level it passed them.
Policy policyOf(QSettings &settings)
{
    Policy p;
    settings.beginGroup(QStringLiteral("signing"));
    p.reviewerMayApprove = settings.value(QStringLiteral("reviewer_may_approve"), false).toBool();
    bool ok = false;
    if (const int n = settings.value(QStringLiteral("attempts")).toInt(&ok); ok && n >= 1 && n <= 100)
        p.attempts = n;
    // From no time to one day, 1440 minutes. Zero is allowed: such a lock ends at the moment it
    // begins.
    if (const int m = settings.value(QStringLiteral("lock_minutes")).toInt(&ok); ok && m >= 0 && m <= 24 * 60)
        p.lockFor = std::chrono::minutes(m);
    settings.endGroup();
    return p;
}

// Read from the system-wide settings alone, so a user's own settings file does not change the
// rules.
Policy systemPolicy()
{
    QSettings settings(QSettings::SystemScope, QStringLiteral("Varnoket"), QStringLiteral("Varnoket"));
    return policyOf(settings);
}

QList<archive::Record> signedRecords(const QList<archive::Record> &setRecords)
{
    // Records of signing stay out of what is signed: otherwise adding the review would change the
    // digest and void the signature of the measurement.
    const auto signing = [](const archive::Record &r) {
        return r.kind == kind::Signature || r.kind == kind::SigningRefused;
    };
    // A set is measured along one chain, the one its first record is in: a
    // record another login stores under the set's id in a chain of its own
    // neither joins what a signature binds nor voids it.
    QString chain;
    for (const archive::Record &r : setRecords)
        if (!signing(r)) {
            chain = r.chain;
            break;
        }
    QList<archive::Record> out;
    // The records keep the order they came in, which setDigest() depends on. A set with nothing
    // but signing records gives an empty list.
    for (const archive::Record &r : setRecords)
        if (!signing(r) && r.chain == chain)
            out << r;
    return out;
}

// Covers the id and hash of each record in list order, so a record added, removed, changed or
// moved gives another digest.
QString setDigest(const QList<archive::Record> &records)
{
    QCryptographicHash sha(QCryptographicHash::Sha256);
    for (const archive::Record &r : records) {
        sha.addData(r.id.toUtf8());
        // The blank and the line break keep the fields apart: without them, id "a1" with hash "2f"
        // and id "a" with hash "12f" would feed the same bytes.
        sha.addData(QByteArrayView(" "));
        sha.addData(r.hash.toUtf8());
        sha.addData(QByteArrayView("\n"));
    }
    return QString::fromLatin1(sha.result().toHex());
}

std::optional<Signature> signatureOf(const archive::Record &record)
{
    if (record.kind != kind::Signature)
        return std::nullopt;
    // Data that is not valid JSON becomes an empty object; its meaning is then an empty text,
    // which meaningOf() does not know, and the record counts as no signature.
    const QJsonObject d = QJsonDocument::fromJson(record.data.toUtf8()).object();
    const std::optional<Meaning> meaning = meaningOf(d.value(QStringLiteral("meaning")).toString());
    if (!meaning)
        return std::nullopt;
    Signature s;
    s.meaning = *meaning;
    s.account = d.value(QStringLiteral("account")).toString();
    // Shown on one line in History and the report: a line break in a pasted
    // comment or a directory's name is a space there.
    s.fullName = d.value(QStringLiteral("full_name")).toString().simplified();
    s.comment = d.value(QStringLiteral("comment")).toString().simplified();
    s.digest = d.value(QStringLiteral("set_sha256")).toString();
    s.records = d.value(QStringLiteral("records")).toInteger();
    // The time and the id come from the record itself, not from the JSON in its data.
    s.timeUtc = record.timeUtc;
    s.recordId = record.id;
    return s;
}

// Keeps the signatures made over exactly this digest, the first of each meaning. Given "Measured
// by" for an older digest, then "Measured by" and two "Reviewed by" for this one, the second and
// third remain.
QList<Signature> inForce(const QList<Signature> &all, const QString &digest)
{
    QList<Signature> out;
    for (const Signature &s : all)
        if (s.digest == digest && !find(out, s.meaning))
            out << s;
    return out;
}

QList<Signature> signaturesInForce(const QList<archive::Record> &setRecords)
{
    // Signatures are gathered from records of any chain, while the digest covers only the chain
    // the set was measured in.
    QList<Signature> all;
    for (const archive::Record &r : setRecords)
        if (const std::optional<Signature> s = signatureOf(r))
            all << *s;
    return inForce(all, setDigest(signedRecords(setRecords)));
}

// An empty text means the account may sign. The digests are not checked here, so signatures no
// longer in force must be left out of the list beforehand. With ann as measurer and bob as
// reviewer, ann may not approve, bob only if the policy lets reviewers do so, and a third person
// may.
QString refusal(const QList<Signature> &signatures, Meaning meaning, const QString &account,
                const Policy &policy)
{
    if (const Signature *same = find(signatures, meaning))
        return SignatureText::tr("These results are signed \"%1\" %2 already.")
            .arg(shownMeaning(meaning), same->account);
    const Signature *measured = find(signatures, Meaning::Measured);
    const Signature *reviewed = find(signatures, Meaning::Reviewed);
    switch (meaning) {
    case Meaning::Measured: return {};
    case Meaning::Reviewed:
        if (!measured)
            return SignatureText::tr("Results are reviewed once they are signed \"%1\".")
                .arg(shownMeaning(Meaning::Measured));
        // Accounts are compared letter by letter, so they must come in the system's spelling:
        // "Ann" and "ann" would pass as two people.
        if (measured->account == account)
            return SignatureText::tr("%1 measured these results and may not review them.").arg(account);
        return {};
    case Meaning::Approved:
        if (!reviewed)
            return SignatureText::tr("Results are approved once they are signed \"%1\".")
                .arg(shownMeaning(Meaning::Reviewed));
        // Only the review is required above, so the measurer's signature may be absent from the
        // list.
        if (measured && measured->account == account)
            return SignatureText::tr("%1 measured these results and may not approve them.").arg(account);
        if (reviewed->account == account && !policy.reviewerMayApprove)
            return SignatureText::tr("%1 reviewed these results; another person approves them.").arg(account);
        return {};
    }
    return {};
}

std::optional<Signature> stateSignature(const QList<Signature> &signatures)
{
    // The furthest step wins: a set both measured and approved shows as approved.
    for (Meaning m : {Meaning::Approved, Meaning::Reviewed, Meaning::Measured})
        if (const Signature *s = find(signatures, m))
            return *s;
    return std::nullopt;
}

QString stateText(const QList<Signature> &signatures)
{
    const std::optional<Signature> s = stateSignature(signatures);
    return s ? QString::fromLatin1(StateTexts[int(s->meaning)]).arg(s->account) : QString();
}

QString shownStateText(const QList<Signature> &signatures)
{
    const std::optional<Signature> s = stateSignature(signatures);
    return s ? SignatureText::tr(StateTexts[int(s->meaning)]).arg(s->account) : QString();
}

// Replays the attempts, which must come oldest first. With 3 attempts and 15 minutes, refusals at
// 10:00, 10:01 and 10:02 lock the account until 10:17; a try at 10:05 changes nothing, and a
// refusal at 10:17 is the first of a new row. An invalid time means not locked.
QDateTime lockedUntil(const QList<Attempt> &attempts, const QString &account, const QDateTime &now,
                      const Policy &policy)
{
    // Refusals in a row count from the last sign-in that was accepted, or the last lock that ran out.
    int refused = 0;
    QDateTime until;
    for (const Attempt &a : attempts) {
        if (a.account != account)
            continue;
        if (until.isValid() && a.time >= until) {
            until = QDateTime();
            refused = 0;
        }
        if (until.isValid())
            continue; // tried while locked: the lock stands as it was
        if (a.accepted) {
            refused = 0;
            continue;
        }
        if (++refused >= std::max(1, policy.attempts)) {
            until = a.time.addSecs(std::chrono::duration_cast<std::chrono::seconds>(policy.lockFor).count());
            refused = 0;
        }
    }
    // The loop lifts a lock only when a later attempt follows, so one that ran out since the last
    // attempt is dropped here.
    return until.isValid() && now < until ? until : QDateTime();
}

} // namespace varnoket::sign
