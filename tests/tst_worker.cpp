// SPDX-License-Identifier: GPL-3.0-or-later
// The one way threads run: a job is whole before its loop starts, its loop
// has ended before it is destroyed, and a job left to end on its own is not
// waited for by its owner.
#include "common/worker.h"

#include <QTest>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <mutex>

using namespace varnoket;

namespace {

// What a job's loop and its destruction saw.
struct Seen {
    std::atomic<bool> memberBuilt{false};
    std::atomic<bool> runEnded{false};
    std::atomic<bool> endedBeforeDestroyed{false};
    std::atomic<bool> destroyed{false};
};

// A job whose last member is built slowly, and whose loop runs until stop()
// and, while `hold` is set, until it is let go.
class Job {
public:
    explicit Job(Seen &seen, bool hold = false) : m_seen(seen), m_hold(hold)
    {
        QThread::msleep(20); // a loop started before this would find the member unset
        m_built = true;
    }
    ~Job()
    {
        m_seen.endedBeforeDestroyed = m_seen.runEnded.load();
        m_seen.destroyed = true;
    }
    void run()
    {
        m_seen.memberBuilt = m_built;
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_stop && !m_hold; });
        m_seen.runEnded = true;
    }
    void stop()
    {
        const std::lock_guard lock(m_mutex);
        m_stop = true;
        m_changed.notify_all();
    }
    void letGo()
    {
        const std::lock_guard lock(m_mutex);
        m_hold = false;
        m_changed.notify_all();
    }

private:
    Seen &m_seen;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_stop = false;
    bool m_hold;
    bool m_built = false;
};

} // namespace

class tst_worker : public QObject {
    Q_OBJECT
private slots:
    void jobIsWholeWhileItsLoopRuns();
    void leftJobIsNotWaitedFor();
};

void tst_worker::jobIsWholeWhileItsLoopRuns()
{
    Seen seen;
    {
        Worker<Job> worker(seen);
    }
    QVERIFY(seen.memberBuilt);
    QVERIFY(seen.runEnded);
    QVERIFY(seen.endedBeforeDestroyed);
}

void tst_worker::leftJobIsNotWaitedFor()
{
    // Static: what is left may outlive this function.
    static Seen busy;
    auto worker = std::make_unique<Worker<Job>>(busy, true);
    Job &job = worker->job();
    static bool outlasted = false;
    Leftovers::leave(std::move(worker), std::chrono::seconds(5), [] { outlasted = true; });
    // Back while its loop still runs; the job stays until it ended.
    QVERIFY(!busy.runEnded);
    QVERIFY(!busy.destroyed);
    job.letGo();
    QTRY_VERIFY(busy.runEnded);
    // Destroyed once ended, when the next one is left.
    static Seen idle;
    Leftovers::leave(std::make_unique<Worker<Job>>(idle), std::chrono::seconds(5), {});
    QVERIFY(busy.destroyed);
    QVERIFY(busy.endedBeforeDestroyed);
    QVERIFY(!outlasted);
}

QTEST_GUILESS_MAIN(tst_worker)
#include "tst_worker.moc"
