// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A PostgreSQL server of a test's own, from Debian's postgresql package: a
// cluster made by initdb in a temporary folder, listening on a free port of
// 127.0.0.1 only, run by an unprivileged user (the postgres system user, or
// nobody, when the test runs as root; else the test's own user). It is
// stopped when the object ends, and by the kernel when the test process dies
// any other way. Passwords are in a pgpass file of its own, which PGPASSFILE
// names for the test process and every program it starts.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <chrono>

namespace varnoket::test {

class PgServer {
public:
    PgServer();
    ~PgServer();
    PgServer(const PgServer &) = delete;
    PgServer &operator=(const PgServer &) = delete;

    // Makes the cluster (the first time) and starts the server; `durable`
    // keeps fsync on (benchmarks), else commits skip the disk. False and
    // error() when it could not.
    [[nodiscard]] bool start(bool durable = false);
    // Stops it at once (clients are disconnected), as a server going down.
    [[nodiscard]] bool stop();
    [[nodiscard]] const QString &error() const { return m_error; }

    [[nodiscard]] int port() const { return m_port; }
    // A port of 127.0.0.1 on which nothing listens.
    [[nodiscard]] static int freePort();
    // The superuser, who owns every database.
    [[nodiscard]] static QString admin() { return QStringLiteral("admin"); }
    // postgresql://USER@127.0.0.1:PORT/DATABASE
    [[nodiscard]] QString url(const QString &database, const QString &user = admin()) const;
    // A file in the server's temporary folder.
    [[nodiscard]] QString filePath(const QString &name) const { return m_dir.filePath(name); }

    // How long a program it runs (psql, initdb) may take before it is taken
    // for hung and ended: two minutes unless set.
    void setPatience(std::chrono::milliseconds patience) { m_patience = patience; }
    // Runs SQL (or a file with `-f`) through psql as the superuser; false and
    // error() with psql's words when it fails. `output` gets what it printed.
    [[nodiscard]] bool psql(const QString &database, const QStringList &arguments, QString *output = nullptr);
    // A database with the archive as the administrator sets it up: the SQL
    // the package installs, run through psql.
    [[nodiscard]] bool createArchive(const QString &database);
    // A login role with a password in the pgpass file; `operatorRole` makes it
    // a member of varnoket_operator.
    [[nodiscard]] bool addLogin(const QString &database, const QString &role, bool operatorRole);

private:
    [[nodiscard]] bool run(const QString &program, const QStringList &arguments, bool asServerUser,
                           QString *output = nullptr);
    void prepareChild(QProcess &process, bool asServerUser) const;

    QTemporaryDir m_dir;
    QString m_bin;
    QString m_error;
    int m_port = 0;
    std::chrono::milliseconds m_patience{120000};
    unsigned m_uid = 0;
    unsigned m_gid = 0;
    bool m_switchUser = false;
    bool m_made = false;
    QProcess m_postgres;
};

} // namespace varnoket::test
