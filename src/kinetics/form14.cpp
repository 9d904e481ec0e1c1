// SPDX-License-Identifier: GPL-3.0-or-later
#include "kinetics/form14.h"

#include "common/entryfield.h"
#include "common/filechoice.h"
#include "common/mainpanel.h"
#include "common/resultgrid.h"
#include "common/session.h"
#include "common/textformat.h"
#include "common/twips.h"
#include "kinetics/form21.h"
#include "kinetics/frmtimefm5.h"
#include "photometric/plotimage.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace varnoket {

// Carries a time-scan run from the strip's buttons through two one-second timers to the canvas,
// the setup window's grid and the archive. "Run" starts m_run, and the phase it answers with
// decides whether Timer1 counts a delay, Timer2 samples at once, or the run is over already.
// Samples pass through takeSample, and a run that ends or is stopped passes through runOver, which
// records it and frees the controls. beginSampling must come before a run's first sample, because
// it empties the grid that takeSample fills. m_parameters holds what the next "Run" takes, while
// m_run keeps the current or last run.
Form14::Form14(Session &session, Dialogs &dialogs, MainPanel &main, frmTimefm5 &setup, Form21 &canvas,
               QWidget *parent)
    : QWidget(parent), m_session(session), m_dialogs(dialogs), m_main(main), m_setup(setup), m_canvas(canvas)
{
    setObjectName(QStringLiteral("Form14"));
    // A plain window colour, not the dark client area behind it.
    setBackgroundRole(QPalette::Window);
    // Without this a child widget does not paint its background role, and whatever lies behind
    // would show through.
    setAutoFillBackground(true);
    setFixedSize(twips(WidthTwips, HeightTwips));

    Text1 = new QLineEdit(QStringLiteral("0"), this);
    Text1->setGeometry(twipsRect(105, 300, 995, 450));
    Text1->setEnabled(false);
    Text1->setAlignment(Qt::AlignCenter);
    Text1->setAccessibleName(tr("Countdown"));
    QFont bold = Text1->font();
    bold.setBold(true);
    Text1->setFont(bold);
    lblSkipped = new QLabel(this);
    lblSkipped->setGeometry(twipsRect(105, 765, 995, 270));
    lblSkipped->setAlignment(Qt::AlignCenter);
    lblSkipped->setToolTip(tr("Samples skipped: the program was held up at their time, so no "
                              "reading of that time exists. The grid's times show where."));

    cmdSave = pictureButton(this, style()->standardIcon(QStyle::SP_DialogSaveButton), tr("Save image"),
                            twipsRect(105, 1050, 480, 450));
    cmdSave->setToolTip(tr("保存图象", "tool tip: save image"));
    Command1 = pictureButton(this, printIcon(this), tr("Print image"), twipsRect(620, 1050, 480, 450));
    Command1->setToolTip(tr("打印图象", "tool tip: print image"));

    auto button = [this](const QString &caption, int top) {
        auto *b = new QPushButton(caption, this);
        b->setGeometry(twipsRect(105, top, 995, 495));
        return b;
    };
    Command2 = button(tr("Run"), 2400);
    Command3 = button(tr("Stop"), 3000);
    Command4 = button(tr("Return"), 3600);
    // Three short lines in the narrow strip, a little smaller than the rest.
    lblClipped = new QLabel(this);
    lblClipped->setGeometry(twipsRect(30, 4140, 1145, 690));
    lblClipped->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblClipped->setWordWrap(true);
    QFont small = lblClipped->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    lblClipped->setFont(small);
    Command3->setEnabled(false);

    // The rate's time window between the image buttons and "Run".
    const auto windowField = [this](const QString &caption, const QString &name, int top) {
        auto *l = new QLabel(caption, this);
        l->setGeometry(twipsRect(105, top, 420, 330));
        auto *f = new EntryField(this, EntryField::Kind::Decimal, true);
        // Ends at 540 + 560 = 1100 twips, the same right edge as the buttons at 105 + 995.
        f->setGeometry(twipsRect(540, top, 560, 330));
        f->setAccessibleName(name);
        f->setToolTip(tr("%1, empty for the whole run").arg(name));
        l->setBuddy(f);
        connect(f, &QLineEdit::textChanged, this, &Form14::rateWindowChanged);
        return f;
    };
    txtRateFrom = windowField(tr("From"), tr("Rate fit from (s)"), 1620);
    txtRateTo = windowField(tr("To"), tr("Rate fit to (s)"), 1995);
    lblRate = new QLabel(this);
    // Starts at 4830, exactly where lblClipped ends (4140 + 690), so a taller clipped label would
    // need this one moved down.
    lblRate->setGeometry(twipsRect(105, 4830, 995, 1170));
    lblRate->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblRate->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Its text is its accessible name, so a screen reader hears the figures.
    lblRate->setAccessibleDescription(tr("Kinetic rate"));
    // Called by hand because the empty fields have sent no textChanged yet; it needs both fields
    // and lblRate to exist, so it stays below them.
    rateWindowChanged();

    Timer1.setInterval(1000);
    Timer2.setInterval(1000);
    connect(Command2, &QPushButton::clicked, this, &Form14::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form14::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form14::Command4_Click);
    connect(cmdSave, &QPushButton::clicked, this, &Form14::cmdSave_Click);
    connect(Command1, &QPushButton::clicked, this, &Form14::Command1_Click);
    connect(&Timer1, &RunTimer::timeout, this, &Form14::Timer1_Timer);
    connect(&Timer2, &RunTimer::timeout, this, &Form14::Timer2_Timer);
}

void Form14::Form_Load()
{
    move(twips(LeftTwips), 0);
    // The live concentration readout is not updated in this mode.
    m_session.ConcFactor.clear();
    m_run.forgetSamples();
}

// Stops the timers without going through runOver, so nothing is recorded and no controls are
// switched here.
void Form14::ready(const TimeScanParameters &parameters)
{
    m_parameters = parameters;
    m_run.forgetSamples();
    Timer1.stop();
    Timer2.stop();
    Text1->setText(QStringLiteral("0"));
}

// The factor goes to two places: m_parameters for the next "Run", and m_run so that the rate of
// the samples already taken is shown with it at once.
void Form14::setFactor(const QString &factor)
{
    m_parameters.factor = factor;
    m_run.setFactor(factor);
    showRate();
}

void Form14::cmdSave_Click()
{
    // Works before any run too: the white canvas is saved.
    if (const auto saved = savePlotImage(m_session, m_dialogs, m_canvas.image(),
                                         suggestedName(m_main.txtSName->text()) + QStringLiteral(".bmp"),
                                         timeScanStripImageFilter()))
        m_setup.recordFile(archive::FileAction::ImageSaved, *saved);
}

// The print is recorded only when printPlotImage returns a result; otherwise the setup window
// hears nothing.
void Form14::Command1_Click()
{
    if (const auto printed = printPlotImage(m_dialogs, m_canvas.image()))
        m_setup.recordPrint(*printed);
}

void Form14::Command2_Click()
{
    // Locks what must not change under a running scan, here and in both other windows; runOver
    // undoes each of these, so a control added here belongs there too.
    for (QPushButton *b : {cmdSave, Command1, Command2})
        b->setEnabled(false);
    Command3->setEnabled(true);
    m_setup.cmdReset->setEnabled(false);
    m_setup.cmdRun->setEnabled(false);
    m_setup.setRunControls(false);
    m_main.setResultCommands(false);

    m_canvas.clear();
    // Comes before the frame is drawn, since the frame is taken from the plot of the run just
    // started.
    const TimeScanRun::Phase phase =
        m_run.start(m_parameters, m_main.absorbanceReadout(), QDateTime::currentDateTimeUtc());
    m_canvas.draw(m_run.plot().frame());
    showCountdown();
    // An Over phase returns with neither timer started, so runOver only has to give the controls
    // back and PlotAvailable is left as it was.
    switch (phase) {
    case TimeScanRun::Phase::Over: runOver(TimeScanRun::testTimeOver()); return;
    case TimeScanRun::Phase::Sampling:
        beginSampling();
        Timer2.start();
        break;
    case TimeScanRun::Phase::Delay: Timer1.start(); break;
    }
    m_session.PlotAvailable = true;
}

// Leaves the delay once only: any phase other than Delay stops this timer, then either ends the
// run or hands over to Timer2.
void Form14::Timer1_Timer()
{
    const TimeScanRun::Phase phase = m_run.delayTick();
    showCountdown();
    if (phase == TimeScanRun::Phase::Delay)
        return;
    Timer1.stop();
    if (phase == TimeScanRun::Phase::Over) {
        runOver(TimeScanRun::testTimeOver());
        return;
    }
    beginSampling();
    // Sampling goes on in the delay's step: sample n is due D + n x I seconds after "Run".
    Timer2.startAfter(Timer1);
}

void Form14::Timer2_Timer()
{
    // Dividing the lateness by the period turns it into a plain number of ticks: with the 1000 ms
    // interval, a tick 2500 ms late is passed on as 2.5.
    const std::chrono::duration<double, std::milli> period(Timer2.interval());
    const TimeScanRun::Tick tick = m_run.sampleTick(m_main.absorbanceReadout(), Timer2.lateness() / period);
    showCountdown();
    // The sample is handled before the end, so that a tick bringing both has its reading in the
    // grid before runOver writes the record.
    if (tick.sample)
        takeSample(*tick.sample);
    if (tick.skipped)
        lblSkipped->setText(tr("%1 skipped").arg(m_run.skippedSamples()));
    // An empty text means the run goes on; otherwise it is the reason that runOver passes to the
    // archive.
    if (!tick.end.isEmpty()) {
        Timer2.stop();
        runOver(tick.end);
    }
}

void Form14::beginSampling()
{
    // The previous run's samples give way to this run's.
    m_setup.discardResults(archive::DiscardReason::NewRun);
    // Touched only after discardResults, which has to see the earlier results before the grid
    // loses them.
    ResultGrid &grid = *m_setup.Grid1;
    // Five columns for four headings: column 4 takes the sample's mark and its heading is not set
    // here.
    grid.setCols(5);
    grid.setRows(1);
    const QStringList header{QStringLiteral("No."), QStringLiteral("Sec."), QStringLiteral("Abs."),
                             QStringLiteral("Conc.")};
    for (int c = 0; c < header.size(); ++c)
        grid.setTextMatrix(0, c, header[c]);
    lblSkipped->clear();
    lblClipped->clear();
    showRate();
}

void Form14::takeSample(const TimeScanRun::Sample &s)
{
    if (!s.mark.isEmpty())
        lblClipped->setText(tr("%1: recorded as %2").arg(ResultGridModel::shown(s.mark), s.abs));
    m_canvas.draw(s.segment);

    ResultGrid &grid = *m_setup.Grid1;
    // The first sample opens row 1 under the header; later ones are inserted there and push the
    // older down, so after three samples rows 1 to 3 hold samples 3, 2, 1.
    if (s.n == 1) {
        grid.setRows(2);
        grid.setTextMatrix(1, 0, s.number);
        grid.setTextMatrix(1, 1, s.time);
        grid.setTextMatrix(1, 2, s.abs);
    } else {
        grid.AddItem(s.number + QLatin1Char('\t') + s.time + QLatin1Char('\t') + s.abs, 1);
    }
    // In both branches the new sample is in row 1 by now, so its concentration and mark go there.
    grid.setTextMatrix(1, 3, s.conc);
    grid.setTextMatrix(1, 4, s.mark);
    m_setup.newestReading = s.reading;

    // The counter follows the grid, so a save or a mode change during or
    // right after the run knows these results exist.
    m_setup.Text6->setText(QString::number(m_run.nextSample()));
    m_session.DataSaved = false;
    m_setup.tell(MeasurementWindow::Results::Added);
    showRate();
    // Sent last, so that a listener finds the grid, canvas, counter and rate already up to date.
    emit sampleTaken(s.n);
}

// Rebuilds the plot through m_run.replay under m_parameters, so the parameters must be handed over
// first. The grid is not written here, and neither timer is started.
void Form14::showSamples(const QList<QPointF> &samples)
{
    m_canvas.clear();
    m_canvas.draw(m_run.replay(m_parameters, samples));
    showCountdown();
    lblSkipped->clear();
    lblClipped->clear();
    for (QPushButton *b : {cmdSave, Command1})
        b->setEnabled(true);
    Command2->setEnabled(false);
    Command3->setEnabled(false);
    showRate();
}

// Runs on every edit, not when the field is left: typing 120 refits for 1, then 12, then 120.
void Form14::rateWindowChanged()
{
    m_run.setRateWindow(FieldNumber(txtRateFrom->text()), FieldNumber(txtRateTo->text()));
    showRate();
}

// Builds three lines, two more when there is a concentration rate, and one more when readings were
// left out: at most six, which lblRate's height has to hold.
void Form14::showRate()
{
    const Rate shown = m_run.rate();
    QStringList lines{QStringLiteral("ΔA/min"), shown.perMin, QStringLiteral("r² ") + shown.rSquared};
    if (!shown.concPerMin.isEmpty())
        lines << QStringLiteral("C/min") << shown.concPerMin;
    // Clipped and repeated readings are no measurements.
    if (const int leftOut = m_run.rateLeftOut(); leftOut > 0)
        lines << tr("%1 left out").arg(leftOut);
    lblRate->setText(lines.join(QLatin1Char('\n')));
}

// Leaves the timers to its callers. Without an archive the record is skipped, but the controls are
// still given back.
void Form14::runOver(const QString &how)
{
    // A run stopped in its delay took no samples: the grid still holds the last run's.
    if (m_setup.archive)
        m_setup.archive->timeScanRun(m_run.sampling() ? m_setup.resultSet : archive::ResultSet(),
                                     m_run.record(how, QDateTime::currentDateTimeUtc()));
    for (QPushButton *b : {cmdSave, Command1, Command2})
        b->setEnabled(true);
    Command3->setEnabled(false);
    m_setup.cmdRun->setEnabled(true);
    m_setup.cmdReset->setEnabled(true);
    m_setup.setRunControls(true);
    m_main.setResultCommands(true);
}

void Form14::Command3_Click()
{
    stop(QStringLiteral("Stop"));
}

// Expects a run in progress, as runOver records an end without checking for one. Both timers are
// stopped because the run may be in its delay or sampling.
void Form14::stop(const QString &how)
{
    runOver(how);
    Timer1.stop();
    Timer2.stop();
}

// With no samples of this strip's run, the counter and headings stay as they are, so a grid filled
// from elsewhere keeps its own.
void Form14::Command4_Click()
{
    m_setup.Command1->setEnabled(true);
    if (m_run.hasSamples()) {
        m_setup.Text6->setText(QString::number(m_run.nextSample()));
        const QStringList header{QStringLiteral("No."), QStringLiteral("Sec."), QStringLiteral("Abs.")};
        for (int c = 0; c < header.size(); ++c)
            m_setup.Grid1->setTextMatrix(0, c, header[c]);
    }
    // A run in progress goes on behind the setup view.
    m_setup.showPlotView(false);
}

void Form14::showCountdown()
{
    Text1->setText(formatPattern(m_run.countdown(), QStringLiteral("0")));
}

} // namespace varnoket
