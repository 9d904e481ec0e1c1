// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The report's signature block from the archive: the signatures that hold for
// a result set as its records now stand, as the printed report shows them.
#include "shell/reportlayout.h"
#include "sign/signature.h"

namespace varnoket {

// A signature as the report shows it: the time local, with its zone.
[[nodiscard]] ReportSignature reportSignature(const sign::Signature &signature);

// A record's UTC time as local date and time with the zone's offset:
// "2027-01-02 22:15:03 UTC+01:00".
[[nodiscard]] QString zonedTimeText(const QString &utc);

// The signatures in force for `resultSet`, read from the archive file at
// `archivePath`; none when the set is not signed, or not there.
[[nodiscard]] QList<ReportSignature> reportSignatures(const QString &archivePath, const QString &resultSet);

} // namespace varnoket
