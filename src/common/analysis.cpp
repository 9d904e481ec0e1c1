// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/analysis.h"

#include "common/textformat.h"

#include <algorithm>
#include <cmath>
#include <QCoreApplication>

namespace varnoket {

namespace {

// The statistics and the fit's figures are shown, never saved.
struct Analysis {
    Q_DECLARE_TR_FUNCTIONS(Analysis)
};

// Digits after the decimal point as written ("0.512" 3, "45." 0, "1.5e-3" 1).
int writtenDecimals(const QString &text)
{
    // Only a point counts as the decimal sign. Digits are counted up to the first other character,
    // so an exponent adds nothing: in "1.5e-3" the count stops at the "e".
    const QString t = text.trimmed();
    const qsizetype point = t.indexOf(QLatin1Char('.'));
    if (point < 0)
        return 0;
    int n = 0;
    for (qsizetype i = point + 1; i < t.size() && t.at(i).isDigit(); ++i)
        ++n;
    return n;
}

// "0.000" for 3 decimals.
QString decimalsPattern(int decimals)
{
    return decimals <= 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(decimals, QLatin1Char('0'));
}

} // namespace

QString valueText(const std::optional<double> &v, int decimals)
{
    return v ? formatPattern(*v, decimalsPattern(decimals)) : QStringLiteral("-");
}

// Blank cells are skipped and counted nowhere. Cells that hold something other than a finite
// number only raise leftOut, so neither the values nor the decimals depend on them.
ColumnValues columnValues(const QStringList &cells)
{
    ColumnValues c;
    for (const QString &cell : cells) {
        if (cell.trimmed().isEmpty())
            continue;
        const double v = TextValue(cell);
        if (!IsNumeric(cell) || !std::isfinite(v)) {
            ++c.leftOut;
            continue;
        }
        c.values.append(v);
        // The most finely written cell decides: "0.5" and "0.512" together give 3.
        c.decimals = std::max(c.decimals, writtenDecimals(cell));
    }
    return c;
}

// What cannot be worked out stays unset: with no values there is no mean, with one value no SD or
// CV. For 1.0, 1.2 and 1.4 the offsets sum to 0.6, the mean is 1.2, the squares sum to 0.08, the
// SD is 0.2 and the CV about 16.7 %.
ReplicateStats replicateStats(const QStringList &cells)
{
    const ColumnValues c = columnValues(cells);
    ReplicateStats s;
    s.n = int(c.values.size());
    s.leftOut = c.leftOut;
    if (s.n == 0)
        return s;
    // Sums of the offsets from the first value: equal values give exactly
    // SD 0, and large values with small scatter lose no digits.
    const double x0 = c.values.front();
    double sum = 0;
    for (double v : c.values)
        sum += v - x0;
    const double meanOffset = sum / s.n;
    s.mean = x0 + meanOffset;
    if (s.n < 2)
        return s;
    double squares = 0;
    for (double v : c.values)
        squares += (v - x0 - meanOffset) * (v - x0 - meanOffset);
    // The sample SD, dividing by n - 1; the return above keeps that divisor at 1 or more.
    s.sd = std::sqrt(squares / (s.n - 1));
    // A mean of 0 leaves the CV unset, as it would divide by zero. The absolute value keeps the CV
    // from turning negative with a negative mean.
    if (*s.mean != 0)
        s.cvPercent = *s.sd / std::fabs(*s.mean) * 100;
    return s;
}

QString replicateStatsText(const QString &column, bool selected, const QStringList &cells)
{
    const ReplicateStats s = replicateStats(cells);
    // One digit more than the cells were written with, so cells with up to 3 decimals show their
    // mean and SD with 4.
    const int decimals = columnValues(cells).decimals + 1;
    QString text = Analysis::tr("%1 (%2): n = %3")
                       .arg(column.isEmpty() ? Analysis::tr("Results") : column,
                            selected ? Analysis::tr("selected rows") : Analysis::tr("all rows"))
                       .arg(s.n);
    if (s.n > 0)
        text +=
            Analysis::tr("   mean = %1   SD = %2   CV = %3")
                .arg(valueText(s.mean, decimals), valueText(s.sd, decimals),
                     s.cvPercent ? valueText(s.cvPercent, 2) + QStringLiteral(" %") : QStringLiteral("-"));
    if (s.leftOut > 0)
        text += Analysis::tr("   (%1 not a number, left out)").arg(s.leftOut);
    return text;
}

std::optional<double> backCalculatedRSquared(const QList<double> &nominal,
                                             const QList<std::optional<double>> &back)
{
    QList<double> x, y;
    // A standard without a finite back value is dropped together with its nominal value, which
    // keeps x and y paired.
    for (qsizetype i = 0; i < nominal.size() && i < back.size(); ++i)
        if (back[i] && std::isfinite(*back[i])) {
            x.append(nominal[i]);
            y.append(*back[i]);
        }
    if (x.size() < 2)
        return std::nullopt;
    // Offsets from the first value: equal nominal values give exactly 0.
    double meanOffset = 0;
    for (double v : x)
        meanOffset += v - x.front();
    meanOffset /= double(x.size());
    double total = 0, residual = 0;
    for (qsizetype i = 0; i < x.size(); ++i) {
        const double d = x[i] - x.front() - meanOffset;
        total += d * d;
        residual += (y[i] - x[i]) * (y[i] - x[i]);
    }
    // Standards of one and the same concentration have no spread to divide by.
    if (total == 0)
        return std::nullopt;
    return 1 - residual / total;
}

// Positive when the standard reads back too high: 1.05 for a nominal 1 gives +5. A nominal 0 has
// no relative deviation.
std::optional<double> deviationPercent(double nominal, std::optional<double> back)
{
    if (!back || !std::isfinite(*back) || nominal == 0)
        return std::nullopt;
    return (*back - nominal) / nominal * 100;
}

std::optional<WorkingRange> workingRange(const QList<double> &standardAbs)
{
    // Without this check the iterators dereferenced below would point past the end of an empty
    // list.
    if (standardAbs.isEmpty())
        return std::nullopt;
    const auto [low, high] = std::minmax_element(standardAbs.begin(), standardAbs.end());
    return WorkingRange{*low, *high};
}

// Both limits belong to the range: a reading equal to the lowest or highest standard is Inside.
RangeFlag rangeFlag(double absorbance, WorkingRange range)
{
    if (absorbance < range.low)
        return RangeFlag::Below;
    if (absorbance > range.high)
        return RangeFlag::Above;
    return RangeFlag::Inside;
}

QString rangeFlagText(RangeFlag flag)
{
    switch (flag) {
    case RangeFlag::Below: return QStringLiteral("below range");
    case RangeFlag::Above: return QStringLiteral("above range");
    case RangeFlag::Inside: break;
    }
    return {};
}

// Takes the standards pairwise up to the shorter list. Each one gets an entry in both back and
// d.standards, even without a back value, so the same index means the same standard throughout.
FitDiagnostics fitDiagnostics(const QList<double> &conc, const QList<double> &abs,
                              const std::function<std::optional<double>(double)> &concFor)
{
    FitDiagnostics d;
    QList<std::optional<double>> back;
    for (qsizetype i = 0; i < conc.size() && i < abs.size(); ++i) {
        std::optional<double> b = concFor(abs[i]);
        // A value that is not finite becomes a missing one, so rSquaredOf counts the same
        // standards that backCalculatedRSquared uses.
        if (b && !std::isfinite(*b))
            b.reset();
        back.append(b);
        d.standards.append({conc[i], abs[i], b, deviationPercent(conc[i], b)});
        if (b)
            ++d.rSquaredOf;
    }
    d.rSquared = backCalculatedRSquared(conc, back);
    if (!d.rSquared)
        d.rSquaredOf = 0;
    // Standards without a back value still count towards the range, as their absorbance was given;
    // absorbances beyond the paired ones do not.
    d.range = workingRange(abs.mid(0, d.standards.size()));
    return d;
}

namespace {

QString signedPercent(double v)
{
    // The sign is read from the rounded text, and a deviation of 0 is shown with a plus.
    const QString t = formatPattern(v, QStringLiteral("0.0"));
    return (t.startsWith(QLatin1Char('-')) ? t : QStringLiteral("+") + t) + QStringLiteral(" %");
}

// "1.050 (+5.0 %)", "1.050" for a standard of 0, "-" without a value.
QString backText(const StandardCheck &s)
{
    if (!s.back)
        return QStringLiteral("-");
    QString t = formatPattern(*s.back, QStringLiteral("0.000"));
    if (s.deviationPercent)
        t += QStringLiteral(" (%1)").arg(signedPercent(*s.deviationPercent));
    return t;
}

QString rangeText(const FitDiagnostics &d)
{
    if (!d.range)
        return QStringLiteral("-");
    return Analysis::tr("%1 to %2")
        .arg(formatPattern(d.range->low, QStringLiteral("0.000")),
             formatPattern(d.range->high, QStringLiteral("0.000")));
}

} // namespace

QString fitStatusText(const FitDiagnostics &d)
{
    QStringList back;
    for (const StandardCheck &s : d.standards)
        back.append(backText(s));
    return Analysis::tr("r² = %1   range %2   back-calc.: %3")
        .arg(valueText(d.rSquared, 4), rangeText(d), back.join(QStringLiteral(", ")));
}

QString fitStatusDetail(const FitDiagnostics &d)
{
    QStringList lines;
    // The count is added only when r² exists but rests on fewer standards than were given.
    lines.append(Analysis::tr("r² of the back-calculated standards = %1").arg(valueText(d.rSquared, 4)) +
                 (d.rSquared && d.rSquaredOf < d.standards.size()
                      ? Analysis::tr(" (%1 of %2 standards)").arg(d.rSquaredOf).arg(d.standards.size())
                      : QString()));
    lines.append(Analysis::tr("Working range: A %1").arg(rangeText(d)));
    for (qsizetype i = 0; i < d.standards.size(); ++i) {
        const StandardCheck &s = d.standards[i];
        lines.append(
            QStringLiteral("A%1 %2: %3 → %4")
                .arg(i + 1)
                .arg(formatPattern(s.abs, QStringLiteral("0.000")), plainNumber(s.conc), backText(s)));
    }
    return lines.join(QLatin1Char('\n'));
}

// The window is kept; setting it again with no samples left just zeroes the sums.
void KineticRate::clear()
{
    m_samples.clear();
    setWindow(m_from, m_to);
}

void KineticRate::add(QPointF sample)
{
    // Kept even when outside the window, because a later setWindow() may take it in.
    m_samples.append(sample);
    take(sample);
}

// Starts the sums again and replays every kept sample, so the cost grows with their number, while
// add() only updates the sums.
void KineticRate::setWindow(double fromSec, double toSec)
{
    m_from = fromSec;
    m_to = toSec;
    m_n = m_leftOut = 0;
    m_meanX = m_meanY = m_sxx = m_sxy = m_syy = 0;
    for (const QPointF &p : std::as_const(m_samples))
        take(p);
}

void KineticRate::take(QPointF p)
{
    // Written as a negation so that a time that is not a number is turned away too.
    if (!(p.x() >= m_from && p.x() <= m_to))
        return;
    if (!std::isfinite(p.y())) {
        ++m_leftOut;
        return;
    }
    ++m_n;
    // Running means and sums of squares: dx and dy are taken from the old means, then multiplied
    // by the distance from the new ones, so the means must be updated in between. The points (0 s,
    // 1) and (60 s, 2) give means 30 and 1.5, m_sxx 1800, m_sxy 30 and m_syy 0.5.
    const double dx = p.x() - m_meanX;
    const double dy = p.y() - m_meanY;
    m_meanX += dx / m_n;
    m_meanY += dy / m_n;
    m_sxx += dx * (p.x() - m_meanX);
    m_sxy += dx * (p.y() - m_meanY);
    m_syy += dy * (p.y() - m_meanY);
}

RateFit KineticRate::fit() const
{
    RateFit r;
    r.n = m_n;
    r.leftOut = m_leftOut;
    // A slope needs two samples at different times; with m_sxx 0 the division below would fail.
    if (r.n < 2 || m_sxx == 0)
        return r;
    // Times are in seconds, hence the 60: 30 / 1800 * 60 is 1 per minute. A flat line has slope 0
    // and m_syy 0, so its r² is not set.
    r.slopePerMin = m_sxy / m_sxx * 60;
    if (m_syy > 0)
        r.rSquared = m_sxy * m_sxy / (m_sxx * m_syy);
    return r;
}

RateFit kineticRate(const QList<QPointF> &samples, double fromSec, double toSec)
{
    KineticRate rate;
    // Set before the samples are added, so each is taken once and nothing has to be replayed.
    rate.setWindow(fromSec, toSec);
    for (const QPointF &p : samples)
        rate.add(p);
    return rate.fit();
}

} // namespace varnoket
