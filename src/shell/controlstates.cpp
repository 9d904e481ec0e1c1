// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/controlstates.h"

#include "common/mainpanel.h"
#include "common/session.h"
#include "photometric/measurementwindow.h"
#include "shell/mdiform1.h"

#include <QPushButton>

namespace varnoket {

namespace {

// The window's own controls, the main window's commands, and save and print:
// the save button only while results wait to be saved, the print button only
// while the grid holds more than its header and one row, so a pair of calls
// leaves both as they were when there is nothing to save or print. Nothing
// for a window that is not loaded but the main window's buttons.
void modeControls(mdiform1 &main, Mode mode, bool on)
{
    if (mode == Mode::None)
        return;
    MainPanel &p = *main.Picture1;
    MeasurementWindow *w = main.loadedWindow(mode);
    if (w)
        w->setControlsEnabled(on);
    p.setCommandsAvailable(on);
    if (!main.session().DataSaved)
        p.cmdSave->setEnabled(on);
    if (w && w->Grid1->Rows() > 2)
        p.cmdPrint->setEnabled(on);
}

} // namespace

void SetModeControls(mdiform1 &main, Mode mode, bool on)
{
    modeControls(main, mode, on);
}

void EnablePhotometricControls(mdiform1 &main)
{
    modeControls(main, Mode::Photometric, true);
}
void DisablePhotometricControls(mdiform1 &main)
{
    modeControls(main, Mode::Photometric, false);
}
void EnableStdCurveControls(mdiform1 &main)
{
    modeControls(main, Mode::StdCurve, true);
}
void DisableStdCurveControls(mdiform1 &main)
{
    modeControls(main, Mode::StdCurve, false);
}
void EnableTimeScanControls(mdiform1 &main)
{
    modeControls(main, Mode::TimeScan, true);
}
void DisableTimeScanControls(mdiform1 &main)
{
    modeControls(main, Mode::TimeScan, false);
}

// A null window, as in mode 0, is ignored.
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
