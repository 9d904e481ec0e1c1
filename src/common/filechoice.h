// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the file dialogs start and what name they offer: the user's documents
// folder at first, then the folder of the last file chosen this run (the
// program keeps nothing from one run to the next).
#include "common/dialogs.h"

#include <QDate>

namespace varnoket {

struct Session;

enum class FileDialog { Open, Save };

// Shows `request` as an open or save dialog, started in the folder named
// above (its own initialDir is not used), and remembers the folder of the file
// chosen. Empty when the operator cancelled.
[[nodiscard]] QString chooseFile(Session &session, Dialogs &dialogs, FileDialog kind, FileRequest request);

// The folder the next file dialog starts in.
[[nodiscard]] QString startFolder(const Session &session);

// A file name for results: the sample's name and the date ("Serum
// 2026-03-02"), the date alone without a sample; characters that a file name
// cannot hold become "-".
[[nodiscard]] QString suggestedName(const QString &sample, const QDate &date = QDate::currentDate());

} // namespace varnoket
