// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printed test report as plain data, in two steps that need QtCore only:
// reportLines() says what is printed, line by line, in the printer's text-flow
// terms (blanks, print-zone steps, rules, the picture); flowReport() places
// those lines on pages in twips with the report font's measures. One painter
// then draws the pages onto a printer, a PDF file or a preview.
#include "common/mode.h"

#include <functional>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace varnoket {

struct ReportFont {
    int pointSize = 12;
    bool bold = false;
    friend bool operator==(ReportFont a, ReportFont b)
    {
        return a.pointSize == b.pointSize && a.bold == b.bold;
    }
};

// A signature of the results, as the report's signature block shows it.
struct ReportSignature {
    QString meaning;  // "Measured by", "Reviewed by", "Approved by"
    QString fullName; // may be empty
    QString account;
    QString time; // local date and time with its zone
    QString comment;
};

// What the report shows: the header fields of the main window, the mode, the
// result grid (row 0 the headers) and the row counter.
struct ReportInput {
    Mode mode = Mode::Photometric;
    QString operatorName, sampleName, fileName, wavelength, testMode;
    QString stdConc, cUnit, factor, date, time;
    QList<QStringList> grid;
    // Numeric value of the row counter: 1 means no results.
    double rowCounter = 1;
    // Figures printed on a line of their own under the date and time, a
    // print zone apart (the kinetic rate); empty: no such line.
    QStringList figures;
    // The plot goes into the report at this size; empty: no plot.
    QSizeF pictureTwips;
    // The signatures in force for these results; none: no signature block.
    QList<ReportSignature> signatures;
};

// One stretch of text: first `zoneSteps` moves to the next print zone, then
// `blanks` blank characters, then the text.
struct ReportPiece {
    int zoneSteps = 0;
    int blanks = 0;
    QString text;
    friend bool operator==(const ReportPiece &a, const ReportPiece &b)
    {
        return a.zoneSteps == b.zoneSteps && a.blanks == b.blanks && a.text == b.text;
    }
};

struct ReportLine {
    enum class Kind { Text, Rule, Picture };
    Kind kind = Kind::Text;
    ReportFont font;
    // No pieces: an empty line of the font's height.
    QList<ReportPiece> pieces;
    QSizeF pictureSize; // of a Picture line, in twips
    // Part of the table's heading, printed again at the top of every later
    // page the table goes on to.
    bool heading = false;
};

// The report's lines; empty when there is nothing to print (row counter 1).
[[nodiscard]] QList<ReportLine> reportLines(const ReportInput &in);

// Measures of the report font on the output device, in twips.
struct ReportMetrics {
    std::function<double(const QString &, ReportFont)> textWidth;
    std::function<double(ReportFont)> averageCharWidth;
    std::function<double(ReportFont)> lineHeight;
};

struct PlacedText {
    QPointF topLeft; // twips from the page's top-left corner
    QString text;
    ReportFont font;
};
struct PlacedRule {
    QPointF from;
    double length = 0;
};
struct ReportPage {
    QList<PlacedText> texts;
    QList<PlacedRule> rules;
    QRectF picture; // empty: none on this page
};

// Page geometry of the flow: the whole sheet and the printable area on it.
struct ReportSheet {
    QSizeF page;
    QRectF area;
};

// A print-zone is this many average characters wide.
constexpr int ZoneColumns = 14;
// Rules start this far right of the line start and are this long.
constexpr double RuleIndentTwips = 1000;
constexpr double RuleLengthTwips = 9500;
// Top of the plot, from the top of the printable area.
constexpr double PictureTopTwips = 3800;

// The page number at the foot of every page ("Page 2 of 5").
constexpr ReportFont PageNumberFont{10, false};

// The lines on pages: a line that does not fit below the last one starts a
// new page, which begins with the table's heading once the table has begun
// (the heading itself goes to the next page with the first row when they do
// not fit together). A text that does not fit after the ones before it on its
// line goes below the first of them; one too long for the line continues
// below too, so nothing runs off the sheet or left of the line's start. Every
// page is numbered at its foot. `advance`, when given, hears how many lines
// are placed after each one and returns false to stop: then there are no
// pages.
[[nodiscard]] QList<ReportPage> flowReport(const QList<ReportLine> &lines, const ReportMetrics &metrics,
                                           const ReportSheet &sheet,
                                           const std::function<bool(int done)> &advance = {});

} // namespace varnoket
