// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language the program shows: the system's, or the one --lang names.
// Only shown texts follow it; what is stored or printed on the command line
// stays in English whatever it is.
#include <QLocale>
#include <QString>

class QCoreApplication;

namespace varnoket {

// The locale whose translations to load: `requested` (a code such as "de"
// or "pt_BR") when it is given, else the system's.
QLocale languageLocale(const QString &requested, const QLocale &system = QLocale::system());

// Installs the program's translation for `locale` and Qt's own (the buttons of
// its dialogs) into `app`. False when the program has none for that language:
// it then stays in English, its source texts.
bool installTranslations(QCoreApplication &app, const QLocale &locale);

} // namespace varnoket
