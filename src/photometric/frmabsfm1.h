// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The photometric window ("A/%T/C"): absorbance, transmittance, or
// concentration by a standard or a factor, one grid row per test.
#include "files/photometricfile.h"
#include "photometric/measurementwindow.h"

#include <array>

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;

namespace varnoket {

class ReplicateStatsLine;

class frmAbsfm1 : public MeasurementWindow {
    Q_OBJECT
public:
    frmAbsfm1(Session &session, Dialogs &dialogs, MainPanel &main, QWidget *parent);

    [[nodiscard]] Mode mode() const override { return Mode::Photometric; }
    void Form_Load() override;
    void setControlsEnabled(bool on) override;
    void calibrationsDone() override;
    void referenceStarting() override;
    [[nodiscard]] DataFile dataFile(bool results) const override;

    // The test method, numbered as its option (the file names it by testModes).
    enum class Method : int { None = -1, Abs = 0, Trans = 1, StdConc = 2, Factor = 3 };
    [[nodiscard]] Method method() const;
    [[nodiscard]] static bool givesConcentration(Method m)
    {
        return m == Method::StdConc || m == Method::Factor;
    }

    std::array<QRadioButton *, 4> optMethod; // "Abs.", "Trans.", "C./Std.", "F./Std."
    QLabel *Label2;                          // "C./Std."
    EntryField *Text4;
    QLabel *Label3; // "F./Std."
    EntryField *Text5;
    QLabel *Label14; // "Unit"
    EntryField *txtUnit;
    QPushButton *cmdConfirm;
    EntryField *txtNo; // "Sample ID", always disabled
    QPushButton *cmdTest;
    // Under the grid: n, mean, SD and CV of the measured column.
    ReplicateStatsLine *lblStatistics;

    void optMethod_Click(int index);
    void Text4_Change();
    void Text5_Change();
    void Text4_Enter();
    void Text5_Enter();
    void Text5_LostFocus();
    void txtUnit_Enter();
    void cmdConfirm_Click();
    void cmdTest_Click();

    // Refills the window from an opened file (the method, the grid, the fields).
    void refill(const PhotometricFile &file);
    void refillFrom(const DataFile &file) override { refill(std::get<PhotometricFile>(file)); }

protected:
    [[nodiscard]] bool readyToSave() override;
    [[nodiscard]] QString saveFilter() const override;

private:
    void selectMethod(Method m);

    QButtonGroup *m_methods;
    // The method the window's fields and results are for.
    Method m_shown = Method::Abs;
};

} // namespace varnoket
