// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hidden connection form: owns the serial line and, when loaded, looks for
// the instrument on port 1, then port 2, with the probe "P".
#include "common/dialogs.h"
#include "link/seriallink.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

namespace varnoket {

class Form4 : public QObject {
    Q_OBJECT
public:
    Form4(PortMap ports, Dialogs &dialogs, QObject *parent = nullptr);

    // The one serial line of the program.
    SerialLink Comm1;
    // Free-running seconds counter bounding each probe.
    QTimer Timer1;
    int ProbeSeconds = 0;

    // Loading the form starts the port scan.
    void Form_Load();
    void Timer1_Timer();

signals:
    // The instrument answered on Comm1.commPort(); the port stays open.
    void connected();
    // No instrument and the operator chose Cancel: every port is closed.
    void cancelled();

private:
    void probeFrom(int port);
    void onReceived();

    Dialogs &m_dialogs;
    int m_probing = 0;
    // Ports of this scan that could not be opened for a reason the operator can fix.
    QStringList m_openProblems;
};

} // namespace varnoket
