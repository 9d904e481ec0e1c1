#pragma once
// The standard-curve window ("Std. Curve"): 2 to 8 standards, the curve drawn
// from them, and samples turned into concentrations.
#include "measurementwindow.h"

#include <array>

class QLabel;
class QPushButton;
class QScrollBar;

namespace varnoket {

class frmConcfm2 : public MeasurementWindow {
    Q_OBJECT
public:
    frmConcfm2(Session &session, Dialogs &dialogs, MainPanel &main, QWidget *parent);
    [[nodiscard]] int mode() const override { return 2; }
    void Form_Load() override;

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

    // Number of standards changed (typed, or written by VScroll2_Change).
    void txtNum_Change();
    void VScroll2_Change();
    // Takes the live absorbance readout into standard i's absorbance.
    void txtAbs_DblClick(int i);
    void txtAbs_Enter(int i);
    void txtStdConc_Enter(int i);
    // The number of standards in use, n: the field's value rounded to a whole number.
    [[nodiscard]] int standardCount() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace varnoket
