#pragma once
// Copies of a printed document, shared by the report and the plot images.
#include <QString>

#include <functional>

class QPainter;
class QPrinter;

namespace varnoket {

// Prints `copies` copies of a document of `pages` pages, `paintPage` drawing
// page i with a painter active on `printer`. On a printer every copy is a job
// of its own; into a file all copies go one after the other, each from a new
// page, since a second document would replace the first. False when the
// printer failed.
[[nodiscard]] bool printCopies(QPrinter &printer, int copies, int pages,
                               const std::function<void(QPainter &, int page)> &paintPage);

// What the operator is told when printing `what` ("report", "image") failed.
[[nodiscard]] QString printFailure(const QPrinter &printer, const QString &what);

} // namespace varnoket
