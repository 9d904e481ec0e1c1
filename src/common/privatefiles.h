// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own files (the archive, the recovery journal) hold results
// another user of the PC has no business reading: what the program creates
// is its user's alone, folders 0700 and files 0600. A folder or file that is
// already there keeps its mode: that is how an administrator shares one.
#include <QString>

namespace varnoket {

// Creates `folder` and every missing folder above it, each 0700; true when
// it is there (made now or before).
[[nodiscard]] bool makePrivateFolder(const QString &folder);
// Creates `path` empty and 0600 when it is not there; true when it is there.
[[nodiscard]] bool makePrivateFile(const QString &path);

// Moves a damaged file out of the way, to "<path>.unreadable" (or, when an
// earlier one is there, "<path>.unreadable-2" and so on); the new name, or an
// empty text and `error` says why.
[[nodiscard]] QString setAside(const QString &path, QString *error = nullptr);

} // namespace varnoket
