// SPDX-License-Identifier: GPL-3.0-or-later
// Large results: inserting 100 000 rows newest-first into the result grid
// (per-row cost of the last 1000 against the first 1000), and serialising and
// parsing a 100 000-row data file, and what opening it costs (telling its
// layout by the first field, then parsing it).
//   bench_files [rows]
#include "common/resultgrid.h"
#include "files/layout.h"
#include "files/photometricfile.h"

#include <cstdio>
#include <QApplication>
#include <QElapsedTimer>

using namespace varnoket;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int rows = argc > 1 ? std::max(2000, atoi(argv[1])) : 100000;

    ResultGrid grid;
    grid.resize(300, 380);
    grid.show();
    grid.setCols(5);
    grid.setRows(2);
    QElapsedTimer t;
    double firstK = 0, lastK = 0;
    t.start();
    for (int i = 1; i <= rows; ++i) {
        const QString cells = QStringLiteral("%1\t%2\t0.%3\t%4")
                                  .arg(i)
                                  .arg(i, 3, 10, QLatin1Char('0'))
                                  .arg(i % 1000, 3, 10, QLatin1Char('0'))
                                  .arg(i * 0.003, 0, 'f', 3);
        if (i == 1)
            grid.setTextMatrix(1, 0, cells);
        else
            grid.AddItem(cells, 1);
        // The view repaints as it would between tests.
        if (i % 100 == 0)
            QApplication::processEvents();
        if (i == 1000)
            firstK = t.nsecsElapsed() / 1e3 / 1000;
        if (i == rows - 1000)
            t.restart();
    }
    lastK = t.nsecsElapsed() / 1e3 / 1000;
    std::printf("grid, %d rows newest-first: first 1000 %.2f us/row, last 1000 %.2f us/row\n", rows, firstK,
                lastK);

    PhotometricFile f;
    f.testMode = f.reportTestMode = QStringLiteral("Abs");
    f.rowCounter = f.sampleNumber = QString::number(rows + 1);
    f.wavelength = QStringLiteral("546");
    for (int r = grid.Rows() - 1; r >= 1; --r)
        f.rows.prepend(
            {grid.TextMatrix(r, 0), grid.TextMatrix(r, 1), grid.TextMatrix(r, 2), grid.TextMatrix(r, 3)});
    t.restart();
    const QByteArray bytes = f.serialise();
    const double ser = t.nsecsElapsed() / 1e6;
    t.restart();
    const auto back = PhotometricFile::parse(bytes);
    const double par = t.nsecsElapsed() / 1e6;
    std::printf("file of %d rows (%.1f MB): serialise %.0f ms, parse %.0f ms (%s)\n", rows,
                bytes.size() / 1e6, ser, par, back && back->rows.size() == rows ? "ok" : "FAILED");
    // Best of five, so that the first run's growth of the heap does not count.
    double first = 1e9, open = 1e9;
    bool ok = true;
    for (int run = 0; run < 5; ++run) {
        t.restart();
        const QString kind = firstField(bytes);
        first = std::min(first, t.nsecsElapsed() / 1e6);
        const auto opened = PhotometricFile::parse(bytes);
        open = std::min(open, t.nsecsElapsed() / 1e6);
        ok = ok && kind == PhotometricFile::Tag && opened;
    }
    std::printf("open of that file (best of 5): first field %.2f ms, first field and parse %.0f ms (%s)\n",
                first, open, ok ? "ok" : "FAILED");
    return 0;
}
