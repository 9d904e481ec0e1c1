// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One way to run a loop on a thread of its own, safe by construction: the
// job is built whole before its thread starts, and the thread is stopped and
// joined before the job is destroyed. Whatever the loop touches belongs to
// the job (or outlives the worker); its owner reaches it through the worker.
//
// A Job has run(), the loop, which returns once stop() was called, and
// stop(), callable more than once from any other thread; most take both
// from LoopControl.
#include <QObject>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace varnoket {

// What a job's loop and its callers share at the least: a lock, a condition
// that wakes the loop, and whether it is to stop.
struct LoopControl {
    void stop()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
    }

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false; // under m_mutex
};

template <typename Job> class Worker {
public:
    template <typename... Args> explicit Worker(Args &&...args) : m_job(std::forward<Args>(args)...)
    {
        // In the body: every member is built by now.
        m_thread = std::thread([this] {
            m_job.run();
            m_ended.set_value();
        });
    }
    ~Worker()
    {
        m_job.stop();
        m_thread.join();
    }
    Worker(const Worker &) = delete;
    Worker &operator=(const Worker &) = delete;

    [[nodiscard]] Job &job() { return m_job; }
    [[nodiscard]] const Job &job() const { return m_job; }
    Job *operator->() { return &m_job; }
    const Job *operator->() const { return &m_job; }

    // Whether the loop has ended, waiting for it until `deadline` at most.
    [[nodiscard]] bool endedBy(std::chrono::steady_clock::time_point deadline) const
    {
        return m_end.wait_until(deadline) == std::future_status::ready;
    }

private:
    Job m_job;
    std::promise<void> m_ended;
    std::future<void> m_end = m_ended.get_future();
    std::thread m_thread;
};

// Workers whose owner may not wait for their job to end (a read that waits
// seconds for a server, when the window goes): told to stop and left here,
// each destroyed once its loop ended. The application's end waits for those
// still running within their bound, and leaves any that outlast it.
class Leftovers : public QObject {
    Q_OBJECT
public:
    // `outlasted` is called when the application ends before the job did.
    template <typename Job>
    static void leave(std::unique_ptr<Worker<Job>> worker, std::chrono::milliseconds bound,
                      std::function<void()> outlasted)
    {
        worker->job().stop();
        Leftovers *left = instance();
        if (!left)
            return; // no application to outlive: waited for here
        left->sweep();
        left->m_left.push_back(std::make_unique<Left<Job>>(std::move(worker), bound, std::move(outlasted)));
    }

private:
    struct Any {
        virtual ~Any() = default;
        [[nodiscard]] virtual bool endedBy(std::chrono::steady_clock::time_point deadline) const = 0;
        // Given up: neither joined nor destroyed.
        virtual void abandon() = 0;
        std::chrono::milliseconds bound{0};
        std::function<void()> outlasted;
    };
    template <typename Job> struct Left final : Any {
        Left(std::unique_ptr<Worker<Job>> w, std::chrono::milliseconds b, std::function<void()> o)
            : worker(std::move(w))
        {
            bound = b;
            outlasted = std::move(o);
        }
        bool endedBy(std::chrono::steady_clock::time_point deadline) const override
        {
            return worker->endedBy(deadline);
        }
        void abandon() override { (void)worker.release(); }
        std::unique_ptr<Worker<Job>> worker;
    };

    using QObject::QObject;
    ~Leftovers() override;
    // The application's, made on first use; null without an application.
    [[nodiscard]] static Leftovers *instance();
    // Destroys those that ended.
    void sweep();

    std::vector<std::unique_ptr<Any>> m_left;
};

} // namespace varnoket
