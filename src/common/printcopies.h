// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Copies of a printed document, shared by the report and the plot images.
#include <QString>

#include <functional>

class QPainter;
class QPrinter;

namespace varnoket {

enum class PrintOutcome { Printed, Failed, Cancelled };

// What became of a print, and what the operator is told (empty when printed).
struct PrintResult {
    PrintOutcome outcome = PrintOutcome::Printed;
    QString text;
};

// Prints `copies` copies of a document of `pages` pages, `paintPage` drawing
// page i with a painter active on `printer`. On a printer every copy is a job
// of its own; into a file all copies go one after the other, each from a new
// page, since a second document would replace the first. `advance`, when
// given, hears after each page how many pages of all copies are done and
// returns false to stop: the document then ends where it is, and a file is
// removed, since it holds only part of the document.
[[nodiscard]] PrintOutcome printCopies(QPrinter &printer, int copies, int pages,
                                       const std::function<void(QPainter &, int page)> &paintPage,
                                       const std::function<bool(int done)> &advance = {});

// Where a finished print went: the file printed into (PDF), or else the printer.
struct Printout {
    QString file;
    QString printer;
    [[nodiscard]] static Printout of(const QPrinter &printer);
};

// What the operator is told when printing `what` ("report", "image") failed.
[[nodiscard]] QString printFailure(const QPrinter &printer, const QString &what);
// What the operator is told when they cancelled printing `what` after `done`
// of `total` pages had gone to the printer.
[[nodiscard]] QString printCancelled(const QPrinter &printer, const QString &what, int done, int total);

} // namespace varnoket
