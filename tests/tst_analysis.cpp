// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/analysis.h"

#include <cmath>
#include <QtTest>

using namespace varnoket;

namespace {

// NaN in a table stands for "no value".
const double none = std::nan("");

// Checks the statistics behind the measurement windows against values worked out by hand:
// replicates, back-calculated standards, working range and kinetic rate. Table-driven tests take
// their rows from the _data slot of the same name, where NaN means that no value is expected.
// same() turns that into a comparison with an empty optional, and COMPARE_VALUE reports what was
// found instead. The last test feeds a rate sample by sample and compares it with a fit of the
// whole list.
bool same(std::optional<double> got, double want)
{
    // NaN is unequal to everything, itself included, so an expected absence needs its own branch
    // ahead of the comparison.
    if (std::isnan(want))
        return !got;
    // The tolerance is relative above 1 and absolute below it: 45.8 may be off by 4.58e-8, 0.003
    // by 1e-9. An empty result fails, and so does a NaN, since its comparison is false.
    return got && std::fabs(*got - want) <= 1e-9 * std::max(1.0, std::fabs(want));
}

QByteArray describe(std::optional<double> v)
{
    // Seventeen significant digits tell any two doubles apart, so a failure just outside the
    // tolerance still shows a difference.
    return v ? QByteArray::number(*v, 'g', 17) : QByteArrayLiteral("none");
}

// A macro and not a function, so that a failing QVERIFY2 leaves the test itself and names the line
// of the comparison.
#define COMPARE_VALUE(got, want) QVERIFY2(same(got, want), "got " + describe(got))

} // namespace

class TestAnalysis : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs the slot ending in _data first and then calls its partner once for each row, so
    // the two names must stay in step.
    void replicates_data();
    void replicates();
    void replicatesLine_data();
    void replicatesLine();
    void backCalculatedRSquared_data();
    void backCalculatedRSquared();
    void deviationAndRange();
    void fitDiagnosticsBackCalculatesEachStandard();
    void kineticRate_data();
    void kineticRate();
    void rateAsTheRunGrows();
};

void TestAnalysis::replicates_data()
{
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("mean");
    QTest::addColumn<double>("sd");
    QTest::addColumn<double>("cv");
    QTest::addColumn<int>("leftOut");

    // Deviations 0, +0.003, -0.003: SD = sqrt(0.000018 / 2) = 0.003, CV = 0.003 / 0.512.
    QTest::newRow("three replicates")
        << QStringList{"0.512", "0.515", "0.509"} << 3 << 0.512 << 0.003 << 0.5859375 << 0;
    // Deviations -0.2, 0 and +0.2: SD = sqrt(0.08 / 2) = 0.2.
    QTest::newRow("transmittance") << QStringList{"45.6", "45.8", "46.0"} << 3 << 45.8 << 0.2
                                   << 0.2 / 45.8 * 100 << 0;
    // The divisor n - 1 is 0 here, so there is a mean but neither SD nor CV.
    QTest::newRow("n = 1") << QStringList{"0.400"} << 1 << 0.4 << none << none << 0;
    QTest::newRow("all equal") << QStringList{"0.100", "0.100", "0.100"} << 3 << 0.1 << 0.0 << 0.0 << 0;
    // Blank cells are no result; the two texts are left out. SD = sqrt(0.02).
    QTest::newRow("not numbers") << QStringList{"------", "0.100", "-.---", "0.300", ""} << 2 << 0.2
                                 << std::sqrt(0.02) << std::sqrt(0.02) / 0.2 * 100 << 2;
    // The SD exists, sqrt(0.0002 / 1), but the CV would divide it by a mean of 0.
    QTest::newRow("mean zero has no CV")
        << QStringList{"-0.010", "0.010"} << 2 << 0.0 << std::sqrt(0.0002) << none << 0;
    // With no number at all even the mean is absent, while both texts still count as left out.
    QTest::newRow("nothing to count") << QStringList{"------", "BLANK"} << 0 << none << none << none << 2;
    QTest::newRow("no rows") << QStringList{} << 0 << none << none << none << 0;
}

void TestAnalysis::replicates()
{
    QFETCH(QStringList, cells);
    const ReplicateStats s = replicateStats(cells);
    QFETCH(int, n);
    QCOMPARE(s.n, n);
    QFETCH(double, mean);
    QFETCH(double, sd);
    QFETCH(double, cv);
    // The optional results go through COMPARE_VALUE, because a plain comparison with a NaN from
    // the table could not mean "no value".
    COMPARE_VALUE(s.mean, mean);
    COMPARE_VALUE(s.sd, sd);
    COMPARE_VALUE(s.cvPercent, cv);
    QFETCH(int, leftOut);
    QCOMPARE(s.leftOut, leftOut);
}

void TestAnalysis::replicatesLine_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("expected");

    // Mean and SD get one decimal more than the cells, so 0.512 leads to 0.5120 and 0.0030. The CV
    // has two decimals in each of these rows.
    QTest::newRow("one decimal more than the cells")
        << "Abs." << false << QStringList{"0.512", "0.515", "0.509"}
        << "Abs. (all rows): n = 3   mean = 0.5120   SD = 0.0030   CV = 0.59 %";
    QTest::newRow("n = 1") << "Conc." << true << QStringList{"15.015"}
                           << "Conc. (selected rows): n = 1   mean = 15.0150   SD = -   CV = -";
    // Mean of 45.6 and 46.0 is 45.8, SD = sqrt(0.08) = 0.28, CV = 0.28 / 45.8 = 0.62 %. The note
    // on left-out cells appears only because one cell is text.
    QTest::newRow("left out") << "Trans." << false << QStringList{"------", "45.6", "46.0"}
                              << "Trans. (all rows): n = 2   mean = 45.80   SD = 0.28   CV = 0.62 %"
                                 "   (1 not a number, left out)";
    // A blank cell is no measurement and not counted as left out either, so the line ends after n.
    QTest::newRow("empty grid") << "Abs." << false << QStringList{""} << "Abs. (all rows): n = 0";
}

void TestAnalysis::replicatesLine()
{
    QFETCH(QString, column);
    QFETCH(bool, selected);
    QFETCH(QStringList, cells);
    QFETCH(QString, expected);
    QCOMPARE(replicateStatsText(column, selected, cells), expected);
}

void TestAnalysis::backCalculatedRSquared_data()
{
    QTest::addColumn<QList<double>>("nominal");
    QTest::addColumn<QList<double>>("back"); // NaN: no back-calculated value
    QTest::addColumn<double>("rSquared");

    // Mean 2.5, total 5, residual 0.01 + 0.01: 1 - 0.02 / 5.
    QTest::newRow("four standards") << QList<double>{1, 2, 3, 4} << QList<double>{1.1, 1.9, 3, 4} << 0.996;
    // Residual 0 gives exactly 1, the upper end of the scale.
    QTest::newRow("exact") << QList<double>{0.5, 1, 2} << QList<double>{0.5, 1, 2} << 1.0;
    // The missing standard stays out: mean 1.5, total 0.5, residual 0.01.
    QTest::newRow("one without a value") << QList<double>{1, 2, 3} << QList<double>{1.1, 2, none} << 0.98;
    // Equal nominal values make the total sum of squares 0, and r² would divide by it.
    QTest::newRow("vertical set") << QList<double>{2, 2, 2} << QList<double>{1.9, 2, 2.1} << none;
    // Only the first pair is complete, and one point has no spread about its own mean.
    QTest::newRow("one standard") << QList<double>{1, 2} << QList<double>{1, none} << none;
    QTest::newRow("no values (flat set)") << QList<double>{1, 2} << QList<double>{none, none} << none;
}

void TestAnalysis::backCalculatedRSquared()
{
    QFETCH(QList<double>, nominal);
    QFETCH(QList<double>, back);
    QFETCH(double, rSquared);
    QList<std::optional<double>> values;
    // The table can hold plain doubles only, so NaN becomes an empty optional before the call.
    for (double b : back)
        values.append(std::isnan(b) ? std::nullopt : std::optional<double>(b));
    // Qualified, because inside the class the test slot of the same name hides the function under
    // test.
    COMPARE_VALUE(varnoket::backCalculatedRSquared(nominal, values), rSquared);
}

void TestAnalysis::deviationAndRange()
{
    COMPARE_VALUE(deviationPercent(2, 2.1), 5.0);
    // The sign follows back-calculated minus nominal: (1.9 - 2) / 2 = -5 %.
    COMPARE_VALUE(deviationPercent(2, 1.9), -5.0);
    // A deviation relative to a nominal value of 0 is undefined, so none is given.
    COMPARE_VALUE(deviationPercent(0, 0.1), none);
    COMPARE_VALUE(deviationPercent(2, std::nullopt), none);

    QVERIFY(!workingRange({}));
    // Out of order on purpose: the range comes from the smallest and largest value, not from the
    // first and last.
    const std::optional<WorkingRange> r = workingRange({0.3, 0.1, 0.8, 0.5});
    QVERIFY(r);
    QCOMPARE(r->low, 0.1);
    QCOMPARE(r->high, 0.8);
    // The ends belong to the range.
    QCOMPARE(rangeFlag(0.099, *r), RangeFlag::Below);
    QCOMPARE(rangeFlag(0.1, *r), RangeFlag::Inside);
    QCOMPARE(rangeFlag(0.8, *r), RangeFlag::Inside);
    QCOMPARE(rangeFlag(0.801, *r), RangeFlag::Above);
    QCOMPARE(rangeFlagText(RangeFlag::Below), QStringLiteral("below range"));
    QCOMPARE(rangeFlagText(RangeFlag::Above), QStringLiteral("above range"));
    // Inside the range there is nothing to warn about, so the text is empty.
    QCOMPARE(rangeFlagText(RangeFlag::Inside), QString());
}

void TestAnalysis::fitDiagnosticsBackCalculatesEachStandard()
{
    // A curve A = 0.1 * C that, like the second-order conversion, gives no
    // value at the highest standard's absorbance.
    const auto concFor = [](double a) -> std::optional<double> {
        if (a >= 0.4)
            return std::nullopt;
        // Reads 5 % high on purpose: absorbance 0.1 gives 1.05 and 0.2 gives 2.10.
        return a / 0.1 * 1.05;
    };
    const FitDiagnostics d = fitDiagnostics({1, 2, 4}, {0.1, 0.2, 0.4}, concFor);
    QCOMPARE(d.standards.size(), 3);
    COMPARE_VALUE(d.standards[0].back, 1.05);
    COMPARE_VALUE(d.standards[1].deviationPercent, 5.0);
    COMPARE_VALUE(d.standards[2].back, none);
    COMPARE_VALUE(d.standards[2].deviationPercent, none);
    // Over the two with a value: mean 1.5, total 0.5, residual 0.0025 + 0.01.
    COMPARE_VALUE(d.rSquared, 1 - 0.0125 / 0.5);
    // The standard without a value is missing from r² but still extends the range to 0.4 below.
    QCOMPARE(d.rSquaredOf, 2);
    QVERIFY(d.range);
    QCOMPARE(d.range->low, 0.1);
    QCOMPARE(d.range->high, 0.4);

    // The third standard keeps its place as a dash, so the values can still be matched to the
    // standards by position.
    QCOMPARE(
        fitStatusText(d),
        QStringLiteral("r² = 0.9750   range 0.100 to 0.400   back-calc.: 1.050 (+5.0 %), 2.100 (+5.0 %), -"));
    QCOMPARE(fitStatusDetail(d),
             QStringLiteral("r² of the back-calculated standards = 0.9750 (2 of 3 standards)\n"
                            "Working range: A 0.100 to 0.400\n"
                            "A1 0.100: 1 → 1.050 (+5.0 %)\n"
                            "A2 0.200: 2 → 2.100 (+5.0 %)\n"
                            "A3 0.400: 4 → -"));
    // A curve below its standards: deviations carry their sign; residual 0.0001 + 0.0004 of 0.5.
    const FitDiagnostics low = fitDiagnostics({1, 2}, {0.1, 0.2}, [](double a) { return a / 0.1 * 0.99; });
    QCOMPARE(
        fitStatusText(low),
        QStringLiteral("r² = 0.9990   range 0.100 to 0.200   back-calc.: 0.990 (-1.0 %), 1.980 (-1.0 %)"));
}

void TestAnalysis::kineticRate_data()
{
    QTest::addColumn<QList<QPointF>>("samples"); // seconds, absorbance
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("slope"); // per minute
    QTest::addColumn<double>("rSquared");
    QTest::addColumn<int>("leftOut");

    // Infinity as the upper end leaves the window open, so that every sample from 0 on is in it.
    const double all = std::numeric_limits<double>::infinity();
    const QList<QPointF> lagAndPlateau{{0, 0.1},   {30, 0.1},  {60, 0.2}, {90, 0.3},
                                       {120, 0.4}, {150, 0.4}, {180, 0.4}};
    // The absorbance rises 0.05 in 60 s, hence 0.05 per minute although the times are in seconds.
    QTest::newRow("straight") << QList<QPointF>{{0, 0.1}, {60, 0.15}, {120, 0.2}, {180, 0.25}} << 0.0 << all
                              << 4 << 0.05 << 1.0 << 0;
    // Both ends belong to the window: the samples at 60, 90 and 120 s rise by 0.1 in 30 s, which
    // is 0.2 per minute.
    QTest::newRow("window leaves out lag and plateau")
        << lagAndPlateau << 60.0 << 120.0 << 3 << 0.2 << 1.0 << 0;
    // Means 60 s and 0.4/3; Sxx 7200, Sxy 18, Syy 0.14/3: 0.0025/s, r² 324 / 336.
    QTest::newRow("scattered") << QList<QPointF>{{0, 0}, {60, 0.1}, {120, 0.3}} << 0.0 << all << 3 << 0.15
                               << 324.0 / 336.0 << 0;
    // -0.3 in 30 s is -0.6 per minute; two points lie on their line, so r² is 1.
    QTest::newRow("falling") << QList<QPointF>{{10, 0.9}, {40, 0.6}} << 0.0 << all << 2 << -0.6 << 1.0 << 0;
    // The slope is a real 0, but without any spread in absorbance r² has nothing to explain.
    QTest::newRow("flat set") << QList<QPointF>{{0, 0.5}, {60, 0.5}, {120, 0.5}} << 0.0 << all << 3 << 0.0
                              << none << 0;
    // With no spread in time there is no slope either, though both samples are counted.
    QTest::newRow("vertical set") << QList<QPointF>{{60, 0.1}, {60, 0.2}} << 0.0 << all << 2 << none << none
                                  << 0;
    QTest::newRow("one sample in the window") << lagAndPlateau << 50.0 << 70.0 << 1 << none << none << 0;
    QTest::newRow("window the wrong way round") << lagAndPlateau << 120.0 << 60.0 << 0 << none << none << 0;
    // Clipped or repeated readings (no absorbance) are counted, not fitted.
    QTest::newRow("no measurement left out")
        << QList<QPointF>{{0, 0.1}, {60, none}, {120, 0.2}, {180, none}, {240, 0.3}} << 0.0 << all << 3
        << 0.05 << 1.0 << 2;
    // The readings without absorbance lie at 0 and 180 s, outside the window, so they are not
    // counted as left out.
    QTest::newRow("left out inside the window only")
        << QList<QPointF>{{0, none}, {60, 0.2}, {120, 0.3}, {180, none}} << 30.0 << 150.0 << 2 << 0.1 << 1.0
        << 0;
}

void TestAnalysis::kineticRate()
{
    QFETCH(QList<QPointF>, samples);
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(int, n);
    QFETCH(double, slope);
    QFETCH(double, rSquared);
    QFETCH(int, leftOut);
    // The free function is meant; unqualified, the name would find this slot.
    const RateFit r = varnoket::kineticRate(samples, from, to);
    QCOMPARE(r.n, n);
    QCOMPARE(r.leftOut, leftOut);
    COMPARE_VALUE(r.slopePerMin, slope);
    COMPARE_VALUE(r.rSquared, rSquared);
}

// A long run fitted sample by sample keeps its digits, and a window set
// afterwards sees the same samples as a fit of the whole list.
void TestAnalysis::rateAsTheRunGrows()
{
    const int samples = 100000;
    // Every seventh reading has no absorbance: 100000 / 7 = 14285 are left out and 85715 fitted.
    // The rise of 1e-5 per second is 6e-4 per minute.
    const auto absorbance = [](int t) { return t % 7 == 0 ? none : 0.1 + 1e-5 * t; };
    QList<QPointF> all;
    KineticRate rate;
    for (int t = 1; t <= samples; ++t) {
        all.append(QPointF(t, absorbance(t)));
        rate.add(all.last());
    }
    RateFit r = rate.fit();
    QCOMPARE(r.n, samples - samples / 7);
    QCOMPARE(r.leftOut, samples / 7);
    COMPARE_VALUE(r.slopePerMin, 6e-4);
    COMPARE_VALUE(r.rSquared, 1.0);

    // The eleven samples from 50000 to 50010 were added long before, so the window has to apply to
    // them as well as to later ones.
    rate.setWindow(50000, 50010);
    r = rate.fit();
    const RateFit whole = varnoket::kineticRate(all, 50000, 50010);
    QCOMPARE(r.n, 9);
    QCOMPARE(r.leftOut, 2); // 50001 and 50008
    QCOMPARE(r.n, whole.n);
    COMPARE_VALUE(r.slopePerMin, 6e-4);
    // Samples that come later fall outside the window.
    rate.add({samples + 1.0, 5.0});
    // The sample just added is far off the line at 5.0, but its time of 100001 s keeps it out.
    QCOMPARE(rate.fit().n, 9);

    // A flat run gives exactly no slope and no r², however long.
    KineticRate flat;
    for (int t = 1; t <= samples; ++t)
        flat.add({double(t), 0.123});
    // A missing slope becomes -1 and fails. Against 0.0 the comparison of doubles leaves no room
    // for a rounding residue.
    QCOMPARE(flat.fit().slopePerMin.value_or(-1), 0.0);
    QVERIFY(!flat.fit().rSquared);
    flat.clear();
    // After clear() the same object must start again with no samples.
    QCOMPARE(flat.fit().n, 0);
}

// Runs on QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestAnalysis)
#include "tst_analysis.moc"
