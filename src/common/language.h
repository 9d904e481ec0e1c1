// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language the program shows: the system's, or the one --lang names.
// Only shown texts follow it; what is stored or printed on the command line
// stays in English whatever it is.
#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

namespace varnoket {

// The languages whose every text is translated. Only these follow the
// system's locale: a lab should not meet windows half in its language, half
// in English. The others are there for translators and --lang until whole.
QStringList wholeTranslations();

// The locale whose translations to load: `requested` (a code such as "de"
// or "pt_BR") when it is given, else the system's when its language is one
// of `whole`, else English.
QLocale languageLocale(const QString &requested, const QLocale &system = QLocale::system(),
                       const QStringList &whole = wholeTranslations());

// Installs the program's translation for `locale` and Qt's own (the buttons of
// its dialogs) into `app`. False when the program has none for that language:
// it then stays in English, its source texts.
bool installTranslations(QCoreApplication &app, const QLocale &locale);

// The code of the program's translation installed ("de", "pt_BR"), empty while
// it shows its English source texts: the guide follows it.
[[nodiscard]] QString installedLanguage();

} // namespace varnoket
