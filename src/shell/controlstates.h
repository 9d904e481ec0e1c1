// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Enabling and disabling groups of controls around an exchange with the
// instrument or a run: always used in pairs, disable before, enable after.
#include "common/mode.h"

namespace varnoket {

class mdiform1;
class MeasurementWindow;

// The pair of the window of `mode`; nothing for Mode::None.
void SetModeControls(mdiform1 &main, Mode mode, bool on);
void EnablePhotometricControls(mdiform1 &main);
void DisablePhotometricControls(mdiform1 &main);
void EnableStdCurveControls(mdiform1 &main);
void DisableStdCurveControls(mdiform1 &main);
void EnableTimeScanControls(mdiform1 &main);
void DisableTimeScanControls(mdiform1 &main);
void EnableWavelengthControls(MeasurementWindow *window);
void DisableWavelengthControls(MeasurementWindow *window);

} // namespace varnoket
