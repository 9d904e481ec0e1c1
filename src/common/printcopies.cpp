#include "printcopies.h"

#include <QPainter>
#include <QPrinter>

namespace varnoket {

bool printCopies(QPrinter &printer, int copies, int pages,
                 const std::function<void(QPainter &, int page)> &paintPage)
{
    const bool toFile = !printer.outputFileName().isEmpty();
    QPainter painter;
    for (int copy = 0; copy < copies; ++copy) {
        const bool startsDocument = !toFile || copy == 0;
        if (startsDocument ? !painter.begin(&printer) : !printer.newPage())
            return false;
        for (int i = 0; i < pages; ++i) {
            if (i > 0 && !printer.newPage())
                return false;
            paintPage(painter, i);
        }
        const bool endsDocument = !toFile || copy == copies - 1;
        if (endsDocument && (!painter.end() || printer.printerState() == QPrinter::Error))
            return false;
    }
    return true;
}

QString printFailure(const QPrinter &printer, const QString &what)
{
    if (!printer.outputFileName().isEmpty())
        return QStringLiteral("The %1 could not be printed to the file\n%2\n\n"
                              "Check that its folder exists and may be written to, then print again.")
            .arg(what, printer.outputFileName());
    return QStringLiteral("The %1 could not be printed on the printer \"%2\".\n\n"
                          "Check the printer, then print again.")
        .arg(what, printer.printerName());
}

} // namespace varnoket
