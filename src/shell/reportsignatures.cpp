// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/reportsignatures.h"

#include "archive/store.h"

#include <QLocale>

namespace varnoket {

// Reads the signatures in force for a result set from the archive and turns each into the texts of
// the report's signature block, its time made local with the UTC offset.
QString zonedTimeText(const QString &utc)
{
    const QDateTime t = QDateTime::fromString(utc, Qt::ISODateWithMs).toLocalTime();
    if (!t.isValid())
        return utc;
    const int offset = t.offsetFromUtc();
    // The sign is dropped here and printed separately: -12600 s gives 210 minutes, shown as
    // UTC-03:30.
    const int minutes = std::abs(offset) / 60;
    return QLocale::c().toString(t, QStringLiteral("yyyy-MM-dd HH:mm:ss")) +
           QStringLiteral(" UTC%1%2:%3")
               .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
               .arg(minutes / 60, 2, 10, QLatin1Char('0'))
               .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

ReportSignature reportSignature(const sign::Signature &s)
{
    return {sign::shownMeaning(s.meaning), s.fullName, s.account, zonedTimeText(s.timeUtc), s.comment};
}

// Returns an empty list, which leaves the signature block out, for an empty set name or an archive
// that does not open.
QList<ReportSignature> reportSignatures(const QString &archivePath, const QString &resultSet)
{
    if (resultSet.isEmpty())
        return {};
    archive::Store store(archivePath, archive::Store::Access::ReadOnly);
    if (!store.isOpen())
        return {};
    QList<ReportSignature> out;
    for (const sign::Signature &s : sign::signaturesInForce(store.resultSet(resultSet)))
        out << reportSignature(s);
    return out;
}

} // namespace varnoket
