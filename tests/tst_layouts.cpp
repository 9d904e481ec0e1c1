// SPDX-License-Identifier: GPL-3.0-or-later
// The standard-curve and time-scan data files: what goes out, what comes back,
// and which files are refused before a window sees them.
#include "files/curvefile.h"
#include "files/timescanfile.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace varnoket;

namespace {

// Returns the whole file unchanged as bytes, so the parsers see its own line ends and code page. A
// missing file stops the whole run through qFatal, since QVERIFY leaves by a plain return and
// cannot be used in a function that returns a value.
QByteArray fixture(const QString &name)
{
    // VARNOKET_FIXTURES has to expand to a string literal, because "/layouts" is joined to it at
    // compile time.
    QFile f(QDir(QStringLiteral(VARNOKET_FIXTURES "/layouts")).filePath(name));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(f.fileName()));
    return f.readAll();
}

// Every scalar field, in order, so a mismatch names the field's position.
QStringList scalars(const CurveFile &f)
{
    return {f.plotMethod, f.operatorName, f.sampleName,    f.testMode,     f.wavelength, f.factor,
            f.stdConc,    f.unit,         f.standardCount, f.sampleNumber, f.rowCounter, f.fitMethod};
}

// The three-part lists testTime, interval and delayTime are left out here and compared on their
// own by the tests.
QStringList scalars(const TimeScanFile &f)
{
    return {f.gridRows, f.sampleName, f.wavelength, f.operatorName, f.testMode, f.unit,
            f.factor,   f.scanFactor, f.scanUnit,   f.axisHigh,     f.axisLow};
}

// What curve-valid.tst holds, as validFixturesReadBack expects it, and the base that other tests
// copy and change. The figures agree with each other: (0.311 - 0.003) / 0.412 gives 0.748, and
// (0.623 - 0.003) / 0.412 gives 1.505.
CurveFile twoResults()
{
    CurveFile f;
    f.plotMethod = QStringLiteral("2");
    f.operatorName = QStringLiteral("Li Wei");
    f.sampleName = QStringLiteral("Lake water");
    f.testMode = QStringLiteral("Conc");
    f.wavelength = QStringLiteral("510");
    f.factor = QStringLiteral("0.412");
    f.stdConc = QStringLiteral("0.003");
    f.unit = QStringLiteral("mg/L");
    f.standardCount = QStringLiteral("3");
    f.sampleNumber = QStringLiteral("003");
    // One more than the number of results: 3 stands for the two rows below. A test that changes
    // the rows has to change this too, or the parser refuses the file.
    f.rowCounter = QStringLiteral("3");
    // Eight entries although three standards are used, because the file has eight places for them
    // and the empty ones come back as empty strings.
    f.stdConcs = QStringList{"0.5", "1.0", "2.0", "", "", "", "", ""};
    f.stdAbs = QStringList{"0.206", "0.415", "0.827", "", "", "", "", ""};
    f.fitMethod = QStringLiteral("2");
    f.gridHasRows = true;
    f.rows = {{"2", "002", "0.623", "1.505"}, {"1", "001", "0.311", "0.748"}};
    return f;
}

// What timescan-valid.tst holds, and the base for the time-scan round trips. The newest sample
// comes first; read from the bottom, the seconds run 5, 25, 45, which is the 5 in delayTime and
// then steps of the 20 in interval. The last column is the absorbance times the factor: 0.142 *
// 1000 = 142.000.
TimeScanFile threeSamples()
{
    TimeScanFile f;
    // Counts the grid's header row as well, so three samples make 4.
    f.gridRows = QStringLiteral("4");
    f.sampleName = QStringLiteral("Enzyme A");
    f.wavelength = QStringLiteral("405");
    f.operatorName = QStringLiteral("Li Wei");
    f.testMode = QStringLiteral("Abs");
    f.unit = QStringLiteral("U/L");
    f.factor = QStringLiteral("1000");
    f.testTime = QStringList{"0", "1", "0"};
    f.interval = QStringList{"0", "0", "20"};
    f.delayTime = QStringList{"0", "0", "5"};
    f.scanFactor = QStringLiteral("1000");
    f.scanUnit = QStringLiteral("U/L");
    f.axisHigh = QStringLiteral("2.5");
    f.axisLow = QStringLiteral("0.0");
    f.rows = {
        {"3", "45", "0.215", "215.000"}, {"2", "25", "0.180", "180.000"}, {"1", "5", "0.142", "142.000"}};
    return f;
}

// Names the parser a row of verdicts() goes to, so that one file can be given to both: each parser
// has to refuse the other's valid file.
enum class Layout { Curve, TimeScan };

} // namespace

// These stand at global scope, after the anonymous namespace is closed, because the macro
// specialises a Qt template. They let the types travel through the test tables as QVariant values.
Q_DECLARE_METATYPE(CurveFile)
Q_DECLARE_METATYPE(TimeScanFile)
Q_DECLARE_METATYPE(Layout)

class TestLayouts : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls the slot ending in _data first and then runs the slot of the same name once
    // for each row it added. Slots without such a partner run once.
    void verdicts_data();
    void verdicts();
    void validFixturesReadBack();
    void rewriteIsByteIdentical_data();
    void rewriteIsByteIdentical();
    void latin1Unit();
    void curveBytes();
    void curveCompanion_data();
    void curveCompanion();
    void timeScanBytes();
    void curveRoundTrip_data();
    void curveRoundTrip();
    void timeScanRoundTrip_data();
    void timeScanRoundTrip();
};

void TestLayouts::verdicts_data()
{
    // QFETCH finds a column by its name and type, and each row has to stream its values in the
    // order the columns are added here.
    QTest::addColumn<QString>("file");
    QTest::addColumn<Layout>("layout");
    QTest::addColumn<QString>("reason"); // part of the error; empty: the file is accepted

    const struct {
        const char *file;
        Layout layout;
        const char *reason;
    } rows[] = {
        {"curve-valid.tst", Layout::Curve, ""},
        {"curve-no-results.tst", Layout::Curve, ""},
        {"curve-latin1.tst", Layout::Curve, ""},
        // No curve drawn yet: FitMethod is empty and its line 10 with it.
        {"curve-fitmethod-empty.tst", Layout::Curve, ""},
        {"curve-fitmethod-empty-no-results.tst", Layout::Curve, ""},
        {"empty.tst", Layout::Curve, "not a standard-curve data file"},
        {"timescan-valid.tst", Layout::Curve, "not a standard-curve data file"},
        {"curve-truncated.tst", Layout::Curve, "ends before line 5"},
        {"curve-count-larger.tst", Layout::Curve, "says 3 result rows but holds 2"},
        {"curve-count-smaller.tst", Layout::Curve, "says 1 result rows but holds 2"},
        {"curve-counter-one-with-rows.tst", Layout::Curve, "says 0 result rows but holds 2"},
        {"curve-count-text.tst", Layout::Curve, "row counter \"three\" is not a count"},
        {"curve-count-fraction.tst", Layout::Curve, "row counter \"2.5\" is not a count"},
        {"curve-count-huge.tst", Layout::Curve, "says 999999999998 result rows but holds 2"},
        {"curve-plotmethod-text.tst", Layout::Curve, "plot method \"two\""},
        {"curve-fitmethod-overflow.tst", Layout::Curve, "fit method \"99999\""},
        {"curve-short-row.tst", Layout::Curve, "line 12 has 3 fields instead of 4"},

        {"timescan-valid.tst", Layout::TimeScan, ""},
        {"timescan-no-rows.tst", Layout::TimeScan, ""},
        {"empty.tst", Layout::TimeScan, "not a time-scan data file"},
        {"curve-valid.tst", Layout::TimeScan, "not a time-scan data file"},
        {"timescan-truncated.tst", Layout::TimeScan, "ends before line 4"},
        {"timescan-short-parameters.tst", Layout::TimeScan, "line 8 has 3 fields instead of 4"},
        {"timescan-count-larger.tst", Layout::TimeScan, "says 5 result rows but holds 3"},
        {"timescan-count-smaller.tst", Layout::TimeScan, "says 2 result rows but holds 3"},
        {"timescan-count-text.tst", Layout::TimeScan, "row counter \"four\" is not a count"},
        {"timescan-count-zero.tst", Layout::TimeScan, "row counter \"0\" is not a count"},
        {"timescan-count-huge.tst", Layout::TimeScan, "says 999999999998 result rows but holds 3"},
    };
    // The parser's name is part of the row's name because empty.tst, curve-valid.tst and
    // timescan-valid.tst each appear once for either parser, and the file name alone would not
    // tell those rows apart.
    for (const auto &r : rows) {
        const char *name = r.layout == Layout::Curve ? "curve parser" : "time-scan parser";
        QTest::addRow("%s, %s", name, r.file) << r.file << r.layout << r.reason;
    }
}

// An empty reason means the file must be accepted. For a refused file the error need only contain
// the reason, so the wording around it may change without touching the table.
void TestLayouts::verdicts()
{
    QFETCH(QString, file);
    QFETCH(Layout, layout);
    QFETCH(QString, reason);

    const QByteArray bytes = fixture(file);
    QString error;
    const bool accepted = layout == Layout::Curve ? CurveFile::parse(bytes, &error).has_value()
                                                  : TimeScanFile::parse(bytes, &error).has_value();
    QCOMPARE(accepted, reason.isEmpty());
    if (!accepted)
        QVERIFY2(error.contains(reason), qPrintable(error));
}

// The hand-written files are read field by field into the right members, rows
// in the order the grid showed them.
void TestLayouts::validFixturesReadBack()
{
    // The optional is checked before it is read: a failed QVERIFY returns from the test, so the
    // lines that dereference it are not reached.
    const std::optional<CurveFile> curve = CurveFile::parse(fixture(QStringLiteral("curve-valid.tst")));
    QVERIFY(curve);
    const CurveFile expectedCurve = twoResults();
    QCOMPARE(scalars(*curve), scalars(expectedCurve));
    QCOMPARE(curve->stdConcs, expectedCurve.stdConcs);
    QCOMPARE(curve->stdAbs, expectedCurve.stdAbs);
    QCOMPARE(curve->rows, expectedCurve.rows);
    // The data file has no field for this flag, as curveBytes shows; the parser has to set it from
    // what it reads, and two results mean true.
    QVERIFY(curve->gridHasRows);

    const std::optional<TimeScanFile> scan =
        TimeScanFile::parse(fixture(QStringLiteral("timescan-valid.tst")));
    QVERIFY(scan);
    const TimeScanFile expectedScan = threeSamples();
    QCOMPARE(scalars(*scan), scalars(expectedScan));
    QCOMPARE(scan->testTime, expectedScan.testTime);
    QCOMPARE(scan->interval, expectedScan.interval);
    QCOMPARE(scan->delayTime, expectedScan.delayTime);
    QCOMPARE(scan->rows, expectedScan.rows);
}

void TestLayouts::rewriteIsByteIdentical_data()
{
    QTest::addColumn<QString>("file");
    for (const char *file :
         {"curve-valid.tst", "curve-no-results.tst", "curve-fitmethod-empty.tst",
          "curve-fitmethod-empty-no-results.tst", "timescan-valid.tst", "timescan-no-rows.tst"})
        QTest::newRow(file) << file;
}

// Reopening a file and saving it unchanged writes the same bytes.
void TestLayouts::rewriteIsByteIdentical()
{
    QFETCH(QString, file);
    const QByteArray bytes = fixture(file);
    QByteArray again;
    // The start of the file name picks the parser, so a fixture added to the list has to begin
    // with "curve" unless it is a time scan.
    if (file.startsWith(QLatin1String("curve"))) {
        const std::optional<CurveFile> f = CurveFile::parse(bytes);
        QVERIFY(f);
        again = f->serialise();
    } else {
        const std::optional<TimeScanFile> f = TimeScanFile::parse(bytes);
        QVERIFY(f);
        again = f->serialise();
    }
    QCOMPARE(again, bytes);
}

// Files from an 8-bit code page keep their non-ASCII characters.
void TestLayouts::latin1Unit()
{
    const QByteArray bytes = fixture(QStringLiteral("curve-latin1.tst"));
    // The escape ends at the g, which is no hexadecimal digit, so this is the single byte B5
    // followed by "g/L". In UTF-8 the same character would take two bytes, C2 B5.
    QVERIFY(bytes.contains("\"\xb5g/L\"")); // the fixture itself is Latin-1, not UTF-8
    const std::optional<CurveFile> f = CurveFile::parse(bytes);
    QVERIFY(f);
    QCOMPARE(f->unit, QStringLiteral(u"\u00b5g/L"));
}

// Pins the whole layout against bytes written out by hand, which a round trip cannot do: a mistake
// made alike in writing and reading would cancel out there.
void TestLayouts::curveBytes()
{
    CurveFile f;
    f.plotMethod = QStringLiteral("2");
    f.operatorName = QStringLiteral("Ann");
    f.testMode = QStringLiteral("Conc");
    f.wavelength = QStringLiteral("546");
    f.unit = QStringLiteral("mg/L");
    f.standardCount = QStringLiteral("2");
    f.sampleNumber = QStringLiteral("2");
    f.rowCounter = QStringLiteral("2");
    f.stdConcs = QStringList{"1", "2"};
    f.stdAbs = QStringList{"0.1", "0.2"};
    f.fitMethod = QStringLiteral("5");
    f.gridHasRows = true;
    f.rows = {{"1", "001", "0.150", "1.500"}};

    QCOMPARE(f.serialise(), QByteArray("\"Varnoket2\",2\r\n"
                                       "\"Ann\",\"\"\r\n"
                                       "\"Conc\",\"546\"\r\n"
                                       "\"\",\"\",\"mg/L\"\r\n"
                                       "\"2\",\"2\",\"2\"\r\n"
                                       "\"1\",\"2\",\"\",\"\"\r\n"
                                       "\"\",\"\",\"\",\"\"\r\n"
                                       "\"0.1\",\"0.2\",\"\",\"\"\r\n"
                                       "\"\",\"\",\"\",\"\"\r\n"
                                       "5\r\n"
                                       "\"1\",\"001\",\"0.150\",\"1.500\"\r\n"));
    // The companion carries the column titles and the results, without the ten lines of
    // parameters.
    QCOMPARE(f.serialiseCompanion(), QByteArray("\"No.\",\"ID\",\"Abs.\",\"Conc.\"\r\n"
                                                "\"1\",\"001\",\"0.150\",\"1.500\"\r\n"));
}

// Separates having no companion at all from having an empty one: gridHasRows decides the first,
// the presence of results the second.
void TestLayouts::curveCompanion_data()
{
    QTest::addColumn<bool>("gridHasRows");
    QTest::addColumn<QString>("rowCounter");
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<bool>("hasCompanion");
    QTest::addColumn<QByteArray>("companion");

    QTest::newRow("empty grid: no companion")
        << false << "1" << QList<QStringList>{} << false << QByteArray();
    // The header goes out with the first result, so there is none to write.
    QTest::newRow("grid without results: empty companion")
        << true << "1" << QList<QStringList>{} << true << QByteArray();
    // The rows are written in the order they are held, and "-.---", a concentration without a
    // value, goes out as the text it is.
    QTest::newRow("results newest first")
        << true << "3" << QList<QStringList>{{"2", "002", "0.6", "1.2"}, {"1", "001", "0.3", "-.---"}} << true
        << QByteArray("\"No.\",\"ID\",\"Abs.\",\"Conc.\"\r\n"
                      "\"2\",\"002\",\"0.6\",\"1.2\"\r\n"
                      "\"1\",\"001\",\"0.3\",\"-.---\"\r\n");
}

void TestLayouts::curveCompanion()
{
    QFETCH(bool, gridHasRows);
    QFETCH(QString, rowCounter);
    QFETCH(QList<QStringList>, rows);
    QFETCH(bool, hasCompanion);
    QFETCH(QByteArray, companion);

    // The three fields are replaced together because the counter has to fit the rows: "1" for
    // none, "3" for two. Otherwise the parse further down would refuse the file.
    CurveFile f = twoResults();
    f.gridHasRows = gridHasRows;
    f.rowCounter = rowCounter;
    f.rows = rows;
    QCOMPARE(f.hasCompanion(), hasCompanion);
    if (hasCompanion)
        QCOMPARE(f.serialiseCompanion(), companion);
    // The data file carries lines 1 to 10 and the results in every case.
    const std::optional<CurveFile> back = CurveFile::parse(f.serialise());
    QVERIFY(back);
    QCOMPARE(back->rows, rows);
}

// The time-scan counterpart of curveBytes. Fields left unset here, such as the operator and the
// unit, show that an empty text still takes its quoted place on the line.
void TestLayouts::timeScanBytes()
{
    TimeScanFile f;
    f.gridRows = QStringLiteral("2");
    f.sampleName = QStringLiteral("S1");
    f.wavelength = QStringLiteral("405");
    f.testMode = QStringLiteral("Abs");
    f.testTime = QStringList{"0", "1", "0"};
    f.interval = QStringList{"0", "0", "1"};
    f.delayTime = QStringList{"0", "0", "0"};
    f.axisHigh = QStringLiteral("2.5");
    f.axisLow = QStringLiteral("0.0");
    f.rows = {{"1", "0", "0.142", ""}};

    QCOMPARE(f.serialise(), QByteArray("\"Varnoket7\"\r\n"
                                       "2\r\n"
                                       "\"S1\"\r\n"
                                       "\"405\",\"\",\"Abs\",\"\",\"\"\r\n"
                                       "\"0\",\"1\",\"0\"\r\n"
                                       "\"0\",\"0\",\"1\"\r\n"
                                       "\"0\",\"0\",\"0\"\r\n"
                                       "\"\",\"\",\"2.5\",\"0.0\"\r\n"
                                       "\"1\",\"0\",\"0.142\",\"\"\r\n"));
    // Three header cells over four-cell rows, as the grid's first row holds them.
    QCOMPARE(f.serialiseCompanion(), QByteArray("\"No.\",\"Sec.\",\"Abs.\"\r\n"
                                                "\"1\",\"0\",\"0.142\",\"\"\r\n"));
}

void TestLayouts::curveRoundTrip_data()
{
    QTest::addColumn<CurveFile>("file");

    QTest::newRow("two results") << twoResults();

    // One object serves two rows of the table: streaming it into a row stores a copy, so the
    // changes made to it afterwards leave the first row as it was.
    CurveFile none = twoResults();
    none.rowCounter = QStringLiteral("1");
    none.gridHasRows = false;
    none.rows.clear();
    none.plotMethod = QStringLiteral("0");
    none.fitMethod = QStringLiteral("5");
    QTest::newRow("no results, slope/intercept") << none;

    // Empty number fields are written as nothing and read back empty.
    none.plotMethod.clear();
    none.fitMethod.clear();
    QTest::newRow("no results, methods empty") << none;
    CurveFile noCurve = twoResults();
    noCurve.fitMethod.clear();
    QTest::newRow("two results, fit method empty") << noCurve;

    // A comma inside quotes must not split the field, neither in the parameters nor in a result's
    // cell.
    CurveFile comma = twoResults();
    comma.sampleName = QStringLiteral("River, north bank");
    comma.rows[0][1] = QStringLiteral("A,1");
    QTest::newRow("comma in texts") << comma;

    CurveFile quote = twoResults();
    quote.operatorName = QStringLiteral("Li \"Wei\"");
    // A text that is nothing but a quote is the hardest case to tell from the quotes around the
    // field.
    quote.unit = QStringLiteral("\"");
    QTest::newRow("double quote in texts") << quote;

    // Both lists full, so no place is padded. The row counter stays at 3, since it counts the
    // results and not the standards.
    CurveFile eight = twoResults();
    eight.standardCount = QStringLiteral("8");
    eight.stdConcs = QStringList{"1", "2", "3", "4", "5", "6", "7", "8"};
    eight.stdAbs = QStringList{"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8"};
    QTest::newRow("eight standards") << eight;
}

// Writes the file and reads it back, then compares it part by part. The parser's error is shown if
// it refuses what serialise() wrote.
void TestLayouts::curveRoundTrip()
{
    QFETCH(CurveFile, file);
    QString error;
    const std::optional<CurveFile> back = CurveFile::parse(file.serialise(), &error);
    QVERIFY2(back, qPrintable(error));
    QCOMPARE(scalars(*back), scalars(file));
    QCOMPARE(back->stdConcs, file.stdConcs);
    QCOMPARE(back->stdAbs, file.stdAbs);
    QCOMPARE(back->rows, file.rows);
    // The table pairs an empty grid with no results and a filled one with results. A grid that has
    // rows but no results is left to curveCompanion, which compares just the rows after reading
    // back.
    QCOMPARE(back->hasCompanion(), file.hasCompanion());
}

void TestLayouts::timeScanRoundTrip_data()
{
    QTest::addColumn<TimeScanFile>("file");

    QTest::newRow("three samples, newest first") << threeSamples();

    TimeScanFile none = threeSamples();
    // The smallest count there is: the header row alone. A count of 0 is refused, as verdicts()
    // checks.
    none.gridRows = QStringLiteral("1");
    none.rows.clear();
    QTest::newRow("header row only") << none;

    TimeScanFile texts = threeSamples();
    texts.sampleName = QStringLiteral("Buffer, pH \"7\"");
    texts.scanUnit = QStringLiteral("U,L");
    // The last cell of the oldest sample becomes two quotes, which must come back as two and not
    // as one or as an empty text.
    texts.rows[2][3] = QStringLiteral("\"\"");
    QTest::newRow("comma and double quote in texts") << texts;
}

// The time-scan counterpart of curveRoundTrip; the three lists of times are compared separately
// because scalars() does not hold them.
void TestLayouts::timeScanRoundTrip()
{
    QFETCH(TimeScanFile, file);
    QString error;
    const std::optional<TimeScanFile> back = TimeScanFile::parse(file.serialise(), &error);
    QVERIFY2(back, qPrintable(error));
    QCOMPARE(scalars(*back), scalars(file));
    QCOMPARE(back->testTime, file.testTime);
    QCOMPARE(back->interval, file.interval);
    QCOMPARE(back->delayTime, file.delayTime);
    QCOMPARE(back->rows, file.rows);
}

// Runs on a QCoreApplication, without a display, which is enough as the tests here create no
// window. The .moc include is needed because the class with Q_OBJECT is declared in a source file.
QTEST_GUILESS_MAIN(TestLayouts)
#include "tst_layouts.moc"
