#include "writer.h"

#include "store.h"
#include "version.h"

#include <QJsonDocument>
#include <QSysInfo>
#include <QUuid>

#include <algorithm>
#include <memory>

#if defined(Q_OS_UNIX)
#include <pwd.h>
#include <unistd.h>
#endif

namespace varnoket::archive {

namespace {

// Records per transaction: a long backlog goes in without holding the file for long.
constexpr int Chunk = 2000;
constexpr std::chrono::milliseconds FirstRetry{250};
constexpr std::chrono::milliseconds LastRetry{2000};
// While events come, the writer looks for more this often; after a quiet
// spell this long it sleeps until an event wakes it.
constexpr std::chrono::milliseconds Look{10};
constexpr std::chrono::seconds Awake{2};

QString loginName()
{
#if defined(Q_OS_UNIX)
    if (const passwd *pw = ::getpwuid(::geteuid()); pw && pw->pw_name)
        return QString::fromLocal8Bit(pw->pw_name);
#endif
    const QString user = qEnvironmentVariable("USER");
    return user.isEmpty() ? qEnvironmentVariable("USERNAME") : user;
}

NewRecord recordOf(const Event &e, const Station &station)
{
    NewRecord n;
    Record &r = n.record;
    r.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    r.station = storable(station.name);
    r.timeUtc = utcText(e.time.isValid() ? e.time : QDateTime::currentDateTimeUtc());
    r.osUser = storable(station.osUser);
    r.operatorName = storable(e.operatorName);
    r.mode = e.mode;
    r.wavelength = storable(e.wavelength);
    r.programVersion = storable(station.programVersion);
    r.port = storable(e.port);
    r.kind = storable(e.kind);
    r.resultSet = storable(e.resultSet);
    r.sample = storable(e.sample);
    const QJsonObject data = storable(e.data);
    r.data = QString::fromUtf8(QJsonDocument(data).toJson(QJsonDocument::Compact));
    n.searchText = searchTextOf(data);
    return n;
}

} // namespace

Station Station::ofThisProgram()
{
    return {QSysInfo::machineHostName(), loginName(), varnoket::programVersion()};
}

QString stateText(const WriterState &state)
{
    return state.problem.isEmpty() ? QString() : QStringLiteral("Archive: %1 waiting").arg(state.waiting);
}

Writer::Writer(QString path, Station station, QObject *parent)
    : QObject(parent), m_path(std::move(path)), m_station(std::move(station)), m_thread(&Writer::run, this)
{}

Writer::~Writer()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void Writer::append(Event event)
{
    bool wake = false;
    {
        const std::lock_guard lock(m_mutex);
        m_queue.push_back(std::move(event));
        // Counted with the push, so the thread never takes an event not yet counted.
        ++m_waiting;
        wake = m_asleep;
    }
    // Waking a sleeping thread can cost the caller the processor for a while:
    // only the first event after a quiet spell does.
    if (wake)
        m_wake.notify_one();
}

WriterState Writer::state() const
{
    const std::lock_guard lock(m_mutex);
    return {m_waiting.load(), m_problem};
}

bool Writer::flush(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_mutex);
    return m_written.wait_for(lock, timeout, [this] { return m_waiting.load() == 0; });
}

void Writer::run()
{
    using Clock = std::chrono::steady_clock;
    std::unique_ptr<Store> store;
    // Taken from the queue, given their ids, not yet in the file; oldest first.
    QList<NewRecord> pending;
    std::deque<Event> taken;
    std::chrono::milliseconds backoff{0};
    Clock::time_point retryAt = Clock::now();
    Clock::time_point lastEvents = retryAt;
    bool stopping = false;
    for (;;) {
        {
            std::unique_lock lock(m_mutex);
            // While the file cannot be written, new events wait for the next attempt.
            const auto ready = [&] { return m_stop || (backoff.count() == 0 && !m_queue.empty()); };
            if (backoff.count() > 0 || !store) {
                m_wake.wait_until(lock, retryAt, ready);
            } else if (Clock::now() - lastEvents < Awake) {
                // Events come: the queue is looked at every few milliseconds.
                m_wake.wait_for(lock, Look, ready);
            } else {
                m_asleep = true;
                m_wake.wait(lock, ready);
                m_asleep = false;
            }
            stopping = m_stop;
            taken.swap(m_queue);
        }
        if (!taken.empty())
            lastEvents = Clock::now();
        // Made into records outside the lock: a caller never waits for that.
        for (const Event &e : taken)
            pending.append(recordOf(e, m_station));
        taken.clear();
        QString problem;
        const bool any = !pending.isEmpty();
        while (!pending.isEmpty()) {
            if (!store || !store->isOpen())
                store = std::make_unique<Store>(m_path);
            QList<NewRecord> chunk = pending.mid(0, Chunk);
            if (!store->isOpen() || !store->append(chunk)) {
                problem = store->error();
                // Opened afresh next time: the file may have been replaced or repaired.
                store.reset();
                break;
            }
            pending.remove(0, chunk.size());
            m_waiting -= chunk.size();
        }
        if (!store && problem.isEmpty()) {
            // Nothing to write yet: the file is opened at once all the same, so a
            // fault shows before the first event and the first write is quick.
            store = std::make_unique<Store>(m_path);
            if (!store->isOpen()) {
                problem = store->error();
                store.reset();
            }
        }
        bool changed = false;
        {
            const std::lock_guard lock(m_mutex);
            // While the file cannot be written, each attempt tells the count.
            changed = problem != m_problem || !problem.isEmpty();
            m_problem = problem;
        }
        if (problem.isEmpty()) {
            backoff = std::chrono::milliseconds(0);
        } else {
            backoff = std::clamp(backoff * 2, FirstRetry, LastRetry);
            retryAt = Clock::now() + backoff;
        }
        // After the lock above: a flush() that checked before the count fell is waiting by now.
        m_written.notify_all();
        if (changed)
            emit stateChanged();
        if (any && problem.isEmpty())
            emit written();
        if (stopping)
            return;
    }
}

} // namespace varnoket::archive
