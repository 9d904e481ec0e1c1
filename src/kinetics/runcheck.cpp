// SPDX-License-Identifier: GPL-3.0-or-later
#include "kinetics/runcheck.h"

#include "common/absorbance.h"
#include "common/textformat.h"
#include "kinetics/timeplot.h"

#include <algorithm>
#include <cmath>
#include <QCoreApplication>

namespace varnoket {

namespace {

// Decides whether a time scan may start, from the setup texts and the live reading alone, without
// touching a window. Each check returns the first problem it meets, or nothing when all is well,
// so the order of the tests decides which message appears. A problem can carry a text, a field for
// the focus, or both. The entry check has to pass before the shape check, which does not look for
// blank or invalid texts itself. This type gives the plain functions a translation context.
struct RunCheck {
    Q_DECLARE_TR_FUNCTIONS(RunCheck)
};

bool allEmpty(const std::array<QString, 3> &parts)
{
    // One filled part is enough for a time to count as given: blank, 5, blank passes.
    return std::all_of(parts.begin(), parts.end(), [](const QString &p) { return IsBlankEntry(p); });
}

double seconds(const std::array<QString, 3> &parts)
{
    return timeSeconds(parts[0], parts[1], parts[2]);
}

bool instrumentAbs(double a)
{
    // Both ends are allowed. A not-a-number value fails both comparisons and so counts as outside.
    return a >= InstrumentAbs.lowest && a <= InstrumentAbs.highest;
}

QString outOfRange()
{
    return RunCheck::tr("the Abs. range -0.1 ~ 2.5");
}

} // namespace

std::optional<Problem<RunField>> runEntriesProblem(const RunEntries &e)
{
    // The pairs refer to the caller's arrays without copying them; the entries outlive this table.
    const std::pair<const std::array<QString, 3> &, QString> times[] = {
        {e.testTime, RunCheck::tr("Please input test time")},
        {e.interval, RunCheck::tr("Please input interval")},
        {e.delay, RunCheck::tr("Please input delay time")}};
    for (const auto &[parts, text] : times) {
        if (allEmpty(parts))
            return Problem<RunField>{text, Icon::Information, {}, {}};
    }
    // Tested before the conversion below, so that a text which is no number is reported as such
    // and not compared as some value.
    if (!FieldNumber(e.low) || !FieldNumber(e.high))
        return Problem<RunField>{RunCheck::tr("Invalid coordinates"), Icon::Information, {}, {}};
    const double hi = TextValue(e.high);
    const double lo = TextValue(e.low);
    if (!instrumentAbs(lo) || !instrumentAbs(hi))
        return Problem<RunField>{outOfRange(), Icon::Information, {}, RunField::High};
    // Equal limits pass here; runShapeProblem() refuses them.
    if (lo > hi)
        return Problem<RunField>{RunCheck::tr("Are you kidding me?"), Icon::Warning, {}, {}};
    // A factor beyond the double range would fill the run with no-values.
    if (!IsBlankEntry(e.factor) && !FieldNumber(e.factor))
        return Problem<RunField>{RunCheck::tr("Invalid Parameter"), Icon::Warning, RunCheck::tr("Wrong"),
                                 RunField::Factor};
    // A run starts only while the reading lies inside the plot range.
    if (!IsNumeric(e.live) || TextValue(e.live) > hi || TextValue(e.live) < lo)
        return Problem<RunField>{RunCheck::tr("Axis value invalid"), Icon::Warning, {}, {}};
    return std::nullopt;
}

std::optional<Problem<RunField>> runShapeProblem(const RunEntries &e, int maxSamples)
{
    const double t = seconds(e.testTime);
    const double i = seconds(e.interval);
    // Also keeps zero out of the division below.
    if (i >= t || i <= 0 || t <= 0)
        return Problem<RunField>{{}, Icon::None, {}, RunField::TestTimeSeconds};
    // Counts whole intervals: 60 s at 7 s gives floor(8.57) = 8 samples. Exactly `maxSamples` is
    // still accepted.
    if (std::floor(std::floor(t) / i) > maxSamples)
        return Problem<RunField>{
            RunCheck::tr("A run can take at most %1 samples.\nMake the interval longer or "
                         "the test time shorter.")
                .arg(maxSamples),
            Icon::Information,
            {},
            RunField::IntervalSeconds};
    if (TextValue(e.high) == TextValue(e.low))
        return Problem<RunField>{{}, Icon::None, {}, RunField::Low};
    return std::nullopt;
}

std::optional<Problem<RunField>> plotLimitProblem(const QString &limit, RunField field)
{
    // Looks at one limit alone, so one can be changed before the other without a complaint about
    // their order.
    if (instrumentAbs(TextValue(limit)))
        return std::nullopt;
    return Problem<RunField>{outOfRange(), Icon::Information, {}, field};
}

} // namespace varnoket
