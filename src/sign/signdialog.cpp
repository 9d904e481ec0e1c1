// SPDX-License-Identifier: GPL-3.0-or-later
#include "sign/signdialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace varnoket::sign {

// Builds a window of its own even when it has a parent, because of Qt::Window. The service is kept
// by reference and must outlive the window.
SignDialog::SignDialog(SigningService &service, QString resultSet, const QString &setSummary, QString account,
                       QWidget *parent)
    : QWidget(parent, Qt::Window), m_service(service), m_resultSet(std::move(resultSet))
{
    setWindowTitle(tr("Sign results"));
    setAccessibleName(windowTitle());
    lblSet = new QLabel(setSummary, this);
    lblSet->setWordWrap(true);
    cboMeaning = new QComboBox(this);
    // The enum value travels as item data and cmdSign_Click() casts it back, so neither the
    // translated text nor the position in the list decides what is signed.
    for (Meaning m : {Meaning::Measured, Meaning::Reviewed, Meaning::Approved})
        cboMeaning->addItem(shownMeaning(m), int(m));
    txtAccount = new QLineEdit(std::move(account), this);
    txtPassword = new QLineEdit(this);
    txtPassword->setEchoMode(QLineEdit::Password);
    txtComment = new QLineEdit(this);
    lblStatus = new QLabel(this);
    lblStatus->setWordWrap(true);
    cmdSign = new QPushButton(tr("&Sign"), this);
    cmdSign->setDefault(true);
    cmdCancel = new QPushButton(tr("Cancel"), this);

    auto *form = new QFormLayout;
    // addRow() makes each caption the buddy of its field, so Alt with the marked letter moves the
    // focus there. The letters must differ from each other and from the one on the Sign button.
    form->addRow(tr("&Meaning:"), cboMeaning);
    form->addRow(tr("&Account:"), txtAccount);
    form->addRow(tr("&Password:"), txtPassword);
    form->addRow(tr("C&omment:"), txtComment);
    // Each field named as its caption reads, without the Alt letter and the
    // colon however a language writes them.
    cboMeaning->setAccessibleName(tr("Meaning"));
    txtAccount->setAccessibleName(tr("Account"));
    txtPassword->setAccessibleName(tr("Password"));
    txtComment->setAccessibleName(tr("Comment"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSign);
    buttons->addWidget(cmdCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblSet);
    layout->addLayout(form);
    layout->addWidget(lblStatus);
    layout->addLayout(buttons);

    connect(cmdSign, &QPushButton::clicked, this, &SignDialog::cmdSign_Click);
    // A plain QWidget has no dialog handling of Enter and Escape, so this connection and the
    // shortcut below provide them.
    connect(txtPassword, &QLineEdit::returnPressed, this, &SignDialog::cmdSign_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    // Queued for two reasons: the service emits from its signing thread, and when it is busy it
    // emits inside sign(), before the number is returned. Called directly, finished() would then
    // still see the old m_request, drop the answer, and leave the window waiting.
    connect(&m_service, &SigningService::finished, this, &SignDialog::finished, Qt::QueuedConnection);
    txtPassword->setFocus();
}

void SignDialog::cmdSign_Click()
{
    // Non-zero while an outcome is awaited; a second request would overwrite the number that
    // finished() compares.
    if (m_request != 0)
        return;
    const QString account = txtAccount->text().trimmed();
    if (account.isEmpty() || txtPassword->text().isEmpty()) {
        lblStatus->setText(tr("Type the signer's account and password."));
        (account.isEmpty() ? txtAccount : txtPassword)->setFocus();
        return;
    }
    // Account and comment are trimmed but the password is passed on exactly as typed, since spaces
    // may belong to it.
    SignRequest request{m_resultSet, Meaning(cboMeaning->currentData().toInt()), account,
                        txtComment->text().trimmed(), txtPassword->text().toUtf8()};
    // The field lets go of the password at once; the service wipes its copy.
    txtPassword->clear();
    setBusy(true);
    lblStatus->setText(tr("Checking the password…"));
    m_request = m_service.sign(std::move(request));
}

// The service's numbers start at 1, so 0 can stand for "nothing awaited". A window waiting for 4
// ignores outcome 5, which belongs to another one.
void SignDialog::finished(const SignOutcome &outcome)
{
    // Another window's signing, or one this window no longer waits for.
    if (outcome.request != m_request)
        return;
    m_request = 0;
    setBusy(false);
    lblStatus->setText(outcome.message);
    // setBusy(false) has just enabled the Sign button again, so it must be disabled after that
    // call, not before.
    if (outcome.signedIt) {
        emit signedSet(m_resultSet);
        cmdSign->setEnabled(false);
        cmdCancel->setText(tr("Close"));
        cmdCancel->setFocus();
    } else {
        // The password was cleared when it was handed over and has to be typed again. The focus
        // can be set only now, because a disabled field does not take it.
        txtPassword->setFocus();
    }
}

// Cancel is left out on purpose: the window can be closed while waiting, though that does not stop
// the signing on the service's thread.
void SignDialog::setBusy(bool busy)
{
    for (QWidget *w :
         std::initializer_list<QWidget *>{cboMeaning, txtAccount, txtPassword, txtComment, cmdSign})
        w->setEnabled(!busy);
}

} // namespace varnoket::sign
