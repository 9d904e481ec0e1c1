// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lab's archive server: where it is, as the administrator names it (a
// postgresql:// address in the system settings or on the command line), and
// opening a connection to it through Qt's PostgreSQL driver.
//
// No password ever passes through the program: libpq finds it itself
// (~/.pgpass, PGPASSFILE) or signs in without one (peer, Kerberos). An address
// that carries one is refused. A host that is not this machine is reached
// over TLS with the server's certificate and name checked (sslmode
// verify-full); only the administrator's system settings file may ask for
// less, never the command line nor libpq's environment. Every wait is bounded:
// the connection, each statement, and a network that stops answering.
#include <chrono>
#include <optional>
#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>

class QSettings;

namespace varnoket::archive {

// Where an address came from: only the administrator's file may lower TLS.
enum class ServerOrigin { CommandLine, Settings };

struct Server {
    QString host; // empty: this machine's socket; a path: the socket's folder
    int port = 0; // 0: libpq's default (5432)
    QString database;
    QString user; // empty: libpq's default (the login name)
    // libpq connection parameters the address gives (sslmode, sslrootcert, ...).
    QList<QPair<QString, QString>> parameters;
    // Why the address was refused; empty when it is usable.
    QString error;

    [[nodiscard]] bool usable() const { return error.isEmpty(); }
    // The address as shown and logged: never a password.
    [[nodiscard]] QString text() const;
    // The name forwarding marks are kept under: host, port and database.
    [[nodiscard]] QString target() const;
    // Whether the host is this machine (its socket or a loopback address),
    // as libpq will reach it: an empty host is another machine when PGHOST
    // names one, and PGHOSTADDR takes the place of any host's address.
    [[nodiscard]] bool isLocal() const;
    // The parameters handed to libpq besides host, port, database and user.
    [[nodiscard]] QString connectOptions(std::chrono::seconds connectTimeout) const;
};

// Whether a text names a server rather than a file.
[[nodiscard]] bool isServerUrl(const QString &text);
// postgresql://[user@]host[:port]/database[?parameter=value&...]; each
// parameter at most once.
[[nodiscard]] Server parseServerUrl(const QString &url, ServerOrigin origin = ServerOrigin::CommandLine);
// The server named in the settings' [archive] url, or nullopt when none is.
[[nodiscard]] std::optional<Server> configuredServer(QSettings &settings);
// The settings the administrator writes: QSettings' system scope only
// (/etc/xdg/Varnoket/Varnoket.conf on Linux); the program never writes them.
[[nodiscard]] std::optional<Server> systemConfiguredServer();

// Opens a connection named `connection` on the calling thread; statements
// end after `statementTimeout`. On failure the connection is removed again
// and `error` says why in words for the lab.
[[nodiscard]] QSqlDatabase openServer(const Server &server, const QString &connection,
                                      std::chrono::seconds connectTimeout,
                                      std::chrono::seconds statementTimeout, QString *error);

// The socket of an open connection to the server, or -1 when the driver does not tell.
[[nodiscard]] int serverSocket(const QSqlDatabase &db);
// Makes whatever waits on that socket fail at once, from any thread; the
// connection is then of no more use, and closed by its own thread.
void cutServerSocket(int socket);

// What a failed statement on the server means, for the lab: the table that
// is not there, a refused privilege, or the driver's own words.
[[nodiscard]] QString serverProblem(const QString &server, const class QSqlError &error);

// Who put a record on the server, from its inserted_by (empty for rows that
// are older than the server's record of logins).
[[nodiscard]] QString insertedByText(const QString &login);

} // namespace varnoket::archive
