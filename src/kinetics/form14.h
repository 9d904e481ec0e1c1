// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The time-scan run strip beside the canvas: "Run", "Stop", "Return", the
// countdown and the plot image buttons. Its timers tick a TimeScanRun with the
// live absorbance; each sample it takes is drawn as a segment and put on top
// of the setup window's grid.
#include "common/plotcanvas.h"
#include "kinetics/runtimer.h"
#include "kinetics/timescanrun.h"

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
    static constexpr int MaxSamples = TimeScanRun::MaxSamples;

    Form14(Session &session, Dialogs &dialogs, MainPanel &main, frmTimefm5 &setup, Form21 &canvas,
           QWidget *parent);
    void Form_Load();
    // "Start": the plot view opens for a new run with these parameters, the
    // last run's samples no longer in the grid.
    void ready(const TimeScanParameters &parameters);
    // The parameters the next "Run" takes (the setup window's "Return").
    void setParameters(const TimeScanParameters &parameters) { m_parameters = parameters; }
    // The grid holds an opened file's samples, not the last run's.
    void forgetSamples() { m_run.forgetSamples(); }
    // The setup window's factor changed.
    void setFactor(const QString &factor);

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
    using Rate = TimeScanRun::Rate;
    [[nodiscard]] Rate rate() const { return m_run.rate(); }

    // The samples of an opened file (seconds, absorbance; in the order taken)
    // drawn as their run drew them, with their rate, under the parameters
    // last handed. The strip only shows them: "Run" waits for the setup
    // window's "Start".
    void showSamples(const QList<QPointF> &samples);

    // Whether a run is counting its delay or sampling.
    [[nodiscard]] bool running() const { return Timer1.isActive() || Timer2.isActive(); }
    // Whether the grid holds samples of this strip's run (or shown file).
    [[nodiscard]] bool hasSamples() const { return m_run.hasSamples(); }
    // Samples of the run skipped because their tick came too late.
    [[nodiscard]] int skippedSamples() const { return m_run.skippedSamples(); }

signals:
    // Sample n is in the grid and on the canvas.
    void sampleTaken(int n);

private:
    void beginSampling();
    void takeSample(const TimeScanRun::Sample &sample);
    // Controls back as they are between runs (the run stopped or ended, as
    // `how` says).
    void runOver(const QString &how);
    void showCountdown();
    void showRate();
    void rateWindowChanged();

    Session &m_session;
    Dialogs &m_dialogs;
    MainPanel &m_main;
    frmTimefm5 &m_setup;
    Form21 &m_canvas;
    // What the next "Run" takes, as the setup window handed it.
    TimeScanParameters m_parameters;
    // The run in progress or the last one.
    TimeScanRun m_run;
};

} // namespace varnoket
