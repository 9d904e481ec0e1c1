// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The standard-curve window ("Std. Curve"): 2 to 8 standards, the curve drawn
// from them, and samples turned into concentrations.
#include "curve/curvefit.h"
#include "curve/standardscheck.h"
#include "photometric/measurementwindow.h"

#include <array>
#include <QPointer>

class QLabel;
class QPushButton;
class QScrollBar;

namespace varnoket {

struct CurveFile;
class Form9;
class Form11;
class frmKSetup;
class ReplicateStatsLine;
struct FitDiagnostics;

class frmConcfm2 : public MeasurementWindow {
    Q_OBJECT
public:
    frmConcfm2(Session &session, Dialogs &dialogs, MainPanel &main, QWidget *parent);
    ~frmConcfm2() override;
    [[nodiscard]] Mode mode() const override { return Mode::StdCurve; }
    void Form_Load() override;
    void setControlsEnabled(bool on) override;

    static constexpr int MaxStandards = 8;

    EntryField *txtNum;   // "Sample Count:"
    QScrollBar *VScroll2; // 2..8, 8 at the top
    EntryField *txtUnit;  // "C. Unit:"
    QLineEdit *Text7;     // "Conc." head over standards 0..3
    QLineEdit *Text34;    // "Abs." head over standards 0..3
    QLineEdit *Text8;     // "Conc." head over standards 4..7
    QLineEdit *Text35;    // "Abs." head over standards 4..7
    std::array<EntryField *, MaxStandards> txtStdConc;
    std::array<EntryField *, MaxStandards> txtAbs;
    QPushButton *cmdCurve; // "Draw/Exchange"
    QPushButton *cmdReset; // "Reset"
    EntryField *txtNo;     // "Sample ID:", always disabled
    QPushButton *cmdTest;  // "Test"
    QPushButton *Command8; // hidden
    QPushButton *Command9; // hidden
    // Under the grid: n, mean, SD and CV of the concentrations.
    ReplicateStatsLine *lblStatistics;

    // Number of standards changed (typed, or written by VScroll2_Change).
    void txtNum_Change();
    void VScroll2_Change();
    // Takes the live absorbance readout into standard i's absorbance.
    void txtAbs_DblClick(int i);
    void txtAbs_Enter(int i);
    void txtStdConc_Enter(int i);
    // The number of standards in use, n: the field's value rounded to a whole number.
    [[nodiscard]] int standardCount() const;
    // Two empty standards and no unit, as after loading; the count, its
    // scroll bar and the rows shown agree.
    void clearStandards();

    // "Draw/Exchange": checks the standards (unless a plot exists) and shows the plot view.
    void cmdCurve_Click();
    void cmdTest_Click();
    // The two test procedures; they differ in the header of the concentration column.
    void Command8_Click();
    void Command9_Click();
    void cmdReset_Click();
    // Checks the visible standards; false (and StandardsInvalid) after telling why.
    bool ValidateStandards();
    bool StandardsInvalid = false;

    // The plot view beside this window.
    QPointer<Form11> form11;
    QPointer<Form9> form9;
    // The slope/intercept dialog, while it is loaded.
    QPointer<frmKSetup> kSetup;
    // Method buttons 1..4 of the strip.
    void DrawCalibrationPlot(int k);
    // "Slope Intercept": the dialog, not blocking.
    void Command6_Click();
    // "Return/ Test".
    void Command10_Click();
    // The strip's image buttons: the plot saved as a bitmap (only once a curve
    // is drawn), and printed.
    void cmdSave_Click();
    void cmdPrint_Click();
    // The dialog's OK passed its checks.
    void slopeInterceptAccepted(const QString &slope, const QString &intercept);

    // The fields' standards, slots 1..8 (slots beyond n hold the emptied fields' 0).
    [[nodiscard]] Standards readStandards() const;

    [[nodiscard]] DataFile dataFile(bool results) const override;
    // The window refilled from a standard-curve file (the main report's common
    // fields are the caller's).
    void refill(const CurveFile &file);
    void refillFrom(const DataFile &file) override { refill(std::get<CurveFile>(file)); }
    // The file's curve is in force now, under the file's operator and sample.
    void opened() override
    {
        recordCurve();
        redrawStoredCurve();
    }
    void restartForOpening() override { cmdReset_Click(); }
    // After a file is opened: the stored curve drawn again.
    void redrawStoredCurve();
    // The curve in force ("Return/ Test", or a file opened), for the archive.
    void recordCurve();
    [[nodiscard]] QImage plotImage() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void testSample(const QString &concHeader);
    // The checks of Draw/Exchange: distinct standards, absorbances and
    // concentrations in range; false after saying which fails.
    bool standardsDistinctAndInRange();
    // "above range" or "below range" for a sample absorbance outside the
    // standards of the curve in force; empty inside or without a fitted curve.
    [[nodiscard]] QString rangeMark(const QString &absorbance) const;
    // Every result row's mark again, as the curve in force judges it.
    void markRows();
    // The texts of the shown standard rows, for the checks.
    [[nodiscard]] StandardRows shownStandards() const;
    // How the curve of `fitMethod` meets the standards 1..n; none without a
    // fitted curve (a typed line is none) or with a standard that fails its check.
    [[nodiscard]] std::optional<FitDiagnostics> diagnostics(CurveMethod fitMethod) const;
    // The diagnostics of the curve just drawn in the canvas's status field; a
    // typed line is said to be typed.
    void showFitDiagnostics(CurveMethod fitMethod);
    void showPlotView();
    void showStandardsView();
};

} // namespace varnoket
