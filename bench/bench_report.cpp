// A long time scan printed to PDF: the layout of the pages and the printing of
// them, for a report of `rows` results (default 100 000, about 2 000 pages).
//   bench_report [rows]
#include "testreport.h"

#include <cstdio>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrinter>
#include <QTemporaryDir>

using namespace varnoket;

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const int rows = argc > 1 ? std::max(10, atoi(argv[1])) : 100000;

    ReportInput in;
    in.mode = 5;
    in.grid.append(
        {QStringLiteral("No."), QStringLiteral("Time"), QStringLiteral("Abs."), QStringLiteral("Conc.")});
    for (int r = rows; r >= 1; --r)
        in.grid.append({QString::number(r), QString::number(r),
                        QStringLiteral("0.%1").arg(r % 1000, 3, 10, QLatin1Char('0')),
                        QString::number(r * 0.003, 'f', 3)});
    in.rowCounter = rows + 1;

    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFileName(dir.filePath(QStringLiteral("report.pdf")));
    printer.setFullPage(true);

    QElapsedTimer t;
    t.start();
    const QList<ReportLine> lines = reportLines(in);
    const double lineMs = t.nsecsElapsed() / 1e6;
    t.restart();
    const QList<ReportPage> pages =
        flowReport(lines, reportMetrics(printer), {QSizeF(11906, 16838), QRectF(360, 360, 11186, 16118)});
    const double flowMs = t.nsecsElapsed() / 1e6;
    t.restart();
    const QString error = PrintTestReport(printer, in, QImage(), 1);
    const double printMs = t.nsecsElapsed() / 1e6;
    if (!error.isEmpty()) {
        std::printf("failed: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("report of %d rows, %d pages: lines %.0f ms, pages %.0f ms; lines, pages and PDF %.0f ms "
                "(%.1f us/row), %.1f MB\n",
                rows, int(pages.size()), lineMs, flowMs, printMs, printMs * 1000 / rows,
                QFileInfo(printer.outputFileName()).size() / 1e6);
    return 0;
}
