// SPDX-License-Identifier: GPL-3.0-or-later
// A long time scan printed to PDF: the layout of the pages and the printing of
// them, for a report of `rows` results (default 100 000, about 2 000 pages);
// then the same print as the print button makes it, with its progress: how
// soon the progress first hears of it, the longest stretch without a chance to
// repaint, and how soon a Cancel in the middle ends the print.
//   bench_report [rows]
#include "common/dialogs.h"
#include "shell/testreport.h"

#include <algorithm>
#include <cstdio>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrinter>
#include <QTemporaryDir>

using namespace varnoket;

namespace {

// The progress window's part: when it is told of a step, and a Cancel once
// `cancelAt` pages are printed.
class TimingDialogs : public Dialogs {
public:
    // The clock starts at construction, so each time kept here counts from then: make the object
    // just before the print it watches.
    explicit TimingDialogs(int cancelAt) : m_cancelAt(cancelAt) { m_clock.start(); }
    using Dialogs::message;
    // Answers at once, so a message during the print adds no wait for a user to the timings.
    Answer message(const Message &) override { return Answer::Ok; }
    void notify(const Message &) override {}
    QString openFile(const FileRequest &) override { return {}; }
    QString saveFile(const FileRequest &) override { return {}; }
    int choosePrinter(QPrinter &) override { return 0; }
    // The progress writes its times into this object, which must therefore outlive it. The figures
    // are not reset here, so each timed print gets a TimingDialogs of its own.
    std::unique_ptr<Progress> progress(const QString &) override { return std::make_unique<Timing>(*this); }

    [[nodiscard]] double nowMs() const { return m_clock.nsecsElapsed() / 1e6; }
    // -1 stands for "not yet"; step() relies on it to tell the first call from later ones.
    double firstMs = -1, longestGapMs = 0, lastMs = 0, cancelledAtMs = -1;

private:
    class Timing : public Progress {
    public:
        explicit Timing(TimingDialogs &d) : m_d(d) {}
        void stage(const QString &, int) override
        {
            ++m_stage;
            step();
        }
        bool advance(int done) override
        {
            step();
            // The count matters only in the second stage, so reaching the same number in the first
            // does not cancel; a cancelAt of 0 never cancels. Returning false is the Cancel.
            if (m_stage == 2 && m_d.m_cancelAt > 0 && done >= m_d.m_cancelAt) {
                // step() has just set lastMs, so this is the time of the present call.
                m_d.cancelledAtMs = m_d.lastMs;
                return false;
            }
            return true;
        }

    private:
        // Steps at 5, 12 and 40 ms give firstMs 5 and longestGapMs 28. The wait before the first
        // step counts as firstMs, not as a gap.
        void step()
        {
            const double now = m_d.nowMs();
            if (m_d.firstMs < 0)
                m_d.firstMs = now;
            else
                m_d.longestGapMs = std::max(m_d.longestGapMs, now - m_d.lastMs);
            // Updated last, since the gap above needs the previous step's time.
            m_d.lastMs = now;
        }
        TimingDialogs &m_d;
        int m_stage = 0;
    };

    QElapsedTimer m_clock;
    int m_cancelAt;
};

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    // Text that is no number gives 0 from atoi and is raised to 10.
    const int rows = argc > 1 ? std::max(10, atoi(argv[1])) : 100000;

    ReportInput in;
    in.mode = Mode::TimeScan;
    in.grid.append(
        {QStringLiteral("No."), QStringLiteral("Time"), QStringLiteral("Abs."), QStringLiteral("Conc.")});
    // Newest first below the heading row; row 1234 reads 1234, 1234, 0.234, 3.702.
    for (int r = rows; r >= 1; --r)
        in.grid.append({QString::number(r), QString::number(r),
                        QStringLiteral("0.%1").arg(r % 1000, 3, 10, QLatin1Char('0')),
                        QString::number(r * 0.003, 'f', 3)});
    in.rowCounter = rows + 1;

    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    // The .pdf ending makes QPrinter write a PDF instead of printing.
    printer.setOutputFileName(dir.filePath(QStringLiteral("report.pdf")));
    printer.setFullPage(true);

    QElapsedTimer t;
    t.start();
    const QList<ReportLine> lines = reportLines(in);
    const double lineMs = t.nsecsElapsed() / 1e6;
    t.restart();
    // The rectangle leaves 360 on every side: 360 + 11186 = 11906 - 360. The page count also sets
    // the Cancel's place below.
    const QList<ReportPage> pages =
        flowReport(lines, reportMetrics(printer), {QSizeF(11906, 16838), QRectF(360, 360, 11186, 16118)});
    const double flowMs = t.nsecsElapsed() / 1e6;
    t.restart();
    // Takes the input, not the lines and pages made above, so its time includes laying them out
    // again.
    const PrintResult result = PrintTestReport(printer, in, QImage(), 1);
    const double printMs = t.nsecsElapsed() / 1e6;
    if (result.outcome != PrintOutcome::Printed) {
        std::printf("failed: %s\n", qPrintable(result.text));
        return 1;
    }
    std::printf("report of %d rows, %d pages: lines %.0f ms, pages %.0f ms; lines, pages and PDF %.0f ms "
                "(%.1f us/row), %.1f MB\n",
                rows, int(pages.size()), lineMs, flowMs, printMs, printMs * 1000 / rows,
                QFileInfo(printer.outputFileName()).size() / 1e6);

    TimingDialogs watched(0);
    t.restart();
    if (PrintTestReport(printer, in, QImage(), 1, &watched).outcome != PrintOutcome::Printed)
        return 1;
    std::printf("with progress: %.0f ms in all; first heard of after %.0f ms, longest stretch without a "
                "chance to repaint %.1f ms\n",
                t.nsecsElapsed() / 1e6, watched.firstMs, watched.longestGapMs);
    // With 2000 pages the Cancel comes at the first advance() of 1000 or more.
    TimingDialogs cancelling(int(pages.size()) / 2);
    const PrintResult cancelled = PrintTestReport(printer, in, QImage(), 1, &cancelling);
    // Read from the same clock as cancelledAtMs, so the two can be subtracted.
    const double endMs = cancelling.nowMs();
    std::printf("cancelled after %d of %d pages: %s, %.1f ms from the Cancel to the end; the PDF file %s\n",
                int(pages.size()) / 2, int(pages.size()),
                cancelled.outcome == PrintOutcome::Cancelled ? "reported as cancelled"
                                                             : "NOT reported as cancelled",
                endMs - cancelling.cancelledAtMs,
                QFileInfo::exists(printer.outputFileName()) ? "is left" : "is removed");
    return 0;
}
