// SPDX-License-Identifier: GPL-3.0-or-later
#include "kinetics/frmtimefm5.h"

#include "common/absorbance.h"
#include "common/dialogs.h"
#include "common/filechoice.h"
#include "common/mainpanel.h"
#include "common/session.h"
#include "common/textformat.h"
#include "common/twips.h"
#include "files/timescanfile.h"
#include "kinetics/form14.h"
#include "kinetics/form21.h"
#include "kinetics/timeplot.h"
#include "photometric/plotimage.h"

#include <cmath>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

namespace varnoket {

namespace {

// Right half of the window, beside the grid: captions, then their fields in
// line with the wavelength field above them.
constexpr int Left = 4800;
// Positions here are in twips. With Left at 4800 the fields start at 5820, and each later part
// lies 660 further right: 5820, 6480, 7140.
constexpr int FieldLeft = Left + 1020;
constexpr int RowHeight = 360;
constexpr int PartWidth = 480;
// A part, then room for the ":" between it and the next part.
constexpr int PartStep = PartWidth + 180;

} // namespace

// Builds the setup window from top to bottom, then wires the Enter order and the range checks, and
// last creates the hidden plot view. The connections come after the fields and buttons because
// they take the pointers as they stand at that moment.
frmTimefm5::frmTimefm5(Session &session, Dialogs &dialogs, MainPanel &main, QWidget *parent)
    : MeasurementWindow(session, dialogs, main, {4, 325, tr("WL. range 325~1000nm")}, parent)
{
    setObjectName(QStringLiteral("frmTimefm5"));
    Grid1->setGeometry(twipsRect(60, 60, 4560, 5610));
    // Room for "above High" and "below Low".
    Grid1->fitToContents(4);
    wavelength->move(twips(Left), twips(180));

    // Hours, minutes and seconds side by side, parted by colons.
    auto timeRow = [this](const QString &caption, int top, EntryField::Kind kind) {
        // Starts as null pointers; the loop below fills all three before they are returned and
        // used.
        std::array<EntryField *, 3> parts{};
        const std::array<QString, 3> tips{tr("Hour"), tr("Minute"), tr("Second")};
        for (int i = 0; i < 3; ++i) {
            const QRect field{FieldLeft + i * PartStep, top, PartWidth, RowHeight};
            if (i == 0) {
                parts[i] =
                    addField(caption, {Left, top, FieldLeft - Left - 60, RowHeight}, field, kind, true, 2);
            } else {
                // The colon fills the 180 twips that PartStep leaves free before the field. For
                // the minute field at 6480 it spans 6300 to 6480.
                QLabel *colon = addLabel(QStringLiteral(":"), {field.x() - 180, top, 180, RowHeight});
                colon->setAlignment(Qt::AlignCenter);
                parts[i] = new EntryField(this, kind, true);
                // A field made directly, without addField, takes pixels, so the twips rectangle is
                // converted here.
                parts[i]->setGeometry(twipsRect(field.x(), field.y(), field.width(), field.height()));
                // Two characters allow up to 99, so this limit does not hold minutes or seconds
                // below 60.
                parts[i]->setMaxLength(2);
                parts[i]->setAccessibleName(caption);
            }
            parts[i]->setAlignment(Qt::AlignCenter);
            parts[i]->setToolTip(tips[i]);
            parts[i]->setAccessibleDescription(tips[i]);
        }
        return parts;
    };
    // Only the test time lets every character in: letters there read as 0.
    txtTestTime = timeRow(tr("TestTime:"), 840, EntryField::Kind::Free);
    txtInterval = timeRow(tr("Interval:"), 1290, EntryField::Kind::Digits);
    txtDelayTime = timeRow(tr("DelayTime"), 1740, EntryField::Kind::Digits);

    Text8 = addField(tr("Factor"), {Left, 2280, FieldLeft - Left - 60, RowHeight},
                     {FieldLeft, 2280, 1800, RowHeight}, EntryField::Kind::Decimal, false);
    Text18 = addField(tr("C. Unit:"), {Left, 2730, FieldLeft - Left - 60, RowHeight},
                      {FieldLeft, 2730, 1800, RowHeight}, EntryField::Kind::Free, false);

    addLabel(tr("Coordinates:"), {Left, 3270, 2400, RowHeight});
    Text14 = addField(tr("High"), {Left, 3690, FieldLeft - Left - 60, RowHeight},
                      {FieldLeft, 3690, 900, RowHeight}, EntryField::Kind::Decimal, true);
    Text2 = addField(tr("Low:"), {FieldLeft + 1080, 3690, 540, RowHeight},
                     {FieldLeft + 1620, 3690, 900, RowHeight}, EntryField::Kind::SignedDecimal, true);
    for (EntryField *f : {Text14, Text2})
        f->setAlignment(Qt::AlignCenter);

    const int buttonTop = 4380;
    cmdRun = addButton(tr("Start"), {Left, buttonTop, 1380, 450});
    cmdReset = addButton(tr("Reset"), {Left + 1500, buttonTop, 1380, 450});
    Command1 = addButton(tr("Return"), {Left + 3000, buttonTop, 1380, 450});
    Command1->setEnabled(false);

    txtNo = new QLineEdit(QStringLiteral("1"), this);
    txtNo->hide();
    sampleNumber = txtNo;

    // Enter walks hour, minute, second, then on to the next time or field.
    auto chain = [this](EntryField *from, QWidget *to) {
        // The target is also the connection's context object, so the connection ends when the
        // target is destroyed and the lambda never uses a dead pointer.
        connect(from, &EntryField::enterPressed, to, [to] { to->setFocus(); });
    };
    const std::array<std::array<EntryField *, 3>, 3> times{txtTestTime, txtInterval, txtDelayTime};
    for (size_t t = 0; t < times.size(); ++t) {
        chain(times[t][0], times[t][1]);
        chain(times[t][1], times[t][2]);
        // The last part of a time leads to the hour of the next time; for the delay, the last of
        // the three, it leads to the factor field. The cast gives both branches a common pointer
        // type.
        chain(times[t][2], t + 1 < times.size() ? static_cast<QWidget *>(times[t + 1][0]) : Text8);
    }
    chain(Text8, Text18);
    chain(Text18, Text2);
    chain(Text14, Text2);
    chain(Text2, cmdRun);

    // Each limit is checked by itself as the focus leaves it. The order of the two limits is left
    // to "Start" and "Return".
    for (EntryField *f : {Text14, Text2})
        connect(f, &EntryField::focusLost, this, [this, f] { checkAbsorbanceRange(f); });
    connect(cmdRun, &QPushButton::clicked, this, &frmTimefm5::cmdRun_Click);
    connect(Command1, &QPushButton::clicked, this, &frmTimefm5::Command1_Click);
    connect(cmdReset, &QPushButton::clicked, this, &frmTimefm5::cmdReset_Click);

    // The plot view covers this window in the same client area.
    form21 = new Form21(parent);
    // The strip takes the canvas by reference, so form21 has to exist before this line.
    form14 = new Form14(session, dialogs, main, *this, *form21, parent);
    form21->hide();
    form14->hide();
    // The strip's rate follows the factor, as a saved file's factor does.
    connect(Text8, &QLineEdit::textChanged, form14, &Form14::setFactor);
}

frmTimefm5::~frmTimefm5()
{
    // Siblings, not children: they go with this window.
    delete form14;
    // The strip goes first because it was given a reference to this canvas. Both are QPointers: if
    // the parent has already destroyed them they read as null, and deleting null does nothing.
    delete form21;
}

void frmTimefm5::Form_Load()
{
    // Entering the mode resets the main panel, then the setup fields, and then loads the two plot
    // view widgets, so those load after the defaults are in place.
    m_session.CurrentMode = mode();
    Command1->setEnabled(false);

    m_main.setResultCommands(false);
    m_main.cmdOpen->setEnabled(true);
    m_main.showConcentration(false);
    window()->setWindowTitle(modeTitle(mode()));

    m_main.clearReport({MainPanel::ReportField::StdConc, MainPanel::ReportField::Factor});
    m_main.Label11->setText(MainPanel::tr("C./Std.:"));
    m_main.Label13->setText(MainPanel::tr("F./Std.:"));
    m_main.txtTestMode->setText(QStringLiteral("Abs"));

    // Also writes the report's "Test WL.".
    wavelength->takeMainWavelength();
    setDefaultTimes();
    Text14->setText(QStringLiteral("2.5"));
    Text2->setText(QStringLiteral("0.0"));

    form14->Form_Load();
    form21->Form_Load();
}

// Covers the setup fields with "Start" and "Reset" only. "Return" and the wavelength are switched
// elsewhere, by the opening, reset and run code.
void frmTimefm5::setControlsEnabled(bool on)
{
    cmdRun->setEnabled(on);
    cmdReset->setEnabled(on);
    for (const auto &time : {txtTestTime, txtInterval, txtDelayTime})
        for (EntryField *part : time)
            part->setEnabled(on);
    for (EntryField *f : {Text8, Text18, Text14, Text2})
        f->setEnabled(on);
}

void frmTimefm5::setDefaultTimes()
{
    // Every part is zeroed before the two ones are written, so no hour or second of an earlier
    // entry stays behind. The result is 60 s at 1 s, which makes 60 samples.
    for (const auto &time : {txtTestTime, txtInterval, txtDelayTime})
        for (EntryField *part : time)
            part->setText(QStringLiteral("0"));
    // One minute of readings, one a second, no delay.
    txtTestTime[1]->setText(QStringLiteral("1"));
    txtInterval[2]->setText(QStringLiteral("1"));
}

namespace {

double seconds(const std::array<EntryField *, 3> &parts)
{
    return timeSeconds(parts[0]->text(), parts[1]->text(), parts[2]->text());
}

} // namespace

double frmTimefm5::testTime() const
{
    return seconds(txtTestTime);
}
double frmTimefm5::intervalTime() const
{
    return seconds(txtInterval);
}
double frmTimefm5::delayTime() const
{
    return seconds(txtDelayTime);
}
double frmTimefm5::high() const
{
    return TextValue(Text14->text());
}
double frmTimefm5::low() const
{
    return TextValue(Text2->text());
}
// Built on runEntries(), so the strip gets the same texts that the checks see. The order differs
// between the two structures: high comes before low here, low before high in RunEntries.
TimeScanParameters frmTimefm5::parameters() const
{
    const RunEntries e = runEntries();
    const auto parts = [](const std::array<QString, 3> &p) { return QStringList(p.begin(), p.end()); };
    return {parts(e.testTime), parts(e.interval), parts(e.delay), e.factor, Text18->text(), e.high, e.low};
}

void frmTimefm5::cmdRun_Click()
{
    // Both checks below use this one snapshot, so the live reading cannot change between them. The
    // first check runs before anything is altered; the second runs after the commands are
    // switched, and a refusal there leaves them switched.
    const RunEntries entries = runEntries();
    if (refuse(runEntriesProblem(entries)))
        return;
    m_main.setResultCommands(true);
    form14->Command2->setEnabled(true);
    form14->Command3->setEnabled(false);
    if (refuse(runShapeProblem(entries, Form14::MaxSamples)))
        return;
    // Earlier results are still in the grid. If the offer ends as Kept, the click stops here with
    // the grid untouched; otherwise the old results are discarded as replaced by a new run.
    if (Grid1->Rows() > 0) {
        if (offerSave(Buttons::YesNo, tr("Save")) == SaveOutcome::Kept)
            return;
        discardResults(archive::DiscardReason::NewRun);
    }
    m_openedUndrawn = false;

    // The counter restarts at 1, the value readyToSave() treats as nothing to save.
    Text6->setText(QStringLiteral("1"));
    form14->ready(parameters());
    // The report gets the unit and factor as they stand at the start; dataFile() later reads them
    // from the panel, apart from the setup fields.
    m_main.txtCUnit->setText(Text18->text());
    m_main.txtFactor->setText(Text8->text());

    showPlotView(true);
    // Replaces the plain date set on loading, so the plot carries the time this run was started.
    form21->Label1->setText(generalDateNow());
    form21->clear();
    // Enter again runs, rather than pressing the covered "Start".
    form14->Command2->setFocus();
}

void frmTimefm5::Command1_Click()
{
    const double t = testTime();
    const double i = intervalTime();
    // Returns without a message. The interval must fit into the test time left after the delay:
    // with 60 s, a delay of 50 s and an interval of 20 s, 20 > 10 and the view stays as it is.
    if (i > t - delayTime() || i == 0 || t == 0)
        return;
    if (high() <= low())
        return;
    // Limits beyond the instrument's range are written back into the fields before parameters()
    // reads them, so an entry of -0.5 to 3 reaches the strip as -0.1 to 2.5.
    if (low() < InstrumentAbs.lowest)
        Text2->setText(QStringLiteral("-0.1"));
    if (high() > InstrumentAbs.highest)
        Text14->setText(QStringLiteral("2.5"));
    form14->setParameters(parameters());
    if (m_openedUndrawn) {
        // An opened file's samples, as their run drew them.
        QList<QPointF> samples;
        // Reads from the bottom row up to row 1, since row 0 holds the headings. With three rows
        // the order is row 2, then row 1. Columns 1 and 2 are seconds and absorbance.
        for (int r = Grid1->Rows() - 1; r >= 1; --r)
            samples.append({TextValue(Grid1->TextMatrix(r, 1)), TextValue(Grid1->TextMatrix(r, 2))});
        // The label may still show the date or start time of something else, which would be wrong
        // beside an opened file's samples.
        form21->Label1->clear();
        form14->showSamples(samples);
        m_session.PlotAvailable = true;
        // Cleared so that a later "Return" only shows the canvas and does not draw the samples
        // again.
        m_openedUndrawn = false;
    }
    // The canvas shows what was drawn, also while the run went on unseen.
    showPlotView(true);
}

void frmTimefm5::cmdReset_Click()
{
    // Kept leaves everything as it was; nothing has been changed before this point.
    if (offerSave(Buttons::YesNoCancel, tr("Save")) == SaveOutcome::Kept)
        return;
    // Recorded while "Operator:" and "Sample:" still say whose results they were.
    resultsLeave(archive::DiscardReason::Reset);
    m_main.setResultCommands(false);
    m_main.clearReport(MainPanel::ResultsHeader);

    Command1->setEnabled(false);
    txtWL->setEnabled(true);
    VScroll1->setEnabled(true);
    // Runs after resultsLeave() has made its record, and before the setup fields go back to their
    // defaults.
    discardResults(archive::DiscardReason::Reset);
    setDefaultTimes();
    Text2->setText(QStringLiteral("0.0"));
    Text8->clear();
    Text14->setText(QStringLiteral("2.5"));
    Text18->clear();

    form21->clear();
    // With the canvas cleared, plotImage() has to give a null image again.
    m_session.PlotAvailable = false;
    m_openedUndrawn = false;
}

void frmTimefm5::showPlotView(bool plot)
{
    // The view about to disappear. Its focus is looked up before anything is hidden, because
    // hiding a widget takes the focus away from it.
    QWidget *const going = plot ? static_cast<QWidget *>(this) : form14.data();
    const bool hadFocus = going->isAncestorOf(QApplication::focusWidget());
    m_main.setPlotView(plot);
    // The canvas is raised first and the strip second, so the strip ends on top. When leaving the
    // plot view, both are hidden before this window is shown, so showEvent() finds the strip
    // hidden and does not call its "Return" again.
    for (QWidget *w : {static_cast<QWidget *>(form21), static_cast<QWidget *>(form14)}) {
        w->setVisible(plot);
        if (plot)
            w->raise();
    }
    // The plot view covers this whole window: hidden, its fields cannot take
    // the keyboard focus there and change the run's parameters unseen.
    setVisible(!plot);
    // The focus goes on with the view that comes.
    if (hadFocus) {
        // Candidates in order of preference; the first enabled one gets the focus. If "Start" is
        // disabled, for example, "Return" is tried, then the wavelength field.
        const QList<QWidget *> next = plot ? QList<QWidget *>{form14->Command2, form14->Command4}
                                           : QList<QWidget *>{cmdRun, Command1, txtWL};
        for (QWidget *w : next) {
            if (w->isEnabled()) {
                w->setFocus();
                break;
            }
        }
    }
}

void frmTimefm5::showEvent(QShowEvent *event)
{
    MeasurementWindow::showEvent(event);
    // Shown by itself (the mode chosen again), this window is the setup view,
    // as after the strip's "Return".
    if (form14 && form14->isVisible())
        form14->Command4_Click();
}

void frmTimefm5::setRunControls(bool on)
{
    // The callback is set from outside and may be empty; calling an empty std::function throws.
    if (timeScanControls)
        timeScanControls(on);
    wavelength->setEnabledAll(on);
}

// Does nothing when no run is in progress, so callers need not check first.
void frmTimefm5::stopRun(const QString &how)
{
    if (form14->running())
        form14->stop(how);
}

bool frmTimefm5::readyToSave()
{
    // A run is not saved while it still adds samples.
    stopRun(QStringLiteral("Save"));
    // Evaluated after the stop, so the counter and the grid are final. A counter of 1 or an empty
    // grid means there is nothing to save.
    return TextValue(Text6->text()) != 1 && Grid1->Rows() > 0;
}

bool frmTimefm5::savesResults(const DataFile &) const
{
    // readyToSave() found samples.
    return true;
}

DataFile frmTimefm5::dataFile(bool results) const
{
    TimeScanFile file;
    // The count includes the heading row and is written even when the samples are left out.
    file.gridRows = QString::number(Grid1->Rows());
    file.sampleName = m_main.txtSName->text();
    file.wavelength = m_main.txtWL->text();
    file.operatorName = m_main.txtOperator->text();
    file.testMode = m_main.txtTestMode->text();
    // Unit and factor are stored twice: these come from the report panel, the ones below from the
    // setup fields. They can differ if the fields were edited after the start.
    file.unit = m_main.txtCUnit->text();
    file.factor = m_main.txtFactor->text();
    for (int i = 0; i < 3; ++i) {
        file.testTime.append(txtTestTime[size_t(i)]->text());
        file.interval.append(txtInterval[size_t(i)]->text());
        file.delayTime.append(txtDelayTime[size_t(i)]->text());
        // Only the first three headings are stored, although each sample row has four columns.
        file.header[i] = Grid1->TextMatrix(0, i);
    }
    file.scanFactor = Text8->text();
    file.scanUnit = Text18->text();
    file.axisHigh = Text14->text();
    file.axisLow = Text2->text();
    // With `results` false the loop never runs and the file holds the parameters only. Row 0 is
    // skipped as the headings.
    for (int r = 1; results && r < Grid1->Rows(); ++r)
        file.rows.append({Grid1->TextMatrix(r, 0), Grid1->TextMatrix(r, 1), Grid1->TextMatrix(r, 2),
                          Grid1->TextMatrix(r, 3)});
    return file;
}

void frmTimefm5::refill(const TimeScanFile &file)
{
    // The grid is the file's now, not the last run's: no rate of that run
    // goes with it, and "Return" leaves its counter alone.
    if (form14)
        form14->forgetSamples();
    fillGrid({QStringLiteral("No."), QStringLiteral("Sec."), QStringLiteral("Abs."), QStringLiteral("Conc")},
             file.rows);

    Text6->setText(file.gridRows);
    txtWL->setText(file.wavelength);
    for (int i = 0; i < 3; ++i) {
        // value() gives an empty text for a missing index, so a file with fewer than three parts
        // leaves the remaining fields blank.
        txtTestTime[size_t(i)]->setText(file.testTime.value(i));
        txtInterval[size_t(i)]->setText(file.interval.value(i));
        txtDelayTime[size_t(i)]->setText(file.delayTime.value(i));
    }
    Text8->setText(file.scanFactor);
    Text18->setText(file.scanUnit);
    Text14->setText(file.axisHigh);
    Text2->setText(file.axisLow);
    m_main.Text2->setText(QStringLiteral("BLANK"));
    m_main.Text3->setText(QStringLiteral("BLANK"));
    m_main.Text1->setText(txtWL->text());
    // The grid is what the operator sees first; "Return" offers the plot.
    showPlotView(false);
    // More than one row means at least one sample below the headings. Without any, "Return" stays
    // disabled and there is nothing to draw.
    m_openedUndrawn = Grid1->Rows() > 1;
    Command1->setEnabled(m_openedUndrawn);
}

QStringList frmTimefm5::reportFigures() const
{
    if (!form14 || !form14->hasSamples())
        return {};
    const Form14::Rate r = form14->rate();
    QStringList figures{QStringLiteral("ΔA/min: ") + r.perMin, QStringLiteral("r²: ") + r.rSquared};
    // The concentration rate is listed only when the strip supplies one; the other figures are
    // present whenever there are samples.
    if (!r.concPerMin.isEmpty())
        figures << QStringLiteral("C/min: ") + r.concPerMin;
    figures << tr("over %1 to %2 s").arg(r.fromSec, r.toSec);
    return figures;
}

void frmTimefm5::SavePic()
{
    // After the data files: the image beside them, under their name.
    const QString data = QFileInfo(QDir::fromNativeSeparators(m_main.txtFName->text())).completeBaseName();
    // completeBaseName() cuts only the last suffix, so "scan.2.dat" gives "scan.2". With no data
    // file named, the name is suggested from the sample instead.
    const QString name = data.isEmpty() ? suggestedName(m_main.txtSName->text()) : data;
    // Only an image that was really written is recorded; no value back means no entry.
    if (const auto saved =
            savePlotImage(m_session, m_dialogs, form21->image(), name + QStringLiteral(".bmp")))
        recordFile(archive::FileAction::ImageSaved, *saved);
}

QImage frmTimefm5::plotImage() const
{
    return m_session.PlotAvailable ? form21->image() : QImage();
}

void frmTimefm5::checkAbsorbanceRange(EntryField *field)
{
    // A field other than "High" is treated as "Low", which decides where the focus returns.
    refuse(plotLimitProblem(field->text(), field == Text14 ? RunField::High : RunField::Low));
}

RunEntries frmTimefm5::runEntries() const
{
    const auto texts = [](const std::array<EntryField *, 3> &parts) {
        return std::array<QString, 3>{parts[0]->text(), parts[1]->text(), parts[2]->text()};
    };
    // The values are matched by position, low before high, then factor and live reading. All four
    // are plain texts, so a swap would compile unnoticed.
    return {texts(txtTestTime), texts(txtInterval), texts(txtDelayTime),       Text2->text(),
            Text14->text(),     Text8->text(),      m_main.absorbanceReadout()};
}

bool frmTimefm5::refuse(const std::optional<Problem<RunField>> &problem)
{
    if (!problem)
        return false;
    // A problem with an empty text is refused silently: no message, only the move of the focus.
    if (!problem->text.isEmpty())
        m_dialogs.message(problem->text, problem->icon, Buttons::Ok, problem->title);
    if (problem->focus) {
        // Each RunField needs its case here; without one, the refusal would leave the focus where
        // it is.
        switch (*problem->focus) {
        case RunField::High: Text14->setFocus(); break;
        case RunField::Low: Text2->setFocus(); break;
        case RunField::Factor: Text8->setFocus(); break;
        case RunField::TestTimeSeconds: txtTestTime[2]->setFocus(); break;
        case RunField::IntervalSeconds: txtInterval[2]->setFocus(); break;
        }
    }
    return true;
}

} // namespace varnoket
