// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Read-outs the operator uses to judge results: how well replicates agree, how
// good a standard curve is and whether a sample lies inside it, and the rate of
// a reaction. Undefined values (SD of one result, r² of a flat set) are empty
// optionals, never NaN, so a window cannot show "nan".
#include <functional>
#include <limits>
#include <optional>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

namespace varnoket {

// Numbers of one grid column. Blank cells hold no result (the empty row a
// window prepares before its first test) and are skipped; other texts that
// are not numbers ("------", "-.---") are left out and counted.
struct ColumnValues {
    QList<double> values;
    int leftOut = 0;
    int decimals = 0; // most decimals written in any number cell
};
[[nodiscard]] ColumnValues columnValues(const QStringList &cells);

// A value with a fixed number of decimals, "-" for none.
[[nodiscard]] QString valueText(const std::optional<double> &v, int decimals);

struct ReplicateStats {
    int n = 0;
    std::optional<double> mean;      // n >= 1
    std::optional<double> sd;        // sample SD (n - 1), n >= 2
    std::optional<double> cvPercent; // SD / |mean| * 100, n >= 2 and mean != 0
    int leftOut = 0;
};
[[nodiscard]] ReplicateStats replicateStats(const QStringList &cells);

// One line for the window: `column` is the grid header ("Abs."), `selected`
// whether the rows are the operator's selection or all rows. Mean and SD get
// one decimal more than the cells show.
[[nodiscard]] QString replicateStatsText(const QString &column, bool selected, const QStringList &cells);

// r² = 1 - SS(back - nominal) / SS(nominal - mean nominal) over the pairs
// whose back-calculated value exists; none with fewer than two such pairs or
// when their nominal values are all equal.
[[nodiscard]] std::optional<double> backCalculatedRSquared(const QList<double> &nominal,
                                                           const QList<std::optional<double>> &back);

// (back - nominal) / nominal * 100; none without a back value or for nominal 0.
[[nodiscard]] std::optional<double> deviationPercent(double nominal, std::optional<double> back);

struct WorkingRange {
    double low = 0;
    double high = 0;
};
// The lowest to the highest standard absorbance; none without standards.
[[nodiscard]] std::optional<WorkingRange> workingRange(const QList<double> &standardAbs);

enum class RangeFlag { Inside, Below, Above };
// The ends belong to the range.
[[nodiscard]] RangeFlag rangeFlag(double absorbance, WorkingRange range);
// "above range", "below range", or empty inside.
[[nodiscard]] QString rangeFlagText(RangeFlag flag);

struct StandardCheck {
    double conc = 0;
    double abs = 0;
    std::optional<double> back;
    std::optional<double> deviationPercent;
};
struct FitDiagnostics {
    std::optional<double> rSquared;
    int rSquaredOf = 0; // standards that entered r²
    QList<StandardCheck> standards;
    std::optional<WorkingRange> range;
};
// Back-calculates every standard's absorbance through `concFor` (the curve's
// own absorbance-to-concentration conversion; none where it gives no value).
[[nodiscard]] FitDiagnostics fitDiagnostics(const QList<double> &conc, const QList<double> &abs,
                                            const std::function<std::optional<double>(double)> &concFor);
// One line for the calibration canvas's status field: r², working range, and
// each standard's back-calculated concentration with its deviation.
[[nodiscard]] QString fitStatusText(const FitDiagnostics &d);
// The same, a standard a line, for a tool tip.
[[nodiscard]] QString fitStatusDetail(const FitDiagnostics &d);

struct RateFit {
    int n = 0;                         // samples inside the window that entered the fit
    int leftOut = 0;                   // samples inside the window that are no measurement
    std::optional<double> slopePerMin; // ΔA/min, n >= 2 and not all at one time
    std::optional<double> rSquared;    // also none for a flat set
};

// The least-squares rate of a run as it grows: adding a sample costs the same
// however long the run is, and a new time window goes over the samples once.
class KineticRate {
public:
    // Samples (seconds, absorbance) come in time order. An absorbance that is
    // no measurement (NaN: clipped to the plot range, or a repeated reading)
    // stays out of the fit and is counted.
    void add(QPointF sample);
    void clear();
    // Samples whose time lies in fromSec..toSec, ends included.
    void setWindow(double fromSec, double toSec);
    [[nodiscard]] RateFit fit() const;

private:
    void take(QPointF sample);

    QList<QPointF> m_samples;
    double m_from = -std::numeric_limits<double>::infinity();
    double m_to = std::numeric_limits<double>::infinity();
    // Running means and co-moments of the samples in the window, updated a
    // sample at a time (Welford): a flat or one-time set gives exact zeros.
    int m_n = 0;
    int m_leftOut = 0;
    double m_meanX = 0, m_meanY = 0, m_sxx = 0, m_sxy = 0, m_syy = 0;
};

// The same for a whole list of samples at once.
[[nodiscard]] RateFit kineticRate(const QList<QPointF> &samples, double fromSec, double toSec);

} // namespace varnoket
