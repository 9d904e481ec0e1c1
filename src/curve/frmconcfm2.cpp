#include "frmconcfm2.h"

#include "mainpanel.h"
#include "session.h"
#include "textformat.h"
#include "tophighscrollbar.h"
#include "twips.h"

#include <cmath>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

namespace varnoket {

namespace {

// Right half of the window, beside the grid.
constexpr int Left = 4800;
constexpr int RowHeight = 360;
// The two column pairs of standards: concentration and absorbance side by side.
constexpr int ColumnWidth = 1050;
constexpr std::array<int, 2> PairLeft{Left, 7080};
constexpr int HeadTop = 1800;
constexpr int FirstRowTop = HeadTop + 390;
constexpr int RowStep = 390;
constexpr int RowsPerPair = 4;

QLineEdit *columnHead(QWidget *parent, const QString &text, int left)
{
    auto *head = new QLineEdit(text, parent);
    head->setGeometry(twipsRect(left, HeadTop, ColumnWidth, RowHeight));
    head->setAlignment(Qt::AlignCenter);
    head->setEnabled(false);
    return head;
}

} // namespace

frmConcfm2::frmConcfm2(Session &session, Dialogs &dialogs, MainPanel &main, QWidget *parent)
    : MeasurementWindow(session, dialogs, main, {4, 325, QStringLiteral("WL. range 325~1000nm")}, parent)
{
    setObjectName(QStringLiteral("frmConcfm2"));
    Grid1->setGeometry(twipsRect(60, 60, 4560, 5610));
    wavelength->move(twips(Left), twips(180));

    txtNum = addField(QStringLiteral("Sample Count:"), {Left, 840, 1260, RowHeight},
                      {6090, 840, 540, RowHeight}, EntryField::Kind::Digits, true);
    txtNum->setAlignment(Qt::AlignCenter);
    // Eight standards at the top, as the wavelength bar has 1000 nm there.
    VScroll2 = new TopHighScrollBar(this);
    VScroll2->setGeometry(twipsRect(6630, 840, 255, RowHeight));
    VScroll2->setRange(2, MaxStandards);
    VScroll2->setSingleStep(1);
    VScroll2->setPageStep(1);
    VScroll2->setAccessibleName(QStringLiteral("Sample Count"));
    txtUnit = addField(QStringLiteral("C. Unit:"), {7020, 840, 720, RowHeight}, {7770, 840, 1410, RowHeight},
                       EntryField::Kind::Free, true);

    addLabel(QStringLiteral("Parameter Setup:"), {Left, 1440, 2400, RowHeight});
    Text7 = columnHead(this, QStringLiteral("Conc."), PairLeft[0]);
    Text34 = columnHead(this, QStringLiteral("Abs."), PairLeft[0] + ColumnWidth);
    Text8 = columnHead(this, QStringLiteral("Conc."), PairLeft[1]);
    Text35 = columnHead(this, QStringLiteral("Abs."), PairLeft[1] + ColumnWidth);

    for (int i = 0; i < MaxStandards; ++i) {
        const int left = PairLeft[i / RowsPerPair];
        const int top = FirstRowTop + (i % RowsPerPair) * RowStep;
        // The column heads are the captions; the description tells the rows apart.
        const QString standard = QStringLiteral("Standard %1").arg(i + 1);
        txtStdConc[i] = new EntryField(this, EntryField::Kind::Decimal, false);
        txtStdConc[i]->setGeometry(twipsRect(left, top, ColumnWidth, RowHeight));
        txtStdConc[i]->setAccessibleName(QStringLiteral("Conc."));
        txtStdConc[i]->setAccessibleDescription(standard);
        txtAbs[i] = new EntryField(this, EntryField::Kind::Decimal, false);
        txtAbs[i]->setGeometry(twipsRect(left + ColumnWidth, top, ColumnWidth, RowHeight));
        txtAbs[i]->setAccessibleName(QStringLiteral("Abs."));
        txtAbs[i]->setAccessibleDescription(standard);
        // An arrow, not the text cursor: a double-click takes the reading.
        txtAbs[i]->setCursor(Qt::ArrowCursor);
        txtAbs[i]->installEventFilter(this);
        for (EntryField *f : {txtStdConc[i], txtAbs[i]})
            f->setAlignment(Qt::AlignCenter);
        connect(txtStdConc[i], &EntryField::enterPressed, this, [this, i] { txtStdConc_Enter(i); });
        connect(txtAbs[i], &EntryField::enterPressed, this, [this, i] { txtAbs_Enter(i); });
    }

    const int buttonTop = FirstRowTop + RowsPerPair * RowStep + 180;
    cmdCurve = addButton(QStringLiteral("Draw/Exchange"), {Left, buttonTop, 1800, 450});
    cmdReset = addButton(QStringLiteral("Reset"), {6720, buttonTop, 1200, 450});

    const int idTop = buttonTop + 780;
    txtNo = addField(QStringLiteral("Sample ID:"), {Left, idTop + 45, 1260, RowHeight},
                     {6090, idTop + 45, 900, RowHeight}, EntryField::Kind::Digits, true);
    txtNo->setAlignment(Qt::AlignCenter);
    txtNo->setText(QStringLiteral("1"));
    txtNo->setEnabled(false);
    cmdTest = addButton(QStringLiteral("Test"), {7200, idTop, 1200, 450});
    cmdTest->setEnabled(false);
    connect(txtNo, &EntryField::enterPressed, this, [this] { cmdTest->setFocus(); });

    // The two test procedures live behind these; the operator never sees them.
    Command8 = new QPushButton(this);
    Command8->hide();
    Command9 = new QPushButton(this);
    Command9->hide();

    connect(txtNum, &QLineEdit::textChanged, this, &frmConcfm2::txtNum_Change);
    connect(VScroll2, &QScrollBar::valueChanged, this, &frmConcfm2::VScroll2_Change);
    txtNum->setText(QStringLiteral("2"));
}

void frmConcfm2::Form_Load()
{
    m_main.cmdSave->setEnabled(false);
    m_main.cmdPrint->setEnabled(false);
    m_main.cmdOpen->setEnabled(true);
    cmdTest->setEnabled(false);

    m_session.CurrentMode = 2;
    m_session.PlotMethod = 0;

    m_main.Label11->show();
    m_main.Label13->show();
    m_main.txtStdConc->show();
    window()->setWindowTitle(QStringLiteral("Std. Curve"));
    m_main.showConcentration(false);

    wavelength->takeMainWavelength();

    // The field may already hold "2", which would change nothing: run the
    // handler so the scroll bar and the rows follow in any case.
    {
        const QSignalBlocker quiet(txtNum);
        txtNum->setText(QStringLiteral("2"));
    }
    txtNum_Change();
    for (int i = 0; i < MaxStandards; ++i) {
        txtStdConc[i]->clear();
        txtAbs[i]->clear();
    }

    for (QLineEdit *f :
         {static_cast<QLineEdit *>(m_main.txtSName), m_main.txtFName, m_main.txtDate, m_main.txtCUnit,
          m_main.txtStdConc, static_cast<QLineEdit *>(m_main.txtOperator), m_main.txtFactor})
        f->clear();
    m_main.txtTestMode->setText(QStringLiteral("Abs"));
    m_main.Label11->setText(QStringLiteral("Intercept:"));
    m_main.Label13->setText(QStringLiteral("Slope:"));

    txtNo->setText(QStringLiteral("1"));
    Text6->setText(QStringLiteral("1"));
    txtNum->setText(QStringLiteral("2"));
}

void frmConcfm2::txtNum_Change()
{
    // Writing the clamped text runs this handler again, which does the rest.
    const double typed = TextValue(txtNum->text());
    if (typed <= 1)
        txtNum->setText(QStringLiteral("2"));
    else if (typed > MaxStandards)
        txtNum->setText(QString::number(MaxStandards));

    const double n = TextValue(txtNum->text());
    VScroll2->setValue(int(std::lround(n)));
    Text7->show();
    Text34->show();
    Text8->setVisible(n >= 5);
    Text35->setVisible(n >= 5);
    for (int i = 0; i < MaxStandards; ++i) {
        const bool used = n > i;
        txtStdConc[i]->setVisible(used);
        txtAbs[i]->setVisible(used);
        if (!used) {
            txtStdConc[i]->clear();
            txtAbs[i]->clear();
        }
    }
}

void frmConcfm2::VScroll2_Change()
{
    txtNum->setText(QString::number(VScroll2->value()));
}

int frmConcfm2::standardCount() const
{
    return int(std::lround(TextValue(txtNum->text())));
}

void frmConcfm2::txtAbs_DblClick(int i)
{
    // Unchecked: before the first reading the field takes "------" as it is.
    txtAbs[i]->setText(m_main.Text2->text());
}

void frmConcfm2::txtAbs_Enter(int i)
{
    if (txtAbs[i]->text().isEmpty())
        txtAbs_DblClick(i);
    if (i + 1 < MaxStandards && !txtAbs[i + 1]->isHidden())
        txtAbs[i + 1]->setFocus();
    else
        cmdCurve->setFocus();
}

void frmConcfm2::txtStdConc_Enter(int i)
{
    if (i + 1 < MaxStandards && !txtStdConc[i + 1]->isHidden())
        txtStdConc[i + 1]->setFocus();
    else if (!txtAbs[0]->isHidden())
        txtAbs[0]->setFocus();
    else
        cmdCurve->setFocus();
}

bool frmConcfm2::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (int i = 0; i < MaxStandards; ++i) {
            if (watched == txtAbs[i] && txtAbs[i]->isEnabled()) {
                txtAbs_DblClick(i);
                break;
            }
        }
    }
    return MeasurementWindow::eventFilter(watched, event);
}

} // namespace varnoket
