// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/server.h"

#include <algorithm>
#include <QCoreApplication>

#include <QLibrary>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUrlQuery>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#endif

namespace varnoket::archive {

namespace {

// Turns the archive server's address into a checked Server value and opens connections to
// PostgreSQL from it. parseServerUrl() splits the address and fills in `error` when it refuses it.
// openServer() goes on only with a usable Server, and connectOptions() adds the time limits and,
// for another machine, strict TLS. isLocal() decides that TLS question both at parsing and at
// connecting, and reads libpq's environment variables each time. The rest gets an open
// connection's socket so that another thread can cut it, and puts database errors into words.
struct ServerText {
    // Gives the free functions below a tr() with the context "ServerText"; translations are looked
    // up under that name, so renaming the struct loses them.
    Q_DECLARE_TR_FUNCTIONS(ServerText)
};

// The connection parameters an address may carry: TLS and sign-in, never a
// password. Anything else is refused rather than passed on unread.
const QStringList &allowedParameters()
{
    // Names are compared exactly, so "SSLMODE" is refused; the order here is the order in which
    // the refusal lists them.
    static const QStringList names = {QStringLiteral("sslmode"),
                                      QStringLiteral("sslrootcert"),
                                      QStringLiteral("sslcert"),
                                      QStringLiteral("sslkey"),
                                      QStringLiteral("sslcrl"),
                                      QStringLiteral("sslcrldir"),
                                      QStringLiteral("gssencmode"),
                                      QStringLiteral("krbsrvname"),
                                      QStringLiteral("passfile"),
                                      QStringLiteral("application_name"),
                                      QStringLiteral("target_session_attrs")};
    return names;
}

// What a libpq value may hold as Qt's driver passes it on (";" separates its
// options, and a space, quote or backslash would start another parameter).
bool plainValue(const QString &value)
{
    // Matches the whole value and needs at least one character, so an empty one such as "sslcert="
    // is refused too.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9._/:~+@%=,-]+$"));
    return plain.match(value).hasMatch();
}

// Driver messages can run over several lines; each run of white space becomes one space, so that
// they fit into a sentence.
QString oneLine(QString text)
{
    return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")).trimmed();
}

} // namespace

QString Server::text() const
{
    QString out = QStringLiteral("postgresql://");
    // The user was decoded at parsing and is encoded again here: "a@b" is shown as "a%40b", so its
    // "@" is not taken for the one before the host.
    if (!user.isEmpty())
        out += QString::fromUtf8(QUrl::toPercentEncoding(user)) + QLatin1Char('@');
    // An IPv6 host is held without brackets and needs them here, or its colons would run into the
    // port's: "::1" with port 5433 gives "[::1]:5433".
    out += host.contains(QLatin1Char(':')) ? QLatin1Char('[') + host + QLatin1Char(']') : host;
    if (port > 0)
        out += QLatin1Char(':') + QString::number(port);
    out += QLatin1Char('/') + database;
    QStringList query;
    for (const auto &[name, value] : parameters)
        query << name + QLatin1Char('=') + value;
    if (!query.isEmpty())
        out += QLatin1Char('?') + query.join(QLatin1Char('&'));
    return out;
}

QString Server::target() const
{
    // Port 0 is written as 5432, so an address with ":5432" and one without share their marks. The
    // store looks this text up exactly: in another form it would find no mark, and forwarding
    // would count from 0.
    return QStringLiteral("postgresql://%1:%2/%3").arg(host).arg(port > 0 ? port : 5432).arg(database);
}

namespace {
bool isLocalHost(const QString &host)
{
    // Four groups of digits are required, so a host name that merely begins with "127." does not
    // pass as loopback.
    static const QRegularExpression loopback4(QStringLiteral("^127\\.\\d+\\.\\d+\\.\\d+$"));
    return host.startsWith(QLatin1Char('/')) ||
           host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
           host == QLatin1String("::1") || loopback4.match(host).hasMatch();
}

// libpq's list of hosts (or addresses): every one must be this machine.
bool allLocal(const QString &hosts)
{
    const QStringList each = hosts.split(QLatin1Char(','));
    return std::all_of(each.begin(), each.end(), [](const QString &h) { return isLocalHost(h.trimmed()); });
}
} // namespace

bool Server::isLocal() const
{
    const QString hostAddress = qEnvironmentVariable("PGHOSTADDR");
    if (!hostAddress.isEmpty() && !allLocal(hostAddress))
        return false;
    // A host given in the address takes precedence over PGHOST and the service file, so neither is
    // looked at then.
    if (!host.isEmpty())
        return allLocal(host);
    // A service file may name any host (and lower TLS): not this machine unless known to be.
    if (!qEnvironmentVariable("PGSERVICE").isEmpty())
        return false;
    const QString fromEnvironment = qEnvironmentVariable("PGHOST");
    return fromEnvironment.isEmpty() || allLocal(fromEnvironment);
}

// The connect timeout is at least 2 seconds because libpq takes 0 as no limit. An idle connection
// is probed after 10 seconds and then every 5, three times, so a dead one is given up after about
// 25. tcp_user_timeout is in milliseconds: sent data may stay unacknowledged for 20 seconds.
QString Server::connectOptions(std::chrono::seconds connectTimeout) const
{
    // A network that stops answering is noticed within seconds, not hours.
    QStringList options = {
        QStringLiteral("connect_timeout=%1").arg(std::max<qint64>(2, connectTimeout.count())),
        QStringLiteral("keepalives=1"),
        QStringLiteral("keepalives_idle=10"),
        QStringLiteral("keepalives_interval=5"),
        QStringLiteral("keepalives_count=3"),
        QStringLiteral("tcp_user_timeout=20000")};
    // These note what the address sets itself, so that a default is added only where it is silent.
    // The sslmode added below is passed explicitly and so also overrides PGSSLMODE from the
    // environment.
    bool sslmode = false;
    bool applicationName = false;
    for (const auto &[name, value] : parameters) {
        options << name + QLatin1Char('=') + value;
        sslmode |= name == QLatin1String("sslmode");
        applicationName |= name == QLatin1String("application_name");
    }
    if (!applicationName)
        options << QStringLiteral("application_name=varnoket");
    // Records and sign-in never cross a network in the clear, nor to a stranger.
    if (!sslmode && !isLocal())
        options << QStringLiteral("sslmode=verify-full");
    return options.join(QLatin1Char(';'));
}

bool isServerUrl(const QString &text)
{
    return text.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive) ||
           text.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive);
}

Server parseServerUrl(const QString &text, ServerOrigin origin)
{
    Server s;
    // Strict mode makes a malformed address invalid instead of repairing it into one that nobody
    // wrote.
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    // Returns a copy of what has been parsed so far with `error` set, so callers must test
    // usable() before they use the other fields.
    const auto refuse = [&s](const QString &why) {
        s.error = why;
        return s;
    };
    if (!isServerUrl(text.trimmed()) || !url.isValid())
        return refuse(ServerText::tr("the archive server's address is not a postgresql:// address"));
    s.host = url.host();
    s.port = url.port(0);
    // Drops the path's leading slash: "/archive" gives "archive", and an address without a path
    // gives an empty name, refused below.
    s.database = url.path().mid(1);
    s.user = url.userName();
    // Said before anything else, and shown without it.
    const auto refusePassword = [&] {
        s.parameters.clear();
        return refuse(ServerText::tr("the archive server's address carries a password, which the program "
                                     "never takes: remove it from the address (%1) and keep it in the "
                                     "user's ~/.pgpass, or sign in without one (peer, Kerberos)")
                          .arg(s.text()));
    };
    if (url.userInfo().contains(QLatin1Char(':')))
        return refusePassword();
    // Decoded before the checks, so they see what libpq would get: "%3B" is tested as a semicolon
    // and refused.
    const QList<QPair<QString, QString>> items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    for (const auto &[name, value] : items) {
        // Tested before the list of allowed names, which would refuse it too but without saying
        // where a password belongs.
        if (name == QLatin1String("password"))
            return refusePassword();
        if (!allowedParameters().contains(name))
            return refuse(ServerText::tr("the archive server's address has the parameter \"%1\", which the "
                                         "program does not take (it takes %2)")
                              .arg(name, allowedParameters().join(QStringLiteral(", "))));
        // An init-capture: clang before 16 (clang-tidy's, in CI) cannot capture a structured binding.
        if (std::any_of(s.parameters.begin(), s.parameters.end(),
                        [&named = name](const auto &given) { return given.first == named; }))
            return refuse(
                ServerText::tr("the archive server's address gives \"%1\" more than once: give it once")
                    .arg(name));
        if (!plainValue(value))
            return refuse(ServerText::tr("the archive server's address has a value of \"%1\" with a space, "
                                         "quote, semicolon or backslash, which cannot be passed on")
                              .arg(name));
        // Only an allowed name, given once and with a plain value, gets here; connectOptions()
        // relies on that when it joins them unescaped.
        s.parameters.append({name, value});
    }
    // A path such as "/a/b" leaves "a/b", which is refused as well.
    if (s.database.isEmpty() || s.database.contains(QLatin1Char('/')))
        return refuse(ServerText::tr("the archive server's address names no database: %1").arg(s.text()));
    // Needs the host and all parameters, so it comes last. "sslmode=require" passes for localhost
    // but not for another machine; without an sslmode nothing is refused, as connectOptions() then
    // adds verify-full.
    if (origin != ServerOrigin::Settings && !s.isLocal())
        for (const auto &[name, value] : std::as_const(s.parameters))
            if (name == QLatin1String("sslmode") && value != QLatin1String("verify-full"))
                return refuse(
                    ServerText::tr("the archive server's address asks for sslmode=%1 to a server on "
                                   "the network, which only the lab's system settings file may "
                                   "ask for: %2")
                        .arg(value, s.text()));
    return s;
}

std::optional<Server> configuredServer(QSettings &settings)
{
    const QString url = settings.value(QStringLiteral("archive/url")).toString().trimmed();
    // No address means that no server is set up, which is no error; a bad address is returned with
    // its `error`, so that the caller can report it.
    if (url.isEmpty())
        return std::nullopt;
    Server s = parseServerUrl(url, ServerOrigin::Settings);
    if (!s.usable())
        s.error += ServerText::tr(" (in %1)").arg(settings.fileName());
    return s;
}

std::optional<Server> systemConfiguredServer()
{
    QSettings settings(QSettings::SystemScope, QStringLiteral("Varnoket"), QStringLiteral("Varnoket"));
    return configuredServer(settings);
}

QSqlDatabase openServer(const Server &server, const QString &connection, std::chrono::seconds connectTimeout,
                        std::chrono::seconds statementTimeout, QString *error)
{
    // For failures after addDatabase(): Qt wants no QSqlDatabase or QSqlQuery of a connection left
    // when it is removed, so the callers below clear theirs first.
    const auto failed = [&](const QString &why) {
        *error = why;
        QSqlDatabase::removeDatabase(connection);
        return QSqlDatabase();
    };
    if (!server.usable()) {
        *error = server.error;
        return {};
    }
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"))) {
        *error = ServerText::tr("Qt's PostgreSQL driver is missing (Debian package libqt6sql6-psql)");
        return {};
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connection);
        // What the address leaves out is left unset, so that libpq applies its own defaults and
        // environment, as isLocal() assumes.
        if (!server.host.isEmpty())
            db.setHostName(server.host);
        if (server.port > 0)
            db.setPort(server.port);
        db.setDatabaseName(server.database);
        if (!server.user.isEmpty())
            db.setUserName(server.user);
        db.setConnectOptions(server.connectOptions(connectTimeout));
        if (!db.open()) {
            // Read before `db` is cleared, since the error goes with it.
            const QString why =
                oneLine(db.lastError().databaseText().isEmpty() ? db.lastError().text()
                                                                : db.lastError().databaseText());
            db = QSqlDatabase();
            return failed(
                ServerText::tr("cannot connect to the archive server %1: %2").arg(server.text(), why));
        }
        // Set for the session, so it bounds every later statement on this connection; the server
        // takes milliseconds, so 60 seconds become 60000.
        QSqlQuery timeout(db);
        if (!timeout.exec(QStringLiteral("SET statement_timeout = %1")
                              .arg(std::chrono::milliseconds(statementTimeout).count()))) {
            const QString why = serverProblem(server.text(), timeout.lastError());
            timeout = QSqlQuery();
            db = QSqlDatabase();
            return failed(why);
        }
    }
    // The handle used above is gone with its block; this fetches the connection again by name, and
    // `false` keeps Qt from trying to open it.
    return QSqlDatabase::database(connection, false);
}

int serverSocket(const QSqlDatabase &db)
{
    // Without a driver the variant is empty and has no type name; qstrcmp() accepts that null, and
    // the result is -1.
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (qstrcmp(handle.typeName(), "PGconn*") != 0 && qstrcmp(handle.typeName(), "pg_conn*") != 0)
        return -1;
    // libpq came with the driver, which is loaded at run time: looked up, not linked.
    using SocketOf = int (*)(const void *);
    // Looked up once and the result kept, even a null one, which gives -1 below.
    static const auto socketOf =
        reinterpret_cast<SocketOf>(QLibrary::resolve(QStringLiteral("pq"), 5, "PQsocket"));
    // The variant holds the connection pointer itself, so its data is the address of that pointer
    // and is read through once.
    const void *connection = *static_cast<void *const *>(handle.constData());
    return socketOf && connection ? socketOf(connection) : -1;
}

void cutServerSocket(int socket)
{
#ifdef Q_OS_UNIX
    // Shut down, not closed: the descriptor stays libpq's, and its number cannot be given to
    // another file while the owning thread still uses it.
    if (socket >= 0)
        ::shutdown(socket, SHUT_RDWR);
#else
    Q_UNUSED(socket);
#endif
}

QString serverProblem(const QString &server, const QSqlError &error)
{
    // PostgreSQL's five-character SQLSTATE; the known ones are tested first, since they allow a
    // more helpful sentence than the error's general type.
    const QString code = error.nativeErrorCode();
    const QString words = oneLine(error.databaseText().isEmpty() ? error.text() : error.databaseText());
    if (code == QLatin1String("42P01"))
        return ServerText::tr("the server %1 has no archive: its administrator sets it up with "
                              "archive-server.sql (%2)")
            .arg(server, words);
    if (code == QLatin1String("42501"))
        return ServerText::tr("the server %1 refused: %2 (the sign-in must be a member of varnoket_operator)")
            .arg(server, words);
    if (code == QLatin1String("57014"))
        return ServerText::tr("the server %1 did not answer in time: %2").arg(server, words);
    // An error without a code did not come from the server as an answer, so it is put down to the
    // connection.
    if (error.type() == QSqlError::ConnectionError || code.isEmpty())
        return ServerText::tr("the connection to the server %1 failed: %2").arg(server, words);
    return ServerText::tr("the server %1 answered: %2").arg(server, words);
}

QString insertedByText(const QString &login)
{
    return login.isEmpty() ? ServerText::tr("inserted before the server recorded logins")
                           : ServerText::tr("inserted by login %1").arg(login);
}

} // namespace varnoket::archive
