// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scripted dialogs of the windows' tests: as ScriptedCoreDialogs, and the
// printer dialog prints into the PDF file the test queued (expectPrinter).
#include "scriptedcoredialogs.h"

namespace varnoket {

class ScriptedDialogs : public ScriptedCoreDialogs {
protected:
    void printInto(QPrinter &printer, const QString &path) override;
};

} // namespace varnoket
