// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/sender.h"

#include "archive/recordsql.h"
#include "archive/store.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <optional>

namespace varnoket::archive {

Q_LOGGING_CATEGORY(serverLog, "varnoket.archive.server")

namespace {

struct SenderText {
    Q_DECLARE_TR_FUNCTIONS(SenderText)
};

using Clock = std::chrono::steady_clock;

// Records per transaction on the server, and per statement within it.
constexpr int Batch = 1000;
constexpr int RowsPerStatement = 200;
// Looks at the local file this often when nothing wakes it (records another
// program wrote to the same file, a wake missed).
constexpr std::chrono::seconds Round{1};
constexpr std::chrono::milliseconds FirstRetry{1000};
constexpr std::chrono::milliseconds LastRetry{10000};
constexpr std::chrono::seconds ConnectTimeout{5};
constexpr std::chrono::seconds StatementTimeout{10};
// The server's own limit cannot end a statement on a server that froze: past
// this, the sender cuts the connection itself.
constexpr std::chrono::seconds Deadline{15};
// What waits is counted again at most this often while the server is not reached.
constexpr std::chrono::milliseconds CountEvery{100};
// Another session's open transaction holding a record's place is waited for this long.
constexpr std::chrono::seconds LockTimeout{5};

struct Problem {
    Trouble trouble = Trouble::NotReached;
    QString text;
    [[nodiscard]] bool none() const { return text.isEmpty(); }
};

} // namespace

// Cuts the socket of the sender's connection when a statement outlasts its
// deadline (a server whose backend froze never answers, while the kernel goes
// on acknowledging), and at once when the sender ends.
class Watchdog : public LoopControl {
public:
    // Its worker's loop.
    void run()
    {
        std::unique_lock lock(m_mutex);
        while (!m_stop) {
            if (!m_armed) {
                m_wake.wait(lock);
            } else if (m_wake.wait_until(lock, m_until) == std::cv_status::timeout && m_armed &&
                       Clock::now() >= m_until) {
                cutServerSocket(m_socket);
                m_fired = true;
                m_armed = false;
            }
        }
    }

    // The socket that statements wait on from now, or -1.
    void watch(int socket)
    {
        const std::lock_guard lock(m_mutex);
        m_socket = socket;
        if (m_ending)
            cutServerSocket(m_socket);
    }
    // A statement begins: it must be answered within `within`.
    void arm(Clock::duration within)
    {
        const std::lock_guard lock(m_mutex);
        m_armed = true;
        m_fired = false;
        m_until = Clock::now() + within;
        m_wake.notify_all();
    }
    // It was answered (or failed); true when it was cut for taking too long.
    bool disarm()
    {
        const std::lock_guard lock(m_mutex);
        m_armed = false;
        return m_fired;
    }
    // The sender ends: whatever waits for the server fails now, and so does what follows.
    void end()
    {
        const std::lock_guard lock(m_mutex);
        m_ending = true;
        cutServerSocket(m_socket);
    }

private:
    int m_socket = -1;
    Clock::time_point m_until;
    bool m_armed = false;
    bool m_fired = false;
    bool m_ending = false;
};

namespace {

// One connection to the server, on the sender's thread; every statement on
// it is bounded by the watchdog.
class Connection {
public:
    Connection(const Server &server, Watchdog &watchdog) : m_server(server), m_watchdog(watchdog)
    {
        static std::atomic<int> connections{0};
        m_name = QStringLiteral("varnoket-archive-sender-%1").arg(++connections);
    }
    ~Connection() { close(); }

    [[nodiscard]] bool isOpen() const { return m_db.isOpen(); }
    [[nodiscard]] QSqlDatabase &db() { return m_db; }

    // Connects and checks that the archive is there, as this program needs
    // it; the reason when not.
    QString open()
    {
        QString error;
        m_cut = false;
        m_db = openServer(m_server, m_name, ConnectTimeout, StatementTimeout, &error);
        if (!m_db.isOpen())
            return error;
        m_watchdog.watch(serverSocket(m_db));
        QSqlQuery q(m_db);
        if (!exec(q, QStringLiteral("SET lock_timeout = %1")
                         .arg(std::chrono::milliseconds(LockTimeout).count())) ||
            !exec(q, QStringLiteral("SELECT inserted_by FROM archive_record LIMIT 0"))) {
            error = q.lastError().nativeErrorCode() == QLatin1String("42703")
                        ? SenderText::tr("the server %1 has the archive of an earlier version: its "
                                         "administrator brings it up to date with archive-server.sql")
                              .arg(m_server.text())
                        : failure(q);
            q = QSqlQuery();
            close();
        }
        return error;
    }

    void close()
    {
        if (!m_db.isValid())
            return;
        m_watchdog.watch(-1);
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
        // Gone with the session on the server; dropped after the driver, so
        // nothing is asked of a connection that may be lost.
        m_inserts.clear();
    }

    // The insert of `rows` records, prepared once per connection: the server
    // parses and plans it the first time only. Null when it cannot be
    // prepared (`error` says why).
    QSqlQuery *insert(qsizetype rows, QSqlError &error)
    {
        if (const auto it = m_inserts.find(rows); it != m_inserts.end())
            return &it->second;
        QSqlQuery q(m_db);
        if (!timed([&] { return q.prepare(insertStatement(rows)); })) {
            error = q.lastError();
            return nullptr;
        }
        return &m_inserts.emplace(rows, std::move(q)).first->second;
    }

    // A statement, answered within the deadline or cut.
    bool exec(QSqlQuery &q, const QString &sql = QString())
    {
        return timed([&] { return sql.isEmpty() ? q.exec() : q.exec(sql); });
    }
    bool begin()
    {
        return timed([&] { return m_db.transaction(); });
    }
    bool commit()
    {
        return timed([&] { return m_db.commit(); });
    }
    void rollback()
    {
        (void)timed([&] { return m_db.rollback(); });
    }

    // Why a statement failed, for the lab.
    [[nodiscard]] QString failure(const QSqlQuery &q) const { return failure(q.lastError()); }
    [[nodiscard]] QString failure(const QSqlError &error) const
    {
        if (m_cut)
            return SenderText::tr("the server %1 did not answer within %2 s: the connection was cut")
                .arg(m_server.text())
                .arg(Deadline.count());
        return serverProblem(m_server.text(), error);
    }

private:
    template <typename Statement> bool timed(Statement statement)
    {
        m_watchdog.arm(Deadline);
        const bool ok = statement();
        // Once cut, whatever fails after it on this connection fails for that.
        m_cut |= m_watchdog.disarm();
        return ok;
    }

    const Server &m_server;
    Watchdog &m_watchdog;
    QString m_name;
    QSqlDatabase m_db;
    std::map<qsizetype, QSqlQuery> m_inserts;
    bool m_cut = false;
};

// The server's record under `where` (bound to `values`), if any.
std::optional<Placed> held(Connection &server, const QString &where, const QVariantList &values,
                           QString *error)
{
    QSqlQuery q(server.db());
    q.prepare(QStringLiteral("SELECT %1 FROM archive_record WHERE %2").arg(placedColumns(true), where));
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (!server.exec(q)) {
        *error = server.failure(q);
        return std::nullopt;
    }
    if (!q.next())
        return std::nullopt;
    return placedAt(q);
}

// Inserts `records` in one transaction, `perStatement` rows at a time. On a
// refusal, `failedAt` is the first record of the statement refused (-1 when
// the transaction itself failed) and `error` the server's answer.
bool insertAll(Connection &server, const QList<Record> &records, qsizetype perStatement, qsizetype &failedAt,
               QSqlError &error)
{
    failedAt = -1;
    if (!server.begin()) {
        error = server.db().lastError();
        return false;
    }
    for (qsizetype first = 0; first < records.size(); first += perStatement) {
        const qsizetype rows = std::min<qsizetype>(perStatement, records.size() - first);
        QSqlQuery *insert = server.insert(rows, error);
        if (insert) {
            int at = 0;
            for (qsizetype i = first; i < first + rows; ++i)
                for (const QVariant &v : records[i].values())
                    insert->bindValue(at++, v);
        }
        if (!insert || !server.exec(*insert)) {
            failedAt = first;
            if (insert) {
                error = insert->lastError();
                insert->finish();
            }
            server.rollback();
            return false;
        }
        insert->finish();
    }
    if (server.commit())
        return true;
    error = server.db().lastError();
    return false;
}

// Whether the server answered a statement about the record itself, rather
// than failing to answer or refusing this login anything.
bool aboutTheRecord(const QSqlError &error)
{
    const QString code = error.nativeErrorCode();
    return error.type() == QSqlError::StatementError &&
           (code.startsWith(QLatin1String("VK")) || code.startsWith(QLatin1String("22")) ||
            code.startsWith(QLatin1String("23")) || code.startsWith(QLatin1String("54")) ||
            code == QLatin1String("42601") || code == QLatin1String("55P03"));
}

// What the server's refusal of `r` means.
Problem refusal(Connection &server, const Record &r, const QSqlError &error)
{
    const QString code = error.nativeErrorCode();
    const QString words = (error.databaseText().isEmpty() ? error.text() : error.databaseText()).simplified();
    const QString record = SenderText::tr("record %1 of chain %2 (%3)").arg(r.seq).arg(r.chain, r.id);
    QString failed;
    if (code == QLatin1String("23505")) {
        if (const auto other = held(server, QStringLiteral("id = ?"), {r.id}, &failed))
            return {
                Trouble::Alarm,
                SenderText::tr("integrity alarm: %1 is on the server with another content (as record %2 of "
                               "chain %3, hash %4, %5), not as this PC holds it")
                    .arg(record)
                    .arg(other->seq)
                    .arg(other->chain, other->hash, insertedByText(other->insertedBy))};
        if (const auto other =
                held(server, QStringLiteral("chain = ? AND seq = ?"), {r.chain, r.seq}, &failed))
            return {Trouble::Alarm,
                    SenderText::tr("integrity alarm: the server holds another record (%1, %2) at "
                                   "the place of %3")
                        .arg(other->id, insertedByText(other->insertedBy), record)};
        if (!failed.isEmpty())
            return {Trouble::NotReached, failed};
    }
    if (code == QLatin1String("55P03")) {
        QSqlQuery q(server.db());
        (void)server.exec(q, QStringLiteral("SELECT archive_record_holders()"));
        const QString logins = q.next() ? q.value(0).toString() : QString();
        return {
            Trouble::Held,
            SenderText::tr("%1 is held on the server by another session's open transaction%2: tried again")
                .arg(record, logins.isEmpty() ? QString() : SenderText::tr(" (login %1)").arg(logins))};
    }
    return {Trouble::Refused, SenderText::tr("record %1 refused by the server: %2").arg(r.seq).arg(words)};
}

// Where a chain stands on the server, checked against this PC's: a record at
// its end that is not this PC's is an alarm. The server's last seq, or 0.
Problem chainEnd(Store &local, Connection &server, const QString &chain, qint64 &there)
{
    QString failed;
    there = 0;
    const auto last = held(server, QStringLiteral("chain = ? ORDER BY seq DESC LIMIT 1"), {chain}, &failed);
    if (!failed.isEmpty())
        return {Trouble::NotReached, failed};
    if (!last)
        return {};
    const QList<Record> mine = local.recordsAfter(chain, last->seq - 1, 1);
    if (mine.isEmpty() || mine.first().seq != last->seq || mine.first().hash != last->hash)
        return {Trouble::Alarm,
                SenderText::tr("integrity alarm: the server holds record %1 of chain %2 (%3, %4) with "
                               "another hash than this PC's%5")
                    .arg(last->seq)
                    .arg(chain, last->id, insertedByText(last->insertedBy),
                         mine.isEmpty() || mine.first().seq != last->seq
                             ? SenderText::tr(", which has no record there")
                             : QString())};
    there = last->seq;
    return {};
}

// Sends every chain's records after those the server has, a transaction at a
// time, and notes each step in the local file. What stopped it, if anything:
// a chain that meets a problem waits, the others go on.
Problem sendAll(Store &local, Connection &server, const Server &address, const QHash<QString, qint64> &ends,
                QHash<QString, qint64> &sent)
{
    const QString target = address.target();
    Problem first;
    const auto stop = [&first](Problem p) {
        if (first.none())
            first = std::move(p);
    };
    for (auto end = ends.cbegin(); end != ends.cend() && server.isOpen(); ++end) {
        const QString &chain = end.key();
        if (!sent.contains(chain)) {
            // Where this chain stands on the server: more than the mark says
            // when a reply was lost, less when the server was restored from a
            // backup. What is missing there is sent (again).
            const qint64 mark = local.forwardedUpTo(target, chain);
            qint64 there = 0;
            if (Problem p = chainEnd(local, server, chain, there); !p.none()) {
                stop(std::move(p));
                continue;
            }
            if (there < mark)
                qCWarning(serverLog).noquote()
                    << QStringLiteral(
                           "The server %1 holds chain %2 up to record %3, not %4: sending the rest again")
                           .arg(address.text(), chain)
                           .arg(there)
                           .arg(mark);
            sent.insert(chain, there);
            if (there != mark)
                (void)local.setForwarded(target, chain, there);
        }
        qint64 &done = sent[chain];
        while (done < end.value()) {
            const QList<Record> records = local.recordsAfter(chain, done, Batch);
            if (records.isEmpty())
                break; // the file cannot be read now; the next round tries again
            qsizetype failedAt = -1;
            QSqlError error;
            qsizetype committed = records.size();
            if (!insertAll(server, records, RowsPerStatement, failedAt, error)) {
                if (failedAt < 0 || !aboutTheRecord(error)) {
                    stop({Trouble::NotReached, server.failure(error)});
                    break;
                }
                // Which record: one a statement, then those before it in one go.
                if (!insertAll(server, records, 1, failedAt, error)) {
                    if (failedAt < 0 || !aboutTheRecord(error)) {
                        stop({Trouble::NotReached, server.failure(error)});
                        break;
                    }
                    const QSqlError refused = error;
                    committed = failedAt;
                    if (committed > 0 &&
                        !insertAll(server, records.mid(0, committed), RowsPerStatement, failedAt, error)) {
                        stop({Trouble::NotReached, server.failure(error)});
                        break;
                    }
                    stop(refusal(server, records[committed], refused));
                }
            }
            if (committed > 0) {
                done = records[committed - 1].seq;
                // When the mark cannot be noted now (the file busy), the next one
                // is; the server's end is asked at each connection anyway.
                (void)local.setForwarded(target, chain, done);
            }
            if (committed < records.size())
                break;
        }
    }
    return first;
}

} // namespace

namespace {

// The server's state without its first word, "Archive:".
QString waitingText(const SenderState &state)
{
    if (state.problem.isEmpty())
        return {};
    switch (state.trouble) {
    case Trouble::Held: return SenderText::tr("held up on the server, %1 waiting").arg(state.waiting);
    case Trouble::Refused:
        return SenderText::tr("a record refused by the server, %1 waiting").arg(state.waiting);
    case Trouble::Alarm:
        return SenderText::tr("integrity alarm on the server, %1 waiting").arg(state.waiting);
    case Trouble::NotReached: break;
    }
    return SenderText::tr("server not reached, %1 waiting").arg(state.waiting);
}

} // namespace

QString stateText(const SenderState &state)
{
    const QString waiting = waitingText(state);
    return waiting.isEmpty() ? QString() : SenderText::tr("Archive: %1").arg(waiting);
}

QString stateText(const WriterState &writer, const SenderState &sender)
{
    const QString local = waitingText(writer);
    const QString server = waitingText(sender);
    if (local.isEmpty() || server.isEmpty())
        return stateText(writer) + stateText(sender);
    // "Archive: 12 waiting; server not reached, 37 waiting"
    return SenderText::tr("Archive: %1; %2").arg(local, server);
}

QString problemText(const WriterState &writer, const SenderState &sender)
{
    QStringList problems;
    if (!writer.problem.isEmpty())
        problems << SenderText::tr("The archive file cannot be written: %1").arg(writer.problem);
    if (!sender.problem.isEmpty()) {
        switch (sender.trouble) {
        case Trouble::Held:
            problems
                << SenderText::tr("The archive server holds this PC's records up: %1").arg(sender.problem);
            break;
        case Trouble::Refused:
            problems << SenderText::tr("The archive server refused a record: %1").arg(sender.problem);
            break;
        case Trouble::Alarm:
            problems << SenderText::tr("Integrity alarm on the archive server: %1").arg(sender.problem);
            break;
        case Trouble::NotReached:
            problems << SenderText::tr("The archive server is not reached: %1").arg(sender.problem);
            break;
        }
    }
    return problems.join(QLatin1Char('\n'));
}

Sender::Loop::Loop(Sender &owner, QString localPath, Server server)
    : m_owner(owner), m_localPath(std::move(localPath)), m_server(std::move(server)),
      m_watchdog(std::make_unique<Worker<Watchdog>>())
{}

Sender::Loop::~Loop() = default;

void Sender::Loop::stop()
{
    LoopControl::stop();
    // Whatever the server does, the thread ends now.
    m_watchdog->job().end();
}

Sender::Sender(QString localPath, Server server, QObject *parent)
    : QObject(parent), m_loop(*this, std::move(localPath), std::move(server))
{}

Sender::~Sender()
{
    // No writer wakes it any more (follow() connects directly, across threads).
    for (const QMetaObject::Connection &c : std::as_const(m_followed))
        QObject::disconnect(c);
}

SenderState Sender::state() const
{
    const Loop &l = m_loop.job();
    const std::lock_guard lock(l.m_mutex);
    return l.m_state;
}

void Sender::wake()
{
    Loop &l = m_loop.job();
    {
        const std::lock_guard lock(l.m_mutex);
        l.m_woken = true;
    }
    l.m_wake.notify_one();
}

void Sender::follow(const Writer &writer)
{
    m_followed << connect(&writer, &Writer::written, this, &Sender::wake, Qt::DirectConnection);
}

bool Sender::flush(std::chrono::milliseconds timeout)
{
    Loop &l = m_loop.job();
    std::unique_lock lock(l.m_mutex);
    // A round that begins after this call has seen everything written before it.
    const quint64 round = ++l.m_asked;
    l.m_woken = true;
    l.m_wake.notify_one();
    return l.m_sent.wait_for(lock, timeout, [&] {
        return l.m_done >= round && l.m_state.waiting == 0 && l.m_state.problem.isEmpty();
    });
}

void Sender::Loop::run()
{
    std::unique_ptr<Store> local;
    Connection server(m_server, m_watchdog->job());
    // How far each chain is on the server, as far as this connection knows.
    QHash<QString, qint64> sent;
    QHash<QString, qint64> ends;
    std::chrono::milliseconds backoff{0};
    Clock::time_point next = Clock::now();
    Clock::time_point counted = next;
    Problem problem;
    for (;;) {
        quint64 round = 0;
        bool attempt = false;
        {
            std::unique_lock lock(m_mutex);
            // While it waits to try again, wakes are counted at most every CountEvery.
            for (;;) {
                const Clock::time_point now = Clock::now();
                if (m_stop || now >= next ||
                    (m_woken && (backoff.count() == 0 || now >= counted + CountEvery)))
                    break;
                m_wake.wait_until(lock, m_woken ? std::min(next, counted + CountEvery) : next);
            }
            if (m_stop)
                break;
            // While it waits to try again, a wake only counts what waits.
            attempt = backoff.count() == 0 || Clock::now() >= next;
            counted = Clock::now();
            m_woken = false;
            round = m_asked;
        }
        if (!local || !local->isOpen()) {
            // Opened once the writer has made it an archive: creating it at the
            // same time as the writer would only lock each other out.
            local.reset();
            if (Store(m_localPath, Store::Access::ReadOnly).isOpen())
                local = std::make_unique<Store>(m_localPath, Store::Access::Marks);
        }
        // A round that could not read the file knows nothing of what waits: no flush() ends with it.
        const bool read = local && local->isOpen() && local->chainEnds(ends);
        if (!read) {
            // The writer shows what is wrong with the file; here it is only tried again.
            if (local)
                qCDebug(serverLog) << "the local archive cannot be read:" << local->error();
            local.reset();
            ends.clear();
        } else if (!attempt) {
        } else if (!m_server.usable()) {
            problem = {Trouble::NotReached, m_server.error};
        } else {
            problem = {};
            if (!server.isOpen()) {
                sent.clear();
                problem.text = server.open();
            }
            if (problem.none())
                problem = sendAll(*local, server, m_server, ends, sent);
            if (!problem.none())
                server.close();
        }
        // What waits: from where the server is known to be, or else from the marks.
        qint64 waiting = 0;
        if (local)
            for (auto e = ends.cbegin(); e != ends.cend(); ++e)
                waiting +=
                    e.value() - (sent.contains(e.key()) ? sent.value(e.key())
                                                        : local->forwardedUpTo(m_server.target(), e.key()));
        bool changed = false;
        {
            const std::lock_guard lock(m_mutex);
            if (problem.text != m_state.problem) {
                if (!problem.none())
                    qCWarning(serverLog).noquote()
                        << problemText({}, {waiting, problem.text, problem.trouble});
                else if (!m_state.problem.isEmpty())
                    qCInfo(serverLog).noquote() << "Archive server reached again:" << m_server.text();
            }
            changed = problem.text != m_state.problem || problem.trouble != m_state.trouble ||
                      (!problem.none() && waiting != m_state.waiting);
            m_state = {waiting, problem.text, problem.trouble};
            if (attempt && read)
                m_done = round;
        }
        m_sent.notify_all();
        if (changed)
            emit m_owner.stateChanged();
        if (!attempt)
            continue;
        // A file not made yet is looked at again when the writer has written.
        if (problem.none()) {
            backoff = std::chrono::milliseconds(0);
            next = Clock::now() + Round;
        } else {
            backoff = std::clamp(backoff * 2, FirstRetry, LastRetry);
            next = Clock::now() + backoff;
        }
    }
}

} // namespace varnoket::archive
