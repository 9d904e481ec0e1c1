// SPDX-License-Identifier: GPL-3.0-or-later
#include "scripteddialogs.h"

#include <QPrinter>

namespace varnoket {

// Points the printer at a PDF file, so that printing in a test needs no device.
void ScriptedDialogs::printInto(QPrinter &printer, const QString &path)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
}

} // namespace varnoket
