// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Signing in to sign: the signer's own account and password, checked by the
// system's PAM stack at that moment (the lab's local accounts, LDAP or
// Kerberos, whatever the service file names). The program keeps no password:
// it passes it to PAM once and wipes its copy.
//
// authenticate() blocks for as long as the PAM modules take (a directory
// server may take seconds), so it is called off the GUI thread.
#include <QByteArray>
#include <QString>

namespace varnoket::sign {

// The PAM service the package installs (/etc/pam.d/varnoket).
inline const QString &pamService()
{
    static const QString service = QStringLiteral("varnoket");
    return service;
}

struct SignIn {
    enum class Outcome {
        Accepted,
        Refused,     // wrong password, unknown account, or an account that may not sign in now
        Unavailable, // PAM could not be asked (no service, a module missing)
    };
    Outcome outcome = Outcome::Unavailable;
    // PAM's own words when it was not accepted, in English as the record keeps
    // them, and as PAM says them in the system's language; never the password.
    QString problem;
    QString shownProblem;

    [[nodiscard]] bool accepted() const { return outcome == Outcome::Accepted; }
};

// Checks `password` for `account` through `service` (auth, then account
// management). `password` is wiped before this returns.
[[nodiscard]] SignIn authenticate(const QString &service, const QString &account, QByteArray &password);

// Overwrites a password's bytes before letting the array go.
void wipe(QByteArray &password);

// The account as the system names it: the name getpwnam() gives for what
// was typed, or else for it in lower case ("Ann" is ann); what the system
// does not know stays as typed, for PAM to judge.
[[nodiscard]] QString systemAccountName(const QString &typed);

// The account's full name from its GECOS field (up to the first comma), or
// an empty text when the system does not know it.
[[nodiscard]] QString fullNameOf(const QString &account);

} // namespace varnoket::sign
