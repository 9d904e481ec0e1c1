// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A plot's image as a ".bmp" file and on paper: what the strips' save and
// print buttons and the windows' SavePic do with a canvas's image.
#include "common/printcopies.h"
#include "files/savefiles.h"

#include <optional>
#include <QString>

class QImage;
class QPrinter;

namespace varnoket {

struct Session;
class Dialogs;

// The save dialog's filter of the time-scan strip's own save button, and of
// every other image save.
[[nodiscard]] QString timeScanStripImageFilter();
[[nodiscard]] QString imageFilter();

// Writes `image` as a Windows bitmap; an existing file is replaced whole or
// not at all. Returns what went wrong, or an empty text; `written` gets the
// bytes written.
[[nodiscard]] QString writeBitmap(const QString &path, const QImage &image, QByteArray *written = nullptr);

// Asks where to save `image`, offering `name`, and writes it there; a
// cancelled dialog ends quietly, a failed write is told. The file written, if
// one was.
std::optional<FileContent> savePlotImage(Session &session, Dialogs &dialogs, const QImage &image,
                                         const QString &name, const QString &filter = imageFilter());

// The calibration strip's save: only a drawn curve is saved.
std::optional<FileContent> saveCalibrationPlot(Session &session, Dialogs &dialogs, const QImage &image,
                                               const QString &name);

// Prints `image` `copies` times, centred across the page and 300 twips below
// its top, at its own size; a copy per job, or per page into a file. Returns
// what went wrong, or an empty text.
[[nodiscard]] QString printImage(QPrinter &printer, const QImage &image, int copies);

// Both strips' print button: the printer dialog, then the copies; a failure is
// told. Where it was printed, if it was.
std::optional<Printout> printPlotImage(Dialogs &dialogs, const QImage &image);

} // namespace varnoket
