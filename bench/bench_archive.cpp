// SPDX-License-Identifier: GPL-3.0-or-later
// The results archive: what handing a record over costs the caller (median,
// 99th percentile), the time until it is in the file, records per second
// sustained; a time-scan sample tick in the main window with and without the
// archive wired; the file's bytes per record, and History at 1 000 000
// records: its first page and filtered searches (operator, sample, free text,
// mode, dates), each a fresh query as the window runs it, and the whole window.
//   bench_archive [records] [folder]   (default 1000000, 0 for none of the
//   History part; folder: where the files go, default the system's temporary
//   folder; the big archive is kept there as bench-archive-N.sqlite and
//   reused by the next run)
#include "archive/archive.h"
#include "archive/store.h"
#include "archive/verify.h"
#include "common/qtdialogs.h"
#include "common/session.h"
#include "figures.h"
#include "history/historymodel.h"
#include "history/historywindow.h"
#include "kinetics/form14.h"
#include "kinetics/frmtimefm5.h"
#include "labrecords.h"
#include "link/seriallink.h"
#include "mainwindowrun.h"
#include "shell/mdiform1.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace varnoket;
using namespace varnoket::bench;
using namespace varnoket::archive;

namespace {

PhotometricFile header()
{
    PhotometricFile f;
    f.testMode = QStringLiteral("Abs");
    f.sampleNumber = QStringLiteral("1");
    f.sampleName = QStringLiteral("Tea");
    f.wavelength = QStringLiteral("546");
    f.operatorName = QStringLiteral("Ann");
    return f;
}

void callerCost(const QString &folder)
{
    const QString path = folder + QStringLiteral("/bench-caller.sqlite");
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-wal"));
    QFile::remove(path + QStringLiteral("-shm"));
    Writer writer(path);
    Archive archive(&writer, [] {
        return Context{QStringLiteral("Ann"), Mode::Photometric, QStringLiteral("546"),
                       QStringLiteral("/dev/ttyS0"), QStringLiteral("Tea")};
    });
    (void)writer.flush(std::chrono::seconds(10));
    const QStringList columns{QStringLiteral("No."), QStringLiteral("ID"), QStringLiteral("Abs."), QString()};
    const DataFile h = header();
    ResultSet set;

    // A result as a window hands it over, at a time-scan pace of one per 10 ms
    // (the writer keeps up), then the time until it is in the file.
    std::vector<double> caller, inFile;
    QElapsedTimer t;
    for (int i = 0; i < 300; ++i) {
        t.start();
        archive.result(set, h, columns, labCells(i), QStringLiteral("1000"), QStringLiteral("60000"));
        caller.push_back(double(t.nsecsElapsed()) / 1e3);
        (void)writer.flush(std::chrono::seconds(10));
        inFile.push_back(double(t.nsecsElapsed()) / 1e6);
        // The next sample comes later: the writer waits for it as in a run.
        QThread::msleep(10);
    }
    Figures c = figures(caller);
    Figures f = figures(inFile);
    std::printf("Archive::result, caller's cost: median %.1f us, 99th %.1f us, worst %.1f us\n", c.median,
                c.p99, c.worst);
    std::printf("  until in the file (committed, synced): median %.2f ms, 99th %.2f ms, worst %.2f ms\n",
                f.median, f.p99, f.worst);

    // Handed over as fast as the caller can: the queue push alone, and what the writer sustains.
    constexpr int Burst = 100000;
    caller.clear();
    QElapsedTimer all;
    all.start();
    for (int i = 0; i < Burst; ++i) {
        Event e{kind::Result,
                QDateTime::currentDateTimeUtc(),
                QStringLiteral("Ann"),
                5,
                QStringLiteral("546"),
                QStringLiteral("/dev/ttyS0"),
                QStringLiteral("Tea"),
                set.id(),
                QJsonObject{{QStringLiteral("cells"), QJsonArray::fromStringList(labCells(i))}}};
        t.start();
        writer.append(std::move(e));
        caller.push_back(double(t.nsecsElapsed()) / 1e3);
    }
    const double handed = double(all.nsecsElapsed()) / 1e9;
    (void)writer.flush(std::chrono::minutes(10));
    const double seconds = double(all.nsecsElapsed()) / 1e9;
    c = figures(caller);
    std::printf("Writer::append (queue push), %d in a burst: median %.2f us, 99th %.2f us, worst %.1f us\n",
                Burst, c.median, c.p99, c.worst);
    std::printf("  sustained: %.0f records/s (%d handed over in %.2f s, all in the file after %.2f s)\n",
                Burst / seconds, Burst, handed, seconds);
}

// A time-scan sample tick as the main window runs it (grid row, plot segment,
// recovery journal and, wired, the archive's record), paced at 10 ms: the
// tick's whole cost without the archive and with it.
void sampleTick(const QString &folder)
{
    constexpr int Samples = 500;
    for (const bool wired : {false, true}) {
        const QString path = folder + QStringLiteral("/bench-tick.sqlite");
        for (const char *end : {"", "-wal", "-shm"})
            QFile::remove(path + QLatin1String(end));
        const std::unique_ptr<Writer> writer = wired ? std::make_unique<Writer>(path) : nullptr;
        MainWindowRun run(writer.get(), 3600);
        Form14 &strip = run.strip;
        strip.Command2_Click();
        if (writer)
            (void)writer->flush(std::chrono::seconds(10));
        std::vector<double> tick;
        QElapsedTimer t;
        for (int i = 0; i < Samples; ++i) {
            run.reading(QStringLiteral("0.%1").arg(300 + i % 500));
            QCoreApplication::processEvents();
            QThread::msleep(10);
            t.start();
            strip.Timer2_Timer();
            tick.push_back(double(t.nsecsElapsed()) / 1e3);
        }
        const Figures f = figures(tick);
        std::printf(
            "Time-scan sample tick in the main window, %s: median %.1f us, 99th %.1f us, worst %.1f us\n",
            wired ? "archive wired" : "no archive", f.median, f.p99, f.worst);
    }
}

// The big archive for History: a lab's years of records, 40 operators, 5000 samples.
void build(const QString &path, int records)
{
    if (QFileInfo::exists(path)) {
        Store store(path, Store::Access::ReadOnly);
        QSqlQuery q(store.database());
        if (q.exec(QStringLiteral("SELECT COUNT(*) FROM archive_record")) && q.next() &&
            q.value(0).toInt() == records) {
            std::printf("Reusing %s (%d records)\n", qPrintable(path), records);
            return;
        }
    }
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-wal"));
    QFile::remove(path + QStringLiteral("-shm"));
    QRandomGenerator random(42);
    QElapsedTimer t;
    t.start();
    Store store(path);
    const QDateTime start = labStart();
    QString set = QUuid::createUuid().toString(QUuid::WithoutBraces);
    for (int done = 0; done < records;) {
        QList<NewRecord> batch;
        for (int i = 0; i < 10000 && done < records; ++i, ++done) {
            NewRecord n;
            Record &r = n.record;
            r.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
            r.station = QStringLiteral("lab-pc-3");
            r.timeUtc = utcText(start.addSecs(qint64(done) * 90));
            r.osUser = QStringLiteral("lab");
            const QJsonObject data = labRecord(random, done, set, r);
            r.data = QString::fromUtf8(QJsonDocument(data).toJson(QJsonDocument::Compact));
            n.searchText = searchTextOf(data);
            batch << n;
        }
        if (!store.append(batch)) {
            std::printf("cannot build: %s\n", qPrintable(store.error()));
            std::exit(1);
        }
    }
    std::printf("Built %d records in %.1f s (%.0f records/s in transactions of 10000)\n", records,
                double(t.elapsed()) / 1e3, records / (double(t.elapsed()) / 1e3));
}

// Until the model has what it asked for: History reads on a thread of its own.
void settle(const HistoryModel &model)
{
    while (model.reading())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void history(const QString &path, int records)
{
    {
        // Checkpointed into the file itself, as after a clean close.
        Store store(path);
        QSqlQuery(store.database()).exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    }
    const qint64 bytes = QFileInfo(path).size() + QFileInfo(path + QStringLiteral("-wal")).size();
    std::printf("Database: %.1f MB, %.0f bytes per record (search index included)\n", double(bytes) / 1e6,
                double(bytes) / records);
    Store store(path, Store::Access::ReadOnly);
    HistoryModel model(path, std::nullopt);
    const auto time = [&](const char *name, const Filter &f) {
        std::vector<double> ms;
        int rows = 0;
        for (int i = 0; i < 7; ++i) {
            QElapsedTimer t;
            t.start();
            model.search(f);
            settle(model);
            ms.push_back(double(t.nsecsElapsed()) / 1e6);
            rows = model.rowCount();
        }
        std::printf("  %-44s %8.2f ms  (%d rows%s)\n", name, figures(ms).median, rows,
                    model.error().isEmpty() ? "" : qPrintable(QStringLiteral(", error: ") + model.error()));
    };
    std::printf("History, first page (%d rows), median of 7:\n", HistoryModel::PageSize);
    const QDate lastDay = QDate(2023, 1, 1).addDays(records * 90LL / 86400);
    for (const auto &[name, filter] : labSearches(lastDay))
        time(name, filter);

    // Deep in the list: a page far down costs what the first one does.
    model.search({});
    settle(model);
    for (int i = 0; i < 100; ++i) {
        model.fetchMore({});
        settle(model);
    }
    QElapsedTimer t;
    t.start();
    model.fetchMore({});
    settle(model);
    std::printf("  page 102 (keyset, after %d rows)                 %8.2f ms\n",
                model.rowCount() - HistoryModel::PageSize, double(t.nsecsElapsed()) / 1e6);

    QtDialogs dialogs;
    t.start();
    HistoryWindow window(path, dialogs);
    window.show();
    settle(*window.model);
    QApplication::processEvents();
    std::printf("History window opened and first page shown: %.1f ms\n", double(t.nsecsElapsed()) / 1e6);

    t.start();
    const Verdict v = verify(store);
    std::printf("Verification of %d records: %.1f s, %s\n", records, double(t.elapsed()) / 1e3,
                v.whole() ? "whole" : "broken");
}

} // namespace

int main(int argc, char *argv[])
{
    // The recovery journal of the sample ticks goes to a folder of its own.
    QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
    QApplication app(argc, argv);
    const int records = argc > 1 ? std::atoi(argv[1]) : 1000000;
    const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QDir::tempPath();
    callerCost(folder);
    sampleTick(folder);
    if (records <= 0)
        return 0;
    const QString big = folder + QStringLiteral("/bench-archive-%1.sqlite").arg(records);
    build(big, records);
    history(big, records);
    return 0;
}
