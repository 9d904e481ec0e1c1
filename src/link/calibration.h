// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One calibration exchange with the instrument: "G" takes the reference count
// (0A/100%T), "T" the dark count (0%T). The instrument answers with its letter
// first and the count after a pause; the parts are told apart by time.
#include "common/session.h"
#include "link/seriallink.h"

#include <QObject>
#include <QTimer>

namespace varnoket {

enum class CalibrationOutcome {
    Stored,    // the count was stored
    NoAck,     // the first reply lacked the command's letter
    LightLeak, // "T": the second reply says light reached the detector
    BadCount,  // the count part holds no count
    Timeout,   // the instrument stopped answering within the bound
    Lost,      // the line itself was lost
    NoPort,    // the port was closed and could not be opened again
};

class CalibrationExchange : public QObject {
    Q_OBJECT
public:
    // A silent instrument must not leave the calibration buttons disabled for ever.
    static constexpr int WaitLimitMs = 5000;
    // The count arrives character by character at 9600 baud (about 1 ms
    // each); a gap this long means the reply is complete.
    static constexpr int QuietMs = 40;

    CalibrationExchange(Session &session, SerialLink &link, QObject *parent = nullptr);

    void reference();
    void dark();
    [[nodiscard]] bool busy() const { return m_step != Step::Idle; }
    // Everything the instrument sent during the last exchange.
    [[nodiscard]] const QString &received() const { return m_received; }

signals:
    void finished(varnoket::CalibrationOutcome outcome);

private:
    enum class Step { Idle, ReferenceAck, ReferenceCount, DarkAck, DarkCount };
    void begin(Step step, const char *command);
    void onReceived();
    void onQuiet();
    void finish(CalibrationOutcome outcome);

    Session &m_session;
    SerialLink &m_link;
    QTimer m_limit;
    QTimer m_quiet;
    Step m_step = Step::Idle;
    QString m_reply;
    QString m_received;
};

} // namespace varnoket
