// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/textformat.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <QByteArray>

namespace varnoket {

namespace {

// Instrument readings never carry more than this; anything finer is binary
// noise from the double, and cutting it off is what keeps 2.0005 a 2.0005.
constexpr int kSignificant = 15;

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}
bool isDigit(const QString &s, qsizetype i)
{
    return i < s.size() && s.at(i) >= QLatin1Char('0') && s.at(i) <= QLatin1Char('9');
}
bool isSign(const QString &s, qsizetype i)
{
    return i < s.size() && (s.at(i) == QLatin1Char('+') || s.at(i) == QLatin1Char('-'));
}

// Where the leading number of a text starts and ends; an empty span when the
// text has none. Both TextValue and the "is it a number" test use this, so a
// text is formatted exactly when it has a value to format.
struct Span {
    qsizetype begin = 0;
    qsizetype end = 0;
};

Span leadingNumber(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && isBlank(text.at(i)))
        ++i;
    const qsizetype begin = i;
    if (isSign(text, i))
        ++i;
    bool digits = false;
    while (isDigit(text, i)) {
        ++i;
        digits = true;
    }
    if (i < text.size() && text.at(i) == QLatin1Char('.')) {
        ++i;
        while (isDigit(text, i)) {
            ++i;
            digits = true;
        }
    }
    if (!digits)
        return {};
    // The exponent only counts when digits follow: "2e" reads as 2.
    if (i < text.size() && (text.at(i) == QLatin1Char('e') || text.at(i) == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        if (isSign(text, j))
            ++j;
        if (isDigit(text, j)) {
            while (isDigit(text, j))
                ++j;
            i = j;
        }
    }
    return {begin, i};
}

// For a number out of the double range: whether it is too large rather than
// too small, judged by the decimal exponent of its first significant digit.
bool aboveRange(const QString &number)
{
    const qsizetype ePos = number.indexOf(QLatin1Char('e'), 0, Qt::CaseInsensitive);
    const QString mantissa = ePos < 0 ? number : number.left(ePos);
    qsizetype point = mantissa.indexOf(QLatin1Char('.'));
    if (point < 0)
        point = mantissa.size();
    qsizetype first = 0;
    while (first < mantissa.size() && QStringLiteral("+-.0").contains(mantissa.at(first)))
        ++first;
    const qint64 magnitude = first < point ? point - first - 1 : point - first;
    // The exponent saturates far beyond any text's length, so the sum below
    // can never overflow and every exponent has one meaning on every compiler.
    constexpr qint64 limit = qint64(1) << 62;
    qint64 exponent = 0;
    if (ePos >= 0) {
        bool ok = false;
        exponent = number.mid(ePos + 1).toLongLong(&ok);
        if (!ok) // more exponent digits than fit: only its sign matters
            exponent = number.at(ePos + 1) == QLatin1Char('-') ? -limit : limit;
        exponent = std::clamp(exponent, -limit, limit);
    }
    return magnitude + exponent > 0;
}

// |value| = 0.digits x 10^point, with exactly kSignificant digits.
struct Decimal {
    bool negative = false;
    QString digits;
    int point = 0;
};

Decimal decimalOf(double value)
{
    // QString::number always writes '.', whatever QLocale or setlocale say.
    const QString e = QString::number(std::fabs(value), 'e', kSignificant - 1);
    const qsizetype ePos = e.indexOf(QLatin1Char('e'));
    Decimal d;
    d.negative = std::signbit(value);
    d.digits = e.left(1) + e.mid(2, ePos - 2);
    d.point = e.mid(ePos + 1).toInt() + 1;
    return d;
}

// Display pattern as the formatter needs it. Characters other than '0', '#'
// and '.' are not used by any pattern of the program and are ignored.
struct Layout {
    int minInt = 0; // integer digits, zero-padded
    int minDec = 0; // decimals always shown
    int maxDec = 0; // decimals shown when not trailing zeros
    bool point = false;
};

Layout layoutOf(const QString &pattern)
{
    Layout l;
    const qsizetype dot = pattern.indexOf(QLatin1Char('.'));
    l.point = dot >= 0;
    const QString intPart = l.point ? pattern.left(dot) : pattern;
    const QString decPart = l.point ? pattern.mid(dot + 1) : QString();
    l.minInt = int(intPart.count(QLatin1Char('0')));
    l.minDec = int(decPart.count(QLatin1Char('0')));
    l.maxDec = l.minDec + int(decPart.count(QLatin1Char('#')));
    return l;
}

} // namespace

double TextValue(const QString &text)
{
    const Span s = leadingNumber(text);
    if (s.begin == s.end)
        return 0.0;
    const QString number = text.mid(s.begin, s.end - s.begin);
    bool ok = false;
    // QByteArray::toDouble is locale-independent. Adding 0.0 turns "-0" into
    // plain 0, so no "-0" shows up later.
    const double value = number.toLatin1().toDouble(&ok) + 0.0;
    if (ok)
        return value;
    // Beyond the double range Qt gives 0 either way. A too large number must
    // not read as 0, which a range check would let through; +-inf is refused.
    if (!aboveRange(number))
        return 0.0;
    const double inf = std::numeric_limits<double>::infinity();
    return number.startsWith(QLatin1Char('-')) ? -inf : inf;
}

double floorDecimal(double value)
{
    if (!std::isfinite(value))
        return value;
    return std::floor(QString::number(value, 'g', kSignificant).toDouble());
}

bool IsNumeric(const QString &text)
{
    const Span s = leadingNumber(text);
    if (s.begin == s.end)
        return false;
    for (qsizetype i = s.end; i < text.size(); ++i)
        if (!isBlank(text.at(i)))
            return false;
    return true;
}

bool IsBlankEntry(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return isBlank(c) || c == QLatin1Char('-') || c == QLatin1Char('+') || c == QLatin1Char('.');
    });
}

std::optional<double> FieldNumber(const QString &text)
{
    if (IsBlankEntry(text))
        return std::nullopt;
    const double value = TextValue(text);
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

QString plainNumber(double value)
{
    if (!std::isfinite(value))
        return QString::fromLatin1(NoValueText);
    if (value == 0.0)
        return QStringLiteral("0");

    const Decimal d = decimalOf(value);
    QString digits = d.digits;
    while (digits.endsWith(QLatin1Char('0')))
        digits.chop(1);
    const QString sign = d.negative ? QStringLiteral("-") : QString();

    // Magnitudes in 1e-15 .. 1e15 in full; others would be a wall of zeros.
    const int exponent = d.point - 1;
    if (exponent < -15 || exponent > 15) {
        QString mantissa = digits.left(1);
        if (digits.size() > 1)
            mantissa += QLatin1Char('.') + digits.mid(1);
        return sign + mantissa + QLatin1Char('E') + (exponent < 0 ? QLatin1Char('-') : QLatin1Char('+')) +
               QStringLiteral("%1").arg(std::abs(exponent), 2, 10, QLatin1Char('0'));
    }
    if (d.point <= 0)
        return sign + QStringLiteral("0.") + QString(-d.point, QLatin1Char('0')) + digits;
    if (d.point >= digits.size())
        return sign + digits + QString(d.point - digits.size(), QLatin1Char('0'));
    return sign + digits.left(d.point) + QLatin1Char('.') + digits.mid(d.point);
}

QString formatPattern(double value, const QString &pattern)
{
    if (!std::isfinite(value))
        return QString::fromLatin1(NoValueText);
    // Without a pattern a field would otherwise show a rounded whole number.
    if (pattern.isEmpty())
        return plainNumber(value);
    const Layout layout = layoutOf(pattern);
    const Decimal d = decimalOf(value);

    // Lay the digits out with at least one integer digit and every decimal
    // of the pattern, then round half away from zero on the first digit cut.
    QString s = d.digits;
    int point = d.point;
    if (point < 1) {
        s.prepend(QString(1 - point, QLatin1Char('0')));
        point = 1;
    }
    const int keep = point + layout.maxDec;
    if (s.size() < keep)
        s.append(QString(keep - s.size(), QLatin1Char('0')));
    const bool roundUp = s.size() > keep && s.at(keep) >= QLatin1Char('5');
    s.truncate(keep);
    if (roundUp) {
        int i = keep - 1;
        for (; i >= 0 && s.at(i) == QLatin1Char('9'); --i)
            s[i] = QLatin1Char('0');
        if (i < 0) {
            s.prepend(QLatin1Char('1'));
            ++point;
        } else {
            s[i] = QChar(s.at(i).unicode() + 1);
        }
    }

    QString integer = s.left(point);
    QString decimals = s.mid(point);
    // A number never starts with a bare point, even under a pattern of '#'s.
    const int minInt = std::max(layout.minInt, 1);
    while (integer.size() > minInt && integer.startsWith(QLatin1Char('0')))
        integer.remove(0, 1);
    if (integer.size() < minInt)
        integer.prepend(QString(minInt - integer.size(), QLatin1Char('0')));
    while (decimals.size() > layout.minDec && decimals.endsWith(QLatin1Char('0')))
        decimals.chop(1);

    // "0." keeps its point; optional decimals that vanish take it with them.
    QString out = integer;
    if (layout.point && (!decimals.isEmpty() || layout.maxDec == 0))
        out += QLatin1Char('.') + decimals;
    // What rounds to zero carries no sign: -0.0004 shows as 0.000.
    const bool zero = s.count(QLatin1Char('0')) == s.size();
    return d.negative && !zero ? QLatin1Char('-') + out : out;
}

QString formatPattern(const QString &text, const QString &pattern)
{
    // A readout word such as "0%T" starts like a number but is none; a number
    // beyond the double range has no value to write in the pattern.
    const double value = TextValue(text);
    if (!IsNumeric(text) || !std::isfinite(value))
        return text;
    return formatPattern(value, pattern);
}

QString coefficientText(double value)
{
    const QString three = formatPattern(value, QStringLiteral("0.000"));
    if (!std::isfinite(value) || value == 0)
        return three;
    // Four significant digits reach down to the place three below the first;
    // nine decimals at most, so the rounding dust of a fit (an intercept of
    // 1e-17) still reads 0.000.
    const int decimals = std::min(9, 3 - int(std::floor(std::log10(std::abs(value)))));
    if (decimals <= 3)
        return three;
    return formatPattern(value, QStringLiteral("0.000") + QString(decimals - 3, QLatin1Char('#')));
}

QString withoutNul(QString text)
{
    if (text.contains(QChar(0)))
        text.replace(QChar(0), QChar::ReplacementCharacter);
    return text;
}

} // namespace varnoket
