#pragma once
// The photometric window ("A/%T/C"): absorbance, transmittance, or
// concentration by a standard or a factor, one grid row per test.
#include "measurementwindow.h"

#include <array>

class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace varnoket {

class frmAbsfm1 : public MeasurementWindow {
    Q_OBJECT
public:
    frmAbsfm1(Session &session, Dialogs &dialogs, MainPanel &main, QWidget *parent);

    [[nodiscard]] int mode() const override { return 1; }
    void Form_Load() override;

    QTableWidget *Grid1;
    std::array<QRadioButton *, 4> optMethod; // "Abs.", "Trans.", "C./Std.", "F./Std."
    QLabel *Label4;                          // "C./Std."
    EntryField *Text4;
    QLabel *Label5; // "F./Std."
    EntryField *Text5;
    QLabel *Label14; // "Unit"
    EntryField *txtUnit;
    QPushButton *cmdConfirm;
    EntryField *txtNo;
    QPushButton *cmdTest;
};

} // namespace varnoket
