// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The test report on paper or in a PDF file: one painter for the laid-out
// pages on any paint device, the printing of the copies, and the main
// window's print button.
#include "common/printcopies.h"
#include "shell/reportlayout.h"

#include <optional>
#include <QImage>
#include <QString>

class QPaintDevice;
class QPainter;
class QPrinter;

namespace varnoket {

struct Session;
class Dialogs;
class MainPanel;
class MeasurementWindow;

// The report's typeface: Liberation Sans (Debian's fonts-liberation), which
// has Arial's measures.
[[nodiscard]] QString reportFamily();

// Measures of the report font as it comes out on `device`, in twips.
[[nodiscard]] ReportMetrics reportMetrics(QPaintDevice &device);

// Draws one page with a painter active on its device, the sheet's top-left
// corner at the device's origin.
void paintReportPage(QPainter &painter, const ReportPage &page, const QImage &picture);

// The report fields of the main window and the grid and row counter of `window`.
[[nodiscard]] ReportInput reportInput(const MainPanel &main, const MeasurementWindow &window, Mode mode);

// Prints the report `copies` times. On a printer every copy is a job of its
// own; into a file all copies go one after the other, each from a new page,
// since a second document would replace the first. `picture` is printed when
// `in` has a picture size. With `dialogs` a progress window follows the pages
// and lets the operator cancel.
[[nodiscard]] PrintResult PrintTestReport(QPrinter &printer, const ReportInput &in, const QImage &picture,
                                          int copies, Dialogs *dialogs = nullptr);

// The print button of the main window, for the window of the current mode,
// its results signed with `signatures` (none: no signature block).
// Where the report was printed, if it was.
std::optional<Printout> printButton(Session &session, Dialogs &dialogs, const MainPanel &main,
                                    MeasurementWindow *window, const QList<ReportSignature> &signatures = {});

} // namespace varnoket
