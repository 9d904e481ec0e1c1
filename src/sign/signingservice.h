// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Signing as the program does it: the set's records read from this PC's
// archive and, when the lab has one, its server (a set of another station is
// signed here too); the past signings from this PC's archive; the password
// asked of PAM; the records handed to the archive's writer, into this PC's
// chain. All on a thread of its own, so that nothing on the GUI thread (the
// poll, a time-scan run) waits for PAM, the disk or the network.
#include "archive/server.h"
#include "sign/signer.h"

#include <QObject>

#include <atomic>

#include <memory>
#include <optional>
#include <thread>

namespace varnoket::archive {
class Writer;
}

namespace varnoket::sign {

class SigningService : public QObject {
    Q_OBJECT
public:
    SigningService(QString archivePath, archive::Writer &writer, std::optional<archive::Server> server = {},
                   Policy policy = {}, QString service = pamService(), QObject *parent = nullptr);
    // Waits for a signing in progress to end (PAM's own time bounds it).
    ~SigningService() override;

    [[nodiscard]] const Policy &policy() const { return m_policy; }
    [[nodiscard]] bool busy() const { return m_thread.joinable() && !m_done; }
    // Starts signing; returns at once with the request's number, which the
    // outcome finished() carries. A request while one is in progress is
    // refused at once.
    quint64 sign(SignRequest request);

signals:
    // From the signing thread; connect queued.
    void finished(const varnoket::sign::SignOutcome &outcome);

private:
    const QString m_archivePath;
    archive::Writer &m_writer;
    const std::optional<archive::Server> m_server;
    const Policy m_policy;
    const QString m_service;
    std::thread m_thread;
    std::atomic<bool> m_done{true};
    quint64 m_requests = 0;
};

} // namespace varnoket::sign

Q_DECLARE_METATYPE(varnoket::sign::SignOutcome)
