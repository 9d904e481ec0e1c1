// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "0A / 100%T" and "0%T" buttons: take the reference or the dark count
// from the instrument, report, and enable the rest of the program once both
// have succeeded. Asynchronous: the interface stays alive while it waits.
#include "link/calibration.h"

#include <QObject>

namespace varnoket {

struct Session;
class Dialogs;
class mdiform1;
class MeasurementWindow;

class Calibrator : public QObject {
    Q_OBJECT
public:
    Calibrator(mdiform1 &main, Session &session, Dialogs &dialogs, SerialLink &link);

    void Command3_Click(); // "0A / 100%T"
    void Command4_Click(); // "0%T"
    [[nodiscard]] bool busy() const { return m_kind != Kind::None; }

signals:
    // A calibration has ended, successfully or not.
    void calibrationEnded();

private:
    enum class Kind { None, Reference, Dark };
    void start(Kind kind);
    void exchange();
    void exchangeFinished(CalibrationOutcome outcome);
    void restoreControls();
    [[nodiscard]] MeasurementWindow *activeWindow() const;
    [[nodiscard]] bool bothDone() const;

    mdiform1 &m_main;
    Session &m_session;
    Dialogs &m_dialogs;
    SerialLink &m_link;
    CalibrationExchange m_exchange;
    Kind m_kind = Kind::None;
};

} // namespace varnoket
