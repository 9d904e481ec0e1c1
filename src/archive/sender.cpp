#include "sender.h"

#include "store.h"

#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <atomic>
#include <memory>

namespace varnoket::archive {

Q_LOGGING_CATEGORY(serverLog, "varnoket.archive.server")

namespace {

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
constexpr std::chrono::seconds StatementTimeout{20};

const QString Columns = recordColumns().join(QStringLiteral(", "));

// Each chain of the local file and its last record's number. The chains are
// found through the (chain, seq) index a step at a time, never by reading
// every record.
bool localEnds(Store &local, QHash<QString, qint64> &ends)
{
    QSqlQuery q(local.database());
    if (!q.exec(
            QStringLiteral("WITH RECURSIVE c(chain) AS (SELECT MIN(chain) FROM archive_record UNION ALL "
                           "SELECT (SELECT MIN(chain) FROM archive_record WHERE chain > c.chain) FROM c "
                           "WHERE c.chain IS NOT NULL) "
                           "SELECT chain, (SELECT MAX(seq) FROM archive_record WHERE chain = c.chain) FROM c "
                           "WHERE chain IS NOT NULL")))
        return false;
    ends.clear();
    while (q.next())
        ends.insert(q.value(0).toString(), q.value(1).toLongLong());
    return true;
}

QString insertStatement(qsizetype rows)
{
    const QString row = QLatin1Char('(') +
                        QStringList(recordColumns().size(), QStringLiteral("?")).join(QLatin1Char(',')) +
                        QLatin1Char(')');
    return QStringLiteral("INSERT INTO archive_record (%1) VALUES %2 ON CONFLICT (id) DO NOTHING")
        .arg(Columns, QStringList(rows, row).join(QLatin1Char(',')));
}

// One connection to the server, on the sender's thread.
class Connection {
public:
    explicit Connection(const Server &server) : m_server(server)
    {
        static std::atomic<int> connections{0};
        m_name = QStringLiteral("varnoket-archive-sender-%1").arg(++connections);
    }
    ~Connection() { close(); }

    [[nodiscard]] bool isOpen() const { return m_db.isOpen(); }
    [[nodiscard]] QSqlDatabase &db() { return m_db; }

    // Connects and checks that the archive is there; the reason when not.
    QString open()
    {
        QString error;
        m_db = openServer(m_server, m_name, ConnectTimeout, StatementTimeout, &error);
        if (!m_db.isOpen())
            return error;
        QSqlQuery q(m_db);
        if (!q.exec(QStringLiteral("SELECT 1 FROM archive_record LIMIT 0"))) {
            error = serverProblem(m_server.text(), q.lastError());
            q = QSqlQuery();
            close();
        }
        return error;
    }

    void close()
    {
        if (!m_db.isValid())
            return;
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }

private:
    const Server &m_server;
    QString m_name;
    QSqlDatabase m_db;
};

// Sends every chain's records after those the server has, a transaction at a
// time, and notes each step in the local file. Empty, or why it stopped.
QString sendAll(Store &local, Connection &server, const Server &address, const QHash<QString, qint64> &ends,
                QHash<QString, qint64> &sent)
{
    const QString target = address.target();
    const auto failed = [&](const QSqlQuery &q) { return serverProblem(address.text(), q.lastError()); };
    for (auto end = ends.cbegin(); end != ends.cend(); ++end) {
        const QString &chain = end.key();
        if (!sent.contains(chain)) {
            // Where this chain stands on the server: more than the mark says
            // when a reply was lost, less when the server was restored from a
            // backup. What is missing there is sent (again).
            const qint64 mark = local.forwardedUpTo(target, chain);
            QSqlQuery q(server.db());
            q.prepare(QStringLiteral("SELECT MAX(seq) FROM archive_record WHERE chain = ?"));
            q.addBindValue(chain);
            if (!q.exec() || !q.next())
                return failed(q);
            const qint64 there = q.value(0).toLongLong();
            if (there < mark)
                qCWarning(serverLog).noquote()
                    << QStringLiteral(
                           "The server %1 holds chain %2 up to record %3, not %4: sending the rest again")
                           .arg(address.text(), chain)
                           .arg(there)
                           .arg(mark);
            sent.insert(chain, std::min(mark, there));
        }
        qint64 &done = sent[chain];
        while (done < end.value()) {
            const QList<Record> records = local.recordsAfter(chain, done, Batch);
            if (records.isEmpty())
                break; // the file cannot be read now; the next round tries again
            if (!server.db().transaction())
                return serverProblem(address.text(), server.db().lastError());
            qsizetype inserted = 0;
            for (qsizetype first = 0; first < records.size(); first += RowsPerStatement) {
                const qsizetype rows = std::min<qsizetype>(RowsPerStatement, records.size() - first);
                QSqlQuery insert(server.db());
                insert.prepare(insertStatement(rows));
                for (qsizetype i = first; i < first + rows; ++i)
                    for (const QVariant &v : records[i].values())
                        insert.addBindValue(v);
                if (!insert.exec()) {
                    QString why = failed(insert);
                    if (insert.lastError().nativeErrorCode() == QLatin1String("23505"))
                        why =
                            QStringLiteral("the server %1 holds other records at the places of chain %2 from "
                                           "record %3 on: this archive file and another copy of it have both "
                                           "gone on with that chain (%4)")
                                .arg(address.text(), chain)
                                .arg(records[first].seq)
                                .arg(why);
                    insert = QSqlQuery();
                    server.db().rollback();
                    return why;
                }
                inserted += insert.numRowsAffected();
            }
            if (!server.db().commit())
                return serverProblem(address.text(), server.db().lastError());
            if (inserted < records.size())
                qCInfo(serverLog).noquote()
                    << QStringLiteral("%1 of %2 records of chain %3 were on the server %4 already: kept once")
                           .arg(records.size() - inserted)
                           .arg(records.size())
                           .arg(chain, address.text());
            done = records.last().seq;
            // When the mark cannot be noted now (the file busy), the next one
            // is; at worst a few records are sent again after a restart.
            (void)local.setForwarded(target, chain, done);
        }
    }
    return {};
}

} // namespace

QString stateText(const SenderState &state)
{
    return state.problem.isEmpty()
               ? QString()
               : QStringLiteral("Archive: server not reached, %1 waiting").arg(state.waiting);
}

QString stateText(const WriterState &writer, const SenderState &sender)
{
    const QString local = stateText(writer);
    const QString server = stateText(sender);
    if (local.isEmpty() || server.isEmpty())
        return local + server;
    // "Archive: 12 waiting; server not reached, 37 waiting"
    return local + QStringLiteral("; ") + server.mid(server.indexOf(QLatin1Char(' ')) + 1);
}

QString problemText(const WriterState &writer, const SenderState &sender)
{
    QStringList problems;
    if (!writer.problem.isEmpty())
        problems << QStringLiteral("The archive file cannot be written: %1").arg(writer.problem);
    if (!sender.problem.isEmpty())
        problems << QStringLiteral("The archive server is not reached: %1").arg(sender.problem);
    return problems.join(QLatin1Char('\n'));
}

Sender::Sender(QString localPath, Server server, QObject *parent)
    : QObject(parent), m_localPath(std::move(localPath)), m_server(std::move(server)),
      m_thread(&Sender::run, this)
{}

Sender::~Sender()
{
    // No writer wakes it any more (follow() connects directly, across threads).
    QObject::disconnect(nullptr, nullptr, this, nullptr);
    {
        const std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

SenderState Sender::state() const
{
    const std::lock_guard lock(m_mutex);
    return m_state;
}

void Sender::wake()
{
    {
        const std::lock_guard lock(m_mutex);
        m_woken = true;
    }
    m_wake.notify_one();
}

void Sender::follow(const Writer &writer)
{
    connect(&writer, &Writer::written, this, &Sender::wake, Qt::DirectConnection);
}

bool Sender::flush(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_mutex);
    // A round that begins after this call has seen everything written before it.
    const quint64 round = ++m_asked;
    m_woken = true;
    m_wake.notify_one();
    return m_sent.wait_for(
        lock, timeout, [&] { return m_done >= round && m_state.waiting == 0 && m_state.problem.isEmpty(); });
}

void Sender::run()
{
    std::unique_ptr<Store> local;
    Connection server(m_server);
    // How far each chain is on the server, as far as this connection knows.
    QHash<QString, qint64> sent;
    QHash<QString, qint64> ends;
    std::chrono::milliseconds backoff{0};
    Clock::time_point next = Clock::now();
    for (;;) {
        quint64 round = 0;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait_until(lock, next,
                              [this, &backoff] { return m_stop || (m_woken && backoff.count() == 0); });
            if (m_stop)
                break;
            m_woken = false;
            round = m_asked;
        }
        QString problem;
        if (!local || !local->isOpen())
            local = std::make_unique<Store>(m_localPath);
        if (!local->isOpen() || !localEnds(*local, ends)) {
            // The writer shows what is wrong with the file; here it is only tried again.
            qCDebug(serverLog) << "the local archive cannot be read:" << local->error();
            local.reset();
        } else if (!m_server.usable()) {
            problem = m_server.error;
        } else {
            if (!server.isOpen()) {
                sent.clear();
                problem = server.open();
            }
            if (problem.isEmpty())
                problem = sendAll(*local, server, m_server, ends, sent);
            if (!problem.isEmpty())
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
            if (problem != m_state.problem) {
                if (!problem.isEmpty())
                    qCWarning(serverLog).noquote() << "Archive server not reached:" << problem;
                else if (!m_state.problem.isEmpty())
                    qCInfo(serverLog).noquote() << "Archive server reached again:" << m_server.text();
            }
            changed = problem != m_state.problem || (!problem.isEmpty() && waiting != m_state.waiting);
            m_state = {waiting, problem};
            m_done = round;
        }
        m_sent.notify_all();
        if (changed)
            emit stateChanged();
        if (problem.isEmpty() && local) {
            backoff = std::chrono::milliseconds(0);
            next = Clock::now() + Round;
        } else {
            backoff = std::clamp(backoff * 2, FirstRetry, LastRetry);
            next = Clock::now() + backoff;
        }
    }
}

} // namespace varnoket::archive
