// SPDX-License-Identifier: GPL-3.0-or-later
#include "curve/standardscheck.h"
#include "kinetics/runcheck.h"

#include <QtTest>

using namespace varnoket;

using StandardPairs = QList<QPair<double, double>>;
using RowTexts = QList<QStringList>; // conc, abs; an empty list for a hidden row
// Lets Icon be stored in a QVariant, which is how a table's columns keep their values. It has to
// stand outside any namespace and before the first use of Icon in a column.
Q_DECLARE_METATYPE(varnoket::Icon)

class TestEntryChecks : public QObject {
    Q_OBJECT
private slots:
    // standardValues checks numbers and standardEntries the texts as typed, and their rules
    // differ: a concentration of 0 passes the first and is refused by the second.
    void standardValues_data();
    void standardValues();
    void standardEntries_data();
    void standardEntries();
    void runEntries_data();
    void runEntries();
    void runShape_data();
    void runShape();
    void plotLimit_data();
    void plotLimit();
};

namespace {

// The columns of an expected refusal; an empty text and no focus (-1) mean none.
void refusalColumns()
{
    // Called after a table has added its own input column, so each row is written as input, text,
    // icon, title, focus. Changing the order here means changing every row of the five tables.
    QTest::addColumn<QString>("text");
    QTest::addColumn<Icon>("icon");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("focus");
}

// Field can't be worked out from a lambda passed as a std::function, so callers that pass one have
// to name it, as in compareRefusal<StandardField>.
template <typename Field>
void compareRefusal(const std::optional<Problem<Field>> &p, std::function<int(Field)> fieldNumber)
{
    QFETCH(QString, text);
    QFETCH(Icon, icon);
    QFETCH(QString, title);
    QFETCH(int, focus);
    // A refusal is expected when there is a text or a focus. The text alone would not do, since
    // some entries are refused without a message and just move the focus.
    QCOMPARE(bool(p), !text.isEmpty() || focus >= 0);
    if (!p)
        return;
    QCOMPARE(p->text, text);
    QCOMPARE(p->icon, icon);
    QCOMPARE(p->title, title);
    // A problem without a focus counts as -1, the same number the tables use for none, so a focus
    // that should not be there fails the test.
    QCOMPARE(p->focus ? fieldNumber(*p->focus) : -1, focus);
}

const QString Wrong = QStringLiteral("Wrong");

} // namespace

void TestEntryChecks::standardValues_data()
{
    // In each pair the concentration comes first and the absorbance second.
    QTest::addColumn<StandardPairs>("standards");
    refusalColumns();
    const QString different = QStringLiteral("Please insert different samples");
    const QString abs = QStringLiteral("Abs. range 0~2.5A");
    const QString conc = QStringLiteral("Conc. range 1~1999");
    QTest::newRow("good") << StandardPairs{{1, 0.1}, {2, 0.2}, {3, 0.3}} << QString() << Icon::None
                          << QString() << -1;
    QTest::newRow("equal concentrations")
        << StandardPairs{{1, 0.1}, {2, 0.2}, {2, 0.3}} << different << Icon::Warning << Wrong << -1;
    QTest::newRow("equal absorbances")
        << StandardPairs{{1, 0.1}, {2, 0.2}, {3, 0.2}} << different << Icon::Warning << Wrong << -1;
    // The lower limit is not part of the absorbance range and the upper one is: 0 is refused, 2.5
    // passes and 2.501 is refused.
    QTest::newRow("absorbance 0") << StandardPairs{{1, 0}, {2, 0.2}} << abs << Icon::Warning << QString()
                                  << -1;
    QTest::newRow("absorbance 2.5") << StandardPairs{{1, 2.5}, {2, 0.2}} << QString() << Icon::None
                                    << QString() << -1;
    QTest::newRow("absorbance 2.501")
        << StandardPairs{{1, 0.1}, {2, 2.501}} << abs << Icon::Warning << QString() << -1;
    // With the rows that follow, this fixes the concentration's limits: 0 and 0.5 pass, -1 and
    // 2000 are refused.
    QTest::newRow("concentration 2000")
        << StandardPairs{{1, 0.1}, {2000, 0.2}} << conc << Icon::Warning << QString() << -1;
    QTest::newRow("concentration 0.5")
        << StandardPairs{{0.5, 0.1}, {2, 0.2}} << QString() << Icon::None << QString() << -1;
    QTest::newRow("concentration 0 passes here")
        << StandardPairs{{0, 0.1}, {2, 0.2}} << QString() << Icon::None << QString() << -1;
    QTest::newRow("negative concentration")
        << StandardPairs{{-1, 0.1}, {2, 0.2}} << conc << Icon::Warning << QString() << -1;
    // Standard by standard: the first one's range before the later pair's duplicate.
    QTest::newRow("first standard's range first")
        << StandardPairs{{1, 0}, {2, 0.2}, {2, 0.3}} << abs << Icon::Warning << QString() << -1;
    // A standard's absorbance before its concentration.
    QTest::newRow("absorbance before concentration")
        << StandardPairs{{3000, 3}, {2, 0.2}} << abs << Icon::Warning << QString() << -1;
}

void TestEntryChecks::standardValues()
{
    QFETCH(StandardPairs, standards);
    Standards s;
    s.n = int(standards.size());
    // Standards counts from 1, so the pair at list position 0 goes to conc[1] and abs[1]. Filling
    // from 0 would shift all the values by one against n.
    for (int i = 0; i < standards.size(); ++i) {
        s.conc[size_t(i + 1)] = standards[i].first;
        s.abs[size_t(i + 1)] = standards[i].second;
    }
    // Every row of this table expects no focus. Any focus that did come back would be numbered 0
    // here, which differs from -1 and fails.
    compareRefusal<StandardField>(standardValuesProblem(s, s.n), [](StandardField) { return 0; });
}

void TestEntryChecks::standardEntries_data()
{
    QTest::addColumn<RowTexts>("rows");
    refusalColumns();
    // The blank at the end is part of the text; the comparison is exact.
    const QString conc = QStringLiteral("Invalid Conc. parameter ");
    const QString abs = QStringLiteral("Abs. valid range 0~2.5A");
    // The focus as row * 2, + 1 for the absorbance.
    QTest::newRow("good") << RowTexts{{"1", "0.1"}, {"2", "0.2"}} << QString() << Icon::None << QString()
                          << -1;
    // The second row has index 1 and its concentration is wrong, so the focus is 1 * 2 + 0 = 2.
    // For its absorbance it would be 3.
    QTest::newRow("concentration 0") << RowTexts{{"1", "0.1"}, {"0", "0.2"}} << conc << Icon::Warning << Wrong
                                     << 2;
    QTest::newRow("no concentration")
        << RowTexts{{"", "0.1"}, {"2", "0.2"}} << conc << Icon::Warning << Wrong << 0;
    QTest::newRow("absorbance 0") << RowTexts{{"1", "0.1"}, {"2", "0"}} << abs << Icon::Warning << Wrong << 3;
    QTest::newRow("absorbance 2.5") << RowTexts{{"1", "2.5"}, {"2", "0.2"}} << QString() << Icon::None
                                    << QString() << -1;
    QTest::newRow("absorbance beyond 2.5")
        << RowTexts{{"1", "2.6"}, {"2", "0.2"}} << abs << Icon::Warning << Wrong << 1;
    // Both entries of the second row are wrong, and the focus of 2 shows that the concentration is
    // judged first. The numeric check above goes the other way, absorbance first.
    QTest::newRow("a row's concentration first")
        << RowTexts{{"1", "0.1"}, {"0", "9"}} << conc << Icon::Warning << Wrong << 2;
    QTest::newRow("hidden rows are not checked")
        << RowTexts{{"1", "0.1"}, {"2", "0.2"}, {}, {}, {}, {}, {}, {}} << QString() << Icon::None
        << QString() << -1;
    // The last row, index 7, with a bad absorbance gives 7 * 2 + 1 = 15. It shows that the check
    // reaches the end of the rows.
    QTest::newRow("the eighth row") << RowTexts{{"1", "0.1"}, {"2", "0.2"}, {"3", "0.3"}, {"4", "0.4"},
                                                {"5", "0.5"}, {"6", "0.6"}, {"7", "0.7"}, {"8", "-1"}}
                                    << abs << Icon::Warning << Wrong << 15;
}

void TestEntryChecks::standardEntries()
{
    QFETCH(RowTexts, rows);
    StandardRows shown;
    // Rows count from 0 here, unlike the numbers in Standards. An empty list leaves its place
    // unset, which is how a hidden row looks to the check.
    for (int i = 0; i < rows.size(); ++i)
        if (!rows[i].isEmpty())
            shown[size_t(i)] = StandardEntry{rows[i][0], rows[i][1]};
    compareRefusal<StandardField>(standardEntriesProblem(shown), [](StandardField f) {
        return f.row * 2 + (f.part == StandardField::Part::Abs ? 1 : 0);
    });
}

namespace {

// The setup window's defaults: a minute of readings, one a second, the plot 0.0 to 2.5.
RunEntries defaults()
{
    // The values follow the order of the fields in RunEntries: test time, interval, delay, low,
    // high, factor and live reading. Times are hours, minutes and seconds. The factor is empty,
    // which is accepted, and the reading of 0.500 lies inside the plot range, so the defaults pass
    // and each table row can break one thing at a time.
    return {{"0", "1", "0"}, {"0", "0", "1"}, {"0", "0", "0"}, "0.0", "2.5", "", "0.500"};
}

} // namespace

void TestEntryChecks::runEntries_data()
{
    // Holds just what differs from the defaults, in the form that changed() reads; an empty text
    // means the defaults themselves.
    QTest::addColumn<QString>("change");
    refusalColumns();
    const QString range = QStringLiteral("the Abs. range -0.1 ~ 2.5");
    const int high = int(RunField::High);
    QTest::newRow("defaults") << "" << QString() << Icon::None << QString() << -1;
    QTest::newRow("no test time") << "testTime="
                                  << "Please input test time" << Icon::Information << QString() << -1;
    QTest::newRow("no interval") << "interval="
                                 << "Please input interval" << Icon::Information << QString() << -1;
    QTest::newRow("no delay") << "delay="
                              << "Please input delay time" << Icon::Information << QString() << -1;
    // 1e999 is larger than a double can hold, so it looks like a number but can't be used as one.
    // It gets the same message as an empty limit.
    QTest::newRow("low beyond any number") << "low=1e999"
                                           << "Invalid coordinates" << Icon::Information << QString() << -1;
    QTest::newRow("high empty") << "high="
                                << "Invalid coordinates" << Icon::Information << QString() << -1;
    QTest::newRow("high beyond 2.5") << "high=2.51" << range << Icon::Information << QString() << high;
    // The focus goes to the high limit whichever is wrong.
    QTest::newRow("low below -0.1") << "low=-0.11" << range << Icon::Information << QString() << high;
    QTest::newRow("range -0.1 to 2.5") << "low=-0.1" << QString() << Icon::None << QString() << -1;
    // The reading of 0.7 is below the low limit and above the high one, so it would be refused as
    // well. The expected text shows that crossed limits are reported first.
    QTest::newRow("low above high") << "low=1;high=0.5;live=0.7"
                                    << "Are you kidding me?" << Icon::Warning << QString() << -1;
    QTest::newRow("factor too large")
        << "factor=1e999"
        << "Invalid Parameter" << Icon::Warning << Wrong << int(RunField::Factor);
    QTest::newRow("factor a number") << "factor=2" << QString() << Icon::None << QString() << -1;
    // Dashes are what the readout holds before there is a reading; they can't be compared with the
    // limits.
    QTest::newRow("no reading yet") << "live=------"
                                    << "Axis value invalid" << Icon::Warning << QString() << -1;
    // The default reading is 0.500, so a high limit of 0.4 leaves it outside. The limit itself
    // still counts as inside, as the next row shows with 0.5.
    QTest::newRow("reading above the range") << "high=0.4"
                                             << "Axis value invalid" << Icon::Warning << QString() << -1;
    QTest::newRow("reading on the limit") << "high=0.5" << QString() << Icon::None << QString() << -1;
}

namespace {

// `change` as "field=text;field=text", a time's three parts emptied by "time=".
RunEntries changed(const QString &change)
{
    RunEntries e = defaults();
    // Empty parts are skipped, so an empty change gives the plain defaults and a semicolon at the
    // end does no harm.
    for (const QString &c : change.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString name = c.section(QLatin1Char('='), 0, 0);
        const QString value = c.section(QLatin1Char('='), 1);
        // Both maps hold pointers into the local e, so writing through them changes the entries
        // that are returned.
        std::map<QString, QString *> fields{
            {"low", &e.low}, {"high", &e.high}, {"factor", &e.factor}, {"live", &e.live}};
        // A name missing from both maps makes times.at() throw. A misspelt field in a table thus
        // stops the test instead of quietly checking the defaults.
        std::map<QString, std::array<QString, 3> *> times{
            {"testTime", &e.testTime}, {"interval", &e.interval}, {"delay", &e.delay}};
        if (fields.count(name))
            *fields[name] = value;
        else if (value.isEmpty())
            *times.at(name) = {};
        else
            *times.at(name) = {value.section(':', 0, 0), value.section(':', 1, 1), value.section(':', 2, 2)};
    }
    return e;
}

// The tables write the focus as the enumerator's number, so both sides of the comparison move
// together if the order of RunField changes.
int runFieldNumber(RunField f)
{
    return int(f);
}

} // namespace

void TestEntryChecks::runEntries()
{
    QFETCH(QString, change);
    compareRefusal<RunField>(runEntriesProblem(changed(change)), runFieldNumber);
}

void TestEntryChecks::runShape_data()
{
    QTest::addColumn<QString>("change");
    refusalColumns();
    const int testTime = int(RunField::TestTimeSeconds);
    QTest::newRow("defaults") << "" << QString() << Icon::None << QString() << -1;
    // Refused without a message: the focus only.
    QTest::newRow("interval as long as the test time")
        << "interval=0:1:0" << QString() << Icon::None << QString() << testTime;
    // A missing interval or test time puts the focus on the test time's seconds, the same place as
    // an interval that is as long as the test.
    QTest::newRow("no interval") << "interval=0:0:0" << QString() << Icon::None << QString() << testTime;
    QTest::newRow("no test time") << "testTime=0:0:0" << QString() << Icon::None << QString() << testTime;
    // 100 seconds at the default interval of one second make 100 samples, which is still allowed;
    // 101 is refused. The seconds are given as 100 and not as 1:40, so this part may go beyond 59.
    QTest::newRow("the most samples") << "testTime=0:0:100" << QString() << Icon::None << QString() << -1;
    QTest::newRow("one sample too many")
        << "testTime=0:0:101"
        << "A run can take at most 100 samples.\nMake the interval longer or the test time shorter."
        << Icon::Information << QString() << int(RunField::IntervalSeconds);
    // Equal limits are refused here, silently and with the focus on the low one. Crossed limits
    // belong to the entries check, which has a message for them.
    QTest::newRow("a plot range of no height")
        << "low=1;high=1" << QString() << Icon::None << QString() << int(RunField::Low);
}

void TestEntryChecks::runShape()
{
    QFETCH(QString, change);
    // The most samples a run may take is handed in as 100, and the same number stands in the
    // expected message, so the two have to be changed together.
    compareRefusal<RunField>(runShapeProblem(changed(change), 100), runFieldNumber);
}

void TestEntryChecks::plotLimit_data()
{
    QTest::addColumn<QString>("limit");
    refusalColumns();
    const QString range = QStringLiteral("the Abs. range -0.1 ~ 2.5");
    QTest::newRow("2.5") << "2.5" << QString() << Icon::None << QString() << -1;
    // The focus is the field the caller names, here the low one; the check of all entries sends it
    // to the high limit instead.
    QTest::newRow("2.51") << "2.51" << range << Icon::Information << QString() << int(RunField::Low);
    QTest::newRow("-0.1") << "-0.1" << QString() << Icon::None << QString() << -1;
    QTest::newRow("-0.11") << "-0.11" << range << Icon::Information << QString() << int(RunField::Low);
    // An empty limit is accepted here as 0, which lies in the range, while the check of all
    // entries refuses it as "Invalid coordinates".
    QTest::newRow("empty reads as 0") << "" << QString() << Icon::None << QString() << -1;
}

void TestEntryChecks::plotLimit()
{
    QFETCH(QString, limit);
    compareRefusal<RunField>(plotLimitProblem(limit, RunField::Low), runFieldNumber);
}

// The checks are plain functions on values, so no application object is created.
QTEST_APPLESS_MAIN(TestEntryChecks)
#include "tst_entrychecks.moc"
