// SPDX-License-Identifier: GPL-3.0-or-later
#include "sign/signer.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QLocale>

namespace varnoket::sign {

namespace {

// Gives the free functions here a tr() with a translation context of its own.
struct SignerText {
    Q_DECLARE_TR_FUNCTIONS(SignerText)
};

// Data that is not a JSON object gives an empty one, so later lookups return empty strings and
// false.
QJsonObject dataOf(const archive::Record &r)
{
    return QJsonDocument::fromJson(r.data.toUtf8()).object();
}

} // namespace

// Keeps the order of `signings`, which must be oldest first because lockedUntil() counts refusals
// in a row.
QList<Attempt> attemptsOf(const QList<archive::Record> &signings)
{
    QList<Attempt> out;
    for (const archive::Record &r : signings) {
        // A signature record exists only after an accepted password, so it stands for a successful
        // sign-in and ends a row of refusals.
        const bool accepted = r.kind == kind::Signature;
        if (!accepted && r.kind != kind::SigningRefused)
            continue;
        const QJsonObject d = dataOf(r);
        // Only a password PAM turned down counts: not a try while locked, nor a PAM that could not be asked.
        if (!accepted && !d.value(QStringLiteral("password_checked")).toBool())
            continue;
        out << Attempt{QDateTime::fromString(r.timeUtc, Qt::ISODateWithMs),
                       d.value(QStringLiteral("account")).toString(), accepted};
    }
    return out;
}

// Runs from the cheapest check to the password: lock, empty set, rules, then sign-in. Each return
// leaves the password wiped. Only a lock or a failed sign-in leaves a refusal record; an empty set
// or a broken rule just returns its message.
SignOutcome signSet(SignRequest &request, const SigningPorts &ports, const Policy &policy)
{
    // "Ann" and "ann" are one person to the rules and the lock, as they are to the system.
    if (ports.accountName)
        request.account = ports.accountName(request.account);
    const QString meaning = meaningText(request.meaning);
    // Takes `request` by reference, so the record carries the account as the system names it.
    // `passwordChecked` decides whether attemptsOf() counts this refusal later.
    const auto refused = [&](const QString &reason, bool passwordChecked, const QString &message) {
        wipe(request.password);
        ports.record(kind::SigningRefused, request.resultSet,
                     {{QStringLiteral("account"), request.account},
                      {QStringLiteral("meaning"), meaning},
                      {QStringLiteral("reason"), reason},
                      {QStringLiteral("password_checked"), passwordChecked}});
        return SignOutcome{false, message};
    };
    // Read first: every record of this signing, a refusal too, goes with the set.
    const QList<archive::Record> set = ports.setRecords(request.resultSet);
    const QDateTime now = ports.now();
    // With the default policy, a third refusal in a row at 10:02 locks the account until 10:07. A
    // try at 10:04 ends here without a sign-in and is recorded with password_checked false, so it
    // does not push the end of the lock further.
    if (const QDateTime until = lockedUntil(attemptsOf(ports.signings()), request.account, now, policy);
        until.isValid())
        return refused(
            QStringLiteral("locked"), false,
            SignerText::tr("Signing is locked for %1 until %2: the password was wrong %3 times in a row.")
                .arg(request.account, QLocale::c().toString(until.toLocalTime(), QStringLiteral("HH:mm:ss")),
                     QString::number(policy.attempts)));
    const QList<archive::Record> records = signedRecords(set);
    if (records.isEmpty()) {
        wipe(request.password);
        return {false, SignerText::tr("The archive holds no results of this set to sign.")};
    }
    // Digest, rules and the stored record count all come from the one read of `set`, so they speak
    // of the same version even if the archive grows meanwhile.
    const QString digest = setDigest(records);
    // The rules first: a signer who may not sign is told so without a password tried.
    if (const QString why = refusal(signaturesInForce(set), request.meaning, request.account, policy);
        !why.isEmpty()) {
        wipe(request.password);
        return {false, why};
    }
    // The password goes by reference and is wiped right after, before any branch, so no outcome
    // below can leave it in the request.
    const SignIn in = ports.signIn(request.account, request.password);
    wipe(request.password);
    // Only the outcome Refused is recorded as a checked password. Unavailable is recorded too, but
    // does not bring the account nearer to a lock.
    if (!in.accepted())
        return refused(in.problem, in.outcome == SignIn::Outcome::Refused,
                       in.outcome == SignIn::Outcome::Unavailable
                           ? SignerText::tr("Signing is not possible now: %1.")
                                 .arg(in.shownProblem.isEmpty() ? in.problem : in.shownProblem)
                           : SignerText::tr("The password of %1 was not accepted: nothing was signed.")
                                 .arg(request.account));
    // checkSignatures() relies on these fields: `records` says how many records from the start of
    // the chain to take, `last_record` must be the id of the last of them, and `set_sha256` must
    // match their digest. Renaming one breaks the check of signatures already stored.
    ports.record(kind::Signature, request.resultSet,
                 {{QStringLiteral("meaning"), meaning},
                  {QStringLiteral("account"), request.account},
                  {QStringLiteral("full_name"), ports.fullName(request.account)},
                  {QStringLiteral("comment"), request.comment},
                  {QStringLiteral("records"), records.size()},
                  {QStringLiteral("last_record"), records.last().id},
                  {QStringLiteral("set_sha256"), digest}});
    // The message uses the translated meaning, while the record above holds the English one, so
    // stored data does not depend on the operator's language.
    return {true, SignerText::tr("Signed \"%1\" %2.").arg(shownMeaning(request.meaning), request.account)};
}

} // namespace varnoket::sign
