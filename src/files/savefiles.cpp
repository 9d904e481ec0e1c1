#include "savefiles.h"

#include <QDir>
#include <QSaveFile>

namespace varnoket {

namespace {
QString writeOne(const FileContent &f)
{
    QSaveFile file(f.path);
    if (!file.open(QIODevice::WriteOnly) || file.write(f.bytes) != f.bytes.size() || !file.commit())
        return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(f.path), file.errorString());
    return {};
}
} // namespace

QString writeFiles(const QList<FileContent> &files)
{
    for (qsizetype i = files.size() - 1; i >= 0; --i) {
        const QString error = writeOne(files[i]);
        if (!error.isEmpty())
            return error;
    }
    return {};
}

} // namespace varnoket
