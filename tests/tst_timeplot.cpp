// SPDX-License-Identifier: GPL-3.0-or-later
// The time-scan plot's scales and drawing operations, without a window: the
// absorbance axis from High and Low, the time axis from the test time, and the
// frame every run draws first.
#include "kinetics/timeplot.h"

#include <QtTest>

using namespace varnoket;

namespace {

// Tells the kinds of line apart by their length alone, so the caller must pass the exact one: 100
// for major ticks, 30 or 40 for minor ones, 50 for the dashes of the zero line. The difference is
// signed, so a line drawn downwards or to the left is not counted.
int countLines(const PlotOps &ops, double length, bool upwards)
{
    int n = 0;
    for (const PlotOp &op : ops.ops())
        if (op.kind == PlotOp::Kind::Line &&
            (upwards ? op.x1 == op.x2 && op.y2 - op.y1 == length : op.y1 == op.y2 && op.x2 - op.x1 == length))
            ++n;
    return n;
}

} // namespace

// Each test builds a scale or a TimePlot from High, Low and test time, then checks the scale's
// numbers or the list of drawing operations made from it. Nothing is painted, so positions are
// compared in plot units: the origin is at (1500, 1000), the scales are 6000 wide and 4500 high,
// and y grows upwards.
class tst_timeplot : public QObject {
    Q_OBJECT
private slots:
    void absorbanceAxis_data();
    void absorbanceAxis();
    void absorbanceLabelsAndZeroLine();
    void everyPlotRangeGivesAnAxis();
    void timeAxis_data();
    void timeAxis();
    void frameAndSegment();
    void timeSeconds_data();
    void timeSeconds();
};

void tst_timeplot::absorbanceAxis_data()
{
    QTest::addColumn<double>("high");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<int>("intervals");
    QTest::addColumn<int>("minorTicks");
    QTest::addColumn<QStringList>("labels");

    // The zero label has no decimals and more leading blanks than "  0.200"; labels are compared
    // blank for blank.
    const QString z = QStringLiteral("        0");
    // 2.5 / 0.5 gives 5 intervals with 10 minor ticks each, hence 50. With Low at 0 the bottom of
    // the axis gets no label, so the labels start at the first step.
    QTest::newRow("High 2.5") << 2.5 << 0.0 << 0.5 << 0.0 << 2.5 << 5 << 50
                              << QStringList{"  0.500", "  1.000", "  1.500", "  2.000", "  2.500"};
    // The step does not simply grow with High: 2.0 has a step of 1.0, but 2.5 one of 0.5.
    QTest::newRow("High 2.0") << 2.0 << 0.0 << 1.0 << 0.0 << 2.0 << 2 << 20
                              << QStringList{"  1.000", "  2.000"};
    QTest::newRow("High 1.0") << 1.0 << 0.0 << 0.2 << 0.0 << 1.0 << 5 << 50
                              << QStringList{"  0.200", "  0.400", "  0.600", "  0.800", "  1.000"};
    QTest::newRow("High 0.5") << 0.5 << 0.0 << 0.1 << 0.0 << 0.5 << 5 << 50
                              << QStringList{"  0.100", "  0.200", "  0.300", "  0.400", "  0.500"};
    QTest::newRow("High 0.8") << 0.8 << 0.0 << 0.2 << 0.0 << 0.8 << 4 << 40
                              << QStringList{"  0.200", "  0.400", "  0.600", "  0.800"};
    // Low is no multiple of the step, so the axis reaches down to the next one: -0.1 becomes -0.2,
    // and 1.2 / 0.2 gives 6 intervals.
    QTest::newRow("High 1.0, Low -0.1")
        << 1.0 << -0.1 << 0.2 << -0.2 << 1.0 << 6 << 60
        << QStringList{"-0.200", z, "  0.200", "  0.400", "  0.600", "  0.800", "  1.000"};
    // Low 1.2 goes down to 1.0. As the axis does not start at 0, its bottom is labelled too: 4
    // labels for 3 intervals.
    QTest::newRow("Low above the first step") << 2.5 << 1.2 << 0.5 << 1.0 << 2.5 << 3 << 30
                                              << QStringList{"  1.000", "  1.500", "  2.000", "  2.500"};
    // A Low that lies on a step must stay there. In doubles 0.3 / 0.1 is slightly less than 3, so
    // plainly cutting off the fraction would start the axis at 0.2.
    QTest::newRow("Low on a step") << 0.5 << 0.3 << 0.1 << 0.3 << 0.5 << 2 << 20
                                   << QStringList{"  0.300", "  0.400", "  0.500"};
    QTest::newRow("High 1.5") << 1.5 << 0.0 << 1.0 << 0.0 << 2.0 << 2 << 20
                              << QStringList{"  1.000", "  2.000"};
    // 0.15 / 0.01 gives 15 intervals, here with 5 minor ticks each instead of 10, hence 75.
    QTest::newRow("High 0.05, Low -0.1: five below, r 5")
        << 0.05 << -0.1 << 0.01 << -0.1 << 0.05 << 15 << 75
        << QStringList{"-0.100", "-0.090", "-0.080", "-0.070",  "-0.060",  "-0.050",  "-0.040",  "-0.030",
                       "-0.020", "-0.010", z,        "  0.010", "  0.020", "  0.030", "  0.040", "  0.050"};
    // No row of the step table: the nearest row's step.
    QTest::newRow("High 0.95") << 0.95 << 0.0 << 0.2 << 0.0 << 1.0 << 5 << 50
                               << QStringList{"  0.200", "  0.400", "  0.600", "  0.800", "  1.000"};
    // The table's 0.0005 is finer than the labels show.
    QTest::newRow("High 0.0022") << 0.0022 << 0.0 << 0.001 << 0.0 << 0.003 << 3 << 30
                                 << QStringList{"  0.001", "  0.002", "  0.003"};
    // No decade for High: the range decides.
    QTest::newRow("High 0, Low -0.1")
        << 0.0 << -0.1 << 0.02 << -0.1 << 0.02 << 6 << 30
        << QStringList{"-0.100", "-0.080", "-0.060", "-0.040", "-0.020", z, "  0.020"};
    // With High at or below zero the axis still ends one step above zero, so the zero line stays
    // inside it: from -0.1 to 0.01 there are 11 steps of 0.01.
    QTest::newRow("High -0.05, Low -0.1")
        << -0.05 << -0.1 << 0.01 << -0.1 << 0.01 << 11 << 55
        << QStringList{"-0.100", "-0.090", "-0.080", "-0.070", "-0.060", "-0.050",
                       "-0.040", "-0.030", "-0.020", "-0.010", z,        "  0.010"};
}

void tst_timeplot::absorbanceAxis()
{
    QFETCH(double, high);
    QFETCH(double, low);
    QFETCH(double, step);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(int, intervals);
    QFETCH(int, minorTicks);
    QFETCH(QStringList, labels);

    const TimePlot plot(high, low, 60);
    QCOMPARE(plot.abs.step, step);
    // A minimum of 0 must be met exactly, as the tolerance of QCOMPARE is relative; rounding dust
    // left in it would fail here.
    QCOMPARE(plot.abs.min, min);
    QCOMPARE(plot.abs.max, max);
    QCOMPARE(plot.abs.intervals(), intervals);
    const PlotOps ops = plot.absorbanceAxisOps();
    QCOMPARE(countLines(ops, 30, false), minorTicks);
    // Both ends of the axis carry a major tick, even where the bottom has no label, so there is
    // one more than there are intervals.
    QCOMPARE(countLines(ops, 100, false), intervals + 1); // major ticks
    QCOMPARE(ops.texts(), labels);
}

void tst_timeplot::absorbanceLabelsAndZeroLine()
{
    // High 2.5: labels every 900 units from the first step up, no "0", no zero line.
    const PlotOps plain = TimePlot(2.5, 0, 60).absorbanceAxisOps();
    // 4500 units over 5 intervals give 900 each. A label is placed 100 above the height of its
    // value: 0.5 lies at 1000 + 900 and its label at 2000.
    QCOMPARE(plain.findText(QStringLiteral("  0.500"))->y1, 1100 + 900.0);
    QCOMPARE(plain.findText(QStringLiteral("  2.500"))->y1, 1100 + 4500.0);
    QCOMPARE(plain.findText(QStringLiteral("  0.500"))->x1, 800.0);
    QCOMPARE(countLines(plain, 50, false), 0);

    // High 1.0, Low -0.1: -0.200 at the bottom, "0" and a dashed line 750 units higher.
    const PlotOps below = TimePlot(1.0, -0.1, 60).absorbanceAxisOps();
    QCOMPARE(below.findText(QStringLiteral("-0.200"))->y1, 1100.0);
    QCOMPARE(below.findText(QStringLiteral("        0"))->y1, 1100 + 750.0);
    std::vector<PlotOp> dashes;
    for (const PlotOp &op : below.ops())
        if (op.kind == PlotOp::Kind::Line && op.x2 - op.x1 == 50)
            dashes.push_back(op);
    // One dash of 50 units every 100 fills the width of 6000: the last starts at 7450 and ends at
    // 7500, the end of the time scale. The cast is there because QCOMPARE wants the same type on
    // both sides.
    QCOMPARE(dashes.size(), size_t(60));
    QCOMPARE(dashes.front().x1, 1550.0);
    QCOMPARE(dashes.back().x1, 1550.0 + 59 * 100);
    for (const PlotOp &d : dashes)
        QCOMPARE(d.y1, 1750.0);
}

void tst_timeplot::everyPlotRangeGivesAnAxis()
{
    // Every High and Low the setup accepts (thousandths of -0.1..2.5, Low below
    // High), with a few Lows each: the axis ends, its step is positive and
    // its range holds the plot range.
    for (int h = -99; h <= 2500; ++h) {
        // Dividing a whole counter keeps each High as close to its thousandth as a double can be;
        // adding 0.001 again and again would let the error grow.
        const double high = h / 1000.0;
        for (double low : {-0.1, 0.0, (h - 1) / 1000.0}) {
            // For High at or below 0 the Low of 0.0 is not below it and is skipped; for -0.099 the
            // other two Lows are both -0.1.
            if (low >= high)
                continue;
            // The qualified name is needed: inside the class, absorbanceAxis alone finds the test
            // slot, which hides the function.
            const AbsorbanceAxis a = varnoket::absorbanceAxis(high, low);
            // The 1e-9 allows for rounding in multiples of the step. The smallest step is 0.001
            // because the labels show three decimals, and a finer one would repeat them.
            QVERIFY2(a.step >= 0.001 && a.min <= low + 1e-9 && a.max >= high - 1e-9 && a.intervals() >= 1 &&
                         a.intervals() <= 200,
                     qPrintable(QStringLiteral("High %1 Low %2: step %3, %4..%5 in %6")
                                    .arg(high)
                                    .arg(low)
                                    .arg(a.step)
                                    .arg(a.min)
                                    .arg(a.max)
                                    .arg(a.intervals())));
        }
    }
    // Ranges no setup lets through still end.
    for (double high : {1e9, -1e9, std::numeric_limits<double>::infinity(), std::nan("")})
        QVERIFY(varnoket::absorbanceAxis(high, -1e9).intervals() <= 20000);
}

void tst_timeplot::timeAxis_data()
{
    QTest::addColumn<double>("testTime");
    QTest::addColumn<double>("max");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<int>("minorTicks");

    QTest::newRow("60") << 60.0 << 60.0 << QStringList{"0", "20", "40", "60"} << 30;
    // The end is rounded up to a whole step: 90 with steps of 20 gives 100, so 5 intervals with 10
    // minor ticks each.
    QTest::newRow("90") << 90.0 << 100.0 << QStringList{"0", "20", "40", "60", "80", "100"} << 50;
    QTest::newRow("100") << 100.0 << 100.0 << QStringList{"0", "20", "40", "60", "80", "100"} << 50;
    QTest::newRow("15") << 15.0 << 20.0 << QStringList{"0", "10", "20"} << 20;
    QTest::newRow("3600") << 3600.0 << 4000.0 << QStringList{"0", "1000", "2000", "3000", "4000"} << 40;
    QTest::newRow("1") << 1.0 << 1.0 << QStringList{"0", "1"} << 10;
    QTest::newRow("2") << 2.0 << 2.0 << QStringList{"0", "1", "2"} << 20;
    QTest::newRow("10") << 10.0 << 10.0 << QStringList{"0", "2", "4", "6", "8", "10"} << 50;
    QTest::newRow("62") << 62.0 << 80.0 << QStringList{"0", "20", "40", "60", "80"} << 40;
    QTest::newRow("45") << 45.0 << 50.0 << QStringList{"0", "10", "20", "30", "40", "50"} << 50;
    QTest::newRow("70") << 70.0 << 80.0 << QStringList{"0", "20", "40", "60", "80"} << 40;
    // Somewhere between 70 and 75 the end moves from 80 to 100, although 75 would still fit below
    // 80.
    QTest::newRow("75") << 75.0 << 100.0 << QStringList{"0", "20", "40", "60", "80", "100"} << 50;
    // The largest time that can be entered, 99 hours, 99 minutes and 99 seconds. The labels must
    // stay whole numbers, without an exponent.
    QTest::newRow("362439") << 362439.0 << 400000.0
                            << QStringList{"0", "100000", "200000", "300000", "400000"} << 40;
}

void tst_timeplot::timeAxis()
{
    QFETCH(double, testTime);
    QFETCH(double, max);
    QFETCH(QStringList, labels);
    QFETCH(int, minorTicks);

    const TimePlot plot(2.5, 0, testTime);
    QCOMPARE(plot.time.max, max);
    const PlotOps ops = plot.timeAxisOps();
    QCOMPARE(ops.texts(), labels);
    // Labels start 100 units left of their tick, so the first is at 1400 for the origin at 1500
    // and the last at 7400 for 7500.
    QCOMPARE(ops.findText(QStringLiteral("0"))->x1, 1400.0);
    QCOMPARE(ops.findText(labels.last())->x1, 1400.0 + 6000);
    QCOMPARE(ops.findText(labels.last())->y1, 900.0);
    // Unlike the absorbance axis, this one has no major tick at 0, only a label.
    QCOMPARE(countLines(ops, 100, true), labels.size() - 1);
    QCOMPARE(countLines(ops, 40, true), minorTicks);
    // The last minor tick is at the end of the axis.
    QCOMPARE(ops.ops().back().x1, 7500.0);
}

void tst_timeplot::frameAndSegment()
{
    const TimePlot plot(2.5, 0, 60);
    const PlotOps f = plot.frame();
    const std::vector<PlotOp> &ops = f.ops();
    // The position in the list matters: the title at 1 must follow the bold font at 0, and the
    // small font comes only after the title.
    QCOMPARE(ops[0].kind, PlotOp::Kind::Font);
    QCOMPARE(ops[0].size, 14.0);
    QVERIFY(ops[0].bold);
    QCOMPARE(ops[1].text, QStringLiteral("ABSORBANCE vs TIME"));
    QCOMPARE(QPointF(ops[1].x1, ops[1].y1), QPointF(2500, 6500));
    QCOMPARE(ops[2].size, 8.0);
    QVERIFY(!ops[2].bold);
    QCOMPARE(f.findText(QStringLiteral("Sec."))->x1, 7800.0);
    QCOMPARE(f.findText(QStringLiteral("Abs"))->y1, 5900.0);
    PlotOps axes;
    // Each axis line runs 100 units past its scale: 7600 is 1500 + 6000 + 100, and 5600 is 1000 +
    // 4500 + 100. The upright one is expected from the top down, so the order of its ends counts.
    axes.line(1500, 1000, 7600, 1000);
    axes.line(1500, 5600, 1500, 1000);
    QCOMPARE(ops[5], axes.ops()[0]);
    QCOMPARE(ops[6], axes.ops()[1]);
    // The frame has 7 operations of its own, followed by those of both axes; the sum shows that
    // nothing else is drawn.
    QCOMPARE(f.size(), 7 + plot.absorbanceAxisOps().size() + plot.timeAxisOps().size());

    // Points are offsets from the plot origin: 30 s of 60 and 1.25 of 2.5 are the middle.
    QCOMPARE(plot.x(30), 3000.0);
    QCOMPARE(plot.y(1.25), 2250.0);
    // The segment takes offsets and adds the origin itself: (0, 900) becomes (1500, 1900). A
    // caller that added it as well would shift the curve twice.
    const PlotOp s = TimePlot::segment(0, 900, 500, 1000).ops().front();
    QCOMPARE(QLineF(s.x1, s.y1, s.x2, s.y2), QLineF(1500, 1900, 2000, 2000));
}

void tst_timeplot::timeSeconds_data()
{
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<double>("seconds");
    QTest::newRow("0:1:0") << QStringList{"0", "1", "0"} << 60.0;
    // 99 * 3600 + 99 * 60 + 99 = 362439; minutes and seconds above 59 are taken as they are.
    QTest::newRow("largest") << QStringList{"99", "99", "99"} << 362439.0;
    // A part that starts with a letter counts as 0, even "x5", and does not spoil the others.
    QTest::newRow("letters read 0") << QStringList{"ab", "1", "x5"} << 60.0;
    QTest::newRow("empty parts") << QStringList{"", "", "5"} << 5.0;
    QTest::newRow("fraction") << QStringList{"0", "0", ".5"} << 0.5;
}

void tst_timeplot::timeSeconds()
{
    QFETCH(QStringList, parts);
    QFETCH(double, seconds);
    QCOMPARE(varnoket::timeSeconds(parts[0], parts[1], parts[2]), seconds);
}

// No application object is created here, so tests that need one, such as any with widgets, cannot
// be added without another main macro.
QTEST_APPLESS_MAIN(tst_timeplot)
#include "tst_timeplot.moc"
