// SPDX-License-Identifier: GPL-3.0-or-later
#include "photometric/plotimage.h"

#include "common/dialogs.h"
#include "common/filechoice.h"
#include "common/printcopies.h"
#include "common/session.h"
#include "common/twips.h"
#include "files/savefiles.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPrinter>

namespace varnoket {

namespace {
// Turns a plot's image into a bitmap file or a printed page. Saving goes from the file dialog
// through an encoding in memory to writeFiles; printing goes from the printer dialog through a
// layout worked out in twips to printCopies. The inner functions hand back an error text, empty on
// success, and the functions that own a dialog show that text and return an empty optional. A
// cancelled dialog gives the same empty optional without a message.
constexpr double ImageTopTwips = 300;
struct PlotImage {
    // Gives the free functions here a tr() with the context "PlotImage"; translations are looked
    // up under that name, so changing it loses them.
    Q_DECLARE_TR_FUNCTIONS(PlotImage)
};
} // namespace

QString timeScanStripImageFilter()
{
    return PlotImage::tr(" Image Files (*.bmp)");
}

QString imageFilter()
{
    return PlotImage::tr("Image Files (*.bmp)");
}

QString writeBitmap(const QString &path, const QImage &image, QByteArray *written)
{
    // Encoded in full before the file is touched, so a failure leaves no stub.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "BMP"))
        return PlotImage::tr("%1: the image could not be encoded").arg(path);
    // Filled before the write, so the bytes mean a written file only when the returned text is
    // empty.
    if (written)
        *written = bytes;
    return writeFiles({{path, bytes}});
}

std::optional<FileContent> savePlotImage(Session &session, Dialogs &dialogs, const QImage &image,
                                         const QString &name, const QString &filter)
{
    // The dialog asks before it replaces an existing file, from the first use on.
    FileContent file{chooseFile(session, dialogs, FileDialog::Save,
                                FileRequest{PlotImage::tr("Save"), {}, name, QStringLiteral("bmp"), filter}),
                     {}};
    if (file.path.isEmpty())
        return std::nullopt;
    const QString error = writeBitmap(file.path, image, &file.bytes);
    if (error.isEmpty())
        return file;
    dialogs.message(PlotImage::tr("The image could not be saved:\n%1\n\n"
                                  "Choose another folder or free some space and save again.")
                        .arg(error),
                    Icon::Critical, Buttons::Ok, PlotImage::tr("Save"));
    return std::nullopt;
}

std::optional<FileContent> saveCalibrationPlot(Session &session, Dialogs &dialogs, const QImage &image,
                                               const QString &name)
{
    // The session's flag decides here; the image itself is passed on unexamined.
    if (!session.PlotAvailable) {
        dialogs.message(PlotImage::tr("No image for save"), Icon::Information);
        return std::nullopt;
    }
    return savePlotImage(session, dialogs, image, name);
}

QString printImage(QPrinter &printer, const QImage &image, int copies)
{
    // Positions are taken within the printable area, as the printer gives it.
    printer.setFullPage(false);
    const double dpiX = printer.logicalDpiX(), dpiY = printer.logicalDpiY();
    const QSizeF size = twipsOf(image.deviceIndependentSize());
    // Points times 20 are twips, the unit of the image size, so both can be subtracted.
    const double pageWidth = printer.pageLayout().paintRect(QPageLayout::Point).width() * 20;
    // With 10800 twips of page and an image 7200 wide, 1800 stay free on each side. At 600 dpi
    // that is a left edge of 750 dots, a width of 3000 and a top of 125. Nothing is scaled to fit:
    // an image wider than the page gets a negative left edge.
    const QRectF target(QPointF((pageWidth - size.width()) / 2 * dpiX / 1440, ImageTopTwips * dpiY / 1440),
                        QSizeF(size.width() * dpiX / 1440, size.height() * dpiY / 1440));
    if (printCopies(printer, copies, 1, [&](QPainter &painter, int) { painter.drawImage(target, image); }) !=
        PrintOutcome::Printed)
        return printFailure(printer, PlotImage::tr("image", "what could not be printed"));
    return {};
}

std::optional<Printout> printPlotImage(Dialogs &dialogs, const QImage &image)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(PlotImage::tr("Varnoket plot"));
    const int copies = dialogs.choosePrinter(printer);
    if (copies <= 0)
        return std::nullopt;
    const QString error = printImage(printer, image, copies);
    if (error.isEmpty())
        return Printout::of(printer);
    dialogs.message(error, Icon::Critical, Buttons::Ok, PlotImage::tr("Print"));
    return std::nullopt;
}

} // namespace varnoket
