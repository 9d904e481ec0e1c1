// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Signatures checked again, as verification does: each must still match the
// records it signed (their ids and hashes), and each must have been allowed
// by the rules when it was made (the order of meanings, who may sign what).
#include "sign/signature.h"

#include <QStringList>

namespace varnoket::archive {
class Reader;
}

namespace varnoket::sign {

// The problems found, one sentence each; empty when every signature holds.
// `error` gets why the archive could not be read.
[[nodiscard]] QStringList checkSignatures(archive::Reader &store, const Policy &policy,
                                          QString *error = nullptr);

} // namespace varnoket::sign
