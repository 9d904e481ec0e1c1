// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/printcopies.h"

#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QPrinter>

namespace varnoket {

namespace {
// Prints a document page by page and words the messages for a print that failed or was cancelled.
// One question, whether the printer has an output file name, decides in each function between the
// file case and the printer case, so that name must stay the same from printing to message.
struct PrintCopies {
    Q_DECLARE_TR_FUNCTIONS(PrintCopies)
};
} // namespace

PrintOutcome printCopies(QPrinter &printer, int copies, int pages,
                         const std::function<void(QPainter &, int page)> &paintPage,
                         const std::function<bool(int done)> &advance)
{
    const bool toFile = !printer.outputFileName().isEmpty();
    QPainter painter;
    int done = 0;
    // Asked before each page, so that a cancel never cuts a finished document.
    const auto cancelled = [&] {
        if (!advance || advance(done))
            return false;
        // The print engine cannot drop what it has: a document begun ends
        // here, and a file that holds part of it goes.
        if (painter.isActive()) {
            // An idle painter means that no document is open, as before the first page or between
            // two copies on a printer. Ending comes before the removal, so that the file is
            // finished when it is deleted.
            painter.end();
            if (toFile)
                QFile::remove(printer.outputFileName());
        }
        return true;
    };
    for (int copy = 0; copy < copies; ++copy) {
        if (cancelled())
            return PrintOutcome::Cancelled;
        // Two copies of three pages make two documents on a printer, each with one begin() and two
        // newPage() calls. Into a file they make one document with one begin() and five newPage()
        // calls.
        const bool startsDocument = !toFile || copy == 0;
        if (startsDocument ? !painter.begin(&printer) : !printer.newPage())
            return PrintOutcome::Failed;
        for (int i = 0; i < pages; ++i) {
            // Page 0 needs neither step: the question was asked at the start of the copy, and
            // begin() or newPage() has already supplied its sheet.
            if (i > 0 && cancelled())
                return PrintOutcome::Cancelled;
            if (i > 0 && !printer.newPage())
                return PrintOutcome::Failed;
            paintPage(painter, i);
            ++done;
        }
        const bool endsDocument = !toFile || copy == copies - 1;
        if (endsDocument && (!painter.end() || printer.printerState() == QPrinter::Error))
            return PrintOutcome::Failed;
    }
    // Reports the full count after the last page; the answer is ignored, as nothing is left to
    // stop.
    if (advance)
        (void)advance(done);
    return PrintOutcome::Printed;
}

Printout Printout::of(const QPrinter &printer)
{
    if (!printer.outputFileName().isEmpty())
        return {printer.outputFileName(), QString()};
    return {QString(), printer.printerName()};
}

// Both texts go into one arg() call, which fills the markers in a single pass, so a file name
// containing "%1" is left intact.
QString printFailure(const QPrinter &printer, const QString &what)
{
    if (!printer.outputFileName().isEmpty())
        return PrintCopies::tr("The %1 could not be printed to the file\n%2\n\n"
                               "Check that its folder exists and may be written to, then print again.")
            .arg(what, printer.outputFileName());
    return PrintCopies::tr("The %1 could not be printed on the printer \"%2\".\n\n"
                           "Check the printer, then print again.")
        .arg(what, printer.printerName());
}

QString printCancelled(const QPrinter &printer, const QString &what, int done, int total)
{
    // The page count plays no part here, since printCopies() removes a file that was cut short.
    if (!printer.outputFileName().isEmpty())
        return PrintCopies::tr("Printing was cancelled: the %1 was not printed to the file\n%2")
            .arg(what, printer.outputFileName());
    if (done == 0)
        return PrintCopies::tr("Printing was cancelled: the %1 was not printed.").arg(what);
    return PrintCopies::tr("Printing was cancelled after %1 of %2 pages: the %3 is not complete.\n\n"
                           "The pages printed before the cancel still go to the printer \"%4\".")
        .arg(done)
        .arg(total)
        .arg(what, printer.printerName());
}

} // namespace varnoket
