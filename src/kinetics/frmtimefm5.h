#pragma once
// The time-scan setup window ("Time VS Abs."): test time, interval and delay,
// factor and unit, the plot's absorbance range, and the run's result grid.
#include "measurementwindow.h"

#include <array>

class QLabel;
class QPushButton;

namespace varnoket {

class frmTimefm5 : public MeasurementWindow {
    Q_OBJECT
public:
    frmTimefm5(Session &session, Dialogs &dialogs, MainPanel &main, QWidget *parent);
    [[nodiscard]] int mode() const override { return 5; }
    void Form_Load() override;

    // Hours, minutes, seconds (indices 0, 1, 2).
    std::array<EntryField *, 3> txtTestTime;  // "TestTime:"
    std::array<EntryField *, 3> txtInterval;  // "Interval:"
    std::array<EntryField *, 3> txtDelayTime; // "DelayTime"
    EntryField *Text8;      // "Factor"
    EntryField *Text18;     // "C. Unit:"
    EntryField *Text14;     // "High"
    EntryField *Text2;      // "Low:"
    QPushButton *cmdRun;    // "Start"
    QPushButton *cmdReset;  // "Reset"
    QPushButton *Command1;  // "Return"
    QLineEdit *txtNo;       // hidden, not used in this mode

    // On leaving "High" or "Low": a value outside -0.1..2.5 is reported and
    // the focus goes back to the field.
    void checkAbsorbanceRange(EntryField *field);
};

} // namespace varnoket
