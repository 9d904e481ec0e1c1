// SPDX-License-Identifier: GPL-3.0-or-later
// The time-scan run as logic, without a window: what each tick records and
// draws (clipping to the plot range, a readout without a number, late ticks,
// the sample limit, the end of the run), and the run's record.
#include "kinetics/timescanrun.h"

#include <QtTest>

using namespace varnoket;

namespace {

using Phase = TimeScanRun::Phase;

QStringList hms(const QString &text)
{
    return text.split(QLatin1Char(':'));
}

TimeScanParameters parameters(const QString &test, const QString &interval,
                              const QString &delay = QStringLiteral("0:0:0"),
                              const QString &high = QStringLiteral("1.0"),
                              const QString &low = QStringLiteral("0.0"), const QString &factor = QString())
{
    return {hms(test), hms(interval), hms(delay), factor, QStringLiteral("mg/L"), high, low};
}

// Every tick on time with the same readout; the samples taken, oldest first.
QList<TimeScanRun::Sample> ticks(TimeScanRun &run, int n, const QString &readout = QStringLiteral("0.500"))
{
    QList<TimeScanRun::Sample> taken;
    for (int i = 0; i < n; ++i) {
        if (const auto tick = run.sampleTick(readout, 0); tick.sample)
            taken << *tick.sample;
    }
    return taken;
}

// The segment's end points as offsets from the plot origin.
QLineF segment(const TimeScanRun::Sample &s)
{
    const PlotOp &op = s.segment.ops().at(0);
    return QLineF(op.x1, op.y1, op.x2, op.y2).translated(-TimePlot::Left, -TimePlot::Bottom);
}

} // namespace

class tst_timescanrun : public QObject {
    Q_OBJECT
private slots:
    void readingsAreClippedToThePlotRange_data();
    void readingsAreClippedToThePlotRange();
    void readoutWithoutNumberRepeatsTheLastReading_data();
    void readoutWithoutNumberRepeatsTheLastReading();
    void lateTicksAreSkipped_data();
    void lateTicksAreSkipped();
    void runEnds_data();
    void runEnds();
    void delayCountsUpToTheTestTime();
    void recordOfTheRun_data();
    void recordOfTheRun();
    void replayedFileDrawsAsItsRunDid();
};

void tst_timescanrun::readingsAreClippedToThePlotRange_data()
{
    QTest::addColumn<QStringList>("range"); // High, Low, factor
    QTest::addColumn<QString>("readout");
    // Recorded: absorbance, concentration, mark, the reading behind a clipped value.
    QTest::addColumn<QStringList>("recorded");
    QTest::addColumn<double>("y"); // of the point, from the plot's bottom

    // High 1.0, Low 0.0: the axis runs 0..1 over 4500 units.
    const QStringList range{"1.0", "0.0", ""};
    QTest::newRow("inside") << range << "0.301" << QStringList{"0.301", "", "", ""} << 0.301 * 4500;
    QTest::newRow("at High") << range << "1.000" << QStringList{"1.000", "", "", ""} << 4500.0;
    QTest::newRow("just past High") << range << "1.001" << QStringList{"1.000", "", "above High", "1.001"}
                                    << 4500.0;
    QTest::newRow("at Low") << range << "0.000" << QStringList{"0.000", "", "", ""} << 0.0;
    QTest::newRow("just past Low") << range << "-0.001" << QStringList{"0.000", "", "below Low", "-0.001"}
                                   << 0.0;
    // The limit as typed, its value the recorded one.
    QTest::newRow("past High typed 1") << QStringList{"1", "0.0", ""} << "2.700"
                                       << QStringList{"1.000", "", "above High", "2.700"} << 4500.0;
    QTest::newRow("factor 2") << QStringList{"1.0", "0.0", "2"} << "0.301"
                              << QStringList{"0.301", "0.602", "", ""} << 0.301 * 4500;
    QTest::newRow("factor 2, past High") << QStringList{"1.0", "0.0", "2"} << "1.200"
                                         << QStringList{"1.000", "2.000", "above High", "1.200"} << 4500.0;
    QTest::newRow("factor 0") << QStringList{"1.0", "0.0", "0"} << "0.301" << QStringList{"0.301", "", "", ""}
                              << 0.301 * 4500;
}

void tst_timescanrun::readingsAreClippedToThePlotRange()
{
    QFETCH(QStringList, range);
    QFETCH(QString, readout);
    QFETCH(QStringList, recorded);
    QFETCH(double, y);
    TimeScanRun run;
    QCOMPARE(run.start(parameters("0:1:0", "0:0:5", "0:0:0", range[0], range[1], range[2]), "0.301", {}),
             Phase::Sampling);
    const QList<TimeScanRun::Sample> taken = ticks(run, 5, readout);
    QCOMPARE(taken.size(), 1);
    const TimeScanRun::Sample &s = taken[0];
    QCOMPARE((QStringList{s.number, s.time}), (QStringList{"1", "5."}));
    QCOMPARE((QStringList{s.abs, s.conc, s.mark, s.reading}), recorded);
    // The first segment is flat, from time 0 at the sample's height; 60 s span 6000 units.
    QCOMPARE(segment(s), QLineF(0, y, 500, y));
    // A clipped reading is no measurement for the rate.
    ticks(run, 5, QStringLiteral("0.400"));
    QCOMPARE(run.rateLeftOut(), s.mark.isEmpty() ? 0 : 1);
}

void tst_timescanrun::readoutWithoutNumberRepeatsTheLastReading_data()
{
    QTest::addColumn<QString>("atRun");        // the readout when "Run" was pressed
    QTest::addColumn<QStringList>("readouts"); // at each sample
    QTest::addColumn<QStringList>("recorded");
    QTest::addColumn<int>("repeated"); // left out of the rate

    QTest::newRow("dashes after a reading")
        << "0.301" << QStringList{"0.400", "------", "0.500"} << QStringList{"0.400", "0.400", "0.500"} << 1;
    QTest::newRow("first sample without number: the reading at Run")
        << "0.301" << QStringList{"BLANK", "0.500"} << QStringList{"0.301", "0.500"} << 1;
    QTest::newRow("none ever: 0") << "------" << QStringList{"------", ""} << QStringList{"0.000", "0.000"}
                                  << 2;
    QTest::newRow("a number with more after it") << "0.301" << QStringList{"0.400", "0.5abc", " 0.600 "}
                                                 << QStringList{"0.400", "0.400", "0.600"} << 1;
}

void tst_timescanrun::readoutWithoutNumberRepeatsTheLastReading()
{
    QFETCH(QString, atRun);
    QFETCH(QStringList, readouts);
    QFETCH(QStringList, recorded);
    QFETCH(int, repeated);
    TimeScanRun run;
    run.start(parameters("0:0:10", "0:0:1"), atRun, {});
    QStringList abs;
    for (const QString &readout : readouts)
        abs << ticks(run, 1, readout).value(0).abs;
    QCOMPARE(abs, recorded);
    QCOMPARE(run.rateLeftOut(), repeated);
}

void tst_timescanrun::lateTicksAreSkipped_data()
{
    QTest::addColumn<QList<double>>("lateness"); // of each of the six ticks, in periods
    QTest::addColumn<QStringList>("times");      // of the samples taken
    QTest::addColumn<int>("skipped");

    // A sample every 2 s over 6 s: due at ticks 2, 4 and 6.
    QTest::newRow("on time") << QList<double>{0, 0, 0, 0, 0, 0} << QStringList{"2.", "4.", "6."} << 0;
    QTest::newRow("just under half a period")
        << QList<double>{0, 0.49, 0, 0, 0, 0} << QStringList{"2.", "4.", "6."} << 0;
    QTest::newRow("half a period") << QList<double>{0, 0.5, 0, 0, 0, 0} << QStringList{"4.", "6."} << 1;
    QTest::newRow("one period") << QList<double>{0, 0, 0, 1, 0, 0} << QStringList{"2.", "6."} << 1;
    QTest::newRow("more, on the last tick")
        << QList<double>{0, 0, 0, 0, 0, 2.5} << QStringList{"2.", "4."} << 1;
    QTest::newRow("late between samples")
        << QList<double>{3, 0, 0, 0, 3, 0} << QStringList{"2.", "4.", "6."} << 0;
}

void tst_timescanrun::lateTicksAreSkipped()
{
    QFETCH(QList<double>, lateness);
    QFETCH(QStringList, times);
    QFETCH(int, skipped);
    TimeScanRun run;
    run.start(parameters("0:0:6", "0:0:2"), "0.500", {});
    QList<TimeScanRun::Sample> taken;
    QString end;
    int skips = 0;
    for (const double late : lateness) {
        const TimeScanRun::Tick tick = run.sampleTick(QStringLiteral("0.500"), late);
        QVERIFY(!tick.sample || !tick.skipped);
        skips += tick.skipped;
        if (tick.sample)
            taken << *tick.sample;
        end = tick.end;
    }
    QStringList shown, numbers;
    for (const TimeScanRun::Sample &s : taken) {
        shown << s.time;
        numbers << s.number;
    }
    QCOMPARE(shown, times);
    QCOMPARE(skips, skipped);
    QCOMPARE(run.skippedSamples(), skipped);
    // The samples taken are numbered on, and each segment goes on from the one before.
    for (int i = 0; i < taken.size(); ++i) {
        QCOMPARE(numbers[i], QString::number(i + 1));
        if (i > 0)
            QCOMPARE(segment(taken[i]).p1(), segment(taken[i - 1]).p2());
    }
    QCOMPARE(run.nextSample(), int(times.size()) + 1);
    QCOMPARE(end, TimeScanRun::testTimeOver());
}

void tst_timescanrun::runEnds_data()
{
    QTest::addColumn<QStringList>("times"); // test time, interval
    QTest::addColumn<int>("endTick");       // the tick the run ends at
    QTest::addColumn<int>("samples");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("countdown"); // when it ended

    const QString over = TimeScanRun::testTimeOver();
    QTest::newRow("60 s every 5 s") << QStringList{"0:1:0", "0:0:5"} << 60 << 12 << over << "0";
    QTest::newRow("62 s every 5 s") << QStringList{"0:1:2", "0:0:5"} << 62 << 12 << over << "0";
    // A test time with a fraction keeps its whole seconds, so the countdown meets 0.
    QTest::newRow("60.5 s every 5 s") << QStringList{"0:1:.5", "0:0:5"} << 60 << 12 << over << "0";
    // The limit reached on the last allowed sample: the test time ends the run.
    QTest::newRow("100000 samples") << QStringList{"27:46:40", "0:0:1"} << 100000 << 100000 << over << "0";
    // One more due: the limit ends it, as the countdown stands.
    QTest::newRow("100003 samples due")
        << QStringList{"27:46:43", "0:0:1"} << 100001 << 100000 << QStringLiteral("sample limit") << "2";
}

void tst_timescanrun::runEnds()
{
    QFETCH(QStringList, times);
    QFETCH(int, endTick);
    QFETCH(int, samples);
    QFETCH(QString, end);
    QFETCH(QString, countdown);
    TimeScanRun run;
    QCOMPARE(run.start(parameters(times[0], times[1]), "0.500", {}), Phase::Sampling);
    int taken = 0;
    for (int tick = 1; tick <= endTick; ++tick) {
        const TimeScanRun::Tick t = run.sampleTick(QStringLiteral("0.500"), 0);
        taken += t.sample.has_value();
        if (tick < endTick && !t.end.isEmpty())
            QFAIL(qPrintable(QStringLiteral("ended at tick %1").arg(tick)));
        if (tick == endTick)
            QCOMPARE(t.end, end);
    }
    QCOMPARE(taken, samples);
    QCOMPARE(run.nextSample(), samples + 1);
    QCOMPARE(QString::number(run.countdown()), countdown);
}

void tst_timescanrun::delayCountsUpToTheTestTime()
{
    TimeScanRun run;
    QCOMPARE(run.start(parameters("0:1:0", "0:0:5", "0:0:3"), "0.500", {}), Phase::Delay);
    QList<double> shown{run.countdown()};
    QList<bool> began;
    for (int i = 0; i < 3; ++i) {
        began << (run.delayTick() == Phase::Sampling);
        shown << run.countdown();
    }
    QCOMPARE(shown, (QList<double>{-3, -2, -1, 60}));
    QCOMPARE(began, (QList<bool>{false, false, true}));
    QVERIFY(run.sampling());
    // The first sample comes an interval after the delay.
    QCOMPARE(ticks(run, 5).value(0).time, QStringLiteral("5."));

    // Without a test time a run is over at once, with or without a delay.
    QCOMPARE(run.start(parameters("0:0:0", "0:0:1"), "0.500", {}), Phase::Over);
    QCOMPARE(run.start(parameters("0:0:.5", "0:0:1", "0:0:1"), "0.500", {}), Phase::Delay);
    QCOMPARE(run.delayTick(), Phase::Over);
    QVERIFY(!run.sampling());
}

void tst_timescanrun::recordOfTheRun_data()
{
    QTest::addColumn<QString>("delay");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<qint64>("samples");
    QTest::addColumn<QStringList>("rate"); // ΔA/min, r², C/min, from, to

    // 0.1 A every 10 s: 0.6 a minute, 1.2 of concentration with the factor 2.
    QTest::newRow("to its end") << "0:0:0" << 30 << qint64(3)
                                << QStringList{"0.6000", "1.0000", "1.2000", "0", "30"};
    QTest::newRow("stopped after a sample")
        << "0:0:0" << 10 << qint64(1) << QStringList{"-", "-", "-", "0", "10"};
    QTest::newRow("stopped in its delay") << "0:0:5" << 0 << qint64(0) << QStringList{"", "", "", "", ""};
}

void tst_timescanrun::recordOfTheRun()
{
    QFETCH(QString, delay);
    QFETCH(int, ticks);
    QFETCH(qint64, samples);
    QFETCH(QStringList, rate);
    const QDateTime started(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC);
    const QDateTime stopped = started.addSecs(40);
    TimeScanRun run;
    run.start(parameters("0:0:30", "0:0:10", delay, "1.0", "0.0", "2"), "0.100", started);
    for (int i = 1; i <= ticks; ++i)
        run.sampleTick(QString::number(0.1 * (i / 10), 'f', 3), 0);

    const archive::TimeScanRun r = run.record(QStringLiteral("Stop"), stopped);
    QCOMPARE(r.testTime, hms("0:0:30"));
    QCOMPARE(r.interval, hms("0:0:10"));
    QCOMPARE(r.delayTime, hms(delay));
    QCOMPARE((QStringList{r.factor, r.unit, r.high, r.low, r.end}),
             (QStringList{"2", "mg/L", "1.0", "0.0", "Stop"}));
    QCOMPARE(r.started, started);
    QCOMPARE(r.stopped, stopped);
    QCOMPARE(r.samples, samples);
    QCOMPARE((QStringList{r.rate.perMin, r.rate.rSquared, r.rate.concPerMin, r.rate.fromSec, r.rate.toSec}),
             rate);
}

// An opened file's samples: drawn as the run drew them, its rate leaving out
// the readings at a limit (they may have been clipped), "Return" keeping its counter.
void tst_timescanrun::replayedFileDrawsAsItsRunDid()
{
    const TimeScanParameters p = parameters("0:0:30", "0:0:10");
    TimeScanRun ran;
    ran.start(p, "0.100", {});
    PlotOps drawn = ran.plot().frame();
    for (const char *a : {"0.100", "0.200", "1.000"}) {
        for (const TimeScanRun::Sample &s : ticks(ran, 10, QString::fromLatin1(a)))
            drawn.append(s.segment);
    }

    TimeScanRun opened;
    const PlotOps replayed = opened.replay(p, {{10, 0.1}, {20, 0.2}, {30, 1.0}});
    QCOMPARE(replayed.ops(), drawn.ops());
    QVERIFY(opened.hasSamples());
    QCOMPARE(opened.nextSample(), 4);
    QCOMPARE(opened.rateLeftOut(), 1);
    QCOMPARE(opened.rate().toSec, QStringLiteral("30"));
    opened.forgetSamples();
    QVERIFY(!opened.hasSamples());
    QVERIFY(!TimeScanRun().replay(p, {}).empty()); // the frame alone
}

QTEST_APPLESS_MAIN(tst_timescanrun)
#include "tst_timescanrun.moc"
