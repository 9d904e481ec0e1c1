// SPDX-License-Identifier: GPL-3.0-or-later
#include "kinetics/runtimer.h"

namespace varnoket {

RunTimer::RunTimer(QObject *parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &RunTimer::fire);
}

void RunTimer::start()
{
    begin(m_now());
}

void RunTimer::startAfter(const RunTimer &previous)
{
    begin(previous.due(previous.m_ticks));
}

void RunTimer::begin(Clock::time_point origin)
{
    ++m_generation;
    m_origin = origin;
    m_ticks = 0;
    m_active = true;
    scheduleNext();
}

void RunTimer::stop()
{
    ++m_generation;
    m_active = false;
    m_timer.stop();
}

void RunTimer::fire()
{
    const quint64 generation = m_generation;
    ++m_ticks;
    m_lateness = std::max(m_now() - due(m_ticks), Clock::duration(0));
    emit timeout();
    m_lateness = Clock::duration(0);
    if (m_active && generation == m_generation)
        scheduleNext();
}

void RunTimer::scheduleNext()
{
    // Rounded up to whole milliseconds so that a tick never comes early; a tick
    // already overdue comes at once, after pending events.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(due(m_ticks + 1) - m_now());
    m_timer.start(std::max(wait, std::chrono::milliseconds(0)));
}

} // namespace varnoket
