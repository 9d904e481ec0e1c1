// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// History's reads, on a thread of their own: a server that takes the
// connection and never answers, or a slow network, keeps them waiting for
// seconds, and nothing on the GUI thread (the poll, a time-scan run) may wait
// with them. Each request returns at once with its number; the answer comes
// by a queued signal carrying that number, so that an answer nobody waits
// for any more is dropped.
//
// The reader's thread owns its connections (Qt's SQL connections belong to
// the thread that opened them). When the reader goes, a read in flight is
// abandoned: a server read is cut off at its socket, the thread ends in the
// background (Leftovers), and the program's end waits for it within a bound.
#include "archive/query.h"
#include "archive/server.h"
#include "common/worker.h"
#include "files/datafile.h"
#include "sign/signature.h"

#include <functional>
#include <memory>
#include <optional>
#include <QObject>

namespace varnoket {

// Records by the signatures in force for their result sets.
enum class SignedFilter { Any, NotSigned, Measured, Reviewed, Approved };

// The signatures in force for a set, in words for History and its export:
// "reviewed by bob, 2026-03-02T08:00:10.000Z", the time as `timeText` gives
// it, the words as `state` gives them: in English for the export
// (sign::stateText), in the operator's language for the window
// (sign::shownStateText); empty for a set nobody signed.
[[nodiscard]] QString signedText(const QList<sign::Signature> &inForce,
                                 const std::function<QString(const QString &utc)> &timeText,
                                 QString (*state)(const QList<sign::Signature> &) = sign::stateText);

// Records a search or a scroll brought.
struct HistoryPage {
    quint64 request = 0;
    QList<archive::Row> rows;
    // The signatures in force for the rows' result sets, of those that have any.
    QHash<QString, QList<sign::Signature>> signatures;
    // The last record read, where the next page begins: a filter by signing
    // may have left it out of `rows`.
    std::optional<archive::Row> last;
    bool atEnd = true;
    QString error; // why the read failed, or empty
    // A search only: why the server was not reached (this PC's file read
    // instead); why that file could not be opened, and whether it is not
    // there yet. Each empty or false when all went well.
    QString serverProblem;
    QString openError;
    bool noArchive = false;
};

// A result set rebuilt for reopening: the file, or why there is none.
struct HistoryRebuild {
    quint64 request = 0;
    QString resultSet;
    std::optional<DataFile> file;
    QString error;
};

// Records written to a CSV file: how many, or why the file was not written.
struct HistoryExport {
    quint64 request = 0;
    QString path;
    qint64 count = 0;
    QString error;
};

class HistoryWorker;

class HistoryReader : public QObject {
    Q_OBJECT
public:
    static constexpr int PageSize = 200;

    // Reads this PC's archive file, or the lab's server first when there is one.
    HistoryReader(QString archivePath, std::optional<archive::Server> server, QObject *parent = nullptr);
    ~HistoryReader() override;

    // The first page of what `filter` finds: from the server, or when it is
    // not reached from the file, opened afresh (it may have appeared since).
    quint64 search(const archive::Filter &filter, SignedFilter signedAs = SignedFilter::Any);
    // The page after `after`, of the last search.
    quint64 more(const archive::Row &after);
    // A result set of the archive the last search read, as its window held it.
    quint64 rebuild(const QString &resultSet);
    // Writes `records` to a CSV file at `path`; without them, every record
    // the last search finds, read a page at a time.
    quint64 exportCsv(const QString &path, std::optional<QList<archive::Record>> records = std::nullopt);

signals:
    void found(const varnoket::HistoryPage &page);
    void paged(const varnoket::HistoryPage &page);
    void rebuilt(const varnoket::HistoryRebuild &rebuild);
    void exported(const varnoket::HistoryExport &result);

private:
    std::unique_ptr<Worker<HistoryWorker>> m_worker;
    quint64 m_requests = 0;
};

} // namespace varnoket

Q_DECLARE_METATYPE(varnoket::HistoryPage)
Q_DECLARE_METATYPE(varnoket::HistoryRebuild)
Q_DECLARE_METATYPE(varnoket::HistoryExport)
