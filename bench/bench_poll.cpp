// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of the live reading: CPU share of one core while the main window polls
// the simulated instrument at 10 Hz, and our own time from the last reply
// character to the readouts written.
//   bench_poll [seconds]      (run offscreen and under xvfb-run)
#include "common/mainpanel.h"
#include "common/qtdialogs.h"
#include "common/session.h"
#include "link/seriallink.h"
#include "shell/mdiform1.h"
#include "simulator.h"

#include <algorithm>
#include <cstdio>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <sys/resource.h>
#include <vector>

using namespace varnoket;

static double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 10;

    sim::InstrumentSimulator instrument;
    if (!instrument.start())
        return 1;
    instrument.setSample(0.5);
    instrument.setNoise(3);

    Session session;
    QtDialogs dialogs;
    SerialLink link(PortMap{instrument.devicePath(), QString()});
    if (!link.open())
        return 1;

    // Connected before the poll's own slot, so it sees the reply first.
    QElapsedTimer sinceLastChar;
    link.connect(&link, &SerialLink::received, &link, [&] {
        if (link.inBufferCount() >= 5)
            sinceLastChar.start();
    });
    mdiform1 window(session, dialogs, link);
    window.show();
    std::vector<double> micros;
    QObject::connect(&window.poll, &ReadingPoll::readoutsReady, &window.poll,
                     [&] { micros.push_back(sinceLastChar.nsecsElapsed() / 1000.0); });

    window.tmrDataGetShow.start();
    QTimer::singleShot(1000, [&] { // let start-up costs settle
        const double cpu0 = cpuSeconds();
        QElapsedTimer wall;
        wall.start();
        micros.clear();
        QTimer::singleShot(seconds * 1000, [&, cpu0, wall] {
            const double cpu = cpuSeconds() - cpu0;
            const double elapsed = wall.nsecsElapsed() / 1e9;
            std::sort(micros.begin(), micros.end());
            const auto pct = [&](double p) {
                return micros.empty() ? 0.0 : micros[size_t(p * (micros.size() - 1))];
            };
            std::printf("platform %s: %zu readings in %.1f s (%.1f Hz)\n",
                        qPrintable(QApplication::platformName()), micros.size(), elapsed,
                        micros.size() / elapsed);
            std::printf("CPU: %.3f s of %.1f s = %.2f %% of one core (simulator included)\n", cpu, elapsed,
                        100 * cpu / elapsed);
            std::printf(
                "last reply character -> readouts written: median %.0f us, 99th %.0f us, max %.0f us\n",
                pct(0.5), pct(0.99), pct(1.0));
            app.quit();
        });
    });
    return app.exec();
}
