// SPDX-License-Identifier: GPL-3.0-or-later
#include "curve/frmconcfm2.h"

#include "common/analysis.h"
#include "common/dialogs.h"
#include "common/filechoice.h"
#include "common/mainpanel.h"
#include "common/session.h"
#include "common/textformat.h"
#include "common/tophighscrollbar.h"
#include "common/twips.h"
#include "curve/calibrationplot.h"
#include "curve/frmksetup.h"
#include "curve/plotview.h"
#include "curve/standardscheck.h"
#include "files/curvefile.h"
#include "photometric/plotimage.h"

#include <cmath>
#include <QDir>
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
// The first pair spans 4800 to 6900 (two columns of 1050), so the second, at 7080, starts after a
// gap of 180 twips.
constexpr std::array<int, 2> PairLeft{Left, 7080};
constexpr int HeadTop = 1800;
constexpr int FirstRowTop = HeadTop + 390;
// Rows are 360 high, which leaves 30 twips between them; the first row starts at 1800 + 390 =
// 2190.
constexpr int RowStep = 390;
constexpr int RowsPerPair = 4;

// A caption in the shape of an entry field: disabled, it takes neither typing nor the keyboard
// focus. The parent owns it.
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
    : MeasurementWindow(session, dialogs, main, {4, 325, tr("WL. range 325~1000nm")}, parent)
{
    setObjectName(QStringLiteral("frmConcfm2"));
    lblStatistics = addStatisticsLine([] { return 3; });
    // Room for "above range" and "below range".
    Grid1->fitToContents(4);
    wavelength->move(twips(Left), twips(180));

    txtNum = addField(tr("Sample Count:"), {Left, 840, 1260, RowHeight}, {6090, 840, 540, RowHeight},
                      EntryField::Kind::Digits, true);
    txtNum->setAlignment(Qt::AlignCenter);
    // Eight standards at the top, as the wavelength bar has 1000 nm there.
    VScroll2 = new TopHighScrollBar(this);
    VScroll2->setGeometry(twipsRect(6630, 840, 255, RowHeight));
    VScroll2->setRange(2, MaxStandards);
    VScroll2->setSingleStep(1);
    VScroll2->setPageStep(1);
    VScroll2->setAccessibleName(tr("Sample Count"));
    txtUnit = addField(tr("C. Unit:"), {7020, 840, 720, RowHeight}, {7770, 840, 1410, RowHeight},
                       EntryField::Kind::Free, true);

    addLabel(tr("Parameter Setup:"), {Left, 1440, 2400, RowHeight});
    Text7 = columnHead(this, tr("Conc."), PairLeft[0]);
    Text34 = columnHead(this, tr("Abs."), PairLeft[0] + ColumnWidth);
    Text8 = columnHead(this, tr("Conc."), PairLeft[1]);
    Text35 = columnHead(this, tr("Abs."), PairLeft[1] + ColumnWidth);

    for (int i = 0; i < MaxStandards; ++i) {
        const int left = PairLeft[i / RowsPerPair];
        const int top = FirstRowTop + (i % RowsPerPair) * RowStep;
        // The column heads are the captions; the description tells the rows apart.
        const QString standard = tr("Standard %1").arg(i + 1);
        txtStdConc[i] = new EntryField(this, EntryField::Kind::Decimal, false);
        txtStdConc[i]->setGeometry(twipsRect(left, top, ColumnWidth, RowHeight));
        txtStdConc[i]->setAccessibleName(tr("Conc."));
        txtStdConc[i]->setAccessibleDescription(standard);
        txtAbs[i] = new EntryField(this, EntryField::Kind::Decimal, false);
        txtAbs[i]->setGeometry(twipsRect(left + ColumnWidth, top, ColumnWidth, RowHeight));
        txtAbs[i]->setAccessibleName(tr("Abs."));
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
    cmdCurve = addButton(tr("Draw/Exchange"), {Left, buttonTop, 1800, 450});
    cmdReset = addButton(tr("Reset"), {6720, buttonTop, 1200, 450});

    const int idTop = buttonTop + 780;
    txtNo = addField(tr("Sample ID:"), {Left, idTop + 45, 1260, RowHeight},
                     {6090, idTop + 45, 900, RowHeight}, EntryField::Kind::Digits, true);
    txtNo->setAlignment(Qt::AlignCenter);
    txtNo->setText(QStringLiteral("1"));
    txtNo->setEnabled(false);
    sampleNumber = txtNo;
    cmdTest = addButton(tr("Test"), {7200, idTop, 1200, 450});
    cmdTest->setEnabled(false);
    connect(txtNo, &EntryField::enterPressed, this, [this] { cmdTest->setFocus(); });

    // The two test procedures live behind these; the operator never sees them.
    Command8 = new QPushButton(this);
    Command8->hide();
    Command9 = new QPushButton(this);
    Command9->hide();
    connect(Command8, &QPushButton::clicked, this, &frmConcfm2::Command8_Click);
    connect(Command9, &QPushButton::clicked, this, &frmConcfm2::Command9_Click);
    connect(cmdCurve, &QPushButton::clicked, this, &frmConcfm2::cmdCurve_Click);
    connect(cmdTest, &QPushButton::clicked, this, &frmConcfm2::cmdTest_Click);
    connect(cmdReset, &QPushButton::clicked, this, &frmConcfm2::cmdReset_Click);

    // The plot view lies beside this window in the main window's client area.
    form11 = new Form11(parent);
    form11->move(0, 0);
    form11->hide();
    form9 = new Form9(parent);
    form9->hide();
    for (int k = 1; k <= 4; ++k)
        connect(form9->methodButton(k), &QPushButton::clicked, this, [this, k] { DrawCalibrationPlot(k); });
    connect(form9->Command6, &QPushButton::clicked, this, &frmConcfm2::Command6_Click);
    connect(form9->Command10, &QPushButton::clicked, this, &frmConcfm2::Command10_Click);
    connect(form9->cmdSave, &QPushButton::clicked, this, &frmConcfm2::cmdSave_Click);
    connect(form9->cmdPrint, &QPushButton::clicked, this, &frmConcfm2::cmdPrint_Click);

    connect(txtNum, &QLineEdit::textChanged, this, &frmConcfm2::txtNum_Change);
    connect(VScroll2, &QScrollBar::valueChanged, this, &frmConcfm2::VScroll2_Change);
    txtNum->setText(QStringLiteral("2"));
}

// A QPointer turns null when its object is destroyed elsewhere, and deleting null does nothing, so
// it does not matter whether the parent or this window goes first.
frmConcfm2::~frmConcfm2()
{
    // Siblings, not children: they go with this window (unless the parent took them first).
    delete form11;
    delete form9;
    delete kSetup;
}

void frmConcfm2::Form_Load()
{
    m_main.setResultCommands(false);
    m_main.cmdOpen->setEnabled(true);
    cmdTest->setEnabled(false);

    m_session.CurrentMode = mode();
    m_session.PlotMethod = 0;

    m_main.Label11->show();
    m_main.Label13->show();
    m_main.txtStdConc->show();
    window()->setWindowTitle(modeTitle(mode()));
    m_main.showConcentration(false);

    wavelength->takeMainWavelength();
    clearStandards();

    m_main.clearReport(MainPanel::ResultsHeader | MainPanel::ReportField::Date);
    m_main.txtTestMode->setText(QStringLiteral("Abs"));
    m_main.Label11->setText(MainPanel::tr("Intercept:"));
    m_main.Label13->setText(MainPanel::tr("Slope:"));

    txtNo->setText(QStringLiteral("1"));
    Text6->setText(QStringLiteral("1"));
    txtNum->setText(QStringLiteral("2"));
}

void frmConcfm2::txtNum_Change()
{
    // Writing the clamped text runs this handler again, which does the rest.
    const double typed = TextValue(txtNum->text());
    // Typing 9 gives 8, and 1 or an emptied field gives 2. The nested run finishes first; this one
    // then reads the corrected text and repeats the same settings without effect.
    if (typed <= 1)
        txtNum->setText(QStringLiteral("2"));
    else if (typed > MaxStandards)
        txtNum->setText(QString::number(MaxStandards));

    const double n = TextValue(txtNum->text());
    // A changed value comes back through VScroll2_Change, which writes the text the field already
    // holds. Equal text emits no textChanged, so the two handlers do not chase each other.
    VScroll2->setValue(int(std::lround(n)));
    Text7->show();
    Text34->show();
    // The right-hand pair holds standards 5 to 8, so its heads appear from the fifth on.
    Text8->setVisible(n >= 5);
    Text35->setVisible(n >= 5);
    for (int i = 0; i < MaxStandards; ++i) {
        const bool used = n > i;
        txtStdConc[i]->setVisible(used);
        txtAbs[i]->setVisible(used);
        // Hidden rows are emptied so that their slots read as 0 in readStandards. Going from 8 to
        // 3 therefore discards standards 4 to 8, and going back to 8 shows them blank.
        if (!used) {
            txtStdConc[i]->clear();
            txtAbs[i]->clear();
        }
    }
}

void frmConcfm2::clearStandards()
{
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
    txtUnit->clear();
}

// The text is the master value: this handler only writes it, and txtNum_Change does the showing
// and hiding of rows.
void frmConcfm2::VScroll2_Change()
{
    txtNum->setText(QString::number(VScroll2->value()));
}

void frmConcfm2::setControlsEnabled(bool on)
{
    for (QWidget *w :
         std::initializer_list<QWidget *>{cmdTest, cmdCurve, cmdReset, txtNum, VScroll2, txtUnit})
        w->setEnabled(on);
    const int n = standardCount();
    for (int i = 0; i < MaxStandards && i < n; ++i) {
        txtStdConc[i]->setEnabled(on);
        txtAbs[i]->setEnabled(on);
    }
}

int frmConcfm2::standardCount() const
{
    return int(std::lround(TextValue(txtNum->text())));
}

void frmConcfm2::txtAbs_DblClick(int i)
{
    // Unchecked: before the first reading the field takes "------" as it is.
    txtAbs[i]->setText(m_main.absorbanceReadout());
}

// Enter on an empty field takes the current reading and moves on, so a series of standards can be
// measured with Enter alone. A value already there is kept.
void frmConcfm2::txtAbs_Enter(int i)
{
    if (txtAbs[i]->text().isEmpty())
        txtAbs_DblClick(i);
    // isHidden asks for the row's own state, set by txtNum_Change, so the last standard in use
    // leads on to the button.
    if (i + 1 < MaxStandards && !txtAbs[i + 1]->isHidden())
        txtAbs[i + 1]->setFocus();
    else
        cmdCurve->setFocus();
}

void frmConcfm2::txtStdConc_Enter(int i)
{
    // Enter walks down the concentrations in use and from the last of them to the first
    // absorbance, where txtAbs_Enter takes over.
    if (i + 1 < MaxStandards && !txtStdConc[i + 1]->isHidden())
        txtStdConc[i + 1]->setFocus();
    else if (!txtAbs[0]->isHidden())
        txtAbs[0]->setFocus();
    else
        cmdCurve->setFocus();
}

// Fields count from 0 and slots from 1, so field i goes to slot i + 1. All eight are copied,
// whatever n is, and the clamp keeps n within the slots.
Standards frmConcfm2::readStandards() const
{
    Standards s;
    s.n = std::clamp(standardCount(), 2, MaxStandards);
    for (int i = 0; i < MaxStandards; ++i) {
        s.conc[i + 1] = TextValue(txtStdConc[i]->text());
        s.abs[i + 1] = TextValue(txtAbs[i]->text());
    }
    return s;
}

namespace {
void keepStandards(Session &session, const Standards &s)
{
    session.StdConc = s.conc;
    session.StdAbs = s.abs;
}
} // namespace

bool frmConcfm2::standardsDistinctAndInRange()
{
    const Standards s = readStandards();
    keepStandards(m_session, s);
    if (const auto problem = standardValuesProblem(s, standardCount())) {
        m_dialogs.message(problem->text, problem->icon, Buttons::Ok, problem->title);
        return false;
    }
    return true;
}

void frmConcfm2::cmdCurve_Click()
{
    if (!m_session.PlotAvailable) {
        if (!standardsDistinctAndInRange())
            return;
        if (!ValidateStandards()) {
            StandardsInvalid = false;
            return;
        }
        m_main.txtCUnit->setText(txtUnit->text());
        cmdTest->setEnabled(false);
        m_session.FitMethod = CurveMethod::None;
        form11->showStatus(false);
    }
    showPlotView();
    // The keyboard goes on with the methods, not with the covered button.
    form9->methodButton(1)->setFocus();
}

void frmConcfm2::showPlotView()
{
    m_main.setPlotView(true);
    m_main.cmdSave->setEnabled(true);
    form11->show();
    form11->raise();
    form9->show();
    form9->raise();
    // The plot view covers this whole window: hidden, its fields cannot take
    // the keyboard focus there and change the standards unseen.
    hide();
}

void frmConcfm2::showStandardsView()
{
    m_main.setPlotView(false);
    form11->hide();
    form9->hide();
    show();
}

void frmConcfm2::showEvent(QShowEvent *event)
{
    MeasurementWindow::showEvent(event);
    // Shown by itself (the mode chosen again), this window is the standards
    // view: the plot view closes.
    if (form9 && form9->isVisible()) {
        m_main.setPlotView(false);
        form11->hide();
        form9->hide();
    }
}

bool frmConcfm2::ValidateStandards()
{
    const auto problem = standardEntriesProblem(shownStandards());
    if (!problem)
        return true;
    m_dialogs.message(problem->text, problem->icon, Buttons::Ok, problem->title);
    // Every failure means no curve, the eighth row's too: the next method
    // button with good entries draws.
    m_session.FitMethod = CurveMethod::None;
    showStandardsView();
    const StandardField f = *problem->focus;
    (f.part == StandardField::Part::Conc ? txtStdConc : txtAbs)[size_t(f.row)]->setFocus();
    StandardsInvalid = true;
    return false;
}

StandardRows frmConcfm2::shownStandards() const
{
    StandardRows rows;
    for (int i = 0; i < MaxStandards; ++i) {
        if (!txtStdConc[i]->isHidden())
            rows[size_t(i)] = StandardEntry{txtStdConc[i]->text(), txtAbs[i]->text()};
    }
    return rows;
}

std::optional<FitDiagnostics> frmConcfm2::diagnostics(CurveMethod fitMethod) const
{
    // A typed line is not fitted to the standards in the fields: nothing to
    // judge it or a sample against.
    if (!isFitted(fitMethod) || standardEntriesProblem(shownStandards()))
        return std::nullopt;
    const Standards s = readStandards();
    QList<double> conc, abs;
    for (int i = 1; i <= s.n; ++i) {
        conc.append(s.conc[i]);
        abs.append(s.abs[i]);
    }
    return fitDiagnostics(conc, abs, [&](double a) { return ConcForSample(fitMethod, s, {}, a).value; });
}

void frmConcfm2::showFitDiagnostics(CurveMethod fitMethod)
{
    QString text, detail;
    if (fitMethod == CurveMethod::SlopeIntercept) {
        text = detail = tr("Slope and intercept typed: not fitted to the standards");
    } else if (const std::optional<FitDiagnostics> d = diagnostics(fitMethod)) {
        text = fitStatusText(*d);
        detail = fitStatusDetail(*d);
    }
    QLineEdit *status = form11->Text1;
    status->setText(text);
    // The whole of it, a standard a line, on hovering and for a screen reader.
    status->setToolTip(detail);
    status->setAccessibleDescription(detail);
    status->setCursorPosition(0);
}

void frmConcfm2::DrawCalibrationPlot(int k)
{
    m_session.PlotMethod = qint16(k);
    // Standards edited behind the plot view meet the checks of Draw/Exchange
    // too: a curve they refuse is never in force.
    if (!standardsDistinctAndInRange()) {
        m_session.FitMethod = CurveMethod::None;
        m_session.PlotAvailable = false;
        showStandardsView();
        return;
    }
    ValidateStandards();
    if (StandardsInvalid) {
        StandardsInvalid = false;
        return;
    }
    m_main.clearReport({MainPanel::ReportField::Factor, MainPanel::ReportField::StdConc});
    m_session.PlotAvailable = true;
    form9->cmdPrint->setEnabled(true);
    form11->clear();
    // The buttons are numbered as the methods they fit.
    const auto method = CurveMethod(k);
    m_session.FitMethod = method;
    const Standards s = readStandards();
    keepStandards(m_session, s);

    const CalibrationPlot plot = varnoket::DrawCalibrationPlot(method, s, txtUnit->text());
    const bool drawn = plot.outcome == CalibrationPlot::Outcome::Drawn;
    if (drawn && isLinearFit(method)) {
        m_session.CurveSlope = plot.line.K;
        m_session.CurveIntercept = plot.line.B;
    }
    form11->draw(plot.ops);
    showFitDiagnostics(drawn ? method : CurveMethod::None);
    // The status field comes with the texts at the top, once the curve is computed.
    if (plot.ops.size() > 1) {
        form11->showStatus(true);
        form11->Text1->setFocus();
    }
    if (drawn)
        return;
    // No curve is in force after "Invalid data": "Return/ Test" writes no K
    // and B, and a test shows "-.---" rather than a value of the failed curve.
    m_session.FitMethod = CurveMethod::None;
    if (plot.outcome == CalibrationPlot::Outcome::ResponseFactorFailed)
        m_dialogs.message(tr("Caculation Failed!"), Icon::Warning, Buttons::Ok, tr("Error"));
    m_dialogs.message(tr("Invalid data"), Icon::Warning);
    m_session.PlotAvailable = false;
}

void frmConcfm2::Command6_Click()
{
    // The dialog is made on first use, and again if the QPointer has gone null. The connection
    // belongs inside the branch: made on each click, it would run slopeInterceptAccepted several
    // times for one OK.
    if (!kSetup) {
        kSetup = new frmKSetup(m_dialogs, window());
        connect(kSetup, &frmKSetup::accepted, this, &frmConcfm2::slopeInterceptAccepted);
    }
    kSetup->present();
}

void frmConcfm2::slopeInterceptAccepted(const QString &slope, const QString &intercept)
{
    // The whole plot view, strip included: the dialog may have stayed open past
    // "Return/ Test", and a canvas without its strip would have no way back.
    showPlotView();
    m_session.FitMethod = CurveMethod::SlopeIntercept;
    m_main.txtFactor->setText(slope);
    m_main.txtStdConc->setText(intercept);
    form11->clear();
    const CalibrationPlot plot =
        DrawSlopeInterceptPlot({TextValue(slope), TextValue(intercept)}, txtUnit->text());
    form11->draw(plot.ops);
    showFitDiagnostics(plot.outcome == CalibrationPlot::Outcome::Drawn ? CurveMethod::SlopeIntercept
                                                                       : CurveMethod::None);
    form11->showStatus(true);
    form11->Text1->setFocus();
    if (plot.outcome != CalibrationPlot::Outcome::Drawn)
        m_dialogs.message(tr("Invalid data"), Icon::Warning);
}

void frmConcfm2::Command10_Click()
{
    if (isLinearFit(m_session.FitMethod)) {
        m_main.txtFactor->setText(coefficientText(m_session.CurveSlope));
        m_main.txtStdConc->setText(coefficientText(m_session.CurveIntercept));
    }
    cmdTest->setEnabled(true);
    showStandardsView();
    cmdTest->setFocus();
    m_session.CurrentMode = mode();
    recordCurve();
}

void frmConcfm2::recordCurve()
{
    const CurveMethod k = m_session.FitMethod;
    if (!archive || !(isFitted(k) || k == CurveMethod::SlopeIntercept))
        return;
    archive::CurveInForce curve;
    curve.method = int(k);
    curve.methodName = Form9::methodName(int(k));
    const Standards s = readStandards();
    if (k != CurveMethod::SlopeIntercept) {
        for (int i = 0; i < s.n; ++i)
            curve.standards.append({txtStdConc[i]->text(), txtAbs[i]->text()});
    }
    curve.k = m_main.txtFactor->text();
    curve.b = m_main.txtStdConc->text();
    if (const std::optional<double> r = isLinearFit(k) ? CorrelationCoefficient(k, s) : std::nullopt)
        curve.r = formatPattern(*r, QStringLiteral("0.000000"));
    archive->curve(resultSet, curve);
}

void frmConcfm2::cmdTest_Click()
{
    m_main.setResultCommands(true);
    keepStandards(m_session, readStandards());
    if (m_session.FitMethod == CurveMethod::SecondOrder)
        Command9_Click();
    else
        Command8_Click();
}

void frmConcfm2::Command8_Click()
{
    testSample(QStringLiteral("Conc."));
}

void frmConcfm2::Command9_Click()
{
    testSample(QStringLiteral("Conc"));
}

void frmConcfm2::testSample(const QString &concHeader)
{
    const QString absorbance = m_main.absorbanceReadout();
    const SampleConc c = ConcForSample(
        m_session.FitMethod, readStandards(),
        {TextValue(m_main.txtFactor->text()), TextValue(m_main.txtStdConc->text())}, TextValue(absorbance));
    if (c.line) {
        m_session.CurveSlope = c.line->K;
        m_session.CurveIntercept = c.line->B;
    }
    if (c.responseFactorFailed)
        m_dialogs.message(tr("Caculation Failed!"), Icon::Warning, Buttons::Ok, tr("Error"));
    // No curve, or one that gives no value here: the row is kept and says so.
    const QStringList cells{Text6->text(), formatPattern(txtNo->text(), QStringLiteral("000")),
                            formatPattern(absorbance, QStringLiteral("##0.000#")),
                            c.value ? formatPattern(*c.value, QStringLiteral("0.000"))
                                    : QString::fromLatin1(NoValueText)};
    if (TextValue(txtNo->text()) == 1) {
        Grid1->setCols(5);
        Grid1->setRows(2);
        const QStringList header{QStringLiteral("No."), QStringLiteral("ID"), QStringLiteral("Abs."),
                                 concHeader};
        for (int col = 0; col < 4; ++col) {
            Grid1->setTextMatrix(0, col, header[col]);
            Grid1->setTextMatrix(1, col, cells[col]);
        }
    } else {
        Grid1->AddItem(cells.join(QLatin1Char('\t')), 1);
    }
    // A sample outside the standards is flagged in the last column.
    Grid1->setTextMatrix(1, 4, rangeMark(absorbance));
    Text6->setText(plainNumber(TextValue(Text6->text()) + 1));
    txtNo->setText(plainNumber(TextValue(txtNo->text()) + 1));
    m_session.DataSaved = false;
    tell(Results::Added);
}

QString frmConcfm2::rangeMark(const QString &absorbance) const
{
    const std::optional<FitDiagnostics> curve = diagnostics(m_session.FitMethod);
    if (!curve || !curve->range || !IsNumeric(absorbance))
        return QString();
    return rangeFlagText(rangeFlag(TextValue(absorbance), *curve->range));
}

void frmConcfm2::markRows()
{
    for (int r = 1; r < Grid1->Rows(); ++r)
        Grid1->setTextMatrix(r, 4, rangeMark(Grid1->TextMatrix(r, 2)));
}

void frmConcfm2::cmdReset_Click()
{
    // Recorded while "Operator:" and "Sample:" still say whose results they were.
    resultsLeave(archive::DiscardReason::Reset);
    m_main.setResultCommands(false);
    m_main.cmdOpen->setEnabled(true);
    // The unit stays: it is the standards' own, typed in this window.
    m_main.clearReport(MainPanel::ResultsHeader & ~MainPanel::ReportFields(MainPanel::ReportField::Unit));
    txtUnit->clear();
    for (int i = 0; i < MaxStandards; ++i) {
        txtStdConc[i]->clear();
        txtAbs[i]->clear();
    }
    m_session.StdConc.fill(0);
    m_session.StdAbs.fill(0);
    cmdTest->setEnabled(false);
    discardResults(archive::DiscardReason::Reset);
    form11->clear();
    form11->Text1->clear();
    m_session.PlotAvailable = false;
}

void frmConcfm2::cmdSave_Click()
{
    if (const auto saved =
            saveCalibrationPlot(m_session, m_dialogs, form11->image(),
                                suggestedName(m_main.txtSName->text()) + QStringLiteral(".bmp")))
        recordFile(archive::FileAction::ImageSaved, *saved);
}

void frmConcfm2::cmdPrint_Click()
{
    if (const auto printed = printPlotImage(m_dialogs, form11->image()))
        recordPrint(*printed);
}

QImage frmConcfm2::plotImage() const
{
    return m_session.PlotAvailable ? form11->image() : QImage();
}

DataFile frmConcfm2::dataFile(bool results) const
{
    CurveFile file;
    file.plotMethod = QString::number(m_session.PlotMethod);
    file.operatorName = m_main.txtOperator->text();
    file.sampleName = m_main.txtSName->text();
    file.testMode = m_main.txtTestMode->text();
    file.wavelength = m_main.txtWL->text();
    file.factor = m_main.txtFactor->text();
    file.stdConc = m_main.txtStdConc->text();
    file.unit = m_main.txtCUnit->text();
    file.standardCount = txtNum->text();
    file.sampleNumber = txtNo->text();
    file.rowCounter = Text6->text();
    for (int i = 0; i < MaxStandards; ++i) {
        file.stdConcs.append(txtStdConc[i]->text());
        file.stdAbs.append(txtAbs[i]->text());
    }
    file.fitMethod = QString::number(int(m_session.FitMethod));
    file.gridHasRows = Grid1->Rows() > 0;
    const int count = results ? int(TextValue(Text6->text())) - 1 : 0;
    for (int r = 1; r <= count && r < Grid1->Rows(); ++r) {
        QStringList row;
        for (int c = 0; c < 4; ++c)
            row.append(Grid1->TextMatrix(r, c));
        file.rows.append(row);
        file.rangeMarks.append(Grid1->TextMatrix(r, 4));
    }
    return file;
}

void frmConcfm2::refill(const CurveFile &file)
{
    m_session.PlotMethod = qint16(TextValue(file.plotMethod));
    Grid1->setRedraw(false);
    Grid1->empty();
    if (TextValue(file.rowCounter) > 1) {
        Grid1->setCols(5);
        Grid1->setRows(int(file.rows.size()) + 1);
        for (int r = 0; r < file.rows.size(); ++r)
            for (int c = 0; c < 4; ++c)
                Grid1->setTextMatrix(r + 1, c, file.rows[r].value(c));
        const QStringList header{QStringLiteral("No."), QStringLiteral("ID"), QStringLiteral("Abs."),
                                 QStringLiteral("Conc")};
        for (int c = 0; c < 4; ++c)
            Grid1->setTextMatrix(0, c, header[c]);
        m_main.cmdPrint->setEnabled(true);
    }
    Grid1->setRedraw(true);

    m_main.txtFactor->setText(file.factor);
    m_main.txtStdConc->setText(file.stdConc);
    txtNo->setText(file.sampleNumber);
    Text6->setText(file.rowCounter);
    txtWL->setText(file.wavelength);
    txtUnit->setText(file.unit);
    cmdTest->setEnabled(true);
    for (int i = 0; i < MaxStandards; ++i) {
        txtStdConc[i]->setText(file.stdConcs.value(i));
        txtAbs[i]->setText(file.stdAbs.value(i));
    }
    {
        const QSignalBlocker quiet(txtNum);
        txtNum->setText(file.standardCount);
    }
    txtNum_Change();
    m_session.FitMethod = CurveMethod(int(TextValue(file.fitMethod)));
    m_main.Text1->setText(txtWL->text());
}

void frmConcfm2::redrawStoredCurve()
{
    // A typed slope and intercept are the curve in force: redrawing an older
    // fitted curve would replace them, so they stay as stored, and can be
    // saved again as a redrawn curve can.
    const int plotMethod = m_session.PlotMethod;
    if (m_session.FitMethod == CurveMethod::SlopeIntercept) {
        m_main.cmdSave->setEnabled(true);
        return;
    }
    if (plotMethod < 1 || plotMethod > 4)
        return;
    cmdCurve_Click();
    // Standards that fail the checks leave the plot view closed and no curve
    // in force: the file's is refused as a drawn one would be.
    if (form9->isHidden())
        m_session.FitMethod = CurveMethod::None;
    else
        form9->methodButton(plotMethod)->click();
    // The file keeps no marks: they come again from the curve and the standards.
    markRows();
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
    // The double-click is passed on after the reading is taken, so the base class still decides
    // what happens to the event.
    return MeasurementWindow::eventFilter(watched, event);
}

} // namespace varnoket
