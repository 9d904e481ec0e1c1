// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

namespace varnoket {

// The program version as the operator sees it: major.minor.revision.
inline QString programVersion()
{
    return QStringLiteral("%1.%2.%3")
        .arg(VARNOKET_VERSION_MAJOR)
        .arg(VARNOKET_VERSION_MINOR)
        .arg(VARNOKET_VERSION_REVISION);
}

} // namespace varnoket
