// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The operator's guide: where its pages are, which pages the contents page
// lists, its translations, and how a link names a heading. QtCore, and Qt's
// text document to read a page's headings as the help window shows them.
#include <QList>
#include <QString>
#include <QStringList>

namespace varnoket {

struct GuidePage {
    QString file;  // "calibrations.md"
    QString title; // the link text of the contents page
};

// The contents page every window's help falls back to.
inline const QString &guideContentsPage()
{
    static const QString page = QStringLiteral("index.md");
    return page;
}

// The folder holding the guide: installed with the program
// (PREFIX/share/doc/varnoket/guide beside PREFIX/bin), the build tree's
// docs/guide, then the first of `elsewhere`; empty when none holds the
// contents page.
[[nodiscard]] QString findGuideDirectory(const QString &programDir, const QStringList &elsewhere);
// Where the system's package keeps the guide, for a program started from another folder.
[[nodiscard]] QStringList systemGuideDirectories();

// The pages the contents page links to, in its order, the contents page first.
[[nodiscard]] QList<GuidePage> guidePages(const QString &guideDir);

// The page a reader in `language` (a translation's code, "de", "pt_BR")
// meets (or a picture it shows, "images/x.png"): the lab's translation of it
// in the folder named by the code, else
// the English page. A link keeps naming the English page and heading.
[[nodiscard]] QString guidePagePath(const QString &guideDir, const QString &language, const QString &page);

struct GuideHeading {
    int level; // 1 for a page's title
    QString text;
};
// A page's headings in their order, as the help window shows them.
[[nodiscard]] QList<GuideHeading> guideHeadings(const QString &pageFile);

// The name a link gives a heading ("#what-to-do"): lower case, blanks as
// "-", punctuation other than "-" and "_" dropped.
[[nodiscard]] QString headingAnchor(const QString &heading);

} // namespace varnoket
