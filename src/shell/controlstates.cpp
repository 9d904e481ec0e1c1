#include "controlstates.h"

#include "frmabsfm1.h"
#include "frmconcfm2.h"
#include "frmtimefm5.h"
#include "mdiform1.h"
#include "session.h"
#include "textformat.h"

#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace varnoket {

namespace {

// The save button only while results wait to be saved, the print button only
// while the grid holds more than its header and one row: so a pair of calls
// leaves both as they were when there is nothing to save or print.
void setSaveAndPrint(mdiform1 &main, const MeasurementWindow *window, bool on)
{
    if (!main.session().DataSaved)
        main.Picture1->cmdSave->setEnabled(on);
    if (window && window->Grid1->Rows() > 2)
        main.Picture1->cmdPrint->setEnabled(on);
}

void setButtons(std::initializer_list<QPushButton *> buttons, bool on)
{
    for (QPushButton *b : buttons)
        b->setEnabled(on);
}

void photometric(mdiform1 &main, bool on)
{
    MainPanel &p = *main.Picture1;
    auto *w = static_cast<frmAbsfm1 *>(main.loadedWindow(Mode::Photometric));
    if (w) {
        for (QRadioButton *o : w->optMethod)
            o->setEnabled(on);
        w->cmdConfirm->setEnabled(on);
        if (TextValue(w->txtNo->text()) > 1)
            w->cmdTest->setEnabled(on);
    }
    setButtons({p.cmdChoose, p.Command3, p.Command4, p.cmdExit, p.cmdOpen}, on);
    setSaveAndPrint(main, w, on);
}

void stdCurve(mdiform1 &main, bool on)
{
    MainPanel &p = *main.Picture1;
    auto *w = static_cast<frmConcfm2 *>(main.loadedWindow(Mode::StdCurve));
    if (w) {
        setButtons({w->cmdTest, w->cmdCurve, w->cmdReset}, on);
        w->txtNum->setEnabled(on);
        w->VScroll2->setEnabled(on);
        w->txtUnit->setEnabled(on);
        const int n = w->standardCount();
        for (int i = 0; i < frmConcfm2::MaxStandards && i < n; ++i) {
            w->txtStdConc[i]->setEnabled(on);
            w->txtAbs[i]->setEnabled(on);
        }
    }
    setButtons({p.cmdChoose, p.cmdOpen, p.Command3, p.Command4, p.cmdExit}, on);
    setSaveAndPrint(main, w, on);
}

void timeScan(mdiform1 &main, bool on)
{
    MainPanel &p = *main.Picture1;
    auto *w = static_cast<frmTimefm5 *>(main.loadedWindow(Mode::TimeScan));
    if (w) {
        setButtons({w->cmdRun, w->cmdReset}, on);
        for (int i = 0; i < 3; ++i) {
            w->txtTestTime[i]->setEnabled(on);
            w->txtInterval[i]->setEnabled(on);
            w->txtDelayTime[i]->setEnabled(on);
        }
        for (EntryField *f : {w->Text8, w->Text18, w->Text14, w->Text2})
            f->setEnabled(on);
    }
    setButtons({p.Command3, p.cmdExit, p.Command4, p.cmdChoose, p.cmdOpen}, on);
    setSaveAndPrint(main, w, on);
}

} // namespace

void EnablePhotometricControls(mdiform1 &main)
{
    photometric(main, true);
}
void DisablePhotometricControls(mdiform1 &main)
{
    photometric(main, false);
}
void EnableStdCurveControls(mdiform1 &main)
{
    stdCurve(main, true);
}
void DisableStdCurveControls(mdiform1 &main)
{
    stdCurve(main, false);
}
void EnableTimeScanControls(mdiform1 &main)
{
    timeScan(main, true);
}
void DisableTimeScanControls(mdiform1 &main)
{
    timeScan(main, false);
}

void EnableWavelengthControls(MeasurementWindow *window)
{
    if (window)
        window->wavelength->setEnabledAll(true);
}

void DisableWavelengthControls(MeasurementWindow *window)
{
    if (window)
        window->wavelength->setEnabledAll(false);
}

} // namespace varnoket
