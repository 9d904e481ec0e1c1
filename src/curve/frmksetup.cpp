// SPDX-License-Identifier: GPL-3.0-or-later
#include "curve/frmksetup.h"

#include "common/absorbance.h"
#include "common/dialogs.h"
#include "common/entryfield.h"
#include "common/textformat.h"
#include "common/twips.h"

#include <QLabel>
#include <QPushButton>

namespace varnoket {

// Takes a slope K and an intercept B typed by the operator and hands them on as texts once they
// pass its checks. Enter leads from the slope to the intercept and on to OK. A passing OK hides
// the window and emits the two texts, so the same object can be shown again with its entries;
// Cancel and closing delete it instead.
frmKSetup::frmKSetup(Dialogs &dialogs, QWidget *mainWindow)
    : QDialog(mainWindow, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                              Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("frmKSetup"));
    setWindowTitle(tr("Slope/Intercept"));
    setModal(false);
    setFixedSize(twips(3300, 2250));
    const auto field = [this](const QString &caption, int top, QLabel *&label) {
        label = new QLabel(caption, this);
        label->setGeometry(twipsRect(180, top, 1140, 345));
        auto *f = new EntryField(this, EntryField::Kind::SignedDecimal, true);
        f->setGeometry(twipsRect(1380, top, 1680, 345));
        f->setAccessibleName(caption);
        label->setBuddy(f);
        return f;
    };
    Text1 = field(tr("Slope(K):"), 180, Label1);
    Text2 = field(tr("Inter.(B):"), 660, Label2);
    Label3 = new QLabel(QStringLiteral("A = K * C + B"), this);
    Label3->setGeometry(twipsRect(180, 1140, 2880, 300));
    Label3->setAlignment(Qt::AlignCenter);
    Command1 = new QPushButton(tr("OK"), this);
    Command1->setGeometry(twipsRect(360, 1560, 1140, 420));
    Command2 = new QPushButton(tr("Cancel"), this);
    Command2->setGeometry(twipsRect(1800, 1560, 1140, 420));
    // Enter is the fields' own: it must not press a default button.
    Command1->setAutoDefault(false);
    Command2->setAutoDefault(false);
    connect(Text1, &EntryField::enterPressed, this, [this] { Text2->setFocus(); });
    connect(Text2, &EntryField::enterPressed, this, [this] { Command1->setFocus(); });
    connect(Command1, &QPushButton::clicked, this, &frmKSetup::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmKSetup::Command2_Click);
}

void frmKSetup::present()
{
    // Centres by the frame of the top-level window, title bar included; without a parent no
    // position is set.
    if (QWidget *p = parentWidget()) {
        const QRect frame = p->window()->frameGeometry();
        move(frame.center() - QPoint(width() / 2, height() / 2));
    }
    show();
    raise();
    activateWindow();
}

void frmKSetup::Command1_Click()
{
    // Text that gives no number counts as slope 0, which is refused without a message: the focus
    // just returns to the field.
    const double K = FieldNumber(Text1->text()).value_or(0);
    const double B = TextValue(Text2->text());
    if (K == 0) {
        Text1->setFocus();
        return;
    }
    // At C = 0 the line gives A = B, so the intercept is itself an absorbance. Both ends are
    // allowed; -0.6 is refused.
    if (B < -0.5 || B > InstrumentAbs.highest) {
        m_dialogs.message(tr("Intercept range -0.5~2.5"), Icon::Information, Buttons::Ok, tr("Wrong"));
        Text2->setFocus();
        return;
    }
    hide();
    emit accepted(Text1->text(), Text2->text());
}

void frmKSetup::Command2_Click()
{
    // Unloaded: the next opening starts with empty fields.
    hide();
    // The deletion waits for the event loop, because this can run inside the button's own clicked
    // signal.
    deleteLater();
}

// A key or the title bar's close button ends the dialog as Cancel does.
void frmKSetup::reject()
{
    Command2_Click();
}

} // namespace varnoket
