// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/privatefiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace varnoket {

// Creates folders and files for their owner and renames damaged files to a free name, reporting
// failure through the return value. makePrivateFolder() calls itself for the folder above until it
// meets one that exists, then makes the missing ones from the top down; the root, being its own
// parent, ends the climb.
bool makePrivateFolder(const QString &folder)
{
    const QFileInfo info(folder);
    if (info.isDir())
        return true;
    if (info.exists())
        return false;
    const QString above = info.absolutePath();
    if (above != info.absoluteFilePath() && !makePrivateFolder(above))
        return false;
    // Another program may make it at the same moment.
    return QDir().mkdir(info.absoluteFilePath(),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner) ||
           QFileInfo(folder).isDir();
}

bool makePrivateFile(const QString &path)
{
#if defined(Q_OS_UNIX)
    // O_EXCL makes the test and the creation one step: a file that appears first is left untouched
    // and gives EEXIST, which counts as success below. The mode applies from the moment of
    // creation.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0)
        return ::close(fd) == 0;
    return errno == EEXIST;
#else
    QFile file(path);
    return file.exists() || file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
#endif
}

QString setAside(const QString &path, QString *error)
{
    // A name no earlier one holds: what was set aside before is kept too.
    QString aside = path + QStringLiteral(".unreadable");
    // A name also counts as taken when only its "-wal" companion is left, so the moved file never
    // lands beside a log that belongs to another.
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo::exists(aside + QStringLiteral("-wal")); ++n)
        aside = path + QStringLiteral(".unreadable-%1").arg(n);
    if (std::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) != 0) {
        if (error)
            *error = QStringLiteral("cannot rename it to %1: %2")
                         .arg(QDir::toNativeSeparators(aside), qt_error_string(errno));
        return {};
    }
    return aside;
}

} // namespace varnoket
