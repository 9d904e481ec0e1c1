// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading back what was printed into a PDF file, with the poppler-utils tools
// (pdftotext, pdfinfo, pdffonts, pdfimages, pdftoppm).
#include <QColor>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

namespace varnoket {

// The output of a tool, or an empty text when it failed.
inline QString runTool(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(program), p.readAllStandardError().constData());
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Null when a tool is there for every name, else the missing one.
inline const char *missingPdfTool()
{
    for (const char *tool : {"pdftotext", "pdfinfo", "pdffonts", "pdfimages", "pdftoppm"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            return tool;
    return nullptr;
}

inline int pdfPages(const QString &pdf)
{
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                       .match(runTool(QStringLiteral("pdfinfo"), {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

inline int pdfImages(const QString &pdf)
{
    // Two heading lines, then one line per image.
    return int(runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                   .size()) -
           2;
}

// Page `page` (from 1) at 72 dpi, so that a pixel is a point.
inline QImage pdfPageImage(const QString &pdf, int page)
{
    QTemporaryDir out;
    const QString n = QString::number(page);
    runTool(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"), QStringLiteral("-f"), n,
             QStringLiteral("-l"), n, pdf, out.filePath(QStringLiteral("p"))});
    const QStringList pngs = QDir(out.path()).entryList({QStringLiteral("*.png")});
    return pngs.size() == 1 ? QImage(out.filePath(pngs[0])) : QImage();
}

// Where a page shows strong red (the test pictures are red).
inline QRect redArea(const QImage &page)
{
    QRect red;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 80 && c.blue() < 80)
                red |= QRect(x, y, 1, 1);
        }
    return red;
}

} // namespace varnoket
