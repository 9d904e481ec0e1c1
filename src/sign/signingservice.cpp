// SPDX-License-Identifier: GPL-3.0-or-later
#include "sign/signingservice.h"

#include "archive/serverstore.h"
#include "archive/store.h"
#include "archive/writer.h"

#include <QSet>

namespace varnoket::sign {

namespace {

// How long signing waits for the lab's server to take the connection.
constexpr std::chrono::seconds ServerWait{5};

// A set as this PC's file and the lab's server hold it together: the one
// that has its results, in its order, with the other's signatures and
// refusals that it lacks (another station's on the server, this PC's not sent yet).
QList<archive::Record> together(const QList<archive::Record> &file, const QList<archive::Record> &server)
{
    const bool fileHasResults = !signedRecords(file).isEmpty();
    QList<archive::Record> out = fileHasResults ? file : server;
    const QList<archive::Record> &other = fileHasResults ? server : file;
    QSet<QString> ids;
    for (const archive::Record &r : std::as_const(out))
        ids.insert(r.id);
    for (const archive::Record &r : other)
        if (!ids.contains(r.id) && (r.kind == kind::Signature || r.kind == kind::SigningRefused))
            out << r;
    return out;
}

} // namespace

SigningService::SigningService(QString archivePath, archive::Writer &writer,
                               std::optional<archive::Server> server, Policy policy, QString service,
                               QObject *parent)
    : QObject(parent), m_archivePath(std::move(archivePath)), m_writer(writer), m_server(std::move(server)),
      m_policy(policy), m_service(std::move(service))
{
    qRegisterMetaType<SignOutcome>();
}

SigningService::~SigningService()
{
    if (m_thread.joinable())
        m_thread.join();
}

quint64 SigningService::sign(SignRequest request)
{
    const quint64 id = ++m_requests;
    if (busy()) {
        wipe(request.password);
        emit finished({false, tr("A signing is in progress already."), id});
        return id;
    }
    if (m_thread.joinable())
        m_thread.join();
    m_done = false;
    m_thread = std::thread([this, id, request = std::move(request)]() mutable {
        // Everything handed over so far is in the file, refusals included, before the lock is counted.
        (void)m_writer.flush(std::chrono::seconds(2));
        archive::Store store(m_archivePath, archive::Store::Access::ReadOnly);
        QList<archive::Record> set;
        QString serverProblem; // why the lab's server was not read, or empty
        SigningPorts ports;
        ports.setRecords = [&](const QString &id) {
            set = store.isOpen() ? store.resultSet(id) : QList<archive::Record>();
            if (m_server) {
                // Connected for this signing only: a server that is not reached leaves this PC's file.
                archive::ServerStore server(*m_server, ServerWait);
                if (server.isOpen())
                    set = together(set, server.resultSet(id));
                else
                    serverProblem = server.error();
            }
            return set;
        };
        // A day of sign-ins is enough to count refusals in a row.
        ports.signings = [&] {
            return store.isOpen()
                       ? store
                             .recordsOfKinds({kind::Signature, kind::SigningRefused},
                                             archive::utcText(QDateTime::currentDateTimeUtc().addDays(-1)))
                             .value_or(QList<archive::Record>())
                       : QList<archive::Record>();
        };
        ports.signIn = [this](const QString &account, QByteArray &password) {
            return authenticate(m_service, account, password);
        };
        ports.fullName = fullNameOf;
        ports.accountName = systemAccountName;
        ports.record = [&](const QString &kind, const QString &resultSet, const QJsonObject &data) {
            // Under the set's own operator, mode and sample, so that History finds it with the set.
            archive::Event e;
            e.kind = kind;
            e.time = QDateTime::currentDateTimeUtc();
            e.resultSet = resultSet;
            e.data = data;
            if (!set.isEmpty()) {
                const archive::Record &first = set.first();
                e.operatorName = first.operatorName;
                e.mode = first.mode;
                e.wavelength = first.wavelength;
                e.port = first.port;
                e.sample = first.sample;
            }
            m_writer.append(std::move(e));
        };
        ports.now = [] { return QDateTime::currentDateTimeUtc(); };
        SignOutcome outcome = signSet(request, ports, m_policy);
        // A set of another station, whose records only the server holds.
        if (!outcome.signedIt && signedRecords(set).isEmpty() && !serverProblem.isEmpty())
            outcome.message = tr("The lab's server was not reached, so these results cannot be read: "
                                 "nothing was signed (%1).")
                                  .arg(serverProblem);
        outcome.request = id;
        m_done = true;
        emit finished(outcome);
    });
    return id;
}

} // namespace varnoket::sign
