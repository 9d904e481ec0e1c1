// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frmstart.h"

#include "common/dialogs.h"
#include "common/twips.h"
#include "common/version.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace varnoket {

// Shows the program's title and version with two buttons, and turns the operator's choice into a
// signal. It neither connects nor ends the program itself; the receivers of connectRequested and
// exitRequested do that.
frmStart::frmStart(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmStart"));
    setWindowTitle(applicationTitle());
    setFixedSize(twips(6300, 3600));

    auto *title = new QLabel(applicationTitle(), this);
    QFont big = title->font();
    big.setPointSize(26);
    big.setBold(true);
    title->setFont(big);
    title->setAlignment(Qt::AlignCenter);
    title->setGeometry(twipsRect(0, 300, 6300, 900));

    auto *about = new QLabel(tr("Visible spectrophotometer, 325 - 1000 nm\n"
                                "Control and data program"),
                             this);
    about->setAlignment(Qt::AlignCenter);
    about->setGeometry(twipsRect(0, 1230, 6300, 660));

    Label1 = new QLabel(this);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(twipsRect(0, 1950, 6300, 330));
    Label1->setText(programVersion());
    Label1->setAccessibleName(tr("Version"));
    Label1->setVisible(true);

    Command1 = new QPushButton(tr("&Connect"), this);
    // The pair is centred: 1200 twips are free on the left, and 3420 + 1680 = 5100 leaves 1200 of
    // 6300 on the right.
    Command1->setGeometry(twipsRect(1200, 2640, 1680, 510));
    Command1->setDefault(true);
    Command2 = new QPushButton(tr("&Exit"), this);
    Command2->setGeometry(twipsRect(3420, 2640, 1680, 510));

    connect(Command1, &QPushButton::clicked, this, &frmStart::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmStart::Command2_Click);
}

void frmStart::Command1_Click()
{
    // Disabled first, so the port scan cannot be started twice.
    Command1->setEnabled(false);
    // Nothing in this class enables the two buttons again, so that is left to the code that
    // answers connectRequested.
    Command2->setEnabled(false);
    emit connectRequested();
}

void frmStart::Command2_Click()
{
    // The window is not closed here; close() would run closeEvent and emit the signal a second
    // time.
    emit exitRequested();
}

// The title bar still works while both buttons are disabled, so exitRequested can arrive after
// connectRequested.
void frmStart::closeEvent(QCloseEvent *event)
{
    event->accept();
    emit exitRequested();
}

} // namespace varnoket
