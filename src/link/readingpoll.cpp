// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/readingpoll.h"

namespace varnoket {

ReadingPoll::ReadingPoll(Session &session, SerialLink &link, QObject *parent)
    : QObject(parent), m_session(session), m_link(link)
{
    connect(&m_link, &SerialLink::received, this, &ReadingPoll::onReceived);
    connect(&m_link, &SerialLink::lost, this, &ReadingPoll::abandon);
}

void ReadingPoll::cycle()
{
    if (m_waiting || !m_link.isOpen())
        return;
    // Late characters of an earlier cycle must not be read as this reply.
    m_link.discardInput();
    m_link.output(QByteArrayLiteral("P"));
    m_session.TickCount = 0;
    m_waiting = true;
}

void ReadingPoll::tickAdvanced()
{
    // The cycle waits until the second tick, but accepts only before the first.
    if (m_waiting && m_session.TickCount > 1)
        end();
}

void ReadingPoll::onReceived()
{
    if (!m_waiting || m_link.inBufferCount() < 5)
        return;
    if (m_session.TickCount == 0) { // a later reply is left for the next cycle to discard
        m_session.LastReading = m_link.input();
        emit readoutsReady(convertReading(m_session.LastReading, m_session.DarkCount,
                                          m_session.ReferenceCount, m_session.ConcFactor));
    }
    end();
}

void ReadingPoll::end()
{
    if (!m_waiting)
        return;
    m_waiting = false;
    emit cycleEnded();
}

} // namespace varnoket
