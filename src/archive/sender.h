// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sender: forwards the records of the local archive to the lab's server,
// each chain in order, on a thread of its own. The local file is always
// written first (by the writer); the sender only reads it and notes how far
// each chain has gone in archive_forwarded. The server takes a record only as
// its chain's next, from the login that began the chain; at each connection
// the sender asks where each chain ends there and checks that the record at
// that end is this PC's, so a record that went in before a reply was lost is
// not sent again. A record the server refuses, or one of another content
// under its id or at its place, is said plainly and keeps waiting with those
// after it. Nothing waits for the sender: when the server cannot be reached,
// records wait in the local file and go, still in order, when it can again.
// Every wait for the server is bounded on this side too: a server that stops
// answering has its connection cut, and ending the sender cuts it at once.
#include "archive/server.h"
#include "archive/writer.h"
#include "common/worker.h"

#include <QHash>
#include <QList>
#include <QLoggingCategory>
#include <QObject>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace varnoket::archive {

Q_DECLARE_LOGGING_CATEGORY(serverLog)

// What stops records going to the server: it is not reached; another
// session holds their place; it refused a record; or it holds a record that
// is not this PC's under one of its ids or at one of its places.
enum class Trouble { NotReached, Held, Refused, Alarm };

// What the main window shows for the server: nothing while records go
// there, "Archive: server not reached, 37 waiting" while they cannot;
// `problem` says why.
struct SenderState {
    qint64 waiting = 0; // records of the local archive not yet on the server
    QString problem;
    Trouble trouble = Trouble::NotReached; // when there is a problem
};
[[nodiscard]] QString stateText(const SenderState &state);
// The archive's state in one line, the local file's and the server's.
[[nodiscard]] QString stateText(const WriterState &writer, const SenderState &sender);
// Why, for a tool tip: each problem on a line of its own.
[[nodiscard]] QString problemText(const WriterState &writer, const SenderState &sender);

class Watchdog;

class Sender : public QObject {
    Q_OBJECT
public:
    // Starts the thread, which forwards what `localPath` holds at once.
    Sender(QString localPath, Server server, QObject *parent = nullptr);
    ~Sender() override;

    [[nodiscard]] const Server &server() const { return m_loop->m_server; }
    [[nodiscard]] SenderState state() const;
    // New records are in the local file: look now rather than at the next
    // round. Callable from any thread; returns at once.
    void wake();
    // Wakes the sender whenever the writer has put records in the file (and
    // so counts them as waiting at once, even while the server is not reached).
    void follow(const Writer &writer);
    // Waits until nothing of the local file is waiting, or `timeout` passed;
    // false too while the file cannot be read (nothing is known to be sent).
    [[nodiscard]] bool flush(std::chrono::milliseconds timeout);

signals:
    // From the sender's thread: the server was reached or lost, or (while it
    // is lost) the number waiting changed. Connect queued.
    void stateChanged();

private:
    // The sender's side on its thread, and what the callers share with it.
    struct Loop : LoopControl {
        Loop(Sender &owner, QString localPath, Server server);
        ~Loop();
        void run();
        void stop();

        Sender &m_owner; // its signal
        const QString m_localPath;
        const Server m_server;
        std::condition_variable m_sent;
        SenderState m_state;
        quint64 m_asked = 0; // rounds flush() asked for
        quint64 m_done = 0;  // the last of them that is over
        bool m_woken = false;
        std::unique_ptr<Worker<Watchdog>> m_watchdog;
    };
    QList<QMetaObject::Connection> m_followed;
    Worker<Loop> m_loop;
};

} // namespace varnoket::archive
