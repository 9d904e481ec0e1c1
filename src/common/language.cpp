// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/language.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace varnoket {

namespace {
const QString &ownTranslator()
{
    static const QString name = QStringLiteral("varnoket");
    return name;
}
} // namespace

QStringList wholeTranslations()
{
    // A language joins once lupdate reports none of its texts unfinished.
    return {QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr"), QStringLiteral("pt_BR"),
            QStringLiteral("zh_CN")};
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
    // Named, so that the language can be told from the translator itself and
    // goes with it when it is taken out.
    own->setObjectName(ownTranslator());
    QCoreApplication::installTranslator(own);
    auto *qt = new QTranslator(&app);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return true;
}

QString installedLanguage()
{
    if (!QCoreApplication::instance())
        return {};
    // The last one installed is the one asked first.
    const auto own = QCoreApplication::instance()->findChildren<QTranslator *>(ownTranslator(),
                                                                               Qt::FindDirectChildrenOnly);
    // ":/i18n/varnoket_pt_BR.qm": the code the file was chosen by.
    return own.isEmpty()
               ? QString()
               : QFileInfo(own.last()->filePath()).completeBaseName().mid(ownTranslator().size() + 1);
}

} // namespace varnoket
