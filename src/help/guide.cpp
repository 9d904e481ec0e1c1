// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/guide.h"

#include <algorithm>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>

namespace varnoket {

// Locates the guide on disk and reads its structure from the Markdown itself. The folder found
// here is what the other functions take as `guideDir`: the contents page's links there give the
// page list, and a page name becomes a translated or English file. Headings and their link names
// are derived from a page's text. Files are read anew on each call, so nothing here goes stale.
QString findGuideDirectory(const QString &programDir, const QStringList &elsewhere)
{
    const QStringList candidates = QStringList{programDir + QStringLiteral("/../share/doc/varnoket/guide"),
                                               programDir + QStringLiteral("/../../docs/guide"),
                                               programDir + QStringLiteral("/../docs/guide")} +
                                   elsewhere;
    for (const QString &dir : candidates) {
        // A folder counts only when it holds the contents page, and the first such folder wins.
        // The clean-up removes the detour: "/opt/x/bin/../share/doc/varnoket/guide" becomes
        // "/opt/x/share/doc/varnoket/guide".
        if (QFileInfo::exists(dir + QLatin1Char('/') + guideContentsPage()))
            return QDir::cleanPath(QFileInfo(dir).absoluteFilePath());
    }
    return {};
}

QStringList systemGuideDirectories()
{
    return {QStringLiteral("/usr/share/doc/varnoket/guide")};
}

QList<GuidePage> guidePages(const QString &guideDir)
{
    QList<GuidePage> pages{
        {guideContentsPage(), QCoreApplication::translate("varnoket::HelpWindow", "Contents")}};
    QFile file(guideDir + QLatin1Char('/') + guideContentsPage());
    if (!file.open(QIODevice::ReadOnly))
        return pages;
    const QString text = QString::fromUtf8(file.readAll());
    // [Title](page.md): links to a whole page, not to a place in one.
    static const QRegularExpression link(QStringLiteral(R"(\[([^\]]+)\]\(([\w-]+\.md)\))"));
    for (auto it = link.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString page = m.captured(2);
        // The list already starts with the contents page, so a link back to it is dropped. A page
        // linked twice keeps the text of its first link as its title.
        const bool known =
            std::any_of(pages.cbegin(), pages.cend(), [&](const GuidePage &p) { return p.file == page; });
        if (!known)
            pages.append({page, m.captured(1)});
    }
    return pages;
}

QString guidePagePath(const QString &guideDir, const QString &language, const QString &page)
{
    if (!language.isEmpty()) {
        QString translated = guideDir + QLatin1Char('/') + language + QLatin1Char('/') + page;
        if (QFileInfo::exists(translated))
            return translated;
    }
    // Returned without a check that it exists, so a caller must cope with a file that does not
    // open.
    return guideDir + QLatin1Char('/') + page;
}

QList<GuideHeading> guideHeadings(const QString &pageFile)
{
    QFile file(pageFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QTextDocument doc;
    doc.setMarkdown(QString::fromUtf8(file.readAll()));
    QList<GuideHeading> headings;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        // Ordinary blocks have level 0. Going through the parsed document rather than the raw
        // lines keeps a "#" inside a code block from counting as a heading.
        if (const int level = b.blockFormat().headingLevel(); level > 0)
            headings.append({level, b.text()});
    }
    return headings;
}

// Blanks are replaced one by one and dropped punctuation leaves no mark, so "Save & print" becomes
// "save--print" with two hyphens. Links in the guide must be spelled by this rule.
QString headingAnchor(const QString &heading)
{
    QString anchor;
    for (const QChar c : heading.trimmed().toLower()) {
        if (c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_'))
            anchor += c;
        else if (c.isSpace())
            anchor += QLatin1Char('-');
    }
    return anchor;
}

} // namespace varnoket
