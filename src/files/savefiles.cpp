// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/savefiles.h"

#include <QDir>
#include <QSaveFile>

#include <memory>
#include <vector>

namespace varnoket {

QString writeFiles(const QList<FileContent> &files)
{
    // Every file is written out in full before any replaces its old one, so a
    // full disk or a folder that refuses one file leaves all the old ones as
    // they were; then the companions are committed and the data file last.
    std::vector<std::unique_ptr<QSaveFile>> written;
    auto failed = [](const QSaveFile &file) {
        return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(file.fileName()), file.errorString());
    };
    for (qsizetype i = files.size() - 1; i >= 0; --i) {
        auto file = std::make_unique<QSaveFile>(files[i].path);
        if (!file->open(QIODevice::WriteOnly) || file->write(files[i].bytes) != files[i].bytes.size() ||
            !file->flush())
            return failed(*file);
        written.push_back(std::move(file));
    }
    for (const std::unique_ptr<QSaveFile> &file : written) {
        if (!file->commit())
            return failed(*file);
    }
    return {};
}

} // namespace varnoket
