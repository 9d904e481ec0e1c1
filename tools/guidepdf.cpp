// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the operator's guide (docs/guide) as one PDF file for paper: its
// pages in the order of the contents, each from a new sheet, with their
// pictures, numbered at the foot. The build runs it beside the pages:
//   QT_QPA_PLATFORM=offscreen build/tools/guidepdf GUIDE_DIR OUTPUT.pdf [LANGUAGE]
// With a language's code, the pages and pictures of GUIDE_DIR/LANGUAGE
// where it has them, else the English ones, as the help window shows them.
// Ends with status 1 when a page cannot be read or the file not written.
#include "help/guide.h"

#include <cstdio>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QUrl>

using namespace varnoket;

namespace {

// The width a picture may take: A4 less the 2 cm margins on each side that
// QTextDocument::print() keeps, in the document's pixels (96 to the inch).
constexpr double TextWidthPx = (21.0 - 4.0) / 2.54 * 96;

// Pictures in the document itself (printing works on a copy, which would not
// find them beside the pages) and no wider than the text; links plain text,
// as paper cannot follow them.
void fitForPaper(QTextDocument &doc, const QString &dir, const QString &language)
{
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            QTextCharFormat format = f.charFormat();
            QTextCursor c(&doc);
            c.setPosition(f.position());
            c.setPosition(f.position() + f.length(), QTextCursor::KeepAnchor);
            if (format.isImageFormat()) {
                QTextImageFormat image = format.toImageFormat();
                const QImage picture(guidePagePath(dir, language, image.name()));
                doc.addResource(QTextDocument::ImageResource, QUrl(image.name()), picture);
                if (picture.width() > TextWidthPx) {
                    image.setWidth(TextWidthPx);
                    image.setHeight(picture.height() * TextWidthPx / picture.width());
                    c.setCharFormat(image);
                }
            } else if (format.isAnchor()) {
                format.setAnchor(false);
                format.setAnchorHref(QString());
                c.setCharFormat(format);
            }
        }
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: guidepdf GUIDE_DIR OUTPUT.pdf [LANGUAGE]\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    const QString language = argc == 4 ? QString::fromLocal8Bit(argv[3]) : QString();
    const auto path = [&](const QString &page) { return guidePagePath(dir, language, page); };

    QTextDocument doc;
    doc.setDefaultFont(QFont(QStringLiteral("Liberation Sans"), 10));
    QTextCursor end(&doc);
    bool first = true;
    for (const GuidePage &page : guidePages(QFileInfo(path(guideContentsPage())).absolutePath())) {
        QFile file(path(page.file));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "guidepdf: %s: %s\n", qPrintable(file.fileName()),
                         qPrintable(file.errorString()));
            return 1;
        }
        end.movePosition(QTextCursor::End);
        const int start = end.position();
        // A plain block, not one more item of a list the page before ends with.
        if (!first)
            end.insertBlock(QTextBlockFormat(), QTextCharFormat());
        end.insertMarkdown(QString::fromUtf8(file.readAll()));
        // Each page from a new sheet.
        if (!first) {
            const QTextBlock title = doc.findBlock(start + 1);
            if (QTextList *list = title.textList())
                list->remove(title);
            QTextCursor heading(title);
            QTextBlockFormat f = heading.blockFormat();
            f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            f.setIndent(0);
            heading.setBlockFormat(f);
        }
        first = false;
    }
    fitForPaper(doc, dir, language);

    QPdfWriter pdf(out);
    pdf.setTitle(QStringLiteral("Varnoket operator's guide"));
    pdf.setCreator(QStringLiteral("Varnoket"));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setResolution(300);
    doc.print(&pdf);
    if (!QFile::exists(out) || QFile(out).size() == 0) {
        std::fprintf(stderr, "guidepdf: %s was not written\n", qPrintable(out));
        return 1;
    }
    std::printf("%s\n", qPrintable(out));
    return 0;
}
