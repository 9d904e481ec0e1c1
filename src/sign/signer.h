// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Signing a result set, from the request to the record: the lock after
// repeated wrong passwords, the rules of who signs what, the password asked
// of PAM, and the record that binds the signature to the set's records.
// Every refused password becomes a record too (who, for which set, why;
// never the password).
//
// What the flow needs from the world comes in as functions, so it runs the
// same against the archive and PAM as against a test's own; the caller runs
// it off the GUI thread, since PAM and the archive's reads may take seconds.
#include "sign/pamsignin.h"
#include "sign/signature.h"

#include <functional>
#include <QJsonObject>

namespace varnoket::sign {

struct SignRequest {
    QString resultSet;
    Meaning meaning = Meaning::Measured;
    QString account;
    QString comment;
    QByteArray password; // wiped by signSet()
};

struct SigningPorts {
    // The set's records as the archive holds them, in chain order; empty when it has none.
    std::function<QList<archive::Record>(const QString &resultSet)> setRecords;
    // The records of past signings and refusals (kinds Signature and SigningRefused), oldest first.
    std::function<QList<archive::Record>()> signings;
    std::function<SignIn(const QString &account, QByteArray &password)> signIn;
    std::function<QString(const QString &account)> fullName;
    // Hands a record of `kind` for `resultSet` to the archive.
    std::function<void(const QString &kind, const QString &resultSet, const QJsonObject &data)> record;
    std::function<QDateTime()> now;
    // The typed account as the system names it, before the rules and the lock
    // see it; none: as typed.
    std::function<QString(const QString &typed)> accountName;
};

struct SignOutcome {
    bool signedIt = false;
    // For the signer: what was signed, or why not.
    QString message;
    // The request it answers (SigningService numbers them).
    quint64 request = 0;
};

// The sign-ins a lock counts, from the records of past signings and refusals.
[[nodiscard]] QList<Attempt> attemptsOf(const QList<archive::Record> &signings);

[[nodiscard]] SignOutcome signSet(SignRequest &request, const SigningPorts &ports, const Policy &policy);

} // namespace varnoket::sign
