// SPDX-License-Identifier: GPL-3.0-or-later
// Time-scan runs:
//  1. a 100 000-sample run driven by direct sample ticks with a changing
//     readout: cost per sample (grid row, segment, countdown) of the last 1000
//     against the first 1000, and the memory the run takes per sample;
//  2. the same run in the main window, without the archive and with it wired:
//     the resident memory it takes per sample;
//  3. the real timers: a run at one sample a second, and how far sample n's
//     wall-clock time lies from n seconds after "Run".
//   bench_timescan [samples (100000)] [timed samples (120; 0 skips part 2)]
#include "archive/writer.h"
#include "common/mainpanel.h"
#include "common/qtdialogs.h"
#include "common/session.h"
#include "kinetics/form14.h"
#include "kinetics/form21.h"
#include "kinetics/frmtimefm5.h"
#include "mainwindowrun.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <malloc.h>
#include <memory>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <unistd.h>

using namespace varnoket;

namespace {

struct Setup {
    Session session;
    QtDialogs dialogs;
    QWidget host;
    MainPanel *main = new MainPanel(&host);
    frmTimefm5 *w = new frmTimefm5(session, dialogs, *main, &host);

    Setup(int seconds)
    {
        auto *layout = new QVBoxLayout(&host);
        layout->addWidget(main);
        layout->addWidget(w);
        w->Form_Load();
        host.show();
        w->txtTestTime[0]->setText(QString::number(seconds / 3600));
        w->txtTestTime[1]->setText(QString::number(seconds / 60 % 60));
        w->txtTestTime[2]->setText(QString::number(seconds % 60));
        main->Text2->setText(QStringLiteral("0.301"));
        w->cmdRun_Click();
    }
};

size_t heapInUse()
{
    return mallinfo2().uordblks;
}

// What the process holds in memory, as the system counts it.
size_t residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> pages = statm.readAll().split(' ');
    return pages.size() > 1 ? size_t(pages[1].toLongLong()) * size_t(sysconf(_SC_PAGESIZE)) : 0;
}

// The run as the program runs it, in the main window, with the archive wired
// or not: the resident memory it takes per sample. The writer is given the
// time a real run's interval gives it every 100 samples.
void inTheMainWindow(int samples, const QString &folder)
{
    for (const bool wired : {false, true}) {
        const QString path = folder + QStringLiteral("/bench-timescan.sqlite");
        const std::unique_ptr<archive::Writer> writer =
            wired ? std::make_unique<archive::Writer>(path) : nullptr;
        auto run = std::make_unique<bench::MainWindowRun>(writer.get(), samples);
        Form14 &strip = run->strip;
        if (writer)
            (void)writer->flush(std::chrono::seconds(10));
        QApplication::processEvents();
        malloc_trim(0);
        const size_t before = residentBytes();
        strip.Command2_Click();
        for (int n = 1; n <= samples; ++n) {
            run->reading(QString::number(0.1 + 2.0 * n / samples, 'f', 3));
            strip.Timer2_Timer();
            if (n % 100 == 0) {
                if (writer)
                    (void)writer->flush(std::chrono::seconds(10));
                QApplication::processEvents();
            }
        }
        if (writer)
            (void)writer->flush(std::chrono::seconds(60));
        QApplication::processEvents();
        malloc_trim(0);
        const size_t after = residentBytes();
        std::printf(
            "run of %d samples in the main window, %s: resident memory %.1f MB more, %.0f bytes/sample\n",
            samples, wired ? "archive wired" : "no archive", (double(after) - double(before)) / 1e6,
            (double(after) - double(before)) / samples);
        run.reset();
        for (const char *end : {"", "-wal", "-shm"})
            QFile::remove(path + QLatin1String(end));
    }
}

void samplesByHand(int samples)
{
    Setup s(samples);
    Form14 &strip = *s.w->form14;
    strip.Timer2.setInterval(3600 * 1000); // ticks come from this loop only
    QApplication::processEvents();
    const size_t before = heapInUse();
    strip.Command2_Click();
    QElapsedTimer t;
    double first = 0, last = 0;
    t.start();
    for (int n = 1; n <= samples; ++n) {
        // A reading that changes every sample, as in a reaction.
        s.main->Text2->setText(QString::number(0.1 + 2.0 * n / samples, 'f', 3));
        strip.Timer2_Timer();
        if (n % 100 == 0)
            QApplication::processEvents();
        if (n == 1000)
            first = t.nsecsElapsed() / 1e3 / 1000;
        if (n == samples - 1000)
            t.restart();
    }
    last = t.nsecsElapsed() / 1e3 / 1000;
    QApplication::processEvents();
    const size_t after = heapInUse();
    const double perSample = double(after - before) / samples;
    const PlotOps &drawn = s.w->form21->drawn();
    std::printf("run of %d samples by hand: first 1000 %.2f us/sample, last 1000 %.2f us/sample; "
                "grid rows %d, run ended: %s\n",
                samples, first, last, s.w->Grid1->Rows(), strip.running() ? "no" : "yes");
    std::printf("heap taken by the run: %.1f MB, %.0f bytes/sample (of which the canvas's list of drawn "
                "operations: %zu bytes/op, %zu ops, capacity %zu)\n",
                (after - before) / 1e6, perSample, sizeof(PlotOp), drawn.size(), drawn.ops().capacity());
}

void realTimers(int samples)
{
    Setup s(samples);
    Form14 &strip = *s.w->form14;
    std::vector<double> offsets; // sample n's time minus n seconds
    const auto run = std::chrono::steady_clock::now();
    QObject::connect(&strip, &Form14::sampleTaken, &strip, [&](int n) {
        const std::chrono::duration<double> since = std::chrono::steady_clock::now() - run;
        offsets.push_back(since.count() - n);
    });
    strip.Command2_Click();
    while (strip.running())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    double worst = 0, firstTen = 0, lastTen = 0;
    const size_t count = offsets.size();
    for (size_t i = 0; i < count; ++i) {
        worst = std::max(worst, std::abs(offsets[i]));
        if (i < 10)
            firstTen = std::max(firstTen, std::abs(offsets[i]));
        if (i + 10 >= count)
            lastTen = std::max(lastTen, std::abs(offsets[i]));
    }
    std::printf(
        "real timers, %zu samples at 1 s (%d skipped as late): largest |t(n) - n s| %.1f ms; first 10 "
        "samples %.1f ms, last 10 %.1f ms\n",
        count, strip.skippedSamples(), worst * 1e3, firstTen * 1e3, lastTen * 1e3);
}

} // namespace

int main(int argc, char *argv[])
{
    // The recovery journal of the runs goes to a folder of its own.
    QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
    QApplication app(argc, argv);
    const int samples = argc > 1 ? std::max(3000, atoi(argv[1])) : 100000;
    const int timed = argc > 2 ? atoi(argv[2]) : 120;
    samplesByHand(samples);
    QTemporaryDir folder;
    inTheMainWindow(samples, folder.path());
    if (timed > 0)
        realTimers(timed);
    return 0;
}
