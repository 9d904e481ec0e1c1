// SPDX-License-Identifier: GPL-3.0-or-later
// The standard curve's arithmetic and its plots as drawing operations: the
// worked values, the axis scales and the faults that must give no value.
#include "curve/calibrationplot.h"
#include "curve/curvefit.h"

#include <cmath>
#include <QTest>

using namespace varnoket;

// Checks curve fitting, conversion of absorbance to concentration, axis scaling and plotting
// against tables of small hand-worked cases. Standards is declared as a metatype so that whole
// sets of standards can travel through those tables. A data slot fills a table, and its partner
// fetches one row at a time, calls the curve code and compares the result. Plots are judged
// without a screen: the drawing functions return a list of recorded operations, which is searched
// for texts, lines and dots at expected coordinates. Methods travel as plain integers and are cast
// to CurveMethod at the call.
Q_DECLARE_METATYPE(varnoket::Standards)

namespace {

// Builds standards from concentration and absorbance pairs. The count rises before the pair is
// stored, so rows occupy slots 1 to n and slot 0 is left unset here; an empty list gives n = 0.
// The arrays must have room for index n.
Standards standards(std::initializer_list<std::pair<double, double>> pairs)
{
    Standards s;
    s.n = 0;
    for (const auto &[c, a] : pairs) {
        ++s.n;
        s.conc[s.n] = c;
        s.abs[s.n] = a;
    }
    return s;
}

// A null result means that no such text was drawn, so the callers test the pointer before reading
// a position, or assert null to prove a text absent.
const PlotOp *textAt(const PlotOps &ops, const QString &t)
{
    return ops.findText(t);
}

int countKind(const PlotOps &ops, PlotOp::Kind k)
{
    int n = 0;
    for (const PlotOp &op : ops.ops())
        n += op.kind == k ? 1 : 0;
    return n;
}

} // namespace

// Qt Test pairs a slot with its table by name: the suffix _data marks the function that fills the
// table for the slot without it. Renaming one of a pair alone leaves the test without its rows.
class tst_curvefit : public QObject {
    Q_OBJECT
private slots:
    void linearFits_data();
    void linearFits();
    void conversions_data();
    void conversions();
    void faultsGiveNoValue_data();
    void faultsGiveNoValue();
    void sortComparesAsFloats();
    void absorbanceScale_data();
    void absorbanceScale();
    void concentrationScale_data();
    void concentrationScale();
    void slopeInterceptScale_data();
    void slopeInterceptScale();
    void leastSquaresPlotTexts();
    void methodDifferences_data();
    void methodDifferences();
    void plotFailures_data();
    void plotFailures();
    void slopeInterceptPlot_data();
    void slopeInterceptPlot();
};

// The through-zero slope comes out as if the origin were one more standard. For (1, 0.12) and (2,
// 0.2), three points give K = (3 * 0.52 - 3 * 0.32) / (3 * 5 - 9) = 0.1. The intercept is then
// (0.32 - 0.1 * 3) / 2 = 0.01; dividing by 3 would give 0.0067.
void tst_curvefit::linearFits_data()
{
    QTest::addColumn<Standards>("s");
    QTest::addColumn<int>("method");
    QTest::addColumn<double>("K");
    QTest::addColumn<double>("B");
    QTest::addColumn<double>("r");
    const Standards line = standards({{1, 0.1}, {2, 0.2}, {3, 0.3}});
    QTest::newRow("least squares on a line") << line << 2 << 0.1 << 0.0 << 1.0;
    QTest::newRow("thru zero on a line") << line << 1 << 0.1 << 0.0 << 1.0;
    // The intercept divides by n, not n + 1.
    QTest::newRow("thru zero, intercept by n") << standards({{1, 0.12}, {2, 0.2}}) << 1 << 0.1 << 0.01 << 0.0;
    // Sums over the three points: K = (3 * 1.7 - 6 * 0.75) / (3 * 14 - 36) = 0.1 and B = (0.75 -
    // 0.6) / 3 = 0.05.
    QTest::newRow("least squares, offset")
        << standards({{1, 0.15}, {2, 0.25}, {3, 0.35}}) << 2 << 0.1 << 0.05 << 1.0;
}

void tst_curvefit::linearFits()
{
    QFETCH(Standards, s);
    QFETCH(int, method);
    QFETCH(double, K);
    QFETCH(double, B);
    QFETCH(double, r);
    // Any number but 1 goes to least squares, so the table may hold just methods 1 and 2.
    const std::optional<Line> l = method == 1 ? FitLinearThroughZero(s) : FitLinearLeastSquares(s);
    QVERIFY(l);
    // The bound is absolute because some expected intercepts are 0, where a relative comparison
    // has no slack.
    QVERIFY(std::abs(l->K - K) < 1e-12);
    QVERIFY(std::abs(l->B - B) < 1e-12);
    // An expected r of 0 marks a row whose correlation is not checked; it does not mean that the
    // correlation is 0.
    if (r != 0) {
        const std::optional<double> rr = CorrelationCoefficient(CurveMethod(method), s);
        QVERIFY(rr);
        QVERIFY(std::abs(*rr - r) < 1e-9);
    }
}

void tst_curvefit::conversions_data()
{
    QTest::addColumn<Standards>("s");
    QTest::addColumn<int>("method");
    QTest::addColumn<double>("A");
    QTest::addColumn<double>("C");
    // The absorbance to concentration ratios of these standards are 0.1, 0.125 and 0.1125. They
    // rise and then fall, so a single straight line through the origin could not satisfy the rows
    // below.
    const Standards three = standards({{1, 0.1}, {2, 0.25}, {4, 0.45}});
    // At a standard's absorbance the second order gives its concentration, the
    // highest included (the last segment goes on).
    QTest::newRow("2nd order at standard 1") << three << 3 << 0.1 << 1.0;
    QTest::newRow("2nd order at standard 2") << three << 3 << 0.25 << 2.0;
    // The ratio at the top standard is 0.45 / 4 = 0.1125, and 0.45 / 0.1125 gives back 4.
    QTest::newRow("2nd order at the top standard") << three << 3 << 0.45 << 4.0;
    // Rows in any order: the k-th smallest concentration pairs with the k-th smallest absorbance.
    QTest::newRow("2nd order, rows unsorted")
        << standards({{4, 0.45}, {1, 0.1}, {2, 0.25}}) << 3 << 0.25 << 2.0;
    // f linear between f1 = 0.1 and f2 = 0.125 at A = 0.175: f = 0.1125.
    QTest::newRow("2nd order between") << three << 3 << 0.175 << 0.175 / 0.1125;
    QTest::newRow("segmented through standard 3") << three << 4 << 0.45 << 4.0;
    QTest::newRow("segmented through standard 2") << three << 4 << 0.25 << 2.0;
    // The fitted line is A = 0.1 * C + 0.05, so C = (0.25 - 0.05) / 0.1 = 2.
    QTest::newRow("least squares") << standards({{1, 0.15}, {2, 0.25}, {3, 0.35}}) << 2 << 0.25 << 2.0;
    // An empty field inside the first n rows counts as 0 in the sums.
    QTest::newRow("empty slot counts 0") << standards({{1, 0.1}, {0, 0}, {3, 0.3}}) << 2 << 0.2 << 2.0;
}

void tst_curvefit::conversions()
{
    QFETCH(Standards, s);
    QFETCH(int, method);
    QFETCH(double, A);
    QFETCH(double, C);
    // The third argument is a line given by hand, left empty here because these methods work from
    // the standards.
    const SampleConc c = ConcForSample(CurveMethod(method), s, {}, A);
    QVERIFY(c.value);
    // The bound is wider than for the fits: a 32-bit copy of 0.1, such as SortStandards holds, is
    // already off by about 1.5e-9. Seventeen digits in the message are enough to tell any two
    // doubles apart.
    QVERIFY2(std::abs(*c.value - C) < 1e-6, qPrintable(QString::number(*c.value, 'g', 17)));
}

void tst_curvefit::faultsGiveNoValue_data()
{
    QTest::addColumn<Standards>("s");
    QTest::addColumn<int>("method");
    QTest::addColumn<double>("A");
    QTest::addColumn<bool>("factorFailed");
    // These standards fit without trouble, so in the rows that use them the fault must come from
    // the method number, the absorbance or the given line.
    const Standards good = standards({{1, 0.1}, {2, 0.2}});
    QTest::newRow("no curve") << good << 0 << 0.2 << false;
    QTest::newRow("method 50") << good << 50 << 0.2 << false;
    QTest::newRow("method 100") << good << 100 << 0.2 << false;
    // On paper n * sum(C * C) - sum(C) * sum(C) is 0 here, but 0.1 has no exact binary form and
    // rounding may leave a tiny remainder. The fit must still give no value, so a bare comparison
    // with 0 may not be enough.
    QTest::newRow("least squares, equal concentrations")
        << standards({{0.1, 0.1}, {0.1, 0.2}, {0.1, 0.3}}) << 2 << 0.2 << false;
    // Counting the origin as an extra point does not help: it too lies at concentration 0, so the
    // slope has no spread to divide by.
    QTest::newRow("thru zero, all concentrations 0") << standards({{0, 0.1}, {0, 0.2}}) << 1 << 0.2 << false;
    // Equal absorbances make K = 0: (A - B) / 0.
    QTest::newRow("least squares, K = 0") << standards({{1, 0.2}, {2, 0.2}}) << 2 << 0.3 << false;
    // The absorbances are binary fractions, so the sums are exact: 4 * 6.25 - 10 * 2.5 = 0. K is
    // then truly 0 although the points scatter.
    QTest::newRow("least squares, K = 0 exactly, scattered")
        << standards({{1, 0.75}, {2, 0.25}, {3, 1.0}, {4, 0.5}}) << 2 << 0.3 << false;
    QTest::newRow("2nd order, A = 0") << good << 3 << 0.0 << false;
    QTest::newRow("2nd order, A < 0") << good << 3 << -0.1 << false;
    QTest::newRow("2nd order, equal absorbances") << standards({{1, 0.2}, {2, 0.2}}) << 3 << 0.3 << false;
    // Equal absorbances fail under method 3 as well, but the segmented curve must also raise
    // responseFactorFailed, which lets a caller tell the two failures apart.
    QTest::newRow("segmented, equal absorbances") << standards({{1, 0.2}, {2, 0.2}}) << 4 << 0.3 << true;
    QTest::newRow("segmented, concentration 0") << standards({{0, 0.1}, {2, 0.2}}) << 4 << 0.3 << true;
    // The zero slope comes from the Line{0, 0.1} passed by the test; the standards themselves
    // would give K = 0.1.
    QTest::newRow("slope/intercept, K = 0") << good << 5 << 0.3 << false;
}

void tst_curvefit::faultsGiveNoValue()
{
    QFETCH(Standards, s);
    QFETCH(int, method);
    QFETCH(double, A);
    QFETCH(bool, factorFailed);
    // All rows receive the same given line with K = 0. It is the cause of failure for method 5,
    // while the other rows fail on their own data.
    const SampleConc c = ConcForSample(CurveMethod(method), s, Line{0, 0.1}, A);
    QVERIFY(!c.value);
    QCOMPARE(c.responseFactorFailed, factorFailed);
    // A failed fit leaves no K and B for anyone to keep.
    QVERIFY(!c.line);
}

void tst_curvefit::sortComparesAsFloats()
{
    // 0.1 and 0.1 + 1e-12 are one 32-bit value: the next larger is 0.3, and the
    // largest repeats once no larger one is left.
    const SortedStandards s = SortStandards(standards({{3, 0.3}, {1, 0.1}, {2, 0.1 + 1e-12}}));
    // Neighbouring 32-bit values near 0.1 are about 7e-9 apart, so the added 1e-12 vanishes. The f
    // suffix gives both sides of the comparison the same type.
    QCOMPARE(s.abs[1], 0.1f);
    QCOMPARE(s.abs[2], 0.3f);
    QCOMPARE(s.abs[3], 0.3f);
    // Concentrations are sorted apart from absorbances, so the merged pair of absorbances does not
    // shorten this column: 1, 2 and 3 all remain, and 2 now stands beside 0.3.
    QCOMPARE(s.conc[1], 1.0f);
    QCOMPARE(s.conc[2], 2.0f);
    QCOMPARE(s.conc[3], 3.0f);
}

void tst_curvefit::absorbanceScale_data()
{
    QTest::addColumn<double>("maxAbs");
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("divisions");
    QTest::addColumn<double>("top");
    QTest::newRow("2.5") << 2.5 << 0.5 << 5 << 2.5;
    // The top is the first multiple of the step that reaches the maximum: 1.2 / 0.5 = 2.4, rounded
    // up to 3 divisions, ends at 1.5.
    QTest::newRow("1.2") << 1.2 << 0.5 << 3 << 1.5;
    QTest::newRow("1.0") << 1.0 << 0.2 << 5 << 1.0;
    QTest::newRow("0.8") << 0.8 << 0.2 << 4 << 0.8;
    QTest::newRow("0.35") << 0.35 << 0.1 << 4 << 0.4;
    QTest::newRow("0.05") << 0.05 << 0.01 << 5 << 0.05;
    QTest::newRow("0.001") << 0.001 << 0.0002 << 5 << 0.001;
    // A row with 0 divisions expects no scale at all; its step and top are fillers that are not
    // compared.
    QTest::newRow("below 0.001") << 0.0009 << 0.0 << 0 << 0.0;
    QTest::newRow("infinite") << qInf() << 0.0 << 0 << 0.0;
    // This maximum is finite, so a test for infinity alone would let it through.
    QTest::newRow("huge") << 1e300 << 0.0 << 0 << 0.0;
}

void tst_curvefit::absorbanceScale()
{
    QFETCH(double, maxAbs);
    QFETCH(double, step);
    QFETCH(int, divisions);
    QFETCH(double, top);
    // The namespace is spelled out because the test slot of the same name hides the function
    // inside the class.
    const std::optional<AbsScale> a = varnoket::absorbanceScale(maxAbs);
    QCOMPARE(bool(a), divisions > 0);
    if (!a)
        return;
    // qFuzzyCompare is relative and unsuited to an expected 0; the early return above keeps the
    // zero fillers away from it.
    QVERIFY(qFuzzyCompare(a->step, step));
    QCOMPARE(a->divisions, divisions);
    QVERIFY(qFuzzyCompare(a->top, top));
}

void tst_curvefit::concentrationScale_data()
{
    QTest::addColumn<double>("maxConc");
    QTest::addColumn<double>("axisMax");
    QTest::addColumn<double>("labelStep");
    QTest::addColumn<int>("labels");
    QTest::addColumn<int>("minor");
    QTest::newRow("1") << 1.0 << 1.0 << 1.0 << 1 << 10;
    QTest::newRow("10") << 10.0 << 10.0 << 2.0 << 5 << 50;
    QTest::newRow("100") << 100.0 << 100.0 << 20.0 << 5 << 50;
    // The maximum goes up to the next whole multiple of its power of ten: 15 becomes 20 and 250
    // becomes 300. A value already on a multiple, such as 3, stays.
    QTest::newRow("15") << 15.0 << 20.0 << 10.0 << 2 << 20;
    QTest::newRow("250") << 250.0 << 300.0 << 100.0 << 3 << 30;
    QTest::newRow("1999") << 1999.0 << 2000.0 << 1000.0 << 2 << 20;
    QTest::newRow("3 exact") << 3.0 << 3.0 << 1.0 << 3 << 30;
    // Past five units the labels go in twos, so an odd unit is skipped: 5.5 ends at 6 with 3
    // labels, and 7 goes on to 8 with 4.
    QTest::newRow("5.5") << 5.5 << 6.0 << 2.0 << 3 << 30;
    QTest::newRow("7") << 7.0 << 8.0 << 2.0 << 4 << 40;
    QTest::newRow("9") << 9.0 << 10.0 << 2.0 << 5 << 50;
    QTest::newRow("0.5") << 0.5 << 0.5 << 0.1 << 5 << 50;
    QTest::newRow("0.35") << 0.35 << 0.4 << 0.1 << 4 << 40;
    QTest::newRow("0.1") << 0.1 << 0.1 << 0.1 << 1 << 10;
    // Reaching 1.0 by rounding up differs from starting at 1.0: five labels 0.2 apart instead of
    // one. The other drawn scales have ten minor ticks per label, this one has two.
    QTest::newRow("0.95") << 0.95 << 1.0 << 0.2 << 5 << 10;
    QTest::newRow("0.001") << 0.001 << 0.001 << 0.001 << 1 << 10;
    QTest::newRow("below 0.001") << 0.0005 << 0.0 << 0.0 << 0 << 0;
    QTest::newRow("0") << 0.0 << 0.0 << 0.0 << 0 << 0;
    QTest::newRow("negative") << -3.0 << 0.0 << 0.0 << 0 << 0;
}

void tst_curvefit::concentrationScale()
{
    QFETCH(double, maxConc);
    QFETCH(double, axisMax);
    QFETCH(double, labelStep);
    QFETCH(int, labels);
    QFETCH(int, minor);
    const std::optional<ConcScale> c = varnoket::concentrationScale(maxConc);
    QCOMPARE(bool(c), labels > 0);
    if (!c)
        return;
    QVERIFY(qFuzzyCompare(c->axisMax, axisMax));
    QVERIFY(qFuzzyCompare(c->labelStep, labelStep));
    QCOMPARE(c->labels, labels);
    QCOMPARE(c->minorTicks, minor);
}

void tst_curvefit::slopeInterceptScale_data()
{
    QTest::addColumn<double>("K");
    QTest::addColumn<double>("B");
    QTest::addColumn<double>("cmax");
    QTest::addColumn<double>("axisMax");
    QTest::addColumn<int>("labels");
    // The line is followed up to absorbance 2.5: (2.5 - 0.1) / 0.5 = 4.8, which gives 5.
    QTest::newRow("K 0.5 B 0.1") << 0.5 << 0.1 << 5.0 << 5.0 << 5;
    QTest::newRow("K 0.025 B 0") << 0.025 << 0.0 << 111.0 << 200.0 << 2;
    QTest::newRow("K 0.0225 B 0") << 0.0225 << 0.0 << 123.0 << 200.0 << 2;
    QTest::newRow("K 0.25 B 0") << 0.25 << 0.0 << 11.0 << 20.0 << 2;
    // Here (2.5 - 0.25) / 0.0225 is 100, yet the expected maximum is 111, and that pushes the axis
    // to 200. The result is therefore not just the rounded quotient.
    QTest::newRow("Cmax 100") << 0.0225 << 0.25 << 111.0 << 200.0 << 2;
    // The line meets absorbance 2.5 at concentration 0. Unlike concentrationScale, which gives
    // nothing for 0, this scale falls back to an axis of 0 to 1.
    QTest::newRow("Cmax 0") << 10.0 << 2.5 << 0.0 << 1.0 << 1;
}

void tst_curvefit::slopeInterceptScale()
{
    QFETCH(double, K);
    QFETCH(double, B);
    QFETCH(double, cmax);
    QFETCH(double, axisMax);
    QFETCH(int, labels);
    QCOMPARE(slopeInterceptCmax({K, B}), cmax);
    const std::optional<ConcScale> c = varnoket::slopeInterceptScale(cmax);
    QVERIFY(c);
    QCOMPARE(c->axisMax, axisMax);
    QCOMPARE(c->labels, labels);
    // A Cmax of exactly 100: labels every 20.
    const std::optional<ConcScale> hundred = varnoket::slopeInterceptScale(100);
    // No row yields a maximum of 100, so it is passed directly. It must stay at 100 and not jump
    // to 200 as 111 does.
    QCOMPARE(hundred->axisMax, 100.0);
    QCOMPARE(hundred->labelStep, 20.0);
}

void tst_curvefit::leastSquaresPlotTexts()
{
    const Standards s = standards({{1, 0.15}, {2, 0.25}, {3, 0.35}});
    // The largest absorbance, 0.35, gives an axis to 0.4 and the largest concentration, 3, an axis
    // to 3. One concentration unit is thus 6000 / 3 = 2000 wide, and one absorbance division 4500
    // / 4 = 1125 high.
    const CalibrationPlot p = DrawCalibrationPlot(CurveMethod::LeastSquares, s, QStringLiteral("mg/L"));
    QCOMPARE(p.outcome, CalibrationPlot::Outcome::Drawn);
    const PlotOps &ops = p.ops;
    const PlotOp *title = textAt(ops, QStringLiteral("CURVE\tLINEAR SQUARES"));
    QVERIFY(title);
    QCOMPARE(QPointF(title->x1, title->y1), QPointF(2000, 6500));
    const PlotOp *eq = textAt(ops, QStringLiteral("A = 0.100 * C + 0.050"));
    QVERIFY(eq);
    QCOMPARE(QPointF(eq->x1, eq->y1), QPointF(6500, 6200));
    const PlotOp *r = textAt(ops, QStringLiteral("Corr.coef =1.000000"));
    QVERIFY(r);
    QCOMPARE(QPointF(r->x1, r->y1), QPointF(6500, 5900));
    // Absorbance axis 0..0.4 in four divisions, each label after two blanks.
    for (int j = 1; j <= 4; ++j) {
        const PlotOp *l = textAt(ops, QStringLiteral("  0.") + QString::number(j) + QStringLiteral("00"));
        QVERIFY2(l, qPrintable(QString::number(j)));
        QCOMPARE(QPointF(l->x1, l->y1), QPointF(120, 1100 + j * 1125));
    }
    QVERIFY(!textAt(ops, QStringLiteral("  0.500")));
    // Concentration axis 0..3, labels 1.000..3.000, 30 minor ticks.
    QVERIFY(textAt(ops, QStringLiteral("0")));
    for (int j = 1; j <= 3; ++j) {
        const PlotOp *l = textAt(ops, QStringLiteral("%1.000").arg(j));
        QVERIFY(l);
        QCOMPARE(QPointF(l->x1, l->y1), QPointF(700 + j * 2000, 900));
    }
    // Minor ticks are recognised by their height of 40 above the axis at 1000, so ticks of another
    // length are not counted.
    int minor = 0;
    for (const PlotOp &op : ops.ops())
        minor += op.kind == PlotOp::Kind::Line && op.y1 == 1000 && op.y2 == 1040 ? 1 : 0;
    QCOMPARE(minor, 30);
    // Standard 2 at (800 + 2 * 2000, 1000 + 0.25 * 4500 / 0.4).
    bool dot = false;
    for (const PlotOp &op : ops.ops())
        dot = dot ||
              (op.kind == PlotOp::Kind::Dot && qFuzzyCompare(op.x1, 4800) && qFuzzyCompare(op.y1, 3812.5));
    QVERIFY(dot);
    // Titles and legend.
    QCOMPARE(textAt(ops, QStringLiteral("(mg/L)"))->x1, 7900.0);
    // Legend rows are 250 apart, starting at 5500 with the absorbances. The second is at 5250, and
    // the first concentration comes four steps below the start, at 4500.
    QCOMPARE(textAt(ops, QStringLiteral(" = 0.250"))->y1, 5250.0);
    QCOMPARE(textAt(ops, QStringLiteral(" = 1.000"))->y1, 5500.0 - 3 * 250 - 250);
    // The curve: 1500 points joined by 1499 lines, besides the axes and ticks.
    QVERIFY(countKind(ops, PlotOp::Kind::Line) > 1499);
}

void tst_curvefit::methodDifferences_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("equation");
    QTest::addColumn<int>("dots");
    QTest::newRow("1") << 1 << "LINEAR THRU ZERO" << true << 4;
    QTest::newRow("2") << 2 << "LINEAR SQUARES" << true << 3;
    QTest::newRow("3") << 3 << "SECOND ORDER" << false << 3;
    QTest::newRow("4") << 4 << "SEGMENTED" << false << 3;
}

void tst_curvefit::methodDifferences()
{
    QFETCH(int, method);
    QFETCH(QString, title);
    QFETCH(bool, equation);
    QFETCH(int, dots);
    const CalibrationPlot p = DrawCalibrationPlot(
        CurveMethod(method), standards({{1, 0.15}, {2, 0.25}, {3, 0.35}}), QStringLiteral("u"));
    QCOMPARE(p.outcome, CalibrationPlot::Outcome::Drawn);
    QVERIFY(textAt(p.ops, QStringLiteral("CURVE\t") + title));
    bool hasEquation = false;
    // Matching the start of the text finds the correlation whatever its value, which need not be 1
    // for the line through zero.
    for (const QString &t : p.ops.texts())
        hasEquation = hasEquation || t.startsWith(QLatin1String("Corr.coef ="));
    QCOMPARE(hasEquation, equation);
    // Method 1 adds a dot at the origin.
    QCOMPARE(countKind(p.ops, PlotOp::Kind::Dot), dots);
    // The curve never leaves the plot's finite numbers.
    for (const PlotOp &op : p.ops.ops())
        QVERIFY(std::isfinite(op.x1) && std::isfinite(op.y1) && std::isfinite(op.x2) && std::isfinite(op.y2));
}

void tst_curvefit::plotFailures_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<Standards>("s");
    QTest::addColumn<int>("outcome");
    // Outcomes are stored as integers, so the enum itself needs no metatype declaration to pass
    // through the table.
    const auto invalid = int(CalibrationPlot::Outcome::InvalidData);
    QTest::newRow("equal concentrations") << 2 << standards({{1, 0.1}, {1, 0.2}}) << invalid;
    QTest::newRow("equal absorbances, r") << 2 << standards({{1, 0.2}, {2, 0.2}}) << invalid;
    // The scattered absorbances leave the correlation computable, as 0, so a check of the
    // correlation's divisor alone would miss this case; the zero slope has to be caught too.
    QTest::newRow("K = 0 exactly") << 2 << standards({{1, 0.75}, {2, 0.25}, {3, 1.0}, {4, 0.5}}) << invalid;
    QTest::newRow("segmented, equal absorbances")
        << 4 << standards({{1, 0.2}, {2, 0.2}}) << int(CalibrationPlot::Outcome::ResponseFactorFailed);
    // The largest concentration, 0.0004, lies below the 0.001 where the axis scales begin, so the
    // plot fails for want of a scale although the points are distinct.
    QTest::newRow("concentrations too small") << 3 << standards({{0.0002, 0.1}, {0.0004, 0.2}}) << invalid;
    QTest::newRow("absorbances too small") << 2 << standards({{1, 0.0002}, {2, 0.0004}}) << invalid;
}

void tst_curvefit::plotFailures()
{
    QFETCH(int, method);
    QFETCH(Standards, s);
    QFETCH(int, outcome);
    const CalibrationPlot p = DrawCalibrationPlot(CurveMethod(method), s, QString());
    QCOMPARE(int(p.outcome), outcome);
    // What was drawn before the failure stays: at least the absorbance axis.
    QVERIFY(!p.ops.empty());
    // This must hold even when the absorbances are too small for a scale, so the axis line has to
    // be drawn before the scale is computed.
    QCOMPARE(p.ops.ops().front().y1, 5600.0);
}

void tst_curvefit::slopeInterceptPlot_data()
{
    QTest::addColumn<double>("K");
    QTest::addColumn<double>("B");
    QTest::addColumn<QString>("equation");
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QString>("lastLabel");
    // The axes end at concentration 5 and absorbance 2.5. The start is 1000 + 0.1 * 4500 / 2.5 =
    // 1180, and the end, at C = 4.8, is 800 + 4.8 * 6000 / 5 = 6560.
    QTest::newRow("K 0.5 B 0.1") << 0.5 << 0.1 << " A = 0.500 * C + 0.100" << QPointF(800, 1180)
                                 << QPointF(6560, 5500) << "5";
    QTest::newRow("B 0 takes the minus") << 0.025 << 0.0 << " A = 0.025 * C - 0.000" << QPointF(800, 1000)
                                         << QPointF(800 + 6000 * 2.5 / (0.025 * 200), 5500) << "200";
    // A negative intercept would start below the axis, so the line begins where A = 0, at C = 0.2,
    // which is x = 1200. It reaches 2.5 at C = 2.7, which is x = 6200.
    QTest::newRow("B < 0 starts on the C axis")
        << 1.0 << -0.2 << " A = 1.000 * C - 0.200" << QPointF(800 + 6000 * 0.2 / 3, 1000)
        << QPointF(800 + 6000 * 2.7 / 3, 5500) << "3";
}

void tst_curvefit::slopeInterceptPlot()
{
    QFETCH(double, K);
    QFETCH(double, B);
    QFETCH(QString, equation);
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(QString, lastLabel);
    const CalibrationPlot p = DrawSlopeInterceptPlot({K, B}, QStringLiteral("ppm"));
    QCOMPARE(p.outcome, CalibrationPlot::Outcome::Drawn);
    QVERIFY(textAt(p.ops, QStringLiteral("CURVE\tSLOPE INTER")));
    const PlotOp *eq = textAt(p.ops, equation);
    QVERIFY(eq);
    QCOMPARE(QPointF(eq->x1, eq->y1), QPointF(6500, 6000));
    QVERIFY(!textAt(p.ops, QStringLiteral("Corr.coef =1.000000")));
    QVERIFY(textAt(p.ops, QStringLiteral("  2.500")));
    QVERIFY(textAt(p.ops, lastLabel));
    // The curve is the last line drawn before the axis titles.
    const PlotOp *line = nullptr;
    // Each line replaces the one before, so the last survives. The check rests on drawing order: a
    // line added after the curve would be measured instead of it.
    for (const PlotOp &op : p.ops.ops())
        if (op.kind == PlotOp::Kind::Line)
            line = &op;
    QVERIFY(std::abs(line->x1 - from.x()) < 1e-9 && std::abs(line->y1 - from.y()) < 1e-9);
    QVERIFY(std::abs(line->x2 - to.x()) < 1e-9 && std::abs(line->y2 - to.y()) < 1e-9);
    // This plot is drawn from K and B alone, so there are no standards to mark with dots.
    QCOMPARE(countKind(p.ops, PlotOp::Kind::Dot), 0);
}

// No application object is created, so the code under test must work without an event loop or a
// GUI; recording plots as operations makes that possible.
QTEST_APPLESS_MAIN(tst_curvefit)
#include "tst_curvefit.moc"
