// SPDX-License-Identifier: GPL-3.0-or-later
#include "pgserver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QUuid>

#include <algorithm>
#include <csignal>

#include <arpa/inet.h>
#include <grp.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace varnoket::test {

namespace {

// The newest server binaries of Debian's postgresql package.
QString serverBinaries()
{
    // An empty result makes start() give up with a message, before any folder or process is
    // touched.
    QStringList versions =
        QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Sorted as numbers, since as text "9" would come before "15". A name that is no number counts
    // as 0 and goes last.
    std::sort(versions.begin(), versions.end(),
              [](const QString &a, const QString &b) { return a.toInt() > b.toInt(); });
    for (const QString &v : versions) {
        const QString bin = QStringLiteral("/usr/lib/postgresql/%1/bin").arg(v);
        // A version's folder can be there without the server programs, so the next older one is
        // tried.
        if (QFile::exists(bin + QStringLiteral("/initdb")))
            return bin;
    }
    return {};
}

} // namespace

int PgServer::freePort()
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0)
        return 0;
    // Zeroed, so sin_port is 0 and bind() lets the kernel pick an unused port, which getsockname()
    // then reads back. If either call fails, the result stays 0.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof a;
    int port = 0;
    if (::bind(s, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0 &&
        ::getsockname(s, reinterpret_cast<sockaddr *>(&a), &size) == 0)
        port = ntohs(a.sin_port);
    ::close(s);
    return port;
}

namespace {

// 32 hex digits without braces or hyphens, so the text needs no escaping inside the quotes of
// CREATE ROLE or between the colons of a pgpass line.
QString secret()
{
    return QUuid::createUuid().toString(QUuid::Id128);
}

} // namespace

PgServer::PgServer()
{
    m_bin = serverBinaries();
    if (::geteuid() == 0) {
        // The server refuses to run as root: it runs as a system user that owns its folder.
        const passwd *pw = ::getpwnam("postgres");
        if (!pw)
            pw = ::getpwnam("nobody");
        // With neither user on the machine m_switchUser stays false, and children keep the test's
        // own user.
        if (pw) {
            m_uid = pw->pw_uid;
            m_gid = pw->pw_gid;
            m_switchUser = true;
        }
    }
    // Child processes inherit this, so psql finds its password without being given one. The file
    // itself is written later, by start().
    qputenv("PGPASSFILE", filePath(QStringLiteral("pgpass")).toLocal8Bit());
    // Nothing of the machine's own PostgreSQL settings reaches the tests.
    for (const char *name :
         {"PGHOST", "PGPORT", "PGUSER", "PGDATABASE", "PGSSLMODE", "PGSERVICE", "PGOPTIONS"})
        qunsetenv(name);
}

// Stopping comes before the members go: m_dir is declared first and so destroyed last, which keeps
// the data folder until the server has ended.
PgServer::~PgServer()
{
    (void)stop();
}

// Must be called before process.start(), as both the folder and the modifier take effect only when
// the child is launched.
void PgServer::prepareChild(QProcess &process, bool asServerUser) const
{
    process.setWorkingDirectory(m_dir.path());
    const bool switchUser = asServerUser && m_switchUser;
    // Copies for the lambda, which runs at start() and so needs nothing of this object.
    const uid_t uid = m_uid;
    const gid_t gid = m_gid;
    // In the child, before the program starts: the unprivileged user, and
    // an end to it should the test process die without stopping it.
    process.setChildProcessModifier([switchUser, uid, gid] {
        // The order matters: once setuid() has given up root, the groups could no longer be
        // changed. The death signal is set after that, because the kernel clears it when a process
        // changes its user. A failed switch ends the child with code 126, which run() reports as a
        // failure.
        if (switchUser && (::setgroups(1, &gid) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0))
            ::_exit(126);
        ::prctl(PR_SET_PDEATHSIG, SIGINT);
    });
}

// Runs one program to its end. It succeeds only with a normal exit and code 0 within m_patience; a
// program that could not be started fails in the same branch as one that hangs. On failure
// `output` is left as it was.
bool PgServer::run(const QString &program, const QStringList &arguments, bool asServerUser, QString *output)
{
    QProcess p;
    prepareChild(p, asServerUser);
    // Error messages arrive in the same stream as the output, so readAll() below puts the
    // program's own words into m_error.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, arguments);
    if (!p.waitForFinished(int(m_patience.count())) || p.exitStatus() != QProcess::NormalExit ||
        p.exitCode() != 0) {
        p.kill();
        p.waitForFinished();
        m_error = QStringLiteral("%1 failed: %2")
                      .arg(QFileInfo(program).fileName(),
                           QString::fromLocal8Bit(p.readAll()).trimmed() + p.errorString());
        return false;
    }
    if (output)
        *output = QString::fromLocal8Bit(p.readAll());
    return true;
}

bool PgServer::start(bool durable)
{
    if (m_bin.isEmpty()) {
        m_error =
            QStringLiteral("PostgreSQL's server is not installed (scripts/install-deps.sh installs it)");
        return false;
    }
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    // A running server is left as it is, so `durable` has no effect on it.
    if (m_postgres.state() != QProcess::NotRunning)
        return true;
    const QString data = filePath(QStringLiteral("data"));
    // Done once per object. A start after stop() reuses the data, the passwords and the port, so a
    // URL given out earlier still works.
    if (!m_made) {
        // The temporary folder belongs to root here, and initdb and postgres must write in it as
        // the other user.
        if (m_switchUser && ::chown(QFile::encodeName(m_dir.path()).constData(), m_uid, m_gid) != 0) {
            m_error = QStringLiteral("cannot hand %1 to the server's user").arg(m_dir.path());
            return false;
        }
        const QString password = secret();
        QFile pw(filePath(QStringLiteral("initdb-password")));
        if (!pw.open(QIODevice::WriteOnly) || pw.write(password.toUtf8() + '\n') < 0)
            return false;
        // Closing flushes the password to disk before initdb reads it.
        pw.close();
        if (m_switchUser && ::chown(QFile::encodeName(pw.fileName()).constData(), m_uid, m_gid) != 0)
            return false;
        if (!run(m_bin + QStringLiteral("/initdb"),
                 {QStringLiteral("-D"), data, QStringLiteral("-U"), admin(), QStringLiteral("--pwfile"),
                  pw.fileName(), QStringLiteral("--auth=scram-sha-256"), QStringLiteral("-E"),
                  QStringLiteral("UTF8"), QStringLiteral("--locale=C.UTF-8"), QStringLiteral("--no-sync")},
                 true))
            return false;
        pw.remove();
        // Fixed before the pgpass file is written, because its lines and url() both carry the
        // port.
        m_port = freePort();
        QFile pass(filePath(QStringLiteral("pgpass")));
        // The fields are host, port, database, user and password; the * lets the line serve every
        // database.
        if (!pass.open(QIODevice::WriteOnly) ||
            pass.write(QStringLiteral("127.0.0.1:%1:*:%2:%3\n").arg(m_port).arg(admin(), password).toUtf8()) <
                0)
            return false;
        // libpq ignores a password file that its group or others can read.
        pass.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        m_made = true;
    }
    prepareChild(m_postgres, true);
    m_postgres.setStandardOutputFile(filePath(QStringLiteral("server.log")), QIODevice::Append);
    m_postgres.setStandardErrorFile(filePath(QStringLiteral("server.log")), QIODevice::Append);
    // The Unix socket goes into the temporary folder too, as the server's user may not be able to
    // write to the default place.
    QStringList arguments = {QStringLiteral("-D"), data,
                             QStringLiteral("-p"), QString::number(m_port),
                             QStringLiteral("-k"), m_dir.path(),
                             QStringLiteral("-c"), QStringLiteral("listen_addresses=127.0.0.1")};
    if (!durable)
        arguments << QStringLiteral("-c") << QStringLiteral("fsync=off");
    m_postgres.start(m_bin + QStringLiteral("/postgres"), arguments);
    // This tells only that the process exists; whether it takes connections is asked below.
    if (!m_postgres.waitForStarted()) {
        m_error = QStringLiteral("postgres did not start: %1").arg(m_postgres.errorString());
        return false;
    }
    // Ready when it answers.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 60000) {
        QProcess ready;
        ready.start(m_bin + QStringLiteral("/pg_isready"),
                    {QStringLiteral("-q"), QStringLiteral("-h"), QStringLiteral("127.0.0.1"),
                     QStringLiteral("-p"), QString::number(m_port)});
        if (ready.waitForFinished(10000) && ready.exitCode() == 0)
            return true;
        if (m_postgres.state() == QProcess::NotRunning)
            break;
        QThread::msleep(100);
    }
    QFile log(filePath(QStringLiteral("server.log")));
    m_error = QStringLiteral("postgres is not ready: %1")
                  .arg(log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString());
    (void)stop();
    return false;
}

bool PgServer::stop()
{
    if (m_postgres.state() == QProcess::NotRunning)
        return true;
    // Fast shutdown: sessions are ended, as when the server goes down under them.
    const qint64 pid = m_postgres.processId();
    // A pid of 0 would send the signal to the test's whole process group.
    if (pid > 0)
        ::kill(pid_t(pid), SIGINT);
    if (!m_postgres.waitForFinished(30000)) {
        m_postgres.kill();
        m_postgres.waitForFinished();
    }
    return true;
}

QString PgServer::url(const QString &database, const QString &user) const
{
    return QStringLiteral("postgresql://%1@127.0.0.1:%2/%3").arg(user).arg(m_port).arg(database);
}

bool PgServer::psql(const QString &database, const QStringList &arguments, QString *output)
{
    // -X keeps a user's psqlrc out. Without ON_ERROR_STOP, psql would carry on after an error in a
    // script and still exit with 0, which run() takes for success.
    return run(m_bin + QStringLiteral("/psql"),
               QStringList{QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-v"),
                           QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-h"),
                           QStringLiteral("127.0.0.1"), QStringLiteral("-p"), QString::number(m_port),
                           QStringLiteral("-U"), admin(), QStringLiteral("-d"), database} +
                   arguments,
               false, output);
}

bool PgServer::createArchive(const QString &database)
{
    // The new database can't be connected to before it exists, so the first command goes through
    // "postgres". The name is unquoted in the SQL and folded to lower case there, so pass it in
    // lower case.
    return psql(QStringLiteral("postgres"),
                {QStringLiteral("-c"), QStringLiteral("CREATE DATABASE %1").arg(database)}) &&
           psql(database, {QStringLiteral("-f"), QStringLiteral(VARNOKET_SERVER_SQL)});
}

// The server must be running, and with `operatorRole` varnoket_operator must already exist. Roles
// belong to the whole cluster; `database` is only where psql connects.
bool PgServer::addLogin(const QString &database, const QString &role, bool operatorRole)
{
    const QString password = secret();
    if (!psql(database, {QStringLiteral("-c"),
                         QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2'%3")
                             .arg(role, password,
                                  operatorRole ? QStringLiteral(" IN ROLE varnoket_operator") : QString())}))
        return false;
    // Appended, so the lines of the superuser and of earlier logins stay.
    QFile pass(filePath(QStringLiteral("pgpass")));
    return pass.open(QIODevice::Append) &&
           pass.write(QStringLiteral("127.0.0.1:%1:*:%2:%3\n").arg(m_port).arg(role, password).toUtf8()) > 0;
}

} // namespace varnoket::test
