// SPDX-License-Identifier: GPL-3.0-or-later
// The recovery journal: what keeping one result safe costs, for a time-scan
// sample (header unchanged: a short line) and a photometric test (sample
// number changed: the header goes with the line). Per row: the caller's cost
// (the line written to the system, which a crash of the program cannot lose;
// the disk sync runs on its own thread), and the time until the row is on the
// disk itself (what a power cut cannot lose). Then reading the journal back.
//   bench_journal [rows] [folder]   (folder: where the journal goes; default
//   the system's temporary folder; point it at the disk the program uses)
#include "figures.h"
#include "files/recoveryjournal.h"

#include <algorithm>
#include <cstdio>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <tuple>
#include <vector>

using namespace varnoket;
using namespace varnoket::bench;

namespace {

// Per row: the caller's time in add(), and until the row is on the disk.
std::pair<Figures, Figures> perRow(RecoveryJournal &journal, const DataFile &header, int rows,
                                   bool headerChanges)
{
    std::vector<double> us, durable;
    us.reserve(size_t(rows));
    durable.reserve(size_t(rows));
    DataFile h = header;
    QElapsedTimer t;
    for (int i = 1; i <= rows; ++i) {
        const QStringList row{QString::number(i), QStringLiteral("%1.").arg(i),
                              QStringLiteral("0.%1").arg(i % 1000, 3, 10, QLatin1Char('0')), QString()};
        if (headerChanges)
            std::get<PhotometricFile>(h).sampleNumber = QString::number(i + 1);
        t.start();
        const QString error = journal.add(row, [&](bool all) { return all ? withRows(h, {row}) : h; });
        const double caller = double(t.nsecsElapsed()) / 1e3;
        journal.waitForDisk();
        // The first row starts the journal (a whole new file, synced before add() returns).
        if (i == 1)
            std::printf("  first row (journal started): %.1f us\n", caller);
        else {
            us.push_back(caller);
            durable.push_back(double(t.nsecsElapsed()) / 1e3);
        }
        if (!error.isEmpty()) {
            std::fprintf(stderr, "journal: %s\n", qPrintable(error));
            std::exit(1);
        }
    }
    return {figures(us), figures(durable)};
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int rows = argc > 1 ? std::max(100, atoi(argv[1])) : 2000;
    const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QDir::tempPath();
    const QString path = folder + QStringLiteral("/bench-journal-%1").arg(QCoreApplication::applicationPid());

    TimeScanFile scan;
    scan.wavelength = QStringLiteral("546");
    scan.testTime = {QStringLiteral("0"), QStringLiteral("30"), QStringLiteral("0")};
    scan.interval = {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1")};
    scan.delayTime = {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    scan.axisHigh = QStringLiteral("2.5");
    scan.axisLow = QStringLiteral("0.0");
    PhotometricFile tests;
    tests.testMode = tests.reportTestMode = QStringLiteral("Abs");
    tests.wavelength = QStringLiteral("546");
    tests.operatorName = QStringLiteral("Ben");

    std::printf("journal in %s, %d rows each\n", qPrintable(QDir::toNativeSeparators(folder)), rows);
    for (const auto &[name, header, changes] : {std::tuple{"time-scan sample", DataFile(scan), false},
                                                std::tuple{"photometric test", DataFile(tests), true}}) {
        std::printf("%s\n", name);
        RecoveryJournal journal(path);
        const auto [f, d] = perRow(journal, header, rows, changes);
        std::printf(
            "%-17s caller per row (line to the system): median %.1f us, 99th %.1f us, worst %.1f us\n", name,
            f.median, f.p99, f.worst);
        std::printf(
            "%-17s until on the disk (fdatasync):       median %.1f us, 99th %.1f us, worst %.1f us\n", name,
            d.median, d.p99, d.worst);
        QElapsedTimer t;
        t.start();
        const std::optional<DataFile> back = RecoveryJournal::read(path);
        std::printf("%-17s reading %d rows back: %.1f ms\n", name,
                    back ? int(std::visit([](const auto &d) { return d.rows.size(); }, *back)) : -1,
                    double(t.nsecsElapsed()) / 1e6);
        journal.discard();
    }
    return 0;
}
