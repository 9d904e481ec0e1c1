// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/writer.h"

#include "archive/record.h"
#include "archive/store.h"
#include "common/privatefiles.h"
#include "common/version.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSysInfo>
#include <QUuid>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#if defined(Q_OS_UNIX)
#include <pwd.h>
#include <unistd.h>
#endif

namespace varnoket::archive {

namespace {

struct WriterText {
    Q_DECLARE_TR_FUNCTIONS(WriterText)
};

// Records per transaction: a long backlog goes in without holding the file for long.
constexpr int Chunk = 2000;
constexpr std::chrono::milliseconds FirstRetry{250};
constexpr std::chrono::milliseconds LastRetry{2000};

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

// What is wrong with a damaged archive: as its record keeps it (English) and
// as the operator reads it.
struct Damage {
    QString recorded, shown;
};

// Moves a damaged archive out of the way with its -wal and -shm (a WAL left
// behind would be played into the new file); the event that names it, or
// nullopt and `error` says why.
std::optional<Event> setAsideArchive(const QString &path, const QString &damage, QString *error)
{
    const QString aside = setAside(path, error);
    if (aside.isEmpty())
        return std::nullopt;
    for (const QString &suffix : {QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        if (!QFileInfo::exists(path + suffix))
            continue;
        if (!QFile::rename(path + suffix, aside + suffix)) {
            *error = WriterText::tr("cannot rename %1").arg(QDir::toNativeSeparators(path + suffix));
            // Put back whole: a -wal left beside a new, empty file would be lost.
            for (const QString &moved : {QStringLiteral("-wal"), QStringLiteral("-shm")})
                if (QFileInfo::exists(aside + moved))
                    QFile::rename(aside + moved, path + moved);
            QFile::rename(aside, path);
            return std::nullopt;
        }
    }
    Event e;
    e.kind = kind::File;
    e.time = QDateTime::currentDateTimeUtc();
    e.data = {{QStringLiteral("action"), QStringLiteral("set aside")},
              {QStringLiteral("path"), QDir::toNativeSeparators(aside)},
              {QStringLiteral("reason"), damage}};
    // Read a piece at a time: an archive may be large.
    if (QFile f(aside); f.open(QIODevice::ReadOnly) && !QFileInfo(aside).isDir()) {
        QCryptographicHash sha(QCryptographicHash::Sha256);
        if (sha.addData(&f)) {
            e.data.insert(QStringLiteral("bytes"), f.size());
            e.data.insert(QStringLiteral("sha256"), QString::fromLatin1(sha.result().toHex()));
        }
    }
    return e;
}

} // namespace

Station Station::ofThisProgram()
{
    return {QSysInfo::machineHostName(), loginName(), varnoket::programVersion()};
}

QString waitingText(const WriterState &state)
{
    if (state.problem.isEmpty())
        return {};
    // They wait in vain: said as it is.
    if (state.damaged)
        return WriterText::tr("file damaged, %1 not kept").arg(state.waiting);
    return WriterText::tr("%1 waiting", "records not yet in the archive").arg(state.waiting);
}

QString stateText(const WriterState &state)
{
    const QString waiting = waitingText(state);
    return waiting.isEmpty() ? QString() : WriterText::tr("Archive: %1").arg(waiting);
}

Writer::Writer(QString path, Station station, QObject *parent)
    : QObject(parent), m_loop(*this, std::move(path), std::move(station))
{}

Writer::~Writer() = default;

void Writer::append(Event event)
{
    Loop &l = m_loop.job();
    bool wake = false;
    {
        const std::lock_guard lock(l.m_mutex);
        l.m_queue.push_back(std::move(event));
        // Counted with the push, so the thread never takes an event not yet counted.
        ++l.m_waiting;
        // Only the first event the thread waits for wakes it: those that come
        // before it takes the queue go with that one, at no cost to their callers.
        wake = l.m_asleep;
        l.m_asleep = false;
    }
    if (wake)
        l.m_wake.notify_one();
}

WriterState Writer::state() const
{
    const Loop &l = m_loop.job();
    const std::lock_guard lock(l.m_mutex);
    return {l.m_waiting.load(), l.m_problem, l.m_damaged};
}

QStringList Writer::takeNotices()
{
    Loop &l = m_loop.job();
    const std::lock_guard lock(l.m_mutex);
    return std::exchange(l.m_notices, QStringList());
}

bool Writer::flush(std::chrono::milliseconds timeout)
{
    Loop &l = m_loop.job();
    std::unique_lock lock(l.m_mutex);
    return l.m_written.wait_for(lock, timeout, [&l] { return l.m_waiting.load() == 0; });
}

void Writer::Loop::run()
{
    using Clock = std::chrono::steady_clock;
    std::unique_ptr<Store> store;
    // Taken from the queue, given their ids, not yet in the file; oldest first.
    QList<NewRecord> pending;
    std::deque<Event> taken;
    std::chrono::milliseconds backoff{0};
    Clock::time_point retryAt = Clock::now();
    bool stopping = false;
    bool damaged = false; // the file is damaged and could not be set aside
    QString told;         // the last damage the operator was told of
    const auto notice = [this](const QString &text) {
        const std::lock_guard lock(m_mutex);
        m_notices << text;
    };
    // After damage(): the file goes aside and a new one is begun, whose first
    // record names it. The problem when it could not go.
    int asides = 0; // in this attempt: a new file found damaged as well is only tried again later
    const auto setAsideDamaged = [&](const Damage &damage, const QString &error) -> QString {
        if (asides++ > 0)
            return error;
        QString why;
        const std::optional<Event> aside = setAsideArchive(m_path, damage.recorded, &why);
        const QString &shown = damage.shown;
        if (!aside) {
            damaged = true;
            const QString problem = WriterText::tr("%1; it cannot be set aside: %2").arg(error, why);
            if (std::exchange(told, problem) != problem)
                notice(
                    WriterText::tr("The results archive %1 cannot be used: %2.\nIt cannot be set aside "
                                   "either (%3), so the records of this session wait in memory and are lost "
                                   "when the program ends. Tell the lab administrator.")
                        .arg(QDir::toNativeSeparators(m_path), shown, why));
            return problem;
        }
        pending.prepend(recordOf(*aside, m_station));
        ++m_waiting;
        told.clear();
        notice(WriterText::tr("The results archive %1 was damaged (%2).\nIt is kept as %3, and a new archive "
                              "was begun in its place. Tell the lab administrator.")
                   .arg(QDir::toNativeSeparators(m_path), shown,
                        aside->data.value(QStringLiteral("path")).toString()));
        return {};
    };
    // The problem when the file cannot be opened.
    const auto open = [&]() -> QString {
        store = std::make_unique<Store>(m_path);
        if (!store->isOpen() && !store->damage().isEmpty()) {
            const Damage damage{store->damage(), store->shownDamage()};
            const QString error = store->error();
            store.reset();
            if (const QString problem = setAsideDamaged(damage, error); !problem.isEmpty())
                return problem;
            store = std::make_unique<Store>(m_path);
        }
        damaged = false;
        if (store->isOpen())
            return {};
        const QString problem = store->error();
        store.reset();
        return problem;
    };
    for (;;) {
        {
            std::unique_lock lock(m_mutex);
            // While the file cannot be written, new events wait for the next attempt.
            const auto ready = [&] { return m_stop || (backoff.count() == 0 && !m_queue.empty()); };
            if (backoff.count() > 0 || !store) {
                m_wake.wait_until(lock, retryAt, ready);
            } else if (!ready()) {
                // Woken by the next event: what is waiting then goes in at once, together.
                m_asleep = true;
                m_wake.wait(lock, ready);
                m_asleep = false;
            }
            stopping = m_stop;
            taken.swap(m_queue);
        }
        // Made into records outside the lock: a caller never waits for that.
        for (const Event &e : taken)
            pending.append(recordOf(e, m_station));
        taken.clear();
        QString problem;
        bool any = false;
        asides = 0;
        // Nothing to write yet: the file is opened at once all the same, so a
        // fault shows before the first event and the first write is quick.
        if (!store)
            problem = open();
        while (problem.isEmpty() && !pending.isEmpty()) {
            if (!store && !(problem = open()).isEmpty())
                break;
            QList<NewRecord> chunk = pending.mid(0, Chunk);
            if (!store->append(chunk)) {
                const Damage damage{store->damage(), store->shownDamage()};
                problem = store->error();
                // Opened afresh next time: the file may have been replaced or repaired.
                store.reset();
                if (!damage.recorded.isEmpty())
                    problem = setAsideDamaged(damage, problem);
                continue;
            }
            any = true;
            pending.remove(0, chunk.size());
            m_waiting -= chunk.size();
        }
        bool changed = false;
        {
            const std::lock_guard lock(m_mutex);
            // While the file cannot be written, each attempt tells the count.
            changed = problem != m_problem || !problem.isEmpty() || !m_notices.isEmpty();
            m_problem = problem;
            m_damaged = damaged && !problem.isEmpty();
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
            emit m_owner.stateChanged();
        if (any && problem.isEmpty())
            emit m_owner.written();
        if (stopping)
            return;
    }
}

} // namespace varnoket::archive
