// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// From the splash window to a connected main window: the port scan, the
// set-up once the instrument answered, and the first instruction to the operator.
#include "link/form4.h"
#include "shell/frmstart.h"

#include <memory>
#include <QObject>

namespace varnoket {

namespace archive {
class Sender;
class Writer;
} // namespace archive
struct Session;
class Dialogs;
class mdiform1;

class Startup : public QObject {
    Q_OBJECT
public:
    // `writer` keeps the results archive (none: nothing is archived);
    // `sender` forwards it to the lab's server (none: there is no server).
    Startup(Session &session, Dialogs &dialogs, PortMap ports, archive::Writer *writer = nullptr,
            archive::Sender *sender = nullptr, QObject *parent = nullptr);
    ~Startup() override;

    void start();

    frmStart splash;
    Form4 form4;
    // The main window; created by the first reference after connecting.
    [[nodiscard]] mdiform1 *mainWindow() const { return m_main.get(); }
    mdiform1 &main();

    void PostConnectSetup();

signals:
    // The program ends with this exit code.
    void finished(int code);

private:
    void connected();
    void firstTick();
    void offerRecovery();

    Session &m_session;
    Dialogs &m_dialogs;
    archive::Writer *m_writer;
    archive::Sender *m_sender;
    std::unique_ptr<mdiform1> m_main;
    bool m_awaitingTick = false;
    bool m_recoveryOffered = false;
};

} // namespace varnoket
