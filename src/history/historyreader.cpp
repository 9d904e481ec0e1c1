#include "historyreader.h"

#include "archive.h"
#include "store.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSet>
#include <QThread>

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

// The readers' threads not yet ended. The program's end waits for them, so
// that none is still inside a driver while the program takes itself apart.
std::mutex threadsMutex;
QSet<QThread *> threads;

void waitForThreads()
{
    QSet<QThread *> left;
    {
        const std::lock_guard lock(threadsMutex);
        left = threads;
    }
    QDeadlineTimer deadline(LeftoverWait);
    for (QThread *t : std::as_const(left)) {
        t->quit();
        if (t->wait(deadline))
            delete t;
        else
            qCWarning(historyLog, "a History read still waits for the server; the program ends without it");
    }
}

} // namespace

// The reader's side on its thread: the connection the last search read
// through, server or file, and its filter for the pages that follow.
class HistoryWorker : public QObject {
    Q_OBJECT
public:
    HistoryWorker(QString path, std::optional<archive::Server> server)
        : m_path(std::move(path)), m_server(std::move(server))
    {}
    ~HistoryWorker() override { use(nullptr); }

    // From the reader's thread when it goes: no more reads, and one waiting
    // for the server fails now.
    void abandon()
    {
        const std::lock_guard lock(m_mutex);
        m_abandoned = true;
        archive::cutServerSocket(m_socket);
    }

    void search(quint64 request, const archive::Filter &filter)
    {
        if (abandoned())
            return;
        HistoryPage page;
        page.request = request;
        m_filter = filter;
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
        if (records) {
            for (const archive::Record &r : *records)
                csv.add(r);
        } else if (!m_store || !m_store->isOpen()) {
            out.error = m_store ? m_store->error() : QStringLiteral("the archive has not been read");
        } else {
            // A page at a time: only that page is held, however many records match.
            std::optional<archive::Row> last;
            for (bool more = true; more && out.error.isEmpty();) {
                if (abandoned())
                    return; // the file is not written
                QList<archive::Row> next;
                out.error = archive::page(*m_store, m_filter, last ? &*last : nullptr, ExportPage, next);
                more = next.size() == ExportPage;
                for (const archive::Row &row : std::as_const(next))
                    csv.add(row.record);
                if (!next.isEmpty())
                    last = next.last();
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
                use(std::make_unique<archive::Store>(*m_server, ServerWait));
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
        return m_abandoned;
    }

    // Reads through `store` from now on; a server's socket is kept where
    // abandon() can cut it, until the connection is closed.
    void use(std::unique_ptr<archive::Store> store)
    {
        {
            const std::lock_guard lock(m_mutex);
            m_socket = -1;
        }
        m_store = std::move(store);
        if (m_store && m_store->isServer() && m_store->isOpen()) {
            const std::lock_guard lock(m_mutex);
            m_socket = archive::serverSocket(m_store->database());
            if (m_abandoned)
                archive::cutServerSocket(m_socket);
        }
    }

    void readPage(HistoryPage &page, const archive::Row *after)
    {
        // Keyset paging: after the oldest row shown, however far down that is. One
        // row more than a page says whether there is more.
        page.error = archive::page(*m_store, m_filter, after, HistoryReader::PageSize + 1, page.rows);
        page.atEnd = !page.error.isEmpty() || page.rows.size() <= HistoryReader::PageSize;
        if (!page.atEnd)
            page.rows.removeLast();
    }

    const QString m_path;
    const std::optional<archive::Server> m_server;
    std::unique_ptr<archive::Store> m_store;
    archive::Filter m_filter;
    std::mutex m_mutex;
    int m_socket = -1; // of the server's connection, while it is open
    bool m_abandoned = false;
};

HistoryReader::HistoryReader(QString archivePath, std::optional<archive::Server> server, QObject *parent)
    : QObject(parent), m_thread(new QThread),
      m_worker(new HistoryWorker(std::move(archivePath), std::move(server)))
{
    static std::once_flag atEnd;
    std::call_once(atEnd, [] { qAddPostRoutine(waitForThreads); });
    {
        const std::lock_guard lock(threadsMutex);
        threads.insert(m_thread);
    }
    QThread *thread = m_thread;
    connect(m_thread, &QObject::destroyed, [thread] {
        const std::lock_guard lock(threadsMutex);
        threads.remove(thread);
    });
    m_thread->setObjectName(QStringLiteral("History reader"));
    m_worker->moveToThread(m_thread);
    // The worker closes its connections on its own thread; then the thread goes.
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(m_thread, &QThread::finished, m_thread, &QObject::deleteLater);
    connect(m_worker, &HistoryWorker::found, this, &HistoryReader::found);
    connect(m_worker, &HistoryWorker::paged, this, &HistoryReader::paged);
    connect(m_worker, &HistoryWorker::rebuilt, this, &HistoryReader::rebuilt);
    connect(m_worker, &HistoryWorker::exported, this, &HistoryReader::exported);
    m_thread->start();
}

HistoryReader::~HistoryReader()
{
    // Nothing waits here: a read in flight is cut short, and its answer goes nowhere.
    m_worker->abandon();
    m_thread->quit();
}

quint64 HistoryReader::search(const archive::Filter &filter)
{
    const quint64 request = ++m_requests;
    QMetaObject::invokeMethod(m_worker, [w = m_worker, request, filter] { w->search(request, filter); });
    return request;
}

quint64 HistoryReader::more(const archive::Row &after)
{
    const quint64 request = ++m_requests;
    QMetaObject::invokeMethod(m_worker, [w = m_worker, request, after] { w->more(request, after); });
    return request;
}

quint64 HistoryReader::rebuild(const QString &resultSet)
{
    const quint64 request = ++m_requests;
    QMetaObject::invokeMethod(m_worker,
                              [w = m_worker, request, resultSet] { w->rebuild(request, resultSet); });
    return request;
}

quint64 HistoryReader::exportCsv(const QString &path, std::optional<QList<archive::Record>> records)
{
    const quint64 request = ++m_requests;
    QMetaObject::invokeMethod(m_worker, [w = m_worker, request, path, records = std::move(records)] {
        w->exportCsv(request, path, records);
    });
    return request;
}

} // namespace varnoket

#include "historyreader.moc"
