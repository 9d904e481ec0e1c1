// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sign window: the signer's account and password at this moment, the
// meaning of the signature and an optional comment. Signing runs on the
// service's thread: the window and everything else (a time-scan run) go on
// meanwhile, and the password field is emptied as soon as it was handed over.
#include "sign/signingservice.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace varnoket::sign {

class SignDialog : public QWidget {
    Q_OBJECT
public:
    // `setSummary` says which results are signed (sample, operator, time).
    SignDialog(SigningService &service, QString resultSet, const QString &setSummary, QString account,
               QWidget *parent = nullptr);

    QLabel *lblSet;
    QComboBox *cboMeaning;
    QLineEdit *txtAccount;
    QLineEdit *txtPassword;
    QLineEdit *txtComment;
    QLabel *lblStatus;
    QPushButton *cmdSign;
    QPushButton *cmdCancel;

    void cmdSign_Click();

signals:
    // The set was signed: its state may have changed.
    void signedSet(const QString &resultSet);

private:
    void finished(const SignOutcome &outcome);
    void setBusy(bool busy);

    SigningService &m_service;
    const QString m_resultSet;
    quint64 m_request = 0; // the signing awaited, or 0
};

} // namespace varnoket::sign
