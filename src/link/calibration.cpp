#include "calibration.h"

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
        finish(CalibrationOutcome::Lost);
        return;
    }
    m_link.discardInput();
    m_reply.clear();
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
        const bool reference = m_step == Step::ReferenceAck;
        if (!m_session.LastReading.contains(QLatin1Char(reference ? 'G' : 'T'))) {
            finish(CalibrationOutcome::NoAck);
            return;
        }
        m_step = reference ? Step::ReferenceCount : Step::DarkCount;
        m_limit.start();
        return;
    }
    case Step::ReferenceCount:
    case Step::DarkCount:
        m_reply += m_link.input();
        if (m_step == Step::DarkCount && m_reply.contains(QLatin1Char('L'))) {
            m_session.LastReading = m_reply;
            finish(CalibrationOutcome::LightLeak);
            return;
        }
        m_quiet.start();
        return;
    case Step::Idle: return;
    }
}

void CalibrationExchange::onQuiet()
{
    if (m_step == Step::ReferenceCount) {
        if (m_reply.size() < 5)
            return; // a count has five characters at least: wait on
        m_session.ReferenceCount = m_reply; // the whole text, as it came
    } else if (m_step == Step::DarkCount) {
        m_session.LastReading = m_reply;
        m_session.DarkCount = m_reply.right(5);
    } else {
        return;
    }
    finish(CalibrationOutcome::Stored);
}

void CalibrationExchange::finish(CalibrationOutcome outcome)
{
    m_limit.stop();
    m_quiet.stop();
    m_step = Step::Idle;
    emit finished(outcome);
}

} // namespace varnoket
