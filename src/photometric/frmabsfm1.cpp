#include "frmabsfm1.h"

#include "dialogs.h"
#include "mainpanel.h"
#include "session.h"
#include "textformat.h"
#include "twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace varnoket {

frmAbsfm1::frmAbsfm1(Session &session, Dialogs &dialogs, MainPanel &main, QWidget *parent)
    : MeasurementWindow(session, dialogs, main, {0, 350, QStringLiteral("WL. range 350~1000nm")}, parent)
{
    setObjectName(QStringLiteral("frmAbsfm1"));
    Grid1->setGeometry(twipsRect(60, 60, 4560, 5630));

    const int x = 4800;
    wavelength->move(twips(x), twips(150));

    auto *methods = new QGroupBox(QStringLiteral("TestMode:"), this);
    methods->setGeometry(twipsRect(x, 750, 4440, 1110));
    const std::array<const char *, 4> captions{"Abs.", "Trans.", "C./Std.", "F./Std."};
    for (int i = 0; i < 4; ++i) {
        optMethod[i] = new QRadioButton(QString::fromLatin1(captions[i]), methods);
        optMethod[i]->setGeometry(twipsRect(240 + (i % 2) * 2160, 330 + (i / 2) * 390, 1900, 330));
    }
    optMethod[Abs]->setChecked(true);

    // "C./Std." and "F./Std." share a place: only the one of the chosen method shows.
    Text4 = addField(QStringLiteral("C./Std."), {x, 2070, 1200, 360}, {x + 1260, 2040, 1500, 390},
                     EntryField::Kind::Decimal, true, 0, &Label2);
    Text5 = addField(QStringLiteral("F./Std."), {x, 2070, 1200, 360}, {x + 1260, 2040, 1500, 390},
                     EntryField::Kind::Decimal, true, 0, &Label3);
    Text4->setToolTip(QStringLiteral("C = K * A"));
    Text5->setToolTip(QStringLiteral("C = K * A"));
    txtUnit = addField(QStringLiteral("Unit"), {x, 2550, 1200, 360}, {x + 1260, 2520, 1500, 390},
                       EntryField::Kind::Free, true, 0, &Label14);

    cmdConfirm = addButton(QStringLiteral("Confirm"), {x, 3150, 1500, 450});

    txtNo = addField(QStringLiteral("Sample ID"), {x, 3900, 1200, 360}, {x + 1260, 3870, 1500, 390},
                     EntryField::Kind::Digits, false);
    txtNo->setText(QStringLiteral("1"));
    txtNo->setEnabled(false);
    cmdTest = addButton(QStringLiteral("Test"), {x, 4500, 1500, 450});
    cmdTest->setEnabled(false);

    connect(Text4, &EntryField::enterPressed, this, &frmAbsfm1::Text4_Enter);
    connect(Text5, &EntryField::enterPressed, this, [this] { txtUnit->setFocus(); });
    connect(txtNo, &EntryField::enterPressed, this, [this] { cmdTest->setFocus(); });
}

int frmAbsfm1::method() const
{
    for (int i = 0; i < 4; ++i)
        if (optMethod[i]->isChecked())
            return i;
    return Abs;
}

void frmAbsfm1::Form_Load()
{
    m_session.CurrentMode = 1;
    m_main.cmdSave->setEnabled(false);
    m_main.cmdPrint->setEnabled(false);
    m_main.cmdOpen->setEnabled(true);
    m_main.Label11->show();
    m_main.Label13->show();
    m_main.txtStdConc->show();
    window()->setWindowTitle(QStringLiteral("Abs."));
    m_main.showConcentration(false);

    for (QWidget *w : std::initializer_list<QWidget *>{Label2, Text4, Label3, Text5, Label14, txtUnit})
        w->hide();
    txtNo->setText(QStringLiteral("1"));
    Text6->setText(QStringLiteral("1"));
    cmdTest->setEnabled(false);

    wavelength->takeMainWavelength();

    for (QLineEdit *f : {static_cast<QLineEdit *>(m_main.txtSName), m_main.txtFName, m_main.txtDate,
                         m_main.txtCUnit, m_main.txtStdConc, static_cast<QLineEdit *>(m_main.txtOperator),
                         m_main.txtFactor})
        f->clear();
    m_main.txtTestMode->setText(QStringLiteral("Abs"));
    m_main.Label11->setText(QStringLiteral("C./Std.:"));
    m_main.Label13->setText(QStringLiteral("F./Std.:"));
}

void frmAbsfm1::Text4_Enter()
{
    if (TextValue(Text4->text()) == 0) {
        m_dialogs.message(QStringLiteral("C./Std."), Icon::Information, Buttons::Ok, QStringLiteral("Wrong"));
        Text4->setFocus();
        return;
    }
    txtUnit->setFocus();
}

} // namespace varnoket
