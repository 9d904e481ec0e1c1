// SPDX-License-Identifier: GPL-3.0-or-later
#include "curve/curvefit.h"

#include <algorithm>
#include <cmath>

namespace varnoket {

namespace {

// Turns NaN and either infinity into no value, so a caller can return an unchecked quotient
// through it.
std::optional<double> finite(double v)
{
    if (!std::isfinite(v))
        return std::nullopt;
    return v;
}

struct Sums {
    double x = 0, y = 0, xy = 0, xx = 0;
};

// Over all eight slots: the empty ones hold 0 and add nothing.
Sums sums(const Standards &s)
{
    Sums t;
    for (int i = 1; i <= 8; ++i) {
        t.x += s.conc[i];
        t.y += s.abs[i];
        t.xy += s.conc[i] * s.abs[i];
        t.xx += s.conc[i] * s.conc[i];
    }
    return t;
}

// `count` weighs only the slope. With n + 1 the origin joins the fit without a term of its own,
// since its 0s add nothing to the sums. For (1, 0.3) and (2, 0.5), count 3 gives K = 0.5 / 2 =
// 0.25 and B = 0.05 / 2 = 0.025; count 2 gives K = 0.2 and B = 0.1.
std::optional<Line> fitLine(const Standards &s, double count)
{
    const Sums t = sums(s);
    const double den = t.xx - t.x * t.x / count;
    if (den == 0 || s.n <= 0)
        return std::nullopt;
    Line l;
    l.K = (t.xy - t.x * t.y / count) / den;
    l.B = (t.y - l.K * t.x) / s.n;
    // A flat line converts nothing: (A - B) / 0.
    if (l.K == 0 || !std::isfinite(l.K) || !std::isfinite(l.B))
        return std::nullopt;
    return l;
}

} // namespace

std::optional<Line> FitLinearThroughZero(const Standards &s)
{
    return fitLine(s, s.n + 1);
}

std::optional<Line> FitLinearLeastSquares(const Standards &s)
{
    // Equal concentrations leave a rounding residue instead of an exact 0.
    bool allEqual = true;
    // With fewer than two standards the loop does not run, and `allEqual` stays true: one point
    // gives no line.
    for (int i = 2; i <= s.n; ++i)
        allEqual = allEqual && s.conc[i] == s.conc[1];
    if (allEqual)
        return std::nullopt;
    return fitLine(s, s.n);
}

std::optional<double> ConcFromSlopeIntercept(double K, double B, double A)
{
    if (K == 0)
        return std::nullopt;
    return finite((A - B) / K);
}

std::optional<double> CorrelationCoefficient(CurveMethod method, const Standards &s)
{
    const Sums t = sums(s);
    // The method changes only the means; the loop below runs over the n standards in either case.
    const double count = method == CurveMethod::ThroughZero ? s.n + 1 : s.n;
    const double cm = t.x / count, am = t.y / count;
    double sca = 0, scc = 0, saa = 0;
    for (int i = 1; i <= s.n; ++i) {
        sca += (s.conc[i] - cm) * (s.abs[i] - am);
        scc += (s.conc[i] - cm) * (s.conc[i] - cm);
        saa += (s.abs[i] - am) * (s.abs[i] - am);
    }
    // Both spreads are sums of squares, so their product is 0 as soon as one is. A NaN passes this
    // test and is stopped by finite().
    if (scc * saa <= 0)
        return std::nullopt;
    return finite(sca / std::sqrt(scc * saa));
}

std::optional<double> PairResponseFactor(double c1, double c2, double a1, double a2, double A)
{
    // Each denominator is 0 for equal absorbances or for its own concentration of 0. With c 1 and
    // 2, a 0.2 and 0.6, the factors are 0.2 and 0.3; A = 0.4 gives 0.1 + 0.15 = 0.25.
    const double d1 = (a2 - a1) * c1, d2 = (a1 - a2) * c2;
    if (d1 == 0 || d2 == 0)
        return std::nullopt;
    return finite(a1 * (a2 - A) / d1 + a2 * (a1 - A) / d2);
}

std::optional<double> PolyResponseFactor(const Standards &s, double A)
{
    double f = 0;
    for (int k = 1; k <= s.n; ++k) {
        // Starts as a_k / c_k; the inner loop multiplies in the Lagrange weight, which is 1 at A =
        // a_k and 0 at the other standards' absorbances.
        double num = s.abs[k], den = s.conc[k];
        for (int j = 1; j <= s.n; ++j) {
            if (j == k)
                continue;
            num *= s.abs[j] - A;
            den *= s.abs[j] - s.abs[k];
        }
        if (den == 0)
            return std::nullopt;
        f += num / den;
    }
    return finite(f);
}

SortedStandards SortStandards(const Standards &s)
{
    SortedStandards out;
    // Keeps the loops inside slots 1..8 and the range of min_element non-empty.
    const int n = std::clamp(s.n, 1, 8);
    const auto sortInto = [n](const StandardSlots &v, std::array<float, 9> &sorted) {
        std::array<float, 9> f{};
        for (int i = 1; i <= 8; ++i)
            f[i] = float(v[i]);
        sorted[1] = *std::min_element(f.begin() + 1, f.begin() + 1 + n);
        const float largest = *std::max_element(f.begin() + 1, f.end());
        // Each pass takes the smallest value strictly above the last one, which drops duplicates:
        // 0.2, 0.5, 0.2 becomes 0.2, 0.5, 0.5.
        for (int k = 2; k <= n; ++k) {
            float candidate = largest;
            for (int j = 1; j <= n; ++j)
                if (f[j] > sorted[k - 1] && f[j] <= candidate)
                    candidate = f[j];
            sorted[k] = candidate;
        }
    };
    // The two lists are sorted independently, so abs[k] and conc[k] belong together by rank, not
    // by the row they were entered in.
    sortInto(s.abs, out.abs);
    sortInto(s.conc, out.conc);
    return out;
}

std::optional<double> SecondOrderConc(const Standards &s, double A)
{
    if (A <= 0 || s.n < 2 || s.n > 8)
        return std::nullopt;
    const SortedStandards sorted = SortStandards(s);
    // Stays 1 for an A below the lowest standard, which extends the first segment downwards.
    int k = 1;
    if (A >= sorted.abs[s.n]) {
        k = s.n - 1;
    } else {
        for (int j = 1; j < s.n; ++j)
            if (sorted.abs[j] <= A)
                k = j;
    }
    const std::optional<double> f =
        PairResponseFactor(sorted.conc[k], sorted.conc[k + 1], sorted.abs[k], sorted.abs[k + 1], A);
    if (!f || *f == 0)
        return std::nullopt;
    return finite(A / *f);
}

SampleConc ConcForSample(CurveMethod fitMethod, const Standards &s, Line slopeIntercept, double A)
{
    SampleConc r;
    switch (fitMethod) {
    case CurveMethod::ThroughZero:
    case CurveMethod::LeastSquares:
        r.line = fitMethod == CurveMethod::ThroughZero ? FitLinearThroughZero(s) : FitLinearLeastSquares(s);
        if (r.line)
            r.value = ConcFromSlopeIntercept(r.line->K, r.line->B, A);
        break;
    case CurveMethod::SecondOrder: r.value = SecondOrderConc(s, A); break;
    case CurveMethod::Segmented: {
        const std::optional<double> f = PolyResponseFactor(s, A);
        // Set only when there is no factor at all; a factor of 0 leaves `value` empty without the
        // flag.
        r.responseFactorFailed = !f;
        if (f && *f != 0)
            r.value = finite(A / *f);
        break;
    }
    case CurveMethod::SlopeIntercept:
        r.value = ConcFromSlopeIntercept(slopeIntercept.K, slopeIntercept.B, A);
        break;
    default: break;
    }
    return r;
}

} // namespace varnoket
