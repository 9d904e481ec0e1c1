// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/testreport.h"

#include "common/dialogs.h"
#include "common/mainpanel.h"
#include "common/printcopies.h"
#include "common/resultgrid.h"
#include "common/session.h"
#include "common/textformat.h"
#include "common/twips.h"
#include "photometric/measurementwindow.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>

namespace varnoket {

namespace {

// What the printing says, in the same words as the report's labels.
struct TestReport {
    // Gives the free functions below a tr() without a QObject; translators find the texts under
    // the context "TestReport".
    Q_DECLARE_TR_FUNCTIONS(TestReport)
};

// Kept clear on every side of the sheet even when the printer could print closer.
constexpr double MinimumMarginTwips = 360;
// A point is 1/72 inch and a twip 1/1440 inch: 1440 / 72 = 20.
constexpr double TwipsPerPoint = 20;

// Measuring in reportMetrics() and drawing in paintReportPage() both get their font here, so a
// text comes out as wide as the layout reckoned.
QFont reportFont(ReportFont f)
{
    QFont font(reportFamily());
    font.setPointSize(f.pointSize);
    font.setBold(f.bold);
    return font;
}

// The sheet and its printable area in twips, as the printer's page layout says.
ReportSheet printerSheet(const QPrinter &printer)
{
    const QPageLayout layout = printer.pageLayout();
    // An A4 sheet of 595 x 842 points becomes 11900 x 16840 twips.
    const QRectF full = layout.fullRect(QPageLayout::Point);
    const QMarginsF m = layout.margins(QPageLayout::Point) * TwipsPerPoint;
    // A printer margin of 12 points is 240 twips and is raised to 360, a quarter of an inch; one
    // of 30 points, 600 twips, stays as it is.
    const auto atLeast = [](double v) { return std::max(v, MinimumMarginTwips); };
    const QSizeF page = full.size() * TwipsPerPoint;
    // The area keeps the sheet's corner as its origin: with margins of 360 it starts at (360,
    // 360), not at (0, 0).
    const QRectF area = QRectF(QPointF(0, 0), page)
                            .marginsRemoved(QMarginsF(atLeast(m.left()), atLeast(m.top()), atLeast(m.right()),
                                                      atLeast(m.bottom())));
    return {page, area};
}

// A column of the print zones: the average width of lowercase text, the
// letters and the blank weighted by how often they occur in English (the
// classic weighting of a font's average character width). Qt's own
// averageCharWidth() reads the newer all-glyph average, which for Liberation
// Sans is 0.59 em instead of 0.44 em and would spread the zones off the sheet.
double weightedAverageWidth(const QFontMetricsF &m)
{
    // The letters a to z, then the blank at index 26. The weights add up to 1000, the divisor
    // below, so a font whose characters are all 10 units wide gives 10; a changed weight has to be
    // made up for in another.
    static constexpr int weights[27] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6,  35, 20, 56,
                                        56, 17, 4,  49, 56,  71, 31, 10, 18, 3, 18, 2,  166};
    double sum = 0;
    for (int i = 0; i < 26; ++i)
        sum += weights[i] * m.horizontalAdvance(QChar(u'a' + i));
    sum += weights[26] * m.horizontalAdvance(QLatin1Char(' '));
    return sum / 1000;
}

} // namespace

QString reportFamily()
{
    return QStringLiteral("Liberation Sans");
}

ReportMetrics reportMetrics(QPaintDevice &device)
{
    // At 600 dpi one device unit is 1440 / 600 = 2.4 twips, so a text 500 units wide measures 1200
    // twips. The two directions are kept apart because a device may have a different resolution in
    // each.
    const double twipsPerUnitX = 1440.0 / device.logicalDpiX();
    const double twipsPerUnitY = 1440.0 / device.logicalDpiY();
    // The report uses three fonts: each is measured once, not once per text.
    auto cache = std::make_shared<std::map<std::pair<int, bool>, QFontMetricsF>>();
    // The returned functions keep this pointer and measure a font only when it is first asked for,
    // so the device must outlive them.
    QPaintDevice *d = &device;
    // The cache is captured as a shared pointer: the three functions returned below each hold a
    // copy of this lambda, yet all fill and read the same map, which goes with the last of them.
    const auto metrics = [=](ReportFont f) -> const QFontMetricsF & {
        // Size and weight are all that reportFont() reads. A further field that changes the font
        // must join this key, or two fonts would share one measure.
        const auto key = std::make_pair(f.pointSize, f.bold);
        auto it = cache->find(key);
        if (it == cache->end())
            it = cache->emplace(key, QFontMetricsF(reportFont(f), d)).first;
        // The reference stays good while other fonts are added, as a std::map does not move its
        // entries.
        return it->second;
    };
    return ReportMetrics{
        [=](const QString &text, ReportFont f) { return metrics(f).horizontalAdvance(text) * twipsPerUnitX; },
        [=](ReportFont f) { return weightedAverageWidth(metrics(f)) * twipsPerUnitX; },
        [=](ReportFont f) { return metrics(f).height() * twipsPerUnitY; }};
}

void paintReportPage(QPainter &painter, const ReportPage &page, const QImage &picture)
{
    QPaintDevice *device = painter.device();
    // The reverse of the factors in reportMetrics(): at 600 dpi, 1440 twips become 600 device
    // units again.
    const double sx = device->logicalDpiX() / 1440.0;
    const double sy = device->logicalDpiY() / 1440.0;
    const auto at = [&](QPointF twipsPoint) { return QPointF(twipsPoint.x() * sx, twipsPoint.y() * sy); };

    // The picture goes first, so that rules and texts lie on top of it, and it is stretched to the
    // place the layout gave it.
    if (!page.picture.isEmpty() && !picture.isNull())
        painter.drawImage(QRectF(at(page.picture.topLeft()), at(page.picture.bottomRight())), picture);
    // Lines are 1/96 inch thick, 6.25 units at 600 dpi, but never thinner than one device unit.
    painter.setPen(QPen(Qt::black, std::max(1.0, device->logicalDpiX() / 96.0)));
    for (const PlacedRule &r : page.rules)
        painter.drawLine(at(r.from), at(r.from + QPointF(r.length, 0)));
    // The font is set only where it changes from one text to the next. Starting empty makes the
    // first text set it, whatever font the painter came with.
    std::optional<ReportFont> current;
    double ascent = 0;
    for (const PlacedText &t : page.texts) {
        if (!current || !(*current == t.font)) {
            current = t.font;
            painter.setFont(reportFont(t.font));
            ascent = QFontMetricsF(painter.font(), device).ascent();
        }
        // The layout places a text by its top edge, drawText() by its baseline; the ascent is the
        // distance between them.
        painter.drawText(at(t.topLeft) + QPointF(0, ascent), t.text);
    }
}

// Leaves the signatures and the picture's size unset; printButton() adds them.
ReportInput reportInput(const MainPanel &main, const MeasurementWindow &window, Mode mode)
{
    ReportInput in;
    in.mode = mode;
    in.operatorName = main.txtOperator->text();
    in.sampleName = main.txtSName->text();
    in.fileName = main.txtFName->text();
    in.wavelength = main.txtWL->text();
    in.testMode = main.txtTestMode->text();
    in.stdConc = main.txtStdConc->text();
    in.cUnit = main.txtCUnit->text();
    in.factor = main.txtFactor->text();
    in.date = main.txtDate->text();
    in.time = main.txtTime->text();
    in.rowCounter = TextValue(window.Text6->text());
    in.figures = window.reportFigures();
    const ResultGrid &grid = *window.Grid1;
    // At most five columns are printed: a grid of seven gives its first five, one of three gives
    // all three.
    const int cols = std::min(grid.Cols(), 5);
    in.grid.reserve(grid.Rows());
    for (int r = 0; r < grid.Rows(); ++r) {
        QStringList cells;
        // Printed as the grid shows it: its headers and flags in the operator's language.
        for (int c = 0; c < cols; ++c)
            cells.append(ResultGridModel::shown(grid.TextMatrix(r, c)));
        in.grid.append(cells);
    }
    return in;
}

PrintResult PrintTestReport(QPrinter &printer, const ReportInput &in, const QImage &picture, int copies,
                            Dialogs *dialogs)
{
    const QList<ReportLine> lines = reportLines(in);
    if (lines.isEmpty())
        return {};
    // Puts the painter's origin at the corner of the sheet instead of the printable area, which is
    // where printerSheet() and paintReportPage() count from; otherwise the margins would be added
    // twice.
    printer.setFullPage(true);
    // A long report takes seconds: the windows repaint meanwhile, and Cancel
    // stops it, before anything reached the printer if it comes in time.
    const std::unique_ptr<Progress> progress = dialogs ? dialogs->progress(TestReport::tr("Print")) : nullptr;
    int done = 0;
    // Serves both the layout and the printing: it notes how far the work got, and a false from it
    // asks for a stop. Without a progress window it never does.
    const auto advance = [&](int d) {
        done = d;
        return !progress || progress->advance(d);
    };
    if (progress)
        progress->stage(TestReport::tr("Laying out the report…"), int(lines.size()));
    const QList<ReportPage> pages = flowReport(lines, reportMetrics(printer), printerSheet(printer), advance);
    const QString what = TestReport::tr("report", "what was not printed: \"the report was not printed\"");
    // Counted over all copies: 2 copies of 3 pages are 6.
    const int total = copies * int(pages.size());
    // There were lines to lay out, so having no pages is taken as a cancel during the layout, with
    // 0 pages printed.
    if (pages.isEmpty())
        return {PrintOutcome::Cancelled, printCancelled(printer, what, 0, total)};
    if (progress)
        progress->stage(TestReport::tr("Printing the report: %1 pages…").arg(total), total);
    switch (printCopies(
        printer, copies, int(pages.size()),
        [&](QPainter &painter, int i) { paintReportPage(painter, pages[i], picture); }, advance)) {
    case PrintOutcome::Printed: break;
    case PrintOutcome::Failed: return {PrintOutcome::Failed, printFailure(printer, what)};
    case PrintOutcome::Cancelled:
        return {PrintOutcome::Cancelled, printCancelled(printer, what, done, total)};
    }
    return {};
}

std::optional<Printout> printButton(Session &session, Dialogs &dialogs, const MainPanel &main,
                                    MeasurementWindow *window, const QList<ReportSignature> &signatures)
{
    // Without a mode or a window the button does nothing and says nothing; an empty grid gets a
    // message.
    if (session.CurrentMode == Mode::None || !window)
        return std::nullopt;
    if (window->Grid1->Rows() == 0) {
        dialogs.message(TestReport::tr("No data for print"), Icon::Information);
        return std::nullopt;
    }
    // Only a plot that is there to print is offered.
    QImage picture;
    if (session.CurrentMode != Mode::Photometric && session.PlotAvailable) {
        picture = window->plotImage();
        if (!picture.isNull() && dialogs.message(TestReport::tr("Print image or not?"), Icon::Question,
                                                 Buttons::YesNo, TestReport::tr("Print")) == Answer::Yes)
            session.PrintImage = true;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(TestReport::tr("Varnoket test report"));
    const int copies = dialogs.choosePrinter(printer);
    std::optional<Printout> printed;
    // A count of 0 or less prints nothing, and no message follows.
    if (copies > 0) {
        session.ActiveWindow = window;
        ReportInput in = reportInput(main, *window, session.CurrentMode);
        in.signatures = signatures;
        // The size is what makes the report print the picture: the image is handed over below in
        // either case. It is taken independent of the screen's scaling, so 1200 pixels at a ratio
        // of 2 count as 600.
        if (session.PrintImage)
            in.pictureTwips = twipsOf(picture.deviceIndependentSize());
        const PrintResult result = PrintTestReport(printer, in, picture, copies, &dialogs);
        if (result.outcome == PrintOutcome::Printed)
            printed = Printout::of(printer);
        else
            dialogs.message(result.text,
                            result.outcome == PrintOutcome::Failed ? Icon::Critical : Icon::Information,
                            Buttons::Ok, TestReport::tr("Print"));
    }
    // The answer about the picture holds for one print; it is cleared also when no printer was
    // chosen or the printing failed.
    session.PrintImage = false;
    return printed;
}

} // namespace varnoket
