#include "frmabsfm1.h"

#include "entryfield.h"
#include "mainpanel.h"
#include "session.h"
#include "twips.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace varnoket {

frmAbsfm1::frmAbsfm1(Session &session, Dialogs &dialogs, MainPanel &main, QWidget *parent)
    : MeasurementWindow(session, dialogs, main, {0, 350, QStringLiteral("WL. range 350~1000nm")}, parent)
{
    setObjectName(QStringLiteral("frmAbsfm1"));
    Grid1 = new QTableWidget(this);
    Grid1->setGeometry(twipsRect(60, 60, 4560, 5610));
    Grid1->setAccessibleName(QStringLiteral("Results"));
    Grid1->verticalHeader()->hide();
    Grid1->horizontalHeader()->hide();

    const int x = 4800;
    wavelength->move(twips(x), twips(180));

    auto *methods = new QGroupBox(QStringLiteral("TestMode:"), this);
    methods->setGeometry(twipsRect(x, 780, 4440, 1020));
    const std::array<const char *, 4> captions{"Abs.", "Trans.", "C./Std.", "F./Std."};
    for (int i = 0; i < 4; ++i) {
        optMethod[i] = new QRadioButton(QString::fromLatin1(captions[i]), methods);
        optMethod[i]->setGeometry(twipsRect(180 + (i % 2) * 2160, 300 + (i / 2) * 360, 2000, 330));
    }
    optMethod[0]->setChecked(true);

    auto fieldRow = [this, x](const QString &caption, int top, EntryField::Kind kind, QLabel **labelOut) {
        auto *l = new QLabel(caption, this);
        l->setGeometry(twipsRect(x, top, 1200, 360));
        auto *f = new EntryField(this, kind, true);
        f->setGeometry(twipsRect(x + 1260, top, 1500, 360));
        f->setAccessibleName(caption);
        l->setBuddy(f);
        *labelOut = l;
        return f;
    };
    Text4 = fieldRow(QStringLiteral("C./Std."), 1950, EntryField::Kind::Decimal, &Label4);
    Text5 = fieldRow(QStringLiteral("F./Std."), 1950, EntryField::Kind::Decimal, &Label5);
    Text4->setToolTip(QStringLiteral("C = K * A"));
    Text5->setToolTip(QStringLiteral("C = K * A"));
    txtUnit = fieldRow(QStringLiteral("Unit"), 2430, EntryField::Kind::Free, &Label14);

    cmdConfirm = new QPushButton(QStringLiteral("Confirm"), this);
    cmdConfirm->setGeometry(twipsRect(x, 3000, 1500, 450));

    QLabel *idLabel = nullptr;
    txtNo = fieldRow(QStringLiteral("Sample ID"), 3750, EntryField::Kind::Digits, &idLabel);
    txtNo->setSelectAllOnFocus(false);
    txtNo->setText(QStringLiteral("1"));
    txtNo->setEnabled(false);
    cmdTest = new QPushButton(QStringLiteral("Test"), this);
    cmdTest->setGeometry(twipsRect(x, 4350, 1500, 450));
    cmdTest->setEnabled(false);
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

    for (QWidget *w : std::initializer_list<QWidget *>{Label4, Text4, Label5, Text5, Label14, txtUnit})
        w->hide();
    txtNo->setText(QStringLiteral("1"));
    Text6->setText(QStringLiteral("1"));
    cmdTest->setEnabled(false);

    wavelength->takeMainWavelength();

    for (QLineEdit *f :
         {static_cast<QLineEdit *>(m_main.txtSName), m_main.txtFName, m_main.txtDate, m_main.txtCUnit,
          m_main.txtStdConc, static_cast<QLineEdit *>(m_main.txtOperator), m_main.txtFactor})
        f->clear();
    m_main.txtTestMode->setText(QStringLiteral("Abs"));
    m_main.Label11->setText(QStringLiteral("C./Std.:"));
    m_main.Label13->setText(QStringLiteral("F./Std.:"));
}

} // namespace varnoket
