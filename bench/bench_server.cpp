// SPDX-License-Identifier: GPL-3.0-or-later
// The archive on the lab's server: records per second from PCs' archive
// files into PostgreSQL (one PC, and ten at once, each under its own login;
// the server checking every record, and for comparison with its check
// switched off), the time from a result (the Archive call a window makes) to
// its record committed on the server, and the caller's cost of that call
// while the server is up and while it is down; History on the server at many
// records (a lab's years of them, as bench_archive makes for the file): each
// search a fresh first page, as the window reads it. The server is one of the
// benchmark's own (Debian's postgresql, fsync on), on 127.0.0.1.
// Backlogs of 10 and 50 stations at once and the catch-up of 200 come from
// station processes of a few PCs each, the benchmark started again.
//   bench_server --history-at URL records   (the History part alone, on a
//   server built by an earlier run, e.g. one held for it)
//   bench_server [records] [history]   (records: default 100000, for records
//   per second; history: records for the History part, default 0, none)
#include "archive/archive.h"
#include "archive/query.h"
#include "archive/sender.h"
#include "archive/serverstore.h"
#include "archive/store.h"
#include "figures.h"
#include "labrecords.h"
#include "pgserver.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include <unistd.h>

using namespace varnoket;
using namespace varnoket::bench;
using namespace varnoket::archive;

namespace {

QStringList cells(int i)
{
    return {QString::number(i), QString::number(i * 0.5, 'f', 1),
            QStringLiteral("0.%1").arg(i % 1000, 3, 10, QLatin1Char('0')), QString()};
}

qint64 countOn(QSqlDatabase db)
{
    QSqlQuery q(db);
    return q.exec(QStringLiteral("SELECT count(*) FROM archive_record")) && q.next() ? q.value(0).toLongLong()
                                                                                     : -1;
}

// A process's processor time so far (user and system), in seconds; with
// `reaped`, that of its children that ended and were waited for too.
double cpuSeconds(qint64 pid, bool reaped = false)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid <= 0 || !stat.open(QIODevice::ReadOnly))
        return 0;
    // After the command's closing parenthesis: fields 3 on; utime, stime, cutime and cstime are 14 to 17.
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() <= 14)
        return 0;
    double ticks = fields[11].toDouble() + fields[12].toDouble();
    if (reaped)
        ticks += fields[13].toDouble() + fields[14].toDouble();
    return ticks / double(sysconf(_SC_CLK_TCK));
}

// The whole server's processor time so far: the postmaster, every process it
// runs, and those of them that ended (its sessions).
double serverCpuSeconds(test::PgServer &pg)
{
    QFile pidFile(pg.filePath(QStringLiteral("data/postmaster.pid")));
    if (!pidFile.open(QIODevice::ReadOnly))
        return 0;
    const qint64 postmaster = pidFile.readLine().trimmed().toLongLong();
    double seconds = cpuSeconds(postmaster, true);
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (entry.toLongLong() <= 0 || !stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        // The parent's pid is field 4.
        if (text.mid(text.lastIndexOf(')') + 2).split(' ').value(1).toLongLong() == postmaster)
            seconds += cpuSeconds(entry.toLongLong());
    }
    return seconds;
}

// A PC's backlog: `records` results in its archive file.
bool makeBacklog(const QString &path, const QString &station, int records)
{
    Store store(path);
    for (int done = 0; done < records;) {
        QList<NewRecord> batch;
        for (int i = 0; i < 10000 && done < records; ++i, ++done) {
            NewRecord n;
            Record &r = n.record;
            r.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
            r.station = station;
            r.timeUtc = utcText(QDateTime::currentDateTimeUtc());
            r.osUser = QStringLiteral("ann");
            r.operatorName = QStringLiteral("Ann");
            r.mode = 5;
            r.wavelength = QStringLiteral("546");
            r.kind = kind::Result;
            r.sample = QStringLiteral("Tea");
            const QJsonObject data{{QStringLiteral("cells"), QJsonArray::fromStringList(cells(done))}};
            r.data = QString::fromUtf8(QJsonDocument(data).toJson(QJsonDocument::Compact));
            n.searchText = searchTextOf(data);
            batch << n;
        }
        if (!store.append(batch)) {
            std::printf("cannot build the backlog: %s\n", qPrintable(store.error()));
            return false;
        }
    }
    return true;
}

// Each backlog sent by a sender of its own, all at once, until all are on the server.
bool sendAll(const QStringList &paths, const QList<Server> &servers)
{
    std::vector<std::unique_ptr<Sender>> senders;
    for (int i = 0; i < servers.size(); ++i)
        senders.push_back(std::make_unique<Sender>(paths[i], servers[i]));
    for (const auto &sender : senders)
        if (!sender->flush(std::chrono::minutes(30))) {
            std::printf("the backlog did not reach the server: %s\n", qPrintable(sender->state().problem));
            return false;
        }
    return true;
}

// Each PC's backlog sent at once, a PC to a server address (its own login).
void recordsPerSecond(const QString &folder, const QList<Server> &pcs, int records, const char *what)
{
    static int runs = 0;
    ++runs;
    QStringList paths;
    for (int i = 0; i < pcs.size(); ++i) {
        paths << folder + QStringLiteral("/backlog-%1-%2.sqlite").arg(runs).arg(i);
        if (!makeBacklog(paths.last(), QStringLiteral("pc-%1-%2").arg(runs).arg(i), records))
            return;
    }
    QElapsedTimer t;
    t.start();
    if (!sendAll(paths, pcs))
        return;
    const double seconds = double(t.nsecsElapsed()) / 1e9;
    const qint64 total = qint64(records) * pcs.size();
    std::printf("Into the server, %s: %lld records from %lld %s in %.2f s, %.0f records/s (1000 per "
                "transaction)\n",
                what, static_cast<long long>(total), static_cast<long long>(pcs.size()),
                pcs.size() == 1 ? "PC" : "PCs at once", seconds, total / seconds);
}

// A station process of the benchmark's own: its PCs' backlogs made, it says
// "ready", waits for a line, sends them all at once, and says how it went.
//   bench_server --pcs FOLDER RECORDS URL...
int pcs(const QStringList &args)
{
    const QString folder = args.value(0);
    const int records = args.value(1).toInt();
    QList<Server> servers;
    QStringList paths;
    for (const QString &url : args.mid(2)) {
        servers << parseServerUrl(url);
        paths << folder + QStringLiteral("/%1.sqlite").arg(servers.last().user);
        if (!makeBacklog(paths.last(), QStringLiteral("pc-") + servers.last().user, records))
            return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    char line[16];
    if (!std::fgets(line, sizeof line, stdin))
        return 1;
    return sendAll(paths, servers) ? 0 : 1;
}

// `stations` PCs, each under its own login with a backlog of `records`, all
// sending at once from station processes of a few PCs each (so that the
// benchmark's own threads do not crowd the server): records per second and
// the server's processor time per record.
void stationsAtOnce(test::PgServer &pg, const QString &folder, int stations, int records, const char *what)
{
    constexpr int PerProcess = 5;
    static int logins = 0;
    static int runs = 0;
    ++runs;
    QStringList urls;
    for (int i = 0; i < stations; ++i) {
        const QString login = QStringLiteral("st%1").arg(i);
        if (i >= logins && !pg.addLogin(QStringLiteral("lab"), login, true)) {
            std::printf("no login: %s\n", qPrintable(pg.error()));
            return;
        }
        logins = std::max(logins, i + 1);
        urls << pg.url(QStringLiteral("lab"), login);
    }
    const QString runFolder = folder + QStringLiteral("/stations-%1").arg(runs);
    (void)QDir().mkpath(runFolder);
    std::vector<std::unique_ptr<QProcess>> processes;
    for (int first = 0; first < stations; first += PerProcess) {
        auto &p = processes.emplace_back(std::make_unique<QProcess>());
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QCoreApplication::applicationFilePath(),
                 QStringList{QStringLiteral("--pcs"), runFolder, QString::number(records)} +
                     urls.mid(first, PerProcess));
    }
    for (const auto &p : processes)
        while (!p->canReadLine() && p->waitForReadyRead(600000)) {
        }
    const double cpuBefore = serverCpuSeconds(pg);
    QElapsedTimer t;
    t.start();
    for (const auto &p : processes)
        p->write("go\n");
    bool sent = true;
    for (const auto &p : processes) {
        sent &= p->waitForFinished(1800000) && p->exitCode() == 0;
        if (p->exitCode() != 0)
            std::printf("%s", p->readAllStandardOutput().constData());
    }
    const double seconds = double(t.nsecsElapsed()) / 1e9;
    // The sessions that ended are the postmaster's once it has waited for them.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const double cpu = serverCpuSeconds(pg) - cpuBefore;
    const qint64 total = qint64(records) * stations;
    std::printf("%s, %d stations at once (%lld processes): %lld records in %.1f s, %.0f records/s; the "
                "server's processor time per record %.0f us%s\n",
                what, stations, static_cast<long long>(processes.size()), static_cast<long long>(total),
                seconds, total / seconds, cpu / double(total) * 1e6, sent ? "" : " (not all sent)");
}

void resultToServer(const QString &folder, const Server &server, test::PgServer &pg)
{
    const QString path = folder + QStringLiteral("/pc.sqlite");
    Writer writer(path);
    Sender sender(path, server);
    sender.follow(writer);
    Archive archive(&writer, [] {
        return Context{QStringLiteral("Ann"), Mode::TimeScan, QStringLiteral("546"),
                       QStringLiteral("/dev/ttyS0"), QStringLiteral("Kinetics")};
    });
    (void)writer.flush(std::chrono::seconds(10));
    (void)sender.flush(std::chrono::seconds(30));
    QString error;
    QSqlDatabase look =
        openServer(server, QStringLiteral("look"), std::chrono::seconds(5), std::chrono::seconds(5), &error);
    TimeScanFile header;
    const QStringList columns{QStringLiteral("No."), QStringLiteral("Time"), QStringLiteral("Abs."),
                              QString()};
    ResultSet set;
    archive.result(set, header, columns, cells(0), QStringLiteral("1000"), QStringLiteral("60000"));
    // In the file first, or the sender has nothing to send yet and its flush says so at once.
    (void)writer.flush(std::chrono::seconds(10));
    (void)sender.flush(std::chrono::seconds(30));
    qint64 expected = countOn(look);
    // The sender's own session on the server: its processor time per record.
    QSqlQuery backend(look);
    const qint64 pid = backend.exec(QStringLiteral("SELECT pid FROM pg_stat_activity WHERE usename = "
                                                   "current_user AND pid <> pg_backend_pid() LIMIT 1")) &&
                               backend.next()
                           ? backend.value(0).toLongLong()
                           : 0;
    const double cpuBefore = cpuSeconds(pid);

    // One result at a time, as a time scan with a long interval hands them
    // over: until its record is committed on the server (looked at every ms).
    std::vector<double> caller, onServer;
    QElapsedTimer t;
    for (int i = 1; i <= 200; ++i) {
        t.start();
        archive.result(set, header, columns, cells(i), QStringLiteral("1000"), QStringLiteral("60000"));
        caller.push_back(double(t.nsecsElapsed()) / 1e3);
        ++expected;
        while (countOn(look) < expected && t.elapsed() < 30000)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        onServer.push_back(double(t.nsecsElapsed()) / 1e6);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    const double cpu = cpuSeconds(pid) - cpuBefore;
    Figures f = figures(onServer);
    Figures c = figures(caller);
    std::printf("The server's processor time per record (the sender's session): %.0f us\n", cpu / 200 * 1e6);
    std::printf("From a result to its record on the server (committed): median %.1f ms, 99th %.1f ms, worst "
                "%.1f ms\n",
                f.median, f.p99, f.worst);
    std::printf("Archive::result, caller's cost, server up: median %.1f us, 99th %.1f us, worst %.1f us\n",
                c.median, c.p99, c.worst);

    // The server down, the sender trying again: the caller's cost, at the time scan's fastest pace.
    look.close();
    look = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("look"));
    (void)pg.stop();
    caller.clear();
    for (int i = 0; i < 400; ++i) {
        t.start();
        archive.result(set, header, columns, cells(1000 + i), QStringLiteral("1000"),
                       QStringLiteral("60000"));
        caller.push_back(double(t.nsecsElapsed()) / 1e3);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    c = figures(caller);
    std::printf("Archive::result, caller's cost, server down: median %.1f us, 99th %.1f us, worst %.1f us "
                "(state: \"%s\")\n",
                c.median, c.p99, c.worst, qPrintable(archive::stateText(writer.state(), sender.state())));
    t.start();
    if (!pg.start(true) || !sender.flush(std::chrono::seconds(60)))
        std::printf("the waiting records did not reach the server: %s\n", qPrintable(sender.state().problem));
    else
        std::printf("  the 400 waiting records on the server %.1f s after it was back\n",
                    double(t.elapsed()) / 1e3);
}

// A lab's years of records on the server: 40 operators, 5000 samples, three
// modes, a calibration in 20, a record every 90 s, ten stations' chains; made
// here as the PCs chain them, copied into a table of their own, then inserted
// by the owner through the server's check of every record. The History
// indexes are dropped for the load and made again by running the script once
// more, as on an upgrade.
bool buildHistory(test::PgServer &pg, const QString &database, qint64 records)
{
    QElapsedTimer t;
    t.start();
    // Each step at ten million records takes minutes.
    pg.setPatience(std::chrono::hours(2));
    QFile rows(pg.filePath(QStringLiteral("history.tsv")));
    if (!rows.open(QIODevice::WriteOnly))
        return false;
    QRandomGenerator random(42);
    constexpr int Stations = 10;
    const QDateTime start = labStart();
    Record last[Stations];
    QString set = QUuid::createUuid().toString(QUuid::WithoutBraces);
    QByteArray out;
    for (qint64 done = 0; done < records; ++done) {
        Record &r = last[done % Stations];
        r.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        if (r.seq == 0)
            r.chain = r.id, r.prevHash = chainStart();
        else
            r.prevHash = r.hash;
        ++r.seq;
        r.station = QStringLiteral("lab-pc-%1").arg(done % Stations);
        r.timeUtc = utcText(start.addSecs(done * 90 / Stations));
        r.osUser = QStringLiteral("lab");
        const QJsonObject data = labRecord(random, done, set, r);
        r.data = QString::fromUtf8(QJsonDocument(data).toJson(QJsonDocument::Compact));
        r.hash = recordHash(r);
        // COPY's text format: none of the program's texts holds a tab, a line end or a backslash.
        QStringList fields;
        for (const QVariant &v : r.values())
            fields << v.toString();
        out += fields.join(QLatin1Char('\t')).toUtf8() + '\n';
        if (out.size() > (1 << 20) && rows.write(out) < 0)
            return false;
        if (out.size() > (1 << 20))
            out.clear();
    }
    if (rows.write(out) < 0 || !rows.flush())
        return false;
    rows.close();
    const QString columns = recordColumns().join(QStringLiteral(", "));
    QString indexes;
    for (const char *index :
         {"time", "mode", "by_operator", "by_sample", "by_station", "result_set", "search"})
        indexes += QStringLiteral("DROP INDEX IF EXISTS archive_record_%1; ").arg(QLatin1String(index));
    if (!pg.psql(database, {QStringLiteral("-c"), indexes}) ||
        !pg.psql(database,
                 {QStringLiteral("-c"),
                  QStringLiteral(
                      "CREATE UNLOGGED TABLE history_rows AS SELECT %1 FROM archive_record WITH NO DATA")
                      .arg(columns)}) ||
        !pg.psql(database,
                 {QStringLiteral("-c"),
                  QStringLiteral("\\copy history_rows (%1) FROM '%2'").arg(columns, rows.fileName())}) ||
        !pg.psql(database, {QStringLiteral("-c"),
                            QStringLiteral("INSERT INTO archive_record (%1) SELECT %1 FROM history_rows "
                                           "ORDER BY time_utc, chain, seq")
                                .arg(columns)}) ||
        !pg.psql(database, {QStringLiteral("-c"), QStringLiteral("DROP TABLE history_rows")}) ||
        !pg.psql(database, {QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-q"),
                            QStringLiteral("-f"), QStringLiteral(VARNOKET_SERVER_SQL)}) ||
        !pg.psql(database, {QStringLiteral("-c"), QStringLiteral("VACUUM ANALYZE archive_record")})) {
        std::printf("cannot build the History records: %s\n", qPrintable(pg.error()));
        return false;
    }
    QFile::remove(rows.fileName());
    std::printf("History: %lld records on the server, made in %.0f s\n", static_cast<long long>(records),
                double(t.elapsed()) / 1e3);
    return true;
}

// History's searches on `server`, whose records were made as buildHistory
// makes them, `records` of them.
void historySearches(const Server &server, qint64 records)
{
    ServerStore store(server);
    const auto time = [&](const char *name, const Filter &f) {
        std::vector<double> ms;
        QList<Row> rows;
        QString error;
        for (int i = 0; i < 7; ++i) {
            rows.clear();
            QElapsedTimer t;
            t.start();
            error = page(store, f, nullptr, 201, rows);
            ms.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        std::printf("  %-44s %8.2f ms  (%lld rows%s)\n", name, figures(ms).median,
                    static_cast<long long>(rows.size()),
                    error.isEmpty() ? "" : qPrintable(QStringLiteral(", error: ") + error));
    };
    std::printf("History on the server, first page (201 rows), median of 7:\n");
    const QDate lastDay = labStart().date().addDays(records * 9 / 86400);
    auto searches = labSearches(lastDay);
    searches.push_back(
        {"station \"lab-pc-3\" (1 in 10)", {{}, {}, {}, {}, -1, {}, QStringLiteral("lab-pc-3")}});
    for (const auto &[name, filter] : searches)
        time(name, filter);
}

void historyOnServer(test::PgServer &pg, const Server &server, qint64 records)
{
    if (buildHistory(pg, server.database, records))
        historySearches(server, records);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--pcs") == 0)
        return pcs(app.arguments().mid(2));
    // The History part again on a server an earlier run built and left up.
    if (argc > 3 && std::strcmp(argv[1], "--history-at") == 0) {
        historySearches(parseServerUrl(QString::fromLocal8Bit(argv[2])), std::atoll(argv[3]));
        return 0;
    }
    const int records = argc > 1 ? std::atoi(argv[1]) : 100000;
    const qint64 history = argc > 2 ? std::atoll(argv[2]) : 0;
    QTemporaryDir folder;
    test::PgServer pg;
    if (!pg.start(true) || !pg.createArchive(QStringLiteral("lab")) ||
        !pg.addLogin(QStringLiteral("lab"), QStringLiteral("ann"), true)) {
        std::printf("no server: %s\n", qPrintable(pg.error()));
        return 1;
    }
    const Server server = parseServerUrl(pg.url(QStringLiteral("lab"), QStringLiteral("ann")));
    if (history > 0) {
        if (!pg.createArchive(QStringLiteral("history"))) {
            std::printf("no History database: %s\n", qPrintable(pg.error()));
            return 1;
        }
        historyOnServer(pg, parseServerUrl(pg.url(QStringLiteral("history"), QStringLiteral("ann"))),
                        history);
    }
    resultToServer(folder.path(), server, pg);
    if (records <= 0)
        return 0;
    // The same, into a database whose check of each record is switched off.
    if (!pg.createArchive(QStringLiteral("unchecked")) ||
        !pg.psql(QStringLiteral("unchecked"),
                 {QStringLiteral("-c"),
                  QStringLiteral("ALTER TABLE archive_record DISABLE TRIGGER archive_record_check")})) {
        std::printf("no second database: %s\n", qPrintable(pg.error()));
        return 1;
    }
    QList<Server> ten;
    for (int i = 0; i < 10; ++i) {
        const QString login = QStringLiteral("pc%1").arg(i);
        if (!pg.addLogin(QStringLiteral("lab"), login, true)) {
            std::printf("no login: %s\n", qPrintable(pg.error()));
            return 1;
        }
        ten << parseServerUrl(pg.url(QStringLiteral("lab"), login));
    }
    QList<Server> tenUnchecked;
    for (int i = 0; i < 10; ++i)
        tenUnchecked << parseServerUrl(pg.url(QStringLiteral("unchecked"), QStringLiteral("pc%1").arg(i)));
    const Server unchecked = parseServerUrl(pg.url(QStringLiteral("unchecked"), QStringLiteral("ann")));
    recordsPerSecond(folder.path(), {server}, records, "each record checked");
    recordsPerSecond(folder.path(), {unchecked}, records, "unchecked");
    recordsPerSecond(folder.path(), ten, records / 10, "each record checked");
    recordsPerSecond(folder.path(), tenUnchecked, records / 10, "unchecked");
    stationsAtOnce(pg, folder.path(), 10, records / 10, "Backlogs");
    stationsAtOnce(pg, folder.path(), 50, records / 50, "Backlogs");
    // Catch-up: every station of a big lab back at once after the server was away.
    stationsAtOnce(pg, folder.path(), 200, std::max(500, records / 200), "Catch-up");
    return 0;
}
