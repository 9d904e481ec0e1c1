// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace varnoket {

QStringList wholeTranslations()
{
    // A language joins once lupdate reports none of its texts unfinished.
    return {};
}

QLocale languageLocale(const QString &requested, const QLocale &system, const QStringList &whole)
{
    if (!requested.isEmpty())
        return QLocale(requested);
    for (const QString &code : whole)
        if (QLocale(code).language() == system.language())
            return system;
    return QLocale(QLocale::English);
}

bool installTranslations(QCoreApplication &app, const QLocale &locale)
{
    // English is the source language: no file, and no Qt translation either,
    // so that a stray qtbase_en cannot change a button.
    if (locale.language() == QLocale::English)
        return true;
    auto *own = new QTranslator(&app);
    if (!own->load(locale, QStringLiteral("varnoket"), QStringLiteral("_"), QStringLiteral(":/i18n"))) {
        delete own;
        return false;
    }
    QCoreApplication::installTranslator(own);
    auto *qt = new QTranslator(&app);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return true;
}

} // namespace varnoket
