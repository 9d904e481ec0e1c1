// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/form4.h"

namespace varnoket {

Form4::Form4(PortMap ports, Dialogs &dialogs, QObject *parent)
    : QObject(parent), Comm1(std::move(ports), this), Timer1(this), m_dialogs(dialogs)
{
    Timer1.setInterval(1000);
    Timer1.setTimerType(Qt::PreciseTimer);
    connect(&Timer1, &QTimer::timeout, this, &Form4::Timer1_Timer);
    connect(&Comm1, &SerialLink::received, this, &Form4::onReceived);
}

void Form4::Form_Load()
{
    Timer1.start();
    probeFrom(1);
}

// Opens the first port from `port` on that can be opened and sends the probe;
// the answer, or the next tick of Timer1, decides. With no port left, asks.
void Form4::probeFrom(int port)
{
    for (;;) {
        if (port == 1)
            m_openProblems.clear();
        for (; port <= 2; ++port) {
            Comm1.setCommPort(port);
            if (!Comm1.open()) {
                // Skipped without a word; said only if no port answers, and
                // only where the operator can do something about it.
                if (Comm1.openFailure() != SerialLink::OpenFailure::NoDevice)
                    m_openProblems << Comm1.openFailureText();
                continue;
            }
            Comm1.output(QByteArrayLiteral("P"));
            ProbeSeconds = 0;
            m_probing = port;
            return;
        }
        m_probing = 0;
        QString text = tr("No Ports for using,please check and try later...");
        if (!m_openProblems.isEmpty())
            text += QStringLiteral("\n\n") + m_openProblems.join(QLatin1Char('\n'));
        const Answer a = m_dialogs.message(text, Icon::Warning, Buttons::RetryCancel, tr("Wrong"));
        if (a != Answer::Retry)
            break;
        port = 1;
    }
    Comm1.close();
    Timer1.stop();
    emit cancelled();
}

void Form4::Timer1_Timer()
{
    ++ProbeSeconds;
    if (m_probing == 0)
        return;
    // A tick ends the probe even when a character came in the same moment.
    const int silent = m_probing;
    m_probing = 0;
    Comm1.close();
    probeFrom(silent + 1);
}

void Form4::onReceived()
{
    if (m_probing == 0 || ProbeSeconds > 0 || Comm1.inBufferCount() < 1)
        return;
    // The probe's reply stays in the buffer; the first poll discards it.
    m_probing = 0;
    Timer1.stop();
    emit connected();
}

} // namespace varnoket
