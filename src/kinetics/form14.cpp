#include "form14.h"

#include "analysis.h"
#include "entryfield.h"
#include "filechoice.h"
#include "form21.h"
#include "frmtimefm5.h"
#include "mainpanel.h"
#include "plotimage.h"
#include "session.h"
#include "textformat.h"
#include "twips.h"

#include <cmath>
#include <limits>
#include <QLabel>
#include <QLineEdit>
#include <QPointF>
#include <QPushButton>
#include <QStyle>
#include <tuple>

namespace varnoket {

namespace {
const QString testTimeOver = QStringLiteral("test time over");
}

Form14::Form14(Session &session, Dialogs &dialogs, MainPanel &main, frmTimefm5 &setup, Form21 &canvas,
               QWidget *parent)
    : QWidget(parent), m_session(session), m_dialogs(dialogs), m_main(main), m_setup(setup), m_canvas(canvas)
{
    setObjectName(QStringLiteral("Form14"));
    // A plain window colour, not the dark client area behind it.
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
    setFixedSize(twips(WidthTwips, HeightTwips));

    Text1 = new QLineEdit(QStringLiteral("0"), this);
    Text1->setGeometry(twipsRect(105, 300, 995, 450));
    Text1->setEnabled(false);
    Text1->setAlignment(Qt::AlignCenter);
    Text1->setAccessibleName(QStringLiteral("Countdown"));
    QFont bold = Text1->font();
    bold.setBold(true);
    Text1->setFont(bold);
    lblSkipped = new QLabel(this);
    lblSkipped->setGeometry(twipsRect(105, 765, 995, 270));
    lblSkipped->setAlignment(Qt::AlignCenter);
    lblSkipped->setToolTip(QStringLiteral("Samples skipped: the program was held up at their time, so no "
                                          "reading of that time exists. The grid's times show where."));

    cmdSave = pictureButton(this, style()->standardIcon(QStyle::SP_DialogSaveButton),
                            QStringLiteral("Save image"), twipsRect(105, 1050, 480, 450));
    cmdSave->setToolTip(QStringLiteral("保存图象"));
    Command1 =
        pictureButton(this, printIcon(this), QStringLiteral("Print image"), twipsRect(620, 1050, 480, 450));
    Command1->setToolTip(QStringLiteral("打印图象"));

    auto button = [this](const QString &caption, int top) {
        auto *b = new QPushButton(caption, this);
        b->setGeometry(twipsRect(105, top, 995, 495));
        return b;
    };
    Command2 = button(QStringLiteral("Run"), 2400);
    Command3 = button(QStringLiteral("Stop"), 3000);
    Command4 = button(QStringLiteral("Return"), 3600);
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
        f->setGeometry(twipsRect(540, top, 560, 330));
        f->setAccessibleName(name);
        f->setToolTip(name + QStringLiteral(", empty for the whole run"));
        l->setBuddy(f);
        connect(f, &QLineEdit::textChanged, this, &Form14::rateWindowChanged);
        return f;
    };
    txtRateFrom = windowField(QStringLiteral("From"), QStringLiteral("Rate fit from (s)"), 1620);
    txtRateTo = windowField(QStringLiteral("To"), QStringLiteral("Rate fit to (s)"), 1995);
    lblRate = new QLabel(this);
    lblRate->setGeometry(twipsRect(105, 4830, 995, 1170));
    lblRate->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblRate->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Its text is its accessible name, so a screen reader hears the figures.
    lblRate->setAccessibleDescription(QStringLiteral("Kinetic rate"));
    connect(m_setup.Text8, &QLineEdit::textChanged, this, &Form14::showRate);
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
    RunHasSamples = false;
}

void Form14::cmdSave_Click()
{
    // Works before any run too: the white canvas is saved.
    if (const auto saved = savePlotImage(m_session, m_dialogs, m_canvas.image(),
                                         suggestedName(m_main.txtSName->text()) + QStringLiteral(".bmp"),
                                         timeScanStripImageFilter()))
        m_setup.recordFile(archive::FileAction::ImageSaved, *saved);
}

void Form14::Command1_Click()
{
    if (const auto printed = printPlotImage(m_dialogs, m_canvas.image()))
        m_setup.recordPrint(*printed);
}

void Form14::Command2_Click()
{
    for (QPushButton *b : {cmdSave, Command1, Command2})
        b->setEnabled(false);
    Command3->setEnabled(true);
    m_setup.cmdReset->setEnabled(false);
    m_setup.cmdRun->setEnabled(false);
    m_setup.setRunControls(false);
    m_main.cmdSave->setEnabled(false);
    m_main.cmdPrint->setEnabled(false);

    // A run counts whole seconds: a test time or delay typed with a fraction
    // is cut to its whole seconds, so the countdown meets 0 and the run ends.
    m_testTime = std::floor(m_setup.testTime());
    m_delay = std::floor(m_setup.delayTime());
    m_canvas.clear();
    m_plot.emplace(m_setup.high(), m_setup.low(), m_testTime);
    m_canvas.draw(m_plot->frame());
    const QString readout = m_main.Text2->text();
    m_lastReading = IsNumeric(readout) ? TextValue(readout) : 0;
    m_runStarted = QDateTime::currentDateTimeUtc();
    m_sampling = false;

    if (m_delay <= 0) {
        Countdown = m_testTime;
        if (m_testTime <= 0) {
            runOver(testTimeOver);
            return;
        }
        showCountdown();
        beginSampling();
        Timer2.start();
    } else {
        Countdown = -m_delay;
        showCountdown();
        DelayElapsed = 0;
        Timer1.start();
    }
    m_session.PlotAvailable = true;
}

void Form14::Timer1_Timer()
{
    ++Countdown;
    ++DelayElapsed;
    showCountdown();
    if (DelayElapsed < m_delay)
        return;
    Timer1.stop();
    Countdown = m_testTime;
    if (m_testTime <= 0) {
        runOver(testTimeOver);
        return;
    }
    beginSampling();
    // Sampling goes on in the delay's step: sample n is due D + n x I seconds after "Run".
    Timer2.startAfter(Timer1);
    showCountdown();
}

void Form14::Timer2_Timer()
{
    --Countdown;
    showCountdown();
    ++SinceSample;
    const double interval = m_setup.intervalTime();
    const bool full = SinceSample >= interval && SampleNo > MaxSamples;
    if (full) {
        Countdown = 0; // the run ends at the limit of its sample storage
    } else if (SinceSample >= interval) {
        // Half a tick late or more, the readout belongs to a later second than the sample's.
        if (Timer2.lateness() * 2 >= std::chrono::milliseconds(Timer2.interval()))
            skipSample(interval);
        else
            takeSample(interval);
    }
    if (Countdown <= 0) {
        Timer2.stop();
        runOver(full ? QStringLiteral("sample limit") : testTimeOver);
    }
}

void Form14::beginSampling()
{
    // The previous run's samples give way to this run's.
    m_setup.discardResults(archive::DiscardReason::NewRun);
    m_sampling = true;
    ResultGrid &grid = *m_setup.Grid1;
    grid.setCols(5);
    grid.setRows(1);
    const QStringList header{QStringLiteral("No."), QStringLiteral("Sec."), QStringLiteral("Abs."),
                             QStringLiteral("Conc.")};
    for (int c = 0; c < header.size(); ++c)
        grid.setTextMatrix(0, c, header[c]);
    SampleNo = 1;
    SinceSample = 0;
    SampleTime = 0;
    SkippedSamples = 0;
    lblSkipped->clear();
    lblClipped->clear();
    m_session.PlotX[0] = 0;
    m_rate.clear();
    showRate();
}

void Form14::takeSample(double interval)
{
    const int n = SampleNo;
    SampleTime += interval;

    // A readout that holds no number repeats the last reading of the run, as
    // the poll itself does when a reply is missing.
    const QString readout = m_main.Text2->text();
    const bool fresh = IsNumeric(readout);
    if (fresh)
        m_lastReading = TextValue(readout);
    const double a = m_lastReading;
    // A reading outside the plot range is recorded as the limit it crossed;
    // the row is marked, the strip says so, and the archive keeps the reading.
    double value = a;
    QString shown = formatPattern(a, QStringLiteral("0.000"));
    QString mark;
    for (const auto &[crossed, limit, name] :
         {std::tuple{a > m_setup.high(), m_setup.Text14, QStringLiteral("above High")},
          std::tuple{a < m_setup.low(), m_setup.Text2, QStringLiteral("below Low")}}) {
        if (crossed) {
            value = TextValue(limit->text());
            shown = formatPattern(limit->text(), QStringLiteral("0.000"));
            mark = name;
        }
    }
    if (!mark.isEmpty())
        lblClipped->setText(mark + QStringLiteral(": recorded as ") + shown);

    m_rate.add({SampleTime, fresh && value == a ? value : qQNaN()});
    plotSample(n, SampleTime, value);
    RunHasSamples = true;

    ResultGrid &grid = *m_setup.Grid1;
    const QString number = formatPattern(double(n), QStringLiteral("0"));
    const QString seconds = formatPattern(SampleTime, QStringLiteral("0."));
    if (n == 1) {
        grid.setRows(2);
        grid.setTextMatrix(1, 0, number);
        grid.setTextMatrix(1, 1, seconds);
        grid.setTextMatrix(1, 2, shown);
    } else {
        grid.AddItem(number + QLatin1Char('\t') + seconds + QLatin1Char('\t') + shown, 1);
    }
    const double factor = m_setup.factor();
    grid.setTextMatrix(1, 3,
                       factor != 0 ? formatPattern(factor * value, QStringLiteral("0.000")) : QString());
    grid.setTextMatrix(1, 4, mark);
    m_setup.newestReading = mark.isEmpty() ? QString() : formatPattern(a, QStringLiteral("0.000"));

    SampleNo = n + 1;
    SinceSample = 0;
    // The counter follows the grid, so a save or a mode change during or
    // right after the run knows these results exist.
    m_setup.Text6->setText(QString::number(SampleNo));
    m_session.DataSaved = false;
    m_setup.tell(MeasurementWindow::Results::Added);
    showRate();
    emit sampleTaken(n);
}

void Form14::plotSample(int n, double seconds, double value)
{
    std::vector<double> &x = m_session.PlotX;
    std::vector<double> &y = m_session.PlotY;
    y[size_t(n)] = m_plot->y(value);
    x[size_t(n)] = m_plot->x(seconds);
    // The curve starts at time 0 at the height of the first sample.
    y[0] = y[1];
    m_canvas.draw(TimePlot::segment(x[size_t(n) - 1], y[size_t(n) - 1], x[size_t(n)], y[size_t(n)]));
}

void Form14::showSamples(const QList<QPointF> &samples)
{
    m_testTime = std::floor(m_setup.testTime());
    m_canvas.clear();
    m_plot.emplace(m_setup.high(), m_setup.low(), m_testTime);
    m_canvas.draw(m_plot->frame());
    m_session.PlotX[0] = 0;
    m_rate.clear();
    const int count = int(std::min<qsizetype>(samples.size(), MaxSamples));
    for (int n = 1; n <= count; ++n) {
        const QPointF s = samples[n - 1];
        plotSample(n, s.x(), s.y());
        // A reading at a limit of the plot range may have been clipped to it: no measurement.
        m_rate.add({s.x(), s.y() < m_setup.high() && s.y() > m_setup.low() ? s.y() : qQNaN()});
    }
    // The rate on screen and in the report is these samples' now; "Return" keeps their counter.
    RunHasSamples = count > 0;
    SampleNo = count + 1;
    SampleTime = count > 0 ? samples[count - 1].x() : 0;
    Countdown = 0;
    showCountdown();
    lblSkipped->clear();
    lblClipped->clear();
    for (QPushButton *b : {cmdSave, Command1})
        b->setEnabled(true);
    Command2->setEnabled(false);
    Command3->setEnabled(false);
    showRate();
}

void Form14::skipSample(double interval)
{
    SampleTime += interval;
    SinceSample = 0;
    ++SkippedSamples;
    lblSkipped->setText(QStringLiteral("%1 skipped").arg(SkippedSamples));
}

void Form14::rateWindowChanged()
{
    const auto bound = [](const QLineEdit *f, double none) { return FieldNumber(f->text()).value_or(none); };
    const double inf = std::numeric_limits<double>::infinity();
    m_rate.setWindow(bound(txtRateFrom, -inf), bound(txtRateTo, inf));
    showRate();
}

Form14::Rate Form14::rate() const
{
    const RateFit r = m_rate.fit();
    Rate shown{valueText(r.slopePerMin, 4), valueText(r.rSquared, 4), {}, {}, {}};
    if (const double factor = m_setup.factor(); factor != 0) {
        std::optional<double> conc;
        if (r.slopePerMin)
            conc = *r.slopePerMin * factor;
        shown.concPerMin = valueText(conc, 4);
    }
    const auto bound = [](const QLineEdit *f, double none) {
        return plainNumber(FieldNumber(f->text()).value_or(none));
    };
    shown.fromSec = bound(txtRateFrom, 0);
    shown.toSec = bound(txtRateTo, SampleTime);
    return shown;
}

void Form14::showRate()
{
    const Rate shown = rate();
    QStringList lines{QStringLiteral("ΔA/min"), shown.perMin, QStringLiteral("r² ") + shown.rSquared};
    if (!shown.concPerMin.isEmpty())
        lines << QStringLiteral("C/min") << shown.concPerMin;
    // Clipped and repeated readings are no measurements.
    if (const int leftOut = m_rate.fit().leftOut; leftOut > 0)
        lines << QStringLiteral("%1 left out").arg(leftOut);
    lblRate->setText(lines.join(QLatin1Char('\n')));
}

void Form14::runOver(const QString &how)
{
    if (m_setup.archive) {
        const std::array<const std::array<EntryField *, 3> *, 3> times{
            &m_setup.txtTestTime, &m_setup.txtInterval, &m_setup.txtDelayTime};
        std::array<QStringList, 3> texts;
        for (size_t t = 0; t < times.size(); ++t)
            for (const EntryField *part : *times[t])
                texts[t] << part->text();
        // A run stopped in its delay took no samples: the grid still holds the last run's.
        m_setup.archive->timeScanRun(m_sampling ? m_setup.resultSet : archive::ResultSet(),
                                     {texts[0], texts[1], texts[2], m_setup.Text8->text(),
                                      m_setup.Text18->text(), m_setup.Text14->text(), m_setup.Text2->text(),
                                      m_runStarted, QDateTime::currentDateTimeUtc(), how,
                                      m_sampling ? SampleNo - 1 : 0, m_sampling ? rate() : Rate{}});
    }
    for (QPushButton *b : {cmdSave, Command1, Command2})
        b->setEnabled(true);
    Command3->setEnabled(false);
    m_setup.cmdRun->setEnabled(true);
    m_setup.cmdReset->setEnabled(true);
    m_setup.setRunControls(true);
    m_main.cmdSave->setEnabled(true);
    m_main.cmdPrint->setEnabled(true);
}

void Form14::Command3_Click()
{
    stop(QStringLiteral("Stop"));
}

void Form14::stop(const QString &how)
{
    runOver(how);
    Timer1.stop();
    Timer2.stop();
}

void Form14::Command4_Click()
{
    m_setup.Command1->setEnabled(true);
    if (RunHasSamples) {
        m_setup.Text6->setText(QString::number(SampleNo));
        const QStringList header{QStringLiteral("No."), QStringLiteral("Sec."), QStringLiteral("Abs.")};
        for (int c = 0; c < header.size(); ++c)
            m_setup.Grid1->setTextMatrix(0, c, header[c]);
    }
    // A run in progress goes on behind the setup view.
    m_setup.showPlotView(false);
}

void Form14::showCountdown()
{
    Text1->setText(formatPattern(Countdown, QStringLiteral("0")));
}

} // namespace varnoket
