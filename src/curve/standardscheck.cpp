// SPDX-License-Identifier: GPL-3.0-or-later
#include "curve/standardscheck.h"

#include "common/absorbance.h"
#include "common/textformat.h"

#include <QCoreApplication>

namespace varnoket {

namespace {

// Checks standards before a curve is drawn and reports the first refusal as a message; no value
// means that all passed. One check compares numbers in slots counted from 1, the other reads the
// texts of shown rows counted from 0 and names the field to focus. Both share the absorbance
// limit.
struct StandardsCheck {
    Q_DECLARE_TR_FUNCTIONS(StandardsCheck)
};

bool standardAbsorbance(double a)
{
    return a > 0 && a <= InstrumentAbs.highest;
}

Problem<StandardField> wrong(const QString &text, std::optional<StandardField> focus = std::nullopt)
{
    return {text, Icon::Warning, StandardsCheck::tr("Wrong"), focus};
}

} // namespace

std::optional<Problem<StandardField>> standardValuesProblem(const Standards &s, int n)
{
    // An n beyond the arrays is cut to their last index; slot 0 is never read.
    const int last = std::min(n, int(s.conc.size()) - 1);
    for (int j = 1; j <= last; ++j) {
        for (int i = j + 1; i <= last; ++i) {
            if (s.conc[i] == s.conc[j] || s.abs[i] == s.abs[j])
                return wrong(StandardsCheck::tr("Please insert different samples"));
        }
        if (!standardAbsorbance(s.abs[j]))
            return Problem<StandardField>{StandardsCheck::tr("Abs. range 0~2.5A"), Icon::Warning, {}, {}};
        // Written as a negated range so that NaN is refused too.
        if (!(s.conc[j] >= 0 && s.conc[j] <= 1999))
            return Problem<StandardField>{StandardsCheck::tr("Conc. range 1~1999"), Icon::Warning, {}, {}};
    }
    return std::nullopt;
}

std::optional<Problem<StandardField>> standardEntriesProblem(const StandardRows &rows)
{
    for (int i = 0; i < int(rows.size()); ++i) {
        if (!rows[i])
            continue;
        // Missing and zero concentrations are treated alike, so a zero standard that passes
        // standardValuesProblem is refused here.
        if (FieldNumber(rows[i]->conc).value_or(0) == 0)
            return wrong(StandardsCheck::tr("Invalid Conc. parameter "),
                         StandardField{i, StandardField::Part::Conc});
        if (!standardAbsorbance(TextValue(rows[i]->abs)))
            return wrong(StandardsCheck::tr("Abs. valid range 0~2.5A"),
                         StandardField{i, StandardField::Part::Abs});
    }
    return std::nullopt;
}

} // namespace varnoket
