#pragma once
// The time-scan run strip beside the canvas: "Run", "Stop", "Return", the
// countdown and the plot image buttons. It runs a kinetics measurement: the
// delay countdown, then one sample of the live absorbance every interval until
// the test time has run out, each drawn as a segment and put on top of the
// setup window's grid.
#include "analysis.h"
#include "archive.h"
#include "plotcanvas.h"
#include "runtimer.h"
#include "timeplot.h"

#include <optional>
#include <QDateTime>
#include <QList>
#include <QPointF>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace varnoket {

struct Session;
class Dialogs;
class EntryField;
class MainPanel;
class frmTimefm5;
class Form21;

class Form14 : public QWidget {
    Q_OBJECT
public:
    static constexpr int LeftTwips = PlotCanvas::WidthTwips;
    static constexpr int WidthTwips = PlotCanvas::StripWidthTwips;
    static constexpr int HeightTwips = PlotCanvas::HeightTwips;
    // Samples one run can take (sample storage is indexed 0..100000).
    static constexpr int MaxSamples = 100000;

    Form14(Session &session, Dialogs &dialogs, MainPanel &main, frmTimefm5 &setup, Form21 &canvas,
           QWidget *parent);
    void Form_Load();

    QLineEdit *Text1;      // countdown, whole seconds
    QPushButton *cmdSave;  // save the plot image
    QPushButton *Command1; // print the plot image
    QPushButton *Command2; // "Run"
    QPushButton *Command3; // "Stop"
    QPushButton *Command4; // "Return"
    // The time window of the rate fit, in seconds; empty: from the start, to the end.
    EntryField *txtRateFrom;
    EntryField *txtRateTo;
    // The least-squares rate of the samples in the window: ΔA/min, its r², and
    // the concentration per minute when a factor is set.
    QLabel *lblRate;
    // How many samples of the run were skipped (empty while none was).
    QLabel *lblSkipped;
    // The last reading of the run beyond High or Low and what was recorded
    // for it ("above High: recorded as 1.000"); empty while none was.
    QLabel *lblClipped;
    RunTimer Timer1; // delay, one tick a second
    RunTimer Timer2; // sampling, one tick a second

    void Command2_Click();
    void Command3_Click();
    // Stops a run in progress as "Stop" does; `how` tells the archive why.
    void stop(const QString &how);
    void Command4_Click();
    // The canvas's image saved as a bitmap, and printed.
    void cmdSave_Click();
    void Command1_Click();
    void Timer1_Timer();
    void Timer2_Timer();

    // The rate as the strip shows it: ΔA/min and r² with four decimals, the
    // concentration per minute (empty without a factor), and the seconds of
    // the window fitted over (the From and To fields, else the whole run).
    using Rate = archive::TimeScanRun::Rate;
    [[nodiscard]] Rate rate() const;

    // The samples of an opened file (seconds, absorbance; in the order taken)
    // drawn as their run drew them, with their rate. The strip only shows
    // them: "Run" waits for the setup window's "Start".
    void showSamples(const QList<QPointF> &samples);

    // Whether a run is counting its delay or sampling.
    [[nodiscard]] bool running() const { return Timer1.isActive() || Timer2.isActive(); }

    // Run state, kept from one event to the next.
    bool RunHasSamples = false;
    double Countdown = 0;
    int DelayElapsed = 0;
    int SinceSample = 0;
    int SampleNo = 1;
    double SampleTime = 0;
    // Samples not taken because their tick came too late (the program was
    // held up): a reading then is not the reading at the sample's time.
    int SkippedSamples = 0;

signals:
    // Sample n is in the grid and on the canvas.
    void sampleTaken(int n);

private:
    void beginSampling();
    void takeSample(double interval);
    void skipSample(double interval);
    // Controls back as they are between runs (the run stopped or ended, as
    // `how` says).
    void runOver(const QString &how);
    void showCountdown();
    // Sample n (from 1) at `seconds` with `value` drawn on from sample n - 1.
    void plotSample(int n, double seconds, double value);
    void showRate();
    void rateWindowChanged();

    Session &m_session;
    Dialogs &m_dialogs;
    MainPanel &m_main;
    frmTimefm5 &m_setup;
    Form21 &m_canvas;
    // Scales of the run in progress or last run.
    std::optional<TimePlot> m_plot;
    // The run's whole seconds: test time and delay.
    double m_testTime = 0;
    double m_delay = 0;
    // The last readout of this run that held a number.
    double m_lastReading = 0;
    // When "Run" was pressed, and whether the run has begun to sample.
    QDateTime m_runStarted;
    bool m_sampling = false;
    // The rate over the run's samples; a clipped or repeated reading is no
    // measurement, so the rate leaves it out.
    KineticRate m_rate;
};

} // namespace varnoket
