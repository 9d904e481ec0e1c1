// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The archive's writer: takes events from any thread without making it wait
// (a queue push), and writes them, in the order handed over, into the archive
// file on a thread of its own, within milliseconds. When the file cannot be
// written (disk full, read-only folder, locked, gone) the events wait in
// memory and go in, still in order, once it can be written again; nothing
// handed over is lost while the program runs. A file that is damaged for good
// (Store::damage()) is set aside with its -wal and -shm, as a journal that
// cannot be read is, and a new one begun whose first record names it with
// its SHA-256.
#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QString>

#include "common/worker.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>

namespace varnoket::archive {

// Who writes: the same for every record of a program run.
struct Station {
    QString name;   // host name
    QString osUser; // the logged-in user
    QString programVersion;
    [[nodiscard]] static Station ofThisProgram();
};

// One event as the program hands it over; the writer gives it its id, its
// station and its place in the chain.
struct Event {
    QString kind;
    QDateTime time; // when it happened
    QString operatorName;
    int mode = 0;
    QString wavelength;
    QString port;
    QString sample;
    QString resultSet;
    QJsonObject data;
};

// What the main window shows: nothing while records go in, "Archive: 12
// waiting" while the file cannot be written; `problem` says why. A damaged
// file that cannot be set aside is said as such.
struct WriterState {
    qsizetype waiting = 0;
    QString problem;
    bool damaged = false;
};
[[nodiscard]] QString stateText(const WriterState &state);
// The same without its first word, "Archive:", to follow another state.
[[nodiscard]] QString waitingText(const WriterState &state);

class Writer : public QObject {
    Q_OBJECT
public:
    // Starts the thread, which opens (or creates) the file at once.
    explicit Writer(QString path, Station station = Station::ofThisProgram(), QObject *parent = nullptr);
    // Writes what it still can (one attempt) and stops; ask waiting() before.
    ~Writer() override;

    [[nodiscard]] const QString &path() const { return m_loop->m_path; }
    [[nodiscard]] const Station &station() const { return m_loop->m_station; }

    // Hands an event over; returns at once, from any thread.
    void append(Event event);
    // Events handed over and not yet in the file.
    [[nodiscard]] qsizetype waiting() const { return m_loop->m_waiting.load(); }
    [[nodiscard]] WriterState state() const;
    // What the operator is to be told once (a damaged file set aside, or one
    // that cannot be), oldest first; each is given out once.
    [[nodiscard]] QStringList takeNotices();
    // Waits until everything handed over so far is in the file, or `timeout`
    // passed; true when it is all in.
    [[nodiscard]] bool flush(std::chrono::milliseconds timeout);

signals:
    // From the writer's thread: the file could not be written, or can again,
    // or (while it cannot) the number waiting changed. Connect queued.
    void stateChanged();
    // From the writer's thread: records went into the file (a sender looks now).
    void written();

private:
    // The writer's side on its thread, and what the callers share with it.
    struct Loop : LoopControl {
        Loop(Writer &owner, QString path, Station station)
            : m_owner(owner), m_path(std::move(path)), m_station(std::move(station))
        {}
        void run();

        Writer &m_owner; // its signals
        const QString m_path;
        const Station m_station;
        std::condition_variable m_written;
        std::deque<Event> m_queue;
        std::atomic<qsizetype> m_waiting{0};
        QString m_problem;
        bool m_damaged = false;
        QStringList m_notices;
        bool m_asleep = false; // the writer waits for an event and no one has woken it yet
    };
    Worker<Loop> m_loop;
};

} // namespace varnoket::archive
