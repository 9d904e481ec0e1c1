// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writes a data file and its companion so that an existing file is replaced
// whole or not at all.
#include <QByteArray>
#include <QList>
#include <QString>

namespace varnoket {

struct FileContent {
    QString path;
    QByteArray bytes;
};

// Writes every file; an empty result means all were written, otherwise the
// reason for the operator. The companions go first, the data file (the first
// entry) last, so a data file is only ever replaced once all else succeeded;
// nothing is replaced unless every file could be written out in full.
[[nodiscard]] QString writeFiles(const QList<FileContent> &files);

} // namespace varnoket
