// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/filechoice.h"

#include "common/session.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace varnoket {

// Keeps file dialogs in the folder last used: the start folder is read from the session before a
// dialog opens, and the chosen file's folder is written back for the next one.
QString startFolder(const Session &session)
{
    // Checked again at each call, as the folder may have been removed since.
    if (!session.LastFolder.isEmpty() && QFileInfo(session.LastFolder).isDir())
        return session.LastFolder;
    // Never the program's own folder, which an installed program cannot write to.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString chooseFile(Session &session, Dialogs &dialogs, FileDialog kind, FileRequest request)
{
    request.initialDir = startFolder(session);
    const QString path = kind == FileDialog::Open ? dialogs.openFile(request) : dialogs.saveFile(request);
    // An empty path would resolve to the working directory, so cancelling keeps the old folder.
    if (!path.isEmpty())
        session.LastFolder = QFileInfo(path).absolutePath();
    return path;
}

QString suggestedName(const QString &sample, const QDate &date)
{
    QString name;
    // Tabs and line breaks are already single blanks here; "a/b" gives "a-b".
    for (const QChar c : sample.simplified())
        name += c.isPrint() && !QStringLiteral("/\\:*?\"<>|").contains(c) ? c : QLatin1Char('-');
    // Not hidden, and not too long for the dialog's field.
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    // Trimmed after the cut, which can end on a blank.
    name = name.left(60).trimmed();
    const QString day = date.toString(Qt::ISODate);
    return name.isEmpty() ? day : name + QLatin1Char(' ') + day;
}

} // namespace varnoket
