// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every value shared between windows, in one object: main() makes one, each
// test makes a fresh one, and windows get it by reference.
#include "common/mode.h"

#include <array>
#include <QObject>
#include <QPointer>
#include <QString>

namespace varnoket {

struct Session {
    Mode CurrentMode = Mode::None;
    // True when no measured data waits to be saved.
    bool DataSaved = true;
    // Left by a window's Save: true only when it wrote the results (a
    // cancelled dialog or a failed write leaves it false).
    bool SaveFinished = false;

    // Detector counts of the 0%T and 0A/100%T calibrations, and the last reply.
    QString DarkCount = QStringLiteral("1000");
    QString ReferenceCount = QStringLiteral("60000");
    QString LastReading;

    // Advanced every 500 ms; code waiting for the instrument resets and watches it.
    int TickCount = 0;
    // Factor of the live concentration readout; 0 or empty means none.
    QString ConcFactor;

    // Measurement window of the current mode (a widget; kept as QObject so this
    // header needs QtCore only). Cleared by itself when that window is unloaded.
    QPointer<QObject> ActiveWindow;
    bool ReferenceDone = false;
    bool DarkDone = false;
    // The wavelength readout when the last 0A/100%T succeeded: the reference
    // holds there only.
    QString ReferenceWavelength;

    bool PlotAvailable = false;
    // The operator wants the plot in the report being printed.
    bool PrintImage = false;

    // Standards, slots 1..8 (slot 0 unused).
    std::array<double, 9> StdConc{};
    std::array<double, 9> StdAbs{};
    double CurveSlope = 0;
    double CurveIntercept = 0;
    CurveMethod FitMethod = CurveMethod::None;
    qint16 PlotMethod = 0;

    // The folder of the last file chosen in a file dialog this run, where the
    // next one starts; empty before the first.
    QString LastFolder;

    // "q" while an opened photometric file selects the "C./Std." method.
    QString LoadingConcFile = QStringLiteral("0");
};

} // namespace varnoket
