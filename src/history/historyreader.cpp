// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/historyreader.h"

#include "archive/archive.h"
#include "archive/serverstore.h"
#include "archive/store.h"

#include <QFileInfo>
#include <QLoggingCategory>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace varnoket {

namespace {

// How long a search waits for the server to take it before it reads this PC's archive.
constexpr std::chrono::seconds ServerWait{3};
// How long the program's end waits for the threads of readers that went
// while reading: a read is cut short, a connection being made ends within ServerWait.
constexpr std::chrono::seconds LeftoverWait = ServerWait + std::chrono::seconds(2);
// Records read at a time for an export.
constexpr int ExportPage = 500;

Q_LOGGING_CATEGORY(historyLog, "varnoket.history")

// Whether a set with these signatures in force passes the filter.
bool passes(SignedFilter filter, const QList<sign::Signature> &inForce)
{
    const std::optional<sign::Signature> state = sign::stateSignature(inForce);
    switch (filter) {
    case SignedFilter::Any: return true;
    case SignedFilter::NotSigned: return !state;
    case SignedFilter::Measured: return state && state->meaning == sign::Meaning::Measured;
    case SignedFilter::Reviewed: return state && state->meaning == sign::Meaning::Reviewed;
    case SignedFilter::Approved: return state && state->meaning == sign::Meaning::Approved;
    }
    return false;
}

// The meaning whose signature a set must hold to pass the filter.
QString candidateMeaning(SignedFilter filter)
{
    switch (filter) {
    case SignedFilter::Measured: return sign::meaningText(sign::Meaning::Measured);
    case SignedFilter::Reviewed: return sign::meaningText(sign::Meaning::Reviewed);
    case SignedFilter::Approved: return sign::meaningText(sign::Meaning::Approved);
    default: return {};
    }
}

} // namespace

QString signedText(const QList<sign::Signature> &inForce,
                   const std::function<QString(const QString &utc)> &timeText,
                   QString (*state)(const QList<sign::Signature> &))
{
    const std::optional<sign::Signature> last = sign::stateSignature(inForce);
    return last ? QStringLiteral("%1, %2").arg(state(inForce), timeText(last->timeUtc)) : QString();
}

// The reader's side on its thread (a Worker's job): the reads asked for, in
// turn; the connection the last search read through, server or file, and its
// filter for the pages that follow. Its signals come from that thread.
class HistoryWorker : public QObject, public LoopControl {
    Q_OBJECT
public:
    HistoryWorker(QString path, std::optional<archive::Server> server)
        : m_path(std::move(path)), m_server(std::move(server))
    {}

    void run()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_stop || !m_tasks.empty(); });
            if (m_stop)
                break;
            const std::function<void()> task = std::move(m_tasks.front());
            m_tasks.pop_front();
            lock.unlock();
            task();
            lock.lock();
        }
        lock.unlock();
        // Its connections belong to this thread: closed here.
        use(nullptr);
    }

    // When the reader goes: no more reads, and one waiting for the server fails now.
    void stop()
    {
        LoopControl::stop();
        const std::lock_guard lock(m_mutex);
        archive::cutServerSocket(m_socket);
    }

    // Runs `task` on the thread, after those asked for before it.
    void post(std::function<void()> task)
    {
        {
            const std::lock_guard lock(m_mutex);
            m_tasks.push_back(std::move(task));
        }
        m_wake.notify_all();
    }

    void search(quint64 request, const archive::Filter &filter, SignedFilter signedAs)
    {
        if (abandoned())
            return;
        HistoryPage page;
        page.request = request;
        m_filter = filter;
        // The sets that may pass, as the archive finds them; each is confirmed against its records.
        m_signed = signedAs;
        m_candidates = {candidateMeaning(signedAs), signedAs != SignedFilter::Any};
        const bool fromServer = m_server && searchServer(page);
        if (abandoned())
            return;
        if (!fromServer) {
            // Opened afresh each time: the file may have appeared, or been replaced, since.
            use(std::make_unique<archive::Store>(m_path, archive::Store::Access::ReadOnly));
            if (m_store->isOpen()) {
                readPage(page, nullptr);
            } else {
                page.openError = m_store->error();
                page.noArchive = !QFileInfo::exists(m_path);
            }
        }
        emit found(page);
    }

    void more(quint64 request, const archive::Row &after)
    {
        if (abandoned())
            return;
        HistoryPage page;
        page.request = request;
        if (m_store && m_store->isOpen())
            readPage(page, &after);
        emit paged(page);
    }

    void rebuild(quint64 request, const QString &set)
    {
        if (abandoned())
            return;
        HistoryRebuild out{request, set, std::nullopt, {}};
        if (m_store && m_store->isOpen())
            out.file = archive::rebuildResultSet(*m_store, set, &out.error);
        emit rebuilt(out);
    }

    void exportCsv(quint64 request, const QString &path, const std::optional<QList<archive::Record>> &records)
    {
        if (abandoned())
            return;
        HistoryExport out{request, path, 0, {}};
        archive::CsvExport csv(path);
        const auto add = [&csv](const archive::Record &r,
                                const QHash<QString, QList<sign::Signature>> &signatures) {
            csv.add(r, signedText(signatures.value(r.resultSet), [](const QString &utc) { return utc; }));
        };
        if (!m_store || !m_store->isOpen()) {
            out.error = m_store ? m_store->error() : tr("the archive has not been read");
        } else if (records) {
            QList<archive::Row> rows;
            for (const archive::Record &r : *records)
                rows.append({0, r});
            QHash<QString, QList<sign::Signature>> signatures;
            out.error = signaturesOf(rows, signatures);
            for (const archive::Record &r : *records)
                add(r, signatures);
        } else {
            // A page at a time: only that page is held, however many records match.
            std::optional<archive::Row> last;
            for (bool more = true; more && out.error.isEmpty();) {
                if (abandoned())
                    return; // the file is not written
                QList<archive::Row> next;
                QHash<QString, QList<sign::Signature>> signatures;
                out.error = read(last ? &*last : nullptr, ExportPage, next, signatures, last, more);
                for (const archive::Row &row : std::as_const(next))
                    add(row.record, signatures);
            }
        }
        if (out.error.isEmpty())
            out.error = csv.finish();
        out.count = csv.count();
        emit exported(out);
    }

signals:
    void found(const varnoket::HistoryPage &page);
    void paged(const varnoket::HistoryPage &page);
    void rebuilt(const varnoket::HistoryRebuild &rebuild);
    void exported(const varnoket::HistoryExport &result);

private:
    // Lists from the server; false when it was not reached (page.serverProblem says why).
    bool searchServer(HistoryPage &page)
    {
        // The connection stays open between searches; one that went stale is made afresh once.
        for (int attempt = 0; attempt < 2 && !abandoned(); ++attempt) {
            if (!m_store || !m_store->isServer() || attempt > 0)
                use(std::make_unique<archive::ServerStore>(*m_server, ServerWait));
            if (!m_store->isOpen()) {
                page.serverProblem = m_store->error();
                break;
            }
            readPage(page, nullptr);
            page.serverProblem = std::exchange(page.error, QString());
            if (page.serverProblem.isEmpty())
                return true;
            page.rows.clear();
        }
        use(nullptr);
        return false;
    }

    [[nodiscard]] bool abandoned()
    {
        const std::lock_guard lock(m_mutex);
        return m_stop;
    }

    // Reads through `store` from now on; a server's socket is kept where
    // stop() can cut it, until the connection is closed.
    void use(std::unique_ptr<archive::Reader> store)
    {
        {
            const std::lock_guard lock(m_mutex);
            m_socket = -1;
        }
        m_store = std::move(store);
        if (m_store && m_store->isServer() && m_store->isOpen()) {
            const std::lock_guard lock(m_mutex);
            m_socket = archive::serverSocket(m_store->database());
            if (m_stop)
                archive::cutServerSocket(m_socket);
        }
    }

    void readPage(HistoryPage &page, const archive::Row *after)
    {
        bool more = false;
        page.error = read(after, HistoryReader::PageSize, page.rows, page.signatures, page.last, more);
        page.atEnd = !more;
    }

    // Up to `limit` records the filters find after `after`, appended to
    // `rows`, with the signatures in force for their sets; `last` the last
    // record read, `more` whether more may follow. Empty, or why the read failed.
    QString read(const archive::Row *after, int limit, QList<archive::Row> &rows,
                 QHash<QString, QList<sign::Signature>> &signatures, std::optional<archive::Row> &last,
                 bool &more)
    {
        std::optional<archive::Row> from = after ? std::optional(*after) : std::nullopt;
        for (;;) {
            // Keyset paging: after the last row read, however far down that is. One
            // row more than asked for says whether there is more.
            QList<archive::Row> read;
            QString error =
                archive::page(*m_store, m_filter, from ? &*from : nullptr, limit + 1, read, m_candidates);
            more = error.isEmpty() && read.size() > limit;
            if (more)
                read.removeLast();
            if (error.isEmpty())
                error = signaturesOf(read, signatures);
            if (!error.isEmpty()) {
                more = false;
                return error;
            }
            for (const archive::Row &row : std::as_const(read))
                if (passes(m_signed, signatures.value(row.record.resultSet)))
                    rows << row;
            if (!read.isEmpty())
                from = last = read.last();
            // A filter by signing may leave a page short: read on until it is full.
            if (!more || m_signed == SignedFilter::Any || rows.size() >= limit || abandoned())
                return {};
        }
    }

    // The signatures in force for the sets of `rows`, of those holding any: one read.
    QString signaturesOf(const QList<archive::Row> &rows, QHash<QString, QList<sign::Signature>> &signatures)
    {
        QStringList sets;
        for (const archive::Row &row : rows)
            if (!row.record.resultSet.isEmpty() && !signatures.contains(row.record.resultSet) &&
                !sets.contains(row.record.resultSet))
                sets << row.record.resultSet;
        if (sets.isEmpty())
            return {};
        const std::optional<QHash<QString, QList<archive::Record>>> signedSets = m_store->signedSets(sets);
        if (!signedSets)
            return m_store->error();
        for (auto set = signedSets->cbegin(); set != signedSets->cend(); ++set)
            if (const QList<sign::Signature> inForce = sign::signaturesInForce(set.value());
                !inForce.isEmpty())
                signatures.insert(set.key(), inForce);
        return {};
    }

    const QString m_path;
    const std::optional<archive::Server> m_server;
    std::unique_ptr<archive::Reader> m_store;
    archive::Filter m_filter;
    SignedFilter m_signed = SignedFilter::Any;
    archive::SignedCandidates m_candidates;
    std::deque<std::function<void()>> m_tasks;
    int m_socket = -1; // of the server's connection, while it is open
};

HistoryReader::HistoryReader(QString archivePath, std::optional<archive::Server> server, QObject *parent)
    : QObject(parent),
      m_worker(std::make_unique<Worker<HistoryWorker>>(std::move(archivePath), std::move(server)))
{
    const HistoryWorker *worker = &m_worker->job();
    connect(worker, &HistoryWorker::found, this, &HistoryReader::found);
    connect(worker, &HistoryWorker::paged, this, &HistoryReader::paged);
    connect(worker, &HistoryWorker::rebuilt, this, &HistoryReader::rebuilt);
    connect(worker, &HistoryWorker::exported, this, &HistoryReader::exported);
}

HistoryReader::~HistoryReader()
{
    // Nothing waits here: a read in flight is cut short, and its answer goes nowhere.
    Leftovers::leave(std::move(m_worker), LeftoverWait, [] {
        qCWarning(historyLog, "a History read still waits for the server; the program ends without it");
    });
}

quint64 HistoryReader::search(const archive::Filter &filter, SignedFilter signedAs)
{
    const quint64 request = ++m_requests;
    HistoryWorker &w = m_worker->job();
    w.post([&w, request, filter, signedAs] { w.search(request, filter, signedAs); });
    return request;
}

quint64 HistoryReader::more(const archive::Row &after)
{
    const quint64 request = ++m_requests;
    HistoryWorker &w = m_worker->job();
    w.post([&w, request, after] { w.more(request, after); });
    return request;
}

quint64 HistoryReader::rebuild(const QString &resultSet)
{
    const quint64 request = ++m_requests;
    HistoryWorker &w = m_worker->job();
    w.post([&w, request, resultSet] { w.rebuild(request, resultSet); });
    return request;
}

quint64 HistoryReader::exportCsv(const QString &path, std::optional<QList<archive::Record>> records)
{
    const quint64 request = ++m_requests;
    HistoryWorker &w = m_worker->job();
    w.post([&w, request, path, records = std::move(records)] { w.exportCsv(request, path, records); });
    return request;
}

} // namespace varnoket

#include "historyreader.moc"
