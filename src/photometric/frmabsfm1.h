#pragma once
// The photometric window ("A/%T/C"): absorbance, transmittance, or
// concentration by a standard or a factor, one grid row per test.
#include "measurementwindow.h"

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace varnoket {

class frmAbsfm1 : public MeasurementWindow {
    Q_OBJECT
public:
    frmAbsfm1(Session &session, Dialogs &dialogs, MainPanel &main, QWidget *parent);

    [[nodiscard]] int mode() const override { return 1; }
    void Form_Load() override;

    enum Method { Abs = 0, Trans = 1, StdConc = 2, Factor = 3 };
    [[nodiscard]] int method() const;

    std::array<QRadioButton *, 4> optMethod; // "Abs.", "Trans.", "C./Std.", "F./Std."
    QLabel *Label2;   // "C./Std."
    EntryField *Text4;
    QLabel *Label3;   // "F./Std."
    EntryField *Text5;
    QLabel *Label14;  // "Unit"
    EntryField *txtUnit;
    QPushButton *cmdConfirm;
    EntryField *txtNo; // "Sample ID", always disabled
    QPushButton *cmdTest;

    void Text4_Enter();
};

} // namespace varnoket
