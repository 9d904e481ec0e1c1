// SPDX-License-Identifier: GPL-3.0-or-later
// The test report as lines (what is printed, in which order) and as pages
// (where it lands), with a font whose every character is as wide as the next.
#include "shell/reportlayout.h"

#include <QTest>

using namespace varnoket;

namespace {

// Every character 1/12 of the point size wide in hundreds of twips: 100 twips at 12 points.
ReportMetrics evenMetrics()
{
    const auto charWidth = [](ReportFont f) { return f.pointSize * 100.0 / 12; };
    return {[=](const QString &t, ReportFont f) { return t.size() * charWidth(f); }, charWidth,
            [](ReportFont f) { return f.pointSize * 23.0; }};
}
constexpr double Zone = 14 * 100.0; // a print zone at 12 points

// A4 with half-inch margins.
ReportSheet a4()
{
    return {QSizeF(11906, 16838), QRectF(720, 720, 11906 - 1440, 16838 - 1440)};
}

ReportInput photometric(int results)
{
    ReportInput in;
    in.mode = Mode::Photometric;
    in.operatorName = QStringLiteral("Ann");
    in.sampleName = QStringLiteral("Serum");
    in.fileName = QStringLiteral("/data/run1.tst");
    in.wavelength = QStringLiteral("546");
    in.testMode = QStringLiteral("Abs");
    in.stdConc = QStringLiteral("10");
    in.cUnit = QStringLiteral("mg/L");
    in.factor = QStringLiteral("2.5");
    in.date = QStringLiteral("15/12/2026");
    in.time = QStringLiteral("10:41:02");
    in.grid.append({QStringLiteral("No."), QStringLiteral("ID"), QStringLiteral("Abs."), QString()});
    for (int r = results; r >= 1; --r)
        in.grid.append({QString::number(r), QStringLiteral("%1").arg(r, 3, 10, QLatin1Char('0')),
                        QStringLiteral("0.%1").arg(r, 3, 10, QLatin1Char('0')), QString()});
    in.rowCounter = results + 1;
    return in;
}

// One line as text: "16b|" font, then ">" per zone step, "n_" for n blanks,
// and the text; "---" a rule, "[picture]" the plot.
QString describe(const ReportLine &l)
{
    if (l.kind == ReportLine::Kind::Rule)
        return QStringLiteral("---");
    if (l.kind == ReportLine::Kind::Picture)
        return QStringLiteral("[picture]");
    QString s =
        QString::number(l.font.pointSize) + (l.font.bold ? QStringLiteral("b|") : QStringLiteral("|"));
    for (const ReportPiece &p : l.pieces) {
        s += QString(p.zoneSteps, QLatin1Char('>'));
        if (p.blanks)
            s += QString::number(p.blanks) + QLatin1Char('_');
        s += p.text;
    }
    return s;
}

QStringList describe(const QList<ReportLine> &lines)
{
    QStringList out;
    for (const ReportLine &l : lines)
        out.append(describe(l));
    return out;
}

// The texts of every page, in order.
QStringList texts(const QList<ReportPage> &pages)
{
    QStringList out;
    for (const ReportPage &p : pages)
        for (const PlacedText &t : p.texts)
            out.append(t.text);
    return out;
}

} // namespace

class tst_ReportLayout : public QObject {
    Q_OBJECT
private slots:
    void photometricReportHasTitleHeaderRuleTableAndNoPicture()
    {
        const QStringList expected{
            QStringLiteral("16b|"),
            QStringLiteral("16b|"),
            QStringLiteral("16b|33_Varnoket"),
            QStringLiteral("16b|30_TEST REPORT"),
            QStringLiteral("16b|"),
            QStringLiteral("12|>Operator: Ann>>Sample: Serum"),
            QStringLiteral("6|"),
            QStringLiteral("12|>File: /data/run1.tst"),
            QStringLiteral("6|"),
            QStringLiteral("12|>Test WL.: 546>>TestMode: A/T/C:Abs"),
            QStringLiteral("6|"),
            QStringLiteral("12|>C./Std.: 10>>C. Unit: mg/L>F./Std.: 2.5"),
            QStringLiteral("6|"),
            QStringLiteral("12|>Test Date: 15/12/2026>Test Time: 10:41:02"),
            QStringLiteral("---"),
            QStringLiteral("12|"),
            QStringLiteral("12|25_No.>ID>Abs.>"),
            QStringLiteral("---"),
            QStringLiteral("6|"),
            QStringLiteral("12|25_003>003>0.003>"),
            QStringLiteral("12|25_002>002>0.002>"),
            QStringLiteral("12|25_001>001>0.001>"),
        };
        QCOMPARE(describe(reportLines(photometric(3))), expected);
    }

    void signatureBlockAfterTheResults()
    {
        ReportInput in = photometric(1);
        const QStringList unsigned_ = describe(reportLines(in));
        in.signatures = {{QStringLiteral("Measured by"), QStringLiteral("Ann Smith"), QStringLiteral("ann"),
                          QStringLiteral("2026-03-02 09:12:33 CET"), QString()},
                         {QStringLiteral("Reviewed by"), QString(), QStringLiteral("bob"),
                          QStringLiteral("2026-03-02 10:00:05 CET"),
                          QStringLiteral("checked against the log")}};
        const QStringList lines = describe(reportLines(in));
        // The report of a set nobody signed is as it was; a signed one adds its block at the end.
        QCOMPARE(lines.mid(0, unsigned_.size()), unsigned_);
        QCOMPARE(
            lines.mid(unsigned_.size()),
            (QStringList{QStringLiteral("---"), QStringLiteral("12|"),
                         QStringLiteral("12|>Electronic signatures"), QStringLiteral("6|"),
                         QStringLiteral("12|>Measured by: Ann Smith (ann)>2026-03-02 09:12:33 CET"),
                         QStringLiteral("6|"), QStringLiteral("12|>Reviewed by: bob>2026-03-02 10:00:05 CET"),
                         QStringLiteral("12|>Comment: checked against the log")}));
    }

    void ruleAfterEveryFifthRow()
    {
        const QStringList lines = describe(reportLines(photometric(12)));
        const qsizetype table = lines.indexOf(QStringLiteral("12|25_No.>ID>Abs.>"));
        QVERIFY(table > 0);
        // Rows 1..12 are shown newest first, so the numbers run 012 down to 001.
        QStringList after = lines.mid(table + 3);
        QStringList shape;
        for (const QString &l : after)
            shape.append(l == QStringLiteral("---") || l == QStringLiteral("6|") ? l : l.mid(6, 3));
        QCOMPARE(shape, (QStringList{"012", "011", "010", "009", "008", "---", "6|", "007", "006", "005",
                                     "004", "003", "---", "6|", "002", "001"}));
    }

    void nothingToPrintWithoutResults()
    {
        ReportInput in = photometric(2);
        in.rowCounter = 1;
        QVERIFY(reportLines(in).isEmpty());
        QVERIFY(flowReport(reportLines(in), evenMetrics(), a4()).isEmpty());
    }

    // Line d: a short first or second value takes one more zone step.
    void shortValuesMoveTheNextLabelAZoneRight_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("secondLabelZone");
        QTest::addColumn<int>("thirdLabelZone");
        QTest::newRow("mode 1, two characters") << 1 << "10"
                                                << "mg/L"
                                                << ">C./Std.: 10>>C. Unit: mg/L>F./Std.: 2" << 4 << 5;
        QTest::newRow("mode 1, four characters") << 1 << "10.5"
                                                 << "mg/L"
                                                 << ">C./Std.: 10.5>C. Unit: mg/L>F./Std.: 2" << 3 << 4;
        QTest::newRow("mode 1, short unit") << 1 << "10.5"
                                            << "g"
                                            << ">C./Std.: 10.5>C. Unit: g>>F./Std.: 2" << 3 << 5;
        QTest::newRow("mode 5, empty values") << 5 << ""
                                              << ""
                                              << ">C./Std.: >>C. Unit: >>F./Std.: 2" << 4 << 6;
        QTest::newRow("mode 2, seven characters")
            << 2 << "-0.0012"
            << "0.5123"
            << ">Intercept: -0.0012>>Slope: 0.5123>>C. Unit: 2" << 5 << 7;
        QTest::newRow("mode 2, eight characters")
            << 2 << "-0.00123"
            << "0.512345"
            << ">Intercept: -0.00123>Slope: 0.512345>C. Unit: 2" << 4 << 6;
    }
    void shortValuesMoveTheNextLabelAZoneRight()
    {
        QFETCH(int, mode);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, line);
        QFETCH(int, secondLabelZone);
        QFETCH(int, thirdLabelZone);
        ReportInput in = photometric(1);
        in.mode = Mode(mode);
        in.stdConc = first;
        // Mode 2 prints the slope (txtFactor) second and the unit third.
        (mode == 2 ? in.factor : in.cUnit) = second;
        (mode == 2 ? in.cUnit : in.factor) = QStringLiteral("2");
        const QList<ReportLine> lines = reportLines(in);
        QCOMPARE(describe(lines[11]).mid(3), line);

        // On the page each label starts at its zone (zone 1 at the line start).
        const QList<ReportPage> pages = flowReport(lines, evenMetrics(), a4());
        const QString secondLabel = mode == 2 ? QStringLiteral("Slope: ") : QStringLiteral("C. Unit: ");
        const QString thirdLabel = mode == 2 ? QStringLiteral("C. Unit: ") : QStringLiteral("F./Std.: ");
        int found = 0;
        for (const PlacedText &t : pages[0].texts) {
            const double zone = (t.topLeft.x() - a4().area.left()) / Zone + 1;
            if (t.text.startsWith(secondLabel) && ++found)
                QCOMPARE(zone, double(secondLabelZone));
            if (t.text.startsWith(thirdLabel) && ++found)
                QCOMPARE(zone, double(thirdLabelZone));
        }
        QCOMPARE(found, 2);
    }

    void modeTextsAndPlot_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("modeLine");
        QTest::newRow("standard curve") << 2 << "12|>Test WL.: 546>>TestMode: Std. Curve";
        QTest::newRow("time scan") << 5 << "12|>Test WL.: 546>>TestMode: Time VS Abs.";
    }
    // The plot comes after the header's rule, with 21 empty lines, a rule and
    // an empty line below it, then the table.
    void modeTextsAndPlot()
    {
        QFETCH(int, mode);
        QFETCH(QString, modeLine);
        ReportInput in = photometric(2);
        in.mode = Mode(mode);
        in.pictureTwips = QSizeF(8200, 6000);
        const QStringList lines = describe(reportLines(in));
        QCOMPARE(lines[9], modeLine);
        const qsizetype picture = lines.indexOf(QStringLiteral("[picture]"));
        QCOMPARE(picture, 16);
        QCOMPARE(lines.mid(picture + 1, 21), QStringList(21, QStringLiteral("12|")));
        QCOMPARE(lines.mid(picture + 22, 3), (QStringList{QStringLiteral("---"), QStringLiteral("12|"),
                                                          QStringLiteral("12|25_No.>ID>Abs.>")}));
    }

    // Centred on the sheet, 3800 twips below the top of the printable area,
    // and nothing printed after it runs into it.
    void plotIsCentredAndClearOfTheText()
    {
        ReportInput in = photometric(2);
        in.mode = Mode::StdCurve;
        in.pictureTwips = QSizeF(8200, 6000);
        const QList<ReportPage> pages = flowReport(reportLines(in), evenMetrics(), a4());
        QCOMPARE(pages.size(), 1);
        const QRectF picture = pages[0].picture;
        QCOMPARE(picture.size(), QSizeF(8200, 6000));
        QCOMPARE(picture.left(), (11906 - 8200) / 2.0);
        QCOMPARE(picture.top(), 720 + PictureTopTwips);
        for (const PlacedText &t : pages[0].texts)
            QVERIFY2(t.topLeft.y() + 12 * 23 <= picture.top() || t.topLeft.y() >= picture.bottom(),
                     qPrintable(t.text));
        QCOMPARE(pages[0].rules.size(), 3);
        QVERIFY(pages[0].rules[1].from.y() >= picture.bottom());
    }

    // A table longer than a page goes on on the next ones; every line stays
    // inside the printable area and the rows keep their order. Each later
    // page begins with the table's heading and its rule, and every page has
    // its number at its foot, centred, clear of the rest.
    void longTableContinuesOnNextPages()
    {
        const ReportInput in = photometric(130);
        const ReportSheet sheet = a4();
        const QList<ReportPage> pages = flowReport(reportLines(in), evenMetrics(), sheet);
        QVERIFY(pages.size() >= 3);
        QStringList numbers;
        for (qsizetype p = 0; p < pages.size(); ++p) {
            const ReportPage &page = pages[p];
            QVERIFY(page.texts.size() > 1);
            for (const PlacedText &t : page.texts) {
                const QSizeF size(t.text.size() * t.font.pointSize * 100.0 / 12, t.font.pointSize * 23.0);
                QVERIFY2(sheet.area.contains(QRectF(t.topLeft, size)), qPrintable(t.text));
                if (t.text.size() == 3 && t.text[0].isDigit() && t.topLeft.x() == 720 + 2500)
                    numbers.append(t.text);
            }
            for (const PlacedRule &r : page.rules)
                QVERIFY(sheet.area.contains(r.from) && r.from.x() + r.length <= sheet.area.right());

            const PlacedText &number = page.texts.constLast();
            QCOMPARE(number.text, QStringLiteral("Page %1 of %2").arg(p + 1).arg(pages.size()));
            QCOMPARE(number.font, PageNumberFont);
            QCOMPARE(number.topLeft.x() + number.text.size() * 1000.0 / 12 / 2, sheet.area.center().x());
            QCOMPARE(number.topLeft.y(), sheet.area.bottom() - 10 * 23.0);
            for (qsizetype i = 0; i + 1 < page.texts.size(); ++i)
                QVERIFY(page.texts[i].topLeft.y() + 12 * 23.0 <= number.topLeft.y());
            if (p == 0)
                continue;
            // The heading at the top, its rule under it, then the rows.
            QCOMPARE(page.texts[0].text, QStringLiteral("No."));
            QCOMPARE(page.texts[1].text, QStringLiteral("ID"));
            QCOMPARE(page.texts[2].text, QStringLiteral("Abs."));
            QCOMPARE(page.texts[0].topLeft.y(), sheet.area.top());
            QCOMPARE(page.rules[0].from.y(), sheet.area.top() + 12 * 23.0);
            QVERIFY(page.texts[3].topLeft.y() > page.rules[0].from.y());
        }
        QCOMPARE(numbers.size(), 130);
        for (int i = 0; i < 130; ++i)
            QCOMPARE(numbers[i], QStringLiteral("%1").arg(130 - i, 3, 10, QLatin1Char('0')));
    }

    // A heading that would end a page without a row under it goes to the
    // next page with the first row.
    void headingGoesOnWithItsFirstRow()
    {
        const ReportInput in = photometric(3);
        const QList<ReportLine> lines = reportLines(in);
        // Where the heading lands on a sheet long enough for everything.
        const QList<ReportPage> tall = flowReport(lines, evenMetrics(), a4());
        double headingTop = -1;
        for (const PlacedText &t : tall[0].texts)
            if (t.text == QLatin1String("No."))
                headingTop = t.topLeft.y() - 720;
        QVERIFY(headingTop > 0);
        // A sheet where the heading and its spacer fit, but no row below them.
        ReportSheet sheet = a4();
        const double footer = 1.5 * 10 * 23;
        sheet.area.setHeight(headingTop + 12 * 23 + 6 * 23 + 100 + footer);
        sheet.page.setHeight(sheet.area.height() + 1440);
        const QList<ReportPage> pages = flowReport(lines, evenMetrics(), sheet);
        QCOMPARE(pages.size(), 2);
        QVERIFY(!texts({pages[0]}).contains(QStringLiteral("No.")));
        QCOMPARE(texts({pages[1]}).mid(0, 4), (QStringList{"No.", "ID", "Abs.", "003"}));
        QCOMPARE(texts({pages[1]}).count(QStringLiteral("No.")), 1);
    }

    // Long names stay inside the sheet and never start left of zone 1: a
    // field that does not fit after the one before it goes below it, at
    // zone 1, and one longer than the line wraps there, after a separator.
    void longNamesStayInsideTheirLine()
    {
        ReportInput in = photometric(1);
        in.operatorName = QStringLiteral("Annabelle Featherstonehaugh of the Clinical Lab");
        in.sampleName = QStringLiteral("Serum_pool_ward7_batch_2026_03_02_morning_repeat_dilution_1_to_10_"
                                       "second_aliquot_from_the_freezer");
        const ReportSheet sheet = a4();
        const QList<ReportPage> pages = flowReport(reportLines(in), evenMetrics(), sheet);
        QCOMPARE(pages.size(), 1);
        QList<PlacedText> header;
        for (const PlacedText &t : pages[0].texts) {
            QVERIFY2(t.topLeft.x() + t.text.size() * 100.0 <= sheet.area.right(), qPrintable(t.text));
            if (t.font.pointSize == 12 && t.topLeft.y() < pages[0].rules[0].from.y())
                header.append(t);
        }
        for (const PlacedText &t : std::as_const(header))
            QVERIFY2(t.topLeft.x() >= sheet.area.left() + Zone, qPrintable(t.text));
        QCOMPARE(header[0].text, QStringLiteral("Operator: ") + in.operatorName);
        // The sample below the operator, at zone 1, broken after an underscore.
        QVERIFY(header[1].text.startsWith(QStringLiteral("Sample: Serum_pool")));
        QVERIFY(header[1].text.endsWith(QLatin1Char('_')));
        QCOMPARE(header[1].topLeft, QPointF(header[0].topLeft.x(), header[0].topLeft.y() + 12 * 23));
        QCOMPARE(header[2].topLeft.x(), header[0].topLeft.x());
        QCOMPARE(header[1].text + header[2].text, QStringLiteral("Sample: ") + in.sampleName);
        QCOMPARE(header[3].text, QStringLiteral("File: /data/run1.tst"));
        QVERIFY(header[3].topLeft.y() > header[2].topLeft.y());
    }

    // A file path wider than the sheet goes on below, broken after a folder.
    void longTextWrapsInsideTheSheet()
    {
        ReportInput in = photometric(1);
        in.fileName = QStringLiteral("/home/operator/") + QString(60, QLatin1Char('a')) +
                      QStringLiteral("/") + QString(30, QLatin1Char('b')) + QStringLiteral(".tst");
        const ReportSheet sheet = a4();
        const QList<ReportPage> pages = flowReport(reportLines(in), evenMetrics(), sheet);
        QStringList parts;
        for (const PlacedText &t : pages[0].texts) {
            if (t.text.startsWith(QStringLiteral("File: ")) || !parts.isEmpty()) {
                QVERIFY(t.topLeft.x() + t.text.size() * 100.0 <= sheet.area.right());
                parts.append(t.text);
                if (t.text.endsWith(QStringLiteral(".tst")))
                    break;
            }
        }
        QCOMPARE(parts.size(), 2);
        QCOMPARE(parts.join(QString()), QStringLiteral("File: ") + in.fileName);
        QVERIFY(parts[0].endsWith(QLatin1Char('/')));
        // The next header line starts below the continuation.
        QVERIFY(texts(pages).indexOf(parts[1]) < texts(pages).indexOf(QStringLiteral("Test WL.: 546")));
    }

    // A comment pasted at its field's limit is printed whole, and each line
    // found by halving, not by measuring the text once per character.
    void pastedCommentPrintedWhole()
    {
        ReportInput in = photometric(1);
        QString comment;
        for (int i = 0; comment.size() < 32000; ++i)
            comment += QString::number(i) + QLatin1Char(' ');
        in.signatures = {{QStringLiteral("Reviewed by"), QString(), QStringLiteral("bob"),
                          QStringLiteral("2027-01-02 10:00:00 UTC+01:00"), comment}};
        ReportMetrics metrics = evenMetrics();
        qint64 measured = 0;
        const auto width = metrics.textWidth;
        metrics.textWidth = [&](const QString &t, ReportFont f) {
            ++measured;
            return width(t, f);
        };
        const QList<ReportPage> pages = flowReport(reportLines(in), metrics, a4());
        // The comment's pieces, without the page numbers and the headings repeated on each page.
        const QStringList all = texts(pages);
        qsizetype from = all.size();
        while (from > 0 && !all[from - 1].startsWith(QStringLiteral("Comment: ")))
            --from;
        --from;
        const QStringList before = all.mid(0, std::max<qsizetype>(from, 0));
        QString printed;
        for (qsizetype i = from; from >= 0 && i < all.size(); ++i)
            if (!all[i].startsWith(QStringLiteral("Page ")) && !before.contains(all[i]))
                printed += all[i];
        QCOMPARE(printed, QStringLiteral("Comment: ") + comment);
        QVERIFY2(measured < 100000, qPrintable(QString::number(measured)));
    }
};

QTEST_APPLESS_MAIN(tst_ReportLayout)
#include "tst_reportlayout.moc"
