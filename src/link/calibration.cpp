// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/calibration.h"

namespace varnoket {

CalibrationExchange::CalibrationExchange(Session &session, SerialLink &link, QObject *parent)
    : QObject(parent), m_session(session), m_link(link)
{
    m_limit.setSingleShot(true);
    m_limit.setInterval(WaitLimitMs);
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(QuietMs);
    m_quiet.setTimerType(Qt::PreciseTimer);
    connect(&m_limit, &QTimer::timeout, this, [this] { finish(CalibrationOutcome::Timeout); });
    connect(&m_quiet, &QTimer::timeout, this, &CalibrationExchange::onQuiet);
    connect(&m_link, &SerialLink::received, this, &CalibrationExchange::onReceived);
    // The link serves other users too, so a lost line is an outcome here only while an exchange is
    // running.
    connect(&m_link, &SerialLink::lost, this, [this] {
        if (busy())
            finish(CalibrationOutcome::Lost);
    });
}

void CalibrationExchange::reference()
{
    begin(Step::ReferenceAck, "G");
}

void CalibrationExchange::dark()
{
    begin(Step::DarkAck, "T");
}

void CalibrationExchange::begin(Step step, const char *command)
{
    if (!m_link.isOpen() && !m_link.open()) {
        m_step = step;
        finish(CalibrationOutcome::NoPort);
        return;
    }
    // Characters left from earlier traffic would otherwise be taken for the acknowledgement, so
    // the input is emptied before the command goes out.
    m_link.discardInput();
    m_reply.clear();
    m_received.clear();
    m_step = step;
    m_link.output(QByteArray(command));
    m_limit.start();
}

void CalibrationExchange::onReceived()
{
    if (!busy() || m_link.inBufferCount() < 1)
        return;
    switch (m_step) {
    case Step::ReferenceAck:
    case Step::DarkAck: {
        // Whatever has come so far is the acknowledgement.
        m_session.LastReading = m_link.input();
        m_received += m_session.LastReading;
        const bool reference = m_step == Step::ReferenceAck;
        if (!m_session.LastReading.contains(QLatin1Char(reference ? 'G' : 'T'))) {
            finish(CalibrationOutcome::NoAck);
            return;
        }
        // The count gets a full 5 s of its own from here. Later characters do not extend it, so a
        // slow trickle still ends in Timeout.
        m_step = reference ? Step::ReferenceCount : Step::DarkCount;
        m_limit.start();
        return;
    }
    case Step::ReferenceCount:
    case Step::DarkCount: {
        const QString part = m_link.input();
        m_reply += part;
        m_received += part;
        if (m_step == Step::DarkCount && m_reply.contains(QLatin1Char('L'))) {
            m_session.LastReading = m_reply;
            finish(CalibrationOutcome::LightLeak);
            return;
        }
        // An instrument that streams without end sends no count.
        if (m_reply.size() > SerialLink::ReadBufferSize) {
            finish(CalibrationOutcome::BadCount);
            return;
        }
        // Every arrival restarts the 40 ms pause, so onQuiet runs only once the characters have
        // stopped.
        m_quiet.start();
        return;
    }
    case Step::Idle: return;
    }
}

namespace {
// The count in a reply: its digits, when it holds nothing but digits and
// blanks and at least one digit; otherwise none. Junk stored as a count would
// turn every later reading into a wrong number.
QString countIn(const QString &reply)
{
    QString digits;
    for (const QChar c : reply) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
        else if (!c.isSpace())
            return QString();
    }
    return digits;
}
} // namespace

void CalibrationExchange::onQuiet()
{
    if (m_step != Step::ReferenceCount && m_step != Step::DarkCount)
        return;
    // A count has five characters at least: a reply cut by a pause is not
    // one yet, so wait on (the limit bounds the wait).
    if (m_reply.size() < 5)
        return;
    const bool reference = m_step == Step::ReferenceCount;
    if (!reference)
        m_session.LastReading = m_reply;
    // The whole text after "G" is the reference count; the last five
    // characters after "T" are the dark count.
    const QString count =
        countIn(m_reply).isEmpty() ? QString() : countIn(reference ? m_reply : m_reply.right(5));
    if (count.isEmpty()) {
        finish(CalibrationOutcome::BadCount);
        return;
    }
    (reference ? m_session.ReferenceCount : m_session.DarkCount) = count;
    finish(CalibrationOutcome::Stored);
}

void CalibrationExchange::finish(CalibrationOutcome outcome)
{
    // Timers and step are reset before the signal goes out, so a slot may start the next exchange
    // at once without having it stopped here.
    m_limit.stop();
    m_quiet.stop();
    m_step = Step::Idle;
    emit finished(outcome);
}

} // namespace varnoket
