// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/reportlayout.h"

#include "common/textformat.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <QCoreApplication>

namespace varnoket {

namespace {

// The printed report's labels, in the operator's language; the values as they are.
struct TestReport {
    Q_DECLARE_TR_FUNCTIONS(TestReport)
};

constexpr ReportFont TitleFont{16, true};
constexpr ReportFont BodyFont{12, false};
constexpr ReportFont SpacerFont{6, false};
// Empty 12-point lines that move the text below the plot.
constexpr int LinesBelowPicture = 21;

ReportLine textLine(ReportFont font, QList<ReportPiece> pieces = {})
{
    return ReportLine{ReportLine::Kind::Text, font, std::move(pieces), {}};
}

ReportLine ruleLine()
{
    return ReportLine{ReportLine::Kind::Rule, BodyFont, {}, {}};
}

QString cell(const QList<QStringList> &grid, int row, int col)
{
    return col < grid[row].size() ? grid[row][col] : QString();
}

// Cells 0 to 3 one print zone apart; a result's number gets three digits.
// A mark in cell 4 ("above range") follows one zone further.
QList<ReportPiece> tableRow(const QList<QStringList> &grid, int row)
{
    const QString first =
        row == 0 ? cell(grid, 0, 0) : formatPattern(cell(grid, row, 0), QStringLiteral("000"));
    QList<ReportPiece> pieces{{0, 25, first}};
    for (int c = 1; c <= 3; ++c)
        pieces.append({1, 0, cell(grid, row, c)});
    if (const QString mark = cell(grid, row, 4); !mark.isEmpty())
        pieces.append({1, 0, mark});
    return pieces;
}

QString modeText(const ReportInput &in)
{
    if (in.mode == Mode::StdCurve || in.mode == Mode::TimeScan)
        return modeCaption(in.mode);
    return QStringLiteral("A/T/C:") + in.testMode;
}

} // namespace

QList<ReportLine> reportLines(const ReportInput &in)
{
    if (in.rowCounter == 1 || in.grid.isEmpty())
        return {};
    QList<ReportLine> lines;
    const auto spacer = [&] { lines.append(textLine(SpacerFont)); };
    const auto ruleThenEmpty = [&](ReportFont emptyFont) {
        lines.append(ruleLine());
        lines.append(textLine(emptyFont));
    };

    lines.append(textLine(TitleFont));
    lines.append(textLine(TitleFont));
    lines.append(textLine(TitleFont, {{0, 33, QStringLiteral("Varnoket")}}));
    lines.append(textLine(TitleFont, {{0, 30, TestReport::tr("TEST REPORT")}}));
    lines.append(textLine(TitleFont));

    lines.append(textLine(BodyFont, {{1, 0, TestReport::tr("Operator: %1").arg(in.operatorName)},
                                     {2, 0, TestReport::tr("Sample: %1").arg(in.sampleName)}}));
    spacer();
    lines.append(textLine(BodyFont, {{1, 0, TestReport::tr("File: %1").arg(in.fileName)}}));
    spacer();
    lines.append(textLine(BodyFont, {{1, 0, TestReport::tr("Test WL.: %1").arg(in.wavelength)},
                                     {2, 0, TestReport::tr("TestMode: %1").arg(modeText(in))}}));
    spacer();
    // A short value takes one more zone step, so the next label moves a zone right.
    const auto stepsAfter = [](const QString &value, int shorterThan) {
        return value.size() < shorterThan ? 2 : 1;
    };
    if (in.mode == Mode::StdCurve) {
        lines.append(
            textLine(BodyFont, {{1, 0, TestReport::tr("Intercept: %1").arg(in.stdConc)},
                                {stepsAfter(in.stdConc, 8), 0, TestReport::tr("Slope: %1").arg(in.factor)},
                                {stepsAfter(in.factor, 8), 0, TestReport::tr("C. Unit: %1").arg(in.cUnit)}}));
    } else {
        lines.append(
            textLine(BodyFont, {{1, 0, TestReport::tr("C./Std.: %1").arg(in.stdConc)},
                                {stepsAfter(in.stdConc, 4), 0, TestReport::tr("C. Unit: %1").arg(in.cUnit)},
                                {stepsAfter(in.cUnit, 4), 0, TestReport::tr("F./Std.: %1").arg(in.factor)}}));
    }
    spacer();
    lines.append(textLine(BodyFont, {{1, 0, TestReport::tr("Test Date: %1").arg(in.date)},
                                     {1, 0, TestReport::tr("Test Time: %1").arg(in.time)}}));
    if (!in.figures.isEmpty()) {
        spacer();
        QList<ReportPiece> pieces;
        for (const QString &f : in.figures)
            pieces.append({1, 0, f});
        lines.append(textLine(BodyFont, pieces));
    }
    ruleThenEmpty(BodyFont);

    if (!in.pictureTwips.isEmpty()) {
        lines.append(ReportLine{ReportLine::Kind::Picture, BodyFont, {}, in.pictureTwips});
        for (int i = 0; i < LinesBelowPicture; ++i)
            lines.append(textLine(BodyFont));
        ruleThenEmpty(BodyFont);
    }

    const qsizetype heading = lines.size();
    lines.append(textLine(BodyFont, tableRow(in.grid, 0)));
    ruleThenEmpty(SpacerFont);
    for (qsizetype i = heading; i < lines.size(); ++i)
        lines[i].heading = true;
    for (int r = 1; r < in.grid.size(); ++r) {
        lines.append(textLine(BodyFont, tableRow(in.grid, r)));
        if (r % 5 == 0)
            ruleThenEmpty(SpacerFont);
    }
    // Each signature with the signer's name, the meaning, and when, after the results it signs.
    if (!in.signatures.isEmpty()) {
        ruleThenEmpty(BodyFont);
        lines.append(textLine(BodyFont, {{1, 0, TestReport::tr("Electronic signatures")}}));
        for (const ReportSignature &s : in.signatures) {
            spacer();
            const QString who =
                s.fullName.isEmpty() ? s.account : QStringLiteral("%1 (%2)").arg(s.fullName, s.account);
            lines.append(
                textLine(BodyFont, {{1, 0, QStringLiteral("%1: %2").arg(s.meaning, who)}, {1, 0, s.time}}));
            if (!s.comment.isEmpty())
                lines.append(textLine(BodyFont, {{1, 0, TestReport::tr("Comment: %1").arg(s.comment)}}));
        }
    }
    return lines;
}

namespace {

// Places lines one below the other, starting new pages as a printer's text flow does.
class Flow {
public:
    Flow(const ReportMetrics &m, const ReportSheet &sheet) : m_metrics(m), m_sheet(sheet) { newPage(); }

    void line(const ReportLine &line)
    {
        switch (line.kind) {
        case ReportLine::Kind::Text: text(line); break;
        case ReportLine::Kind::Rule: rule(); break;
        case ReportLine::Kind::Picture: picture(line.pictureSize); break;
        }
        if (line.heading && !m_repeating)
            m_heading.append(line);
    }

    // Height the line takes in the flow (a rule or the plot takes none of its own).
    double height(const ReportLine &line) const
    {
        return line.kind == ReportLine::Kind::Text ? m_metrics.lineHeight(line.font) : 0;
    }

    // Starts a new page unless `h` more fits on this one.
    void keepTogether(double h)
    {
        if (m_y + h > m_sheet.area.height() && m_y > 0)
            newPage();
    }

    QList<ReportPage> pages() const { return m_pages; }

private:
    void text(const ReportLine &line)
    {
        const double h = m_metrics.lineHeight(line.font);
        if (line.pieces.isEmpty()) {
            startLine(h);
            m_y += h;
            return;
        }
        clearPicture();
        startLine(h);
        const double zone = ZoneColumns * m_metrics.averageCharWidth(line.font);
        double x = 0;
        std::optional<double> start; // of the line's first text
        for (const ReportPiece &piece : line.pieces) {
            for (int i = 0; i < piece.zoneSteps; ++i)
                x = (std::floor(x / zone + 1e-9) + 1) * zone;
            if (piece.blanks > 0)
                x += piece.blanks * m_metrics.textWidth(QStringLiteral(" "), line.font);
            if (!start) {
                start = x;
            } else if (m_metrics.textWidth(piece.text, line.font) > m_sheet.area.width() - x) {
                // A field that does not fit after the ones before it goes below the first.
                m_y += h;
                startLine(h);
                x = *start;
            }
            x = place(piece.text, x, *start, h, line.font);
        }
        m_y += h;
    }

    void rule()
    {
        clearPicture();
        if (m_y > m_sheet.area.height())
            newPage();
        // On a narrow sheet the rule stops at the printable edge.
        const double length = std::min(RuleLengthTwips, m_sheet.area.width() - RuleIndentTwips);
        m_pages.last().rules.append({at(RuleIndentTwips, m_y), length});
        m_inkBottom = m_y;
    }

    // The plot, centred on the sheet, at its fixed height below the top
    // unless printed matter already reaches further down.
    void picture(QSizeF size)
    {
        double top = std::max(PictureTopTwips, m_inkBottom);
        if (top + size.height() > m_sheet.area.height() && m_y > 0) {
            newPage();
            top = m_y;
        }
        QRectF r(QPointF((m_sheet.page.width() - size.width()) / 2, m_sheet.area.top() + top), size);
        m_pages.last().picture = r;
        m_pictureBottom = top + size.height();
    }

    QPointF at(double x, double y) const { return m_sheet.area.topLeft() + QPointF(x, y); }

    // A page of its own begins with the table's heading once the table has begun.
    void newPage()
    {
        m_pages.append(ReportPage{});
        m_y = 0;
        m_inkBottom = 0;
        m_pictureBottom = 0;
        if (m_repeating)
            return;
        m_repeating = true;
        for (const ReportLine &l : std::as_const(m_heading))
            line(l);
        m_repeating = false;
    }

    // A line that would run past the bottom goes to the top of the next page.
    void startLine(double h) { keepTogether(h); }

    // Printed matter after the plot never runs into it.
    void clearPicture() { m_y = std::max(m_y, m_pictureBottom); }

    // Writes a text at x; what does not fit on the line goes on below, from
    // `indent`. Returns where it ends.
    double place(QString text, double x, double indent, double h, ReportFont font)
    {
        const double width = m_sheet.area.width();
        for (;;) {
            const double textWidth = m_metrics.textWidth(text, font);
            if (textWidth <= width - x) {
                if (!text.isEmpty())
                    m_pages.last().texts.append({at(x, m_y), text, font});
                m_inkBottom = m_y + h;
                return x + textWidth;
            }
            // The longest start that fits, found by halving: a pasted text of
            // thousands of characters must not be measured once per character.
            int n = 0;
            for (int hi = int(text.size()) - 1; n < hi;) {
                const int mid = n + (hi - n + 1) / 2;
                if (m_metrics.textWidth(text.left(mid), font) > width - x)
                    hi = mid - 1;
                else
                    n = mid;
            }
            if (n == 0 && x <= indent)
                n = 1; // a single character wider than the line still gets printed
            // Break after a separator if the part that fits has one.
            for (int i = n - 1; i > 0 && n < text.size(); --i) {
                if (QStringLiteral("/\\ _-,").contains(text[i])) {
                    n = i + 1;
                    break;
                }
            }
            if (n > 0)
                m_pages.last().texts.append({at(x, m_y), text.left(n), font});
            text = text.mid(n);
            m_y += h;
            startLine(h);
            x = indent;
        }
    }

    const ReportMetrics &m_metrics;
    ReportSheet m_sheet;
    QList<ReportPage> m_pages;
    double m_y = 0;         // from the top of the printable area
    double m_inkBottom = 0; // of the last text or rule on the page
    double m_pictureBottom = 0;
    // The table's heading as far as it has been printed, and whether it is being printed again.
    QList<ReportLine> m_heading;
    bool m_repeating = false;
};

} // namespace

QList<ReportPage> flowReport(const QList<ReportLine> &lines, const ReportMetrics &metrics,
                             const ReportSheet &sheet, const std::function<bool(int done)> &advance)
{
    if (lines.isEmpty())
        return {};
    // The foot of each page keeps room for its number.
    const double numberHeight = metrics.lineHeight(PageNumberFont);
    ReportSheet body = sheet;
    body.area.setHeight(std::max(0.0, sheet.area.height() - 1.5 * numberHeight));
    Flow flow(metrics, body);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].heading && (i == 0 || !lines[i - 1].heading)) {
            // The heading and the first row on one page.
            double h = 0;
            qsizetype j = i;
            for (; j < lines.size() && lines[j].heading; ++j)
                h += flow.height(lines[j]);
            flow.keepTogether(h + (j < lines.size() ? flow.height(lines[j]) : 0));
        }
        flow.line(lines[i]);
        if (advance && !advance(int(i) + 1))
            return {};
    }
    QList<ReportPage> pages = flow.pages();
    for (qsizetype p = 0; p < pages.size(); ++p) {
        const QString number = TestReport::tr("Page %1 of %2").arg(p + 1).arg(pages.size());
        const double x =
            sheet.area.left() + (sheet.area.width() - metrics.textWidth(number, PageNumberFont)) / 2;
        pages[p].texts.append({QPointF(x, sheet.area.bottom() - numberHeight), number, PageNumberFont});
    }
    return pages;
}

} // namespace varnoket
