// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Electronic signatures of result sets: what a signature binds, which
// signatures hold for a set as it now stands, who may sign what next, and
// when repeated wrong passwords lock an account out of signing.
//
// A signature is an archive record of its own kind. It names the SHA-256 of
// the set's records it signs (their ids and hashes, in the order of their
// chain), so a set that changed afterwards (results added, reopened and
// saved again) is a new version which carries no earlier signature.
#include "archive/record.h"

#include <chrono>
#include <optional>
#include <QDateTime>
#include <QList>
#include <QSettings>
#include <QString>

namespace varnoket::sign {

namespace kind {
using archive::kind::Signature;
using archive::kind::SigningRefused;
} // namespace kind

enum class Meaning { Measured, Reviewed, Approved };
// "Measured by", "Reviewed by", "Approved by": as a record stores it, in English.
[[nodiscard]] QString meaningText(Meaning m);
// The same as a window shows it, in the operator's language.
[[nodiscard]] QString shownMeaning(Meaning m);
[[nodiscard]] std::optional<Meaning> meaningOf(const QString &text);

// What the lab's administrator may set (system settings, [signing]).
struct Policy {
    // A small lab: one person may review and approve (never review their own measurement).
    bool reviewerMayApprove = false;
    int attempts = 3;
    std::chrono::minutes lockFor{5};
};

// The policy the settings name ([signing] reviewer_may_approve, attempts,
// lock_minutes); what they leave out, or name out of range, stays as above.
[[nodiscard]] Policy policyOf(QSettings &settings);
// The administrator's: QSettings' system scope only, as the archive's server.
[[nodiscard]] Policy systemPolicy();

// The records of a set that a signature binds: every record of the set's own
// chain (the chain of its first record) but signatures and refused sign-ins,
// in chain order. `setRecords` in the order they were stored.
[[nodiscard]] QList<archive::Record> signedRecords(const QList<archive::Record> &setRecords);
// The SHA-256 (hex) over "<id> <hash>\n" of each of those records.
[[nodiscard]] QString setDigest(const QList<archive::Record> &signedRecords);

struct Signature {
    Meaning meaning = Meaning::Measured;
    QString account;
    QString fullName;
    QString comment;
    QString timeUtc;
    QString digest;     // of the version it signs
    qint64 records = 0; // how many records that version had
    QString recordId;   // the signature's own record
};
// The signature a record holds, when it is one.
[[nodiscard]] std::optional<Signature> signatureOf(const archive::Record &record);

// The signatures that hold for the version with `digest`, in the order given.
[[nodiscard]] QList<Signature> inForce(const QList<Signature> &all, const QString &digest);
// The signatures that hold for a set as its records now stand (chain order).
[[nodiscard]] QList<Signature> signaturesInForce(const QList<archive::Record> &setRecords);

// Why `account` may not sign `meaning` now, given the signatures in force, in
// the operator's language (English at the command line); empty when it may.
[[nodiscard]] QString refusal(const QList<Signature> &inForce, Meaning meaning, const QString &account,
                              const Policy &policy);

// The signature that gives a set its state: the furthest of those in force
// (approved, then reviewed, then measured), or none.
[[nodiscard]] std::optional<Signature> stateSignature(const QList<Signature> &inForce);

// The set's state in a few words: "measured by ann", "reviewed by bob", ...,
// or "" for a set nobody signed; in English, as History's export writes it.
[[nodiscard]] QString stateText(const QList<Signature> &inForce);
// The same as a window shows it, in the operator's language.
[[nodiscard]] QString shownStateText(const QList<Signature> &inForce);

// A sign-in at signing, as the lock counts them.
struct Attempt {
    QDateTime time;
    QString account;
    bool accepted = false;
};
// Until when `account` may not sign (after `policy.attempts` refused in a row,
// for `policy.lockFor` from the last of them), or a null time when it may.
// `attempts` oldest first.
[[nodiscard]] QDateTime lockedUntil(const QList<Attempt> &attempts, const QString &account,
                                    const QDateTime &now, const Policy &policy);

} // namespace varnoket::sign
