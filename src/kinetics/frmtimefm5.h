// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The time-scan setup window ("Time VS Abs."): test time, interval and delay,
// factor and unit, the plot's absorbance range, and the run's result grid.
#include "kinetics/runcheck.h"
#include "photometric/measurementwindow.h"

#include <array>
#include <functional>
#include <QPointer>

class QLabel;
class QPushButton;

namespace varnoket {

class Form14;
class Form21;
struct TimeScanFile;
struct TimeScanParameters;

class frmTimefm5 : public MeasurementWindow {
    Q_OBJECT
public:
    frmTimefm5(Session &session, Dialogs &dialogs, MainPanel &main, QWidget *parent);
    ~frmTimefm5() override;
    [[nodiscard]] Mode mode() const override { return Mode::TimeScan; }
    void Form_Load() override;
    void setControlsEnabled(bool on) override;
    // Stops a run in progress, writes the run's parameters and samples.
    [[nodiscard]] DataFile dataFile(bool results) const override;
    [[nodiscard]] QImage plotImage() const override;
    // The rate of the run the grid shows, as the strip shows it.
    [[nodiscard]] QStringList reportFigures() const override;
    // The plot's image saved as a bitmap, offered after the data files.
    void SavePic();

    // Hours, minutes, seconds (indices 0, 1, 2).
    std::array<EntryField *, 3> txtTestTime;  // "TestTime:"
    std::array<EntryField *, 3> txtInterval;  // "Interval:"
    std::array<EntryField *, 3> txtDelayTime; // "DelayTime"
    EntryField *Text8;                        // "Factor"
    EntryField *Text18;                       // "C. Unit:"
    EntryField *Text14;                       // "High"
    EntryField *Text2;                        // "Low:"
    QPushButton *cmdRun;                      // "Start"
    QPushButton *cmdReset;                    // "Reset"
    QPushButton *Command1;                    // "Return"
    QLineEdit *txtNo;                         // hidden, not used in this mode

    // The plot view: run strip and canvas, siblings of this window in the
    // main window's client area (they are taller than this window).
    QPointer<Form14> form14;
    QPointer<Form21> form21;

    // Set by the main window: the time-scan control states (on when a run
    // stops or ends, off when it starts).
    std::function<void(bool)> timeScanControls;

    void cmdRun_Click();
    void Command1_Click();
    void cmdReset_Click();

    // The run's parameters as they read now: times in seconds, the plot range.
    [[nodiscard]] double testTime() const;
    [[nodiscard]] double intervalTime() const;
    [[nodiscard]] double delayTime() const;
    [[nodiscard]] double high() const;
    [[nodiscard]] double low() const;
    // The same as the fields' texts, handed to the run strip.
    [[nodiscard]] TimeScanParameters parameters() const;

    // Plot view (run strip and canvas, the main panel folded) or setup view.
    void showPlotView(bool plot);
    // The time-scan and wavelength controls around a run.
    void setRunControls(bool on);
    // Stops a run in progress as "Stop" does (before a save or an open, or
    // when the instrument is lost); `how` tells the archive why.
    void stopRun(const QString &how);
    // Refills the window from an opened file; its plot is drawn when "Return"
    // asks for the plot view.
    void refill(const TimeScanFile &file);
    void refillFrom(const DataFile &file) override { refill(std::get<TimeScanFile>(file)); }
    void restartForOpening() override { cmdReset_Click(); }

    // On leaving "High" or "Low": a value outside -0.1..2.5 is reported and
    // the focus goes back to the field.
    void checkAbsorbanceRange(EntryField *field);
    // The setup's texts and the live readout, as the checks take them.
    [[nodiscard]] RunEntries runEntries() const;
    // Shows a refusal's message and puts the focus in its field; false when there is none.
    bool refuse(const std::optional<Problem<RunField>> &problem);

protected:
    [[nodiscard]] bool readyToSave() override;
    [[nodiscard]] bool savesResults(const DataFile &file) const override;
    void showEvent(QShowEvent *event) override;

private:
    // Test time 0:1:0, interval 0:0:1, delay 0:0:0.
    void setDefaultTimes();

    // The grid holds the samples of an opened file, not drawn yet.
    bool m_openedUndrawn = false;
};

} // namespace varnoket
