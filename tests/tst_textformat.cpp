// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/textformat.h"

#include <limits>
#include <QLocale>
#include <QtTest>

using namespace varnoket;

// Checks how text is read as a number and how numbers are written back, by calling TextValue,
// FieldNumber, plainNumber, formatPattern and coefficientText on tables of samples. Qt Test pairs
// the slots by name: X_data fills a table, then X runs once for each row and fetches the columns
// by name, so a column's name and type must agree in both. The tests share no data, only the
// default locale, which is set before the first and changed again after the last.
class TestTextFormat : public QObject {
    Q_OBJECT

private slots:
    // A comma-decimal default locale must not leak into any field or reply.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    // The default locale belongs to the whole process, so without this the German one would
    // outlast the tests.
    void cleanupTestCase() { QLocale::setDefault(QLocale::c()); }

    void textValue_data();
    void textValue();
    void fieldNumber_data();
    void fieldNumber();
    void plain_data();
    void plain();
    void pattern_data();
    void pattern();
    void patternText_data();
    void patternText();
    void coefficient_data();
    void coefficient();
};

void TestTextFormat::textValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    const double inf = std::numeric_limits<double>::infinity();
    // Overflow is judged on the whole value, not on the exponent alone: 0.0001e312 is 1e308 and
    // fits, while 0.001e312 is 1e309 and reads as infinity. In the last rows, moving the point of
    // the mantissa pushes the exponent past the 64-bit limits: 11e9223372036854775807 is 1.1 with
    // an exponent one higher, which must not wrap round to a tiny number.
    const struct {
        const char *text;
        double expected;
    } rows[] = {
        // no leading number
        {"", 0},
        {"------", 0},
        {"BLANK", 0},
        {".", 0},
        {"-", 0},
        {"abc", 0},
        {"   ", 0},
        {"- 5", 0},
        {"+.e5", 0},
        {"0%T", 0},
        // reading stops at the first character that does not belong
        {"  12.5abc", 12.5},
        {"\t 3", 3},
        {"1-2", 1},
        {"1.2.3", 1.2},
        {"1,5", 1},
        // forms of the number itself
        {".5", 0.5},
        {"-.5", -0.5},
        {"+7", 7},
        {"5.", 5},
        {"-0.100", -0.1},
        {"00123", 123},
        {"30500", 30500},
        {"-0", 0},
        // exponent only with digits
        {"1e3", 1000},
        {"1.5E-2", 0.015},
        {"2e+3x", 2000},
        {"2e", 2},
        {"2e+", 2},
        {"2E-x", 2},
        // beyond the double range
        {"1e999", inf},
        {"-1e999", -inf},
        {"1e-999", 0},
        {"1e99999999999999999999", inf},
        {"0.000001e-320", 0},
        {"1000000e-5000", 0},
        {"0.0001e312", 1e308},
        {"0.001e312", inf},
        // exponents at the limits of a 64-bit integer
        {"11e9223372036854775807", inf},
        {".1e-9223372036854775808", 0},
        {"-11e9223372036854775807", -inf},
        {"1e-9223372036854775809", 0},
        {"0.0e9223372036854775807", 0},
    };
    // The text doubles as the row name, so a failure names the input that was misread.
    for (const auto &r : rows)
        QTest::newRow(r.text) << QString::fromLatin1(r.text) << r.expected;
}

void TestTextFormat::textValue()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    // QCOMPARE allows doubles a relative difference of about 1 in 10^12, so 0.015 need not match
    // to the last bit. Against an expected 0 there is no such slack, and an underflowing text must
    // give exactly 0; the sign of a zero is not told apart.
    QCOMPARE(TextValue(text), expected);
}

void TestTextFormat::fieldNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("number");
    // Looked at only when "number" is true; the 0.0 in the other rows is filler.
    QTest::addColumn<double>("value");

    // Counts as empty: nothing yet that could be a number.
    for (const char *blank : {"", "  ", "-", ".", "-.", "--", "+", " - "})
        QTest::newRow(qPrintable(QStringLiteral("'%1'").arg(QLatin1String(blank))))
            << QString::fromLatin1(blank) << false << 0.0;
    // Beyond the double range: no number to compute with.
    QTest::newRow("1e999") << "1e999" << false << 0.0;
    QTest::newRow("-1e999") << "-1e999" << false << 0.0;
    // Overflow without an exponent: 309 nines are nearly 1e309, above the largest double of about
    // 1.8e308.
    QTest::newRow("309 nines") << QString(309, QLatin1Char('9')) << false << 0.0;
    // Everything else reads as TextValue reads it.
    QTest::newRow("0") << "0" << true << 0.0;
    // Letters are not an empty field: the result holds the value 0, whereas "-" holds no value.
    QTest::newRow("letters") << "abc" << true << 0.0;
    QTest::newRow("1-2") << "1-2" << true << 1.0;
    QTest::newRow("-.5") << "-.5" << true << -0.5;
    // A one and 307 zeros make 1e307, which still fits, so a long text is not refused for its
    // length.
    QTest::newRow("308 digits") << QStringLiteral("1") + QString(307, QLatin1Char('0')) << true << 1e307;
    // Underflow is treated unlike overflow: the text counts as a number and its value is 0.
    QTest::newRow("1e-999") << "1e-999" << true << 0.0;
}

void TestTextFormat::fieldNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, number);
    QFETCH(double, value);
    const std::optional<double> v = FieldNumber(text);
    QCOMPARE(v.has_value(), number);
    // An empty optional must not be dereferenced. A mismatch in the comparison above has already
    // left the function, so "number" also tells that v holds a value.
    if (number)
        QCOMPARE(*v, value);
}

void TestTextFormat::plain_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    const double inf = std::numeric_limits<double>::infinity();
    // Numbers are written with at most 15 significant digits, which hides binary dust: 0.1 + 0.2
    // is stored as 0.30000000000000004 and shows as "0.3". The same rounding lifts
    // 999999999999999.9, which has 16 digits, to 1e15. From 1e-15 to 1e15 in size the rows expect
    // plain digits; 1e-16 and 1.2e17 need the exponent form.
    const struct {
        const char *name;
        double value;
        const char *expected;
    } rows[] = {
        {"whole", 2, "2"},
        {"decimals", 30.03, "30.03"},
        {"quotient", 30030.03 / 1000, "30.03003"},
        {"binary sum", 0.1 + 0.2, "0.3"},
        {"negative", -1.5, "-1.5"},
        {"zero", 0, "0"},
        {"negative zero", -0.0, "0"},
        {"small", 1e-5, "0.00001"},
        {"third", 1.0 / 3, "0.333333333333333"},
        {"smallest plain", -1e-15, "-0.000000000000001"},
        {"largest plain", 1e15, "1000000000000000"},
        {"rounds up to 1e15", 999999999999999.9, "1000000000000000"},
        {"too small", 1e-16, "1E-16"},
        {"too large", 123456789012345678.0, "1.23456789012346E+17"},
        {"huge negative", -2.5e300, "-2.5E+300"},
        // no value to show
        {"nan", std::numeric_limits<double>::quiet_NaN(), "-.---"},
        {"inf", inf, "-.---"},
        {"-inf", -inf, "-.---"},
    };
    for (const auto &r : rows)
        QTest::newRow(r.name) << r.value << QString::fromLatin1(r.expected);
}

void TestTextFormat::plain()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(plainNumber(value), expected);
    // Whatever is written reads back as the same value.
    if (std::isfinite(value))
        QCOMPARE(TextValue(plainNumber(value)), TextValue(expected));
}

// A 0 after the point is a decimal that is shown in any case, a # at the end one that is dropped
// when it is zero: under "##0.000#", 1.23456 gives 1.2346 but 1.2 gives 1.200.
void TestTextFormat::pattern_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");

    // A half is decided on the decimal number as people write it, not on the stored binary one.
    // 2.675 is stored slightly below itself, as 2.67499999999999982, so rounding the stored value
    // would give 2.67, yet the row expects 2.68. The sign is settled after rounding: -0.0004 with
    // three decimals becomes 0.000, while -0.0005 keeps its minus as -0.001.
    const struct {
        double value;
        const char *pattern;
        const char *expected;
    } rows[] = {
        // zero-padded integer digits; '#' pads nothing, extra digits always shown
        {7, "000", "007"},
        {5, "#000", "005"},
        {1000, "#000", "1000"},
        {12345, "#000", "12345"},
        {0.4, "0", "0"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {0.5, "###0.000", "0.500"},
        {12345678.9, "###0.0", "12345678.9"},
        {3.14159, "##########0.000", "3.142"},
        {1234.56789, "#####0.000", "1234.568"},
        // whole number followed by a point
        {3.6, "0.", "4."},
        {0, "0.", "0."},
        // optional trailing decimal
        {1.23456, "##0.000#", "1.2346"},
        {1.2, "##0.000#", "1.200"},
        {1.234, "##0.000#", "1.234"},
        {1.23449, "##0.000#", "1.2345"},
        // binary artefacts must not change a shown digit
        {2.0005, "0.000", "2.001"},
        {1.005, "0.00", "1.01"},
        {1.0049999999999999, "0.000", "1.005"},
        {0.0005, "0.000", "0.001"},
        {0.045, "0.00", "0.05"},
        {2.675, "0.00", "2.68"},
        {0.05, "###0.0", "0.1"},
        {0.25, "###0.0", "0.3"},
        {0.45, "###0.0", "0.5"},
        {33.85, "####0.0", "33.9"},
        {1.45, "###0.0", "1.5"},
        {0.1 + 0.2, "0.000000", "0.300000"},
        {0.125, "0.00", "0.13"},
        // negative values, half away from zero
        {-0.1, "###0.000", "-0.100"},
        {-1.45, "###0.0", "-1.5"},
        {-0.0005, "0.000", "-0.001"},
        // rounding to zero carries no sign
        {-0.0004, "0.000", "0.000"},
        {-0.4, "0", "0"},
        {-0.0, "0.0", "0.0"},
        {1e-300, "0.000", "0.000"},
        // carries through every digit
        {9.9996, "0.000", "10.000"},
        {999.96, "#000.0", "1000.0"},
        {-99.5, "000", "-100"},
        // beyond 15 significant digits only zeros follow
        {1e20, "0.0", "100000000000000000000.0"},
        // no pattern: the plain number rather than a rounded whole one
        {1.25, "", "1.25"},
    };
    for (const auto &r : rows) {
        // Many rows share a pattern, so the name needs the value too.
        const QString name = QStringLiteral("%1 %2").arg(plainNumber(r.value), QLatin1String(r.pattern));
        QTest::newRow(qPrintable(name))
            << r.value << QString::fromLatin1(r.pattern) << QString::fromLatin1(r.expected);
    }
    // These two rows stay out of the table because plainNumber writes both values as "-.---",
    // which would give them the same name in the loop.
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << "0.000"
                         << "-.---";
    QTest::newRow("-inf") << -std::numeric_limits<double>::infinity() << "0.000"
                          << "-.---";
}

void TestTextFormat::pattern()
{
    QFETCH(double, value);
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    QCOMPARE(formatPattern(value, pattern), expected);
}

void TestTextFormat::patternText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");

    // Stricter than TextValue, which takes 1.2 from "1.2.3": here the whole text must be a number,
    // apart from blanks around it, or it comes back untouched. A text beyond the double range also
    // comes back as it was, whereas an infinite double gives "-.---".
    const struct {
        const char *text;
        const char *pattern;
        const char *expected;
    } rows[] = {
        // not a number: passes unchanged, blanks included
        {"------", "0.000", "------"},
        {"BLANK", "0.000", "BLANK"},
        {"", "0.000", ""},
        {"   ", "0.000", "   "},
        {".", "0.0", "."},
        {"-", "0.0", "-"},
        {"e5", "0", "e5"},
        {"inf", "0.0", "inf"},
        {"nan", "0.0", "nan"},
        // a number beyond the double range has no value to format
        {"1e999", "0.000", "1e999"},
        {"-1e999", "0.000", "-1e999"},
        // starts like a number but is none: readout words, typing slips
        {"0%T", "0.000", "0%T"},
        {"12abc", "0", "12abc"},
        {"1.2.3", "0.000", "1.2.3"},
        {"1-2", "0.0", "1-2"},
        // a number text
        {"0.301", "0.000", "0.301"},
        {"  7", "0.0", "7.0"},
        {"7 ", "0.0", "7.0"},
        {"-.5", "0.0", "-0.5"},
        {"+2.0005", "0.000", "2.001"},
        {"1e3", "#000", "1000"},
    };
    // The quotes in the name make empty and blank texts visible in the test log.
    for (const auto &r : rows)
        QTest::newRow(
            qPrintable(QStringLiteral("'%1' %2").arg(QLatin1String(r.text), QLatin1String(r.pattern))))
            << QString::fromLatin1(r.text) << QString::fromLatin1(r.pattern)
            << QString::fromLatin1(r.expected);
}

void TestTextFormat::patternText()
{
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    QCOMPARE(formatPattern(text, pattern), expected);
}

void TestTextFormat::coefficient_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("three decimals keep four digits") << 12.3456 << "12.346";
    QTest::newRow("three decimals suffice") << 0.1 << "0.100";
    QTest::newRow("fourth digit kept") << 0.1234 << "0.1234";
    QTest::newRow("small slope") << 0.001429 << "0.001429";
    QTest::newRow("small negative") << -0.0125 << "-0.0125";
    QTest::newRow("rounded at the fourth digit") << 0.00142857 << "0.001429";
    QTest::newRow("zero") << 0.0 << "0.000";
    // So small a value counts as zero; four significant digits of it would need 20 decimals.
    QTest::newRow("rounding dust of a fit") << 5.55e-17 << "0.000";
}

void TestTextFormat::coefficient()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(coefficientText(value), expected);
}

// Runs with a QCoreApplication only, so no test here may use widgets. The moc file is included
// below because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestTextFormat)
#include "tst_textformat.moc"
