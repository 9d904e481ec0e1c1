// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A repeating timer that keeps time over a long run: tick k is due k intervals
// after the start on the monotonic clock, so a tick handled late makes the next
// one come sooner and lateness never adds up. (A plain repeating timer counts
// each interval from whenever the previous tick was handled.)
#include <chrono>
#include <functional>
#include <QObject>
#include <QTimer>

namespace varnoket {

class RunTimer : public QObject {
    Q_OBJECT
public:
    using Clock = std::chrono::steady_clock;

    explicit RunTimer(QObject *parent = nullptr);

    void setInterval(int ms) { m_interval = std::chrono::milliseconds(ms); }
    [[nodiscard]] int interval() const { return int(m_interval.count()); }
    // First tick one interval from now.
    void start();
    // First tick one interval after the last tick `previous` was due: a run's
    // second timer goes on in the first one's step.
    void startAfter(const RunTimer &previous);
    void stop();
    [[nodiscard]] bool isActive() const { return m_active; }
    // How long after it was due the tick being handled came; zero outside a
    // tick of this timer (a handler called directly).
    [[nodiscard]] Clock::duration lateness() const { return m_lateness; }
    // The clock the ticks are due by; a test sets its own to hold the program
    // up for a while without waiting.
    void setClock(std::function<Clock::time_point()> now) { m_now = std::move(now); }

signals:
    void timeout();

private:
    void begin(Clock::time_point origin);
    void fire();
    void scheduleNext();
    [[nodiscard]] Clock::time_point due(qint64 tick) const { return m_origin + tick * m_interval; }

    std::function<Clock::time_point()> m_now = [] { return Clock::now(); };
    QTimer m_timer;
    std::chrono::milliseconds m_interval{1000};
    Clock::time_point m_origin;
    qint64 m_ticks = 0;
    Clock::duration m_lateness{0};
    bool m_active = false;
    // Changes with every start and stop, so a handler that restarts the timer
    // is not followed by a tick of the old schedule.
    quint64 m_generation = 0;
};

} // namespace varnoket
