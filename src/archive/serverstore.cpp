// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/serverstore.h"

#include "archive/server.h"

#include <QSqlError>
#include <QSqlQuery>

#include <atomic>

namespace varnoket::archive {

namespace {

QString connectionName()
{
    static std::atomic<int> connections{0};
    return QStringLiteral("varnoket-archive-server-%1").arg(++connections);
}

} // namespace

// A walk along a chain goes a page at a time, so that a long chain neither
// fills the memory nor outlasts a statement's time.
ServerStore::ServerStore(const Server &server, std::chrono::seconds connectTimeout)
    : Reader(server.text(), connectionName(),
             {QStringLiteral("position"), QStringLiteral("octet_length(%1)"), 10000})
{
    // Each page of a walk well within this.
    m_db = openServer(server, m_connection, connectTimeout, std::chrono::seconds(60), &m_error);
    if (!m_db.isOpen())
        return;
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("SELECT 1 FROM archive_record LIMIT 1"))) {
        readFailed(q.lastError());
        return;
    }
    m_open = true;
    m_searchIndex = true;
    // Read only when there: servers before the upgrade have no such column.
    QSqlQuery column(m_db);
    m_insertedBy = column.exec(QStringLiteral(
                       "SELECT 1 FROM information_schema.columns WHERE table_name = 'archive_record' "
                       "AND column_name = 'inserted_by' AND table_schema = current_schema()")) &&
                   column.next();
}

bool ServerStore::readFailed(const QSqlError &error)
{
    m_error = serverProblem(m_path, error);
    return false;
}

} // namespace varnoket::archive
