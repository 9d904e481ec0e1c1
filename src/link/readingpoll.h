// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One reading cycle at a time: send "P", accept the five-character reply only
// if it is complete before the next 500 ms tick, convert it to readouts.
#include "common/session.h"
#include "link/conversion.h"
#include "link/seriallink.h"

#include <QObject>

namespace varnoket {

class ReadingPoll : public QObject {
    Q_OBJECT
public:
    ReadingPoll(Session &session, SerialLink &link, QObject *parent = nullptr);

    // Starts a cycle (the 100 ms poll timer ticked); ignored while one waits.
    void cycle();
    // The 500 ms tick counter has advanced: a waiting cycle may time out.
    void tickAdvanced();
    // Drops a waiting cycle: another exchange takes the line.
    void abandon() { end(); }
    [[nodiscard]] bool waiting() const { return m_waiting; }

signals:
    void readoutsReady(const varnoket::Readouts &readouts);
    // A cycle has ended, with or without a reading: the line is free.
    void cycleEnded();

private:
    void onReceived();
    void end();

    Session &m_session;
    SerialLink &m_link;
    bool m_waiting = false;
};

} // namespace varnoket
