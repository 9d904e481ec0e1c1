// SPDX-License-Identifier: GPL-3.0-or-later
// The archive on a real PostgreSQL server of the test's own, set up with the
// SQL the package ships: the server's address and its settings, several
// stations sending at once, the server going down during a time scan, a
// record sent again after a lost reply, what the operators' role may not do,
// an edited record named by --verify-archive, clear states where the server
// refuses, History reading the server (and waiting for one that never answers
// without stopping a time scan), and what the main window says.
#include "apprig.h"
#include "archive/archive.h"
#include "archive/sender.h"
#include "archive/server.h"
#include "archive/serverstore.h"
#include "archive/store.h"
#include "archive/verify.h"
#include "archive/writer.h"
#include "history/historymodel.h"
#include "history/historywindow.h"
#include "kinetics/form14.h"
#include "kinetics/frmtimefm5.h"
#include "pgserver.h"
#include "photometric/frmabsfm1.h"
#include "scripteddialogs.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <QUuid>

#include <arpa/inet.h>
#include <atomic>
#include <csignal>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace varnoket;
using namespace varnoket::archive;
using varnoket::test::PgServer;

namespace {

constexpr auto Patience = std::chrono::seconds(30);

Station station(const QString &name)
{
    return {name, QStringLiteral("ann"), QStringLiteral("1.0.0")};
}

Event numbered(int n, const QString &operatorName = QStringLiteral("Ann"))
{
    Event e;
    e.kind = kind::Result;
    e.time = QDateTime(QDate(2026, 3, 2), QTime(8, 0), Qt::UTC).addSecs(n);
    e.operatorName = operatorName;
    e.mode = 1;
    e.wavelength = QStringLiteral("546");
    e.sample = QStringLiteral("S%1").arg(n);
    e.data = {{QStringLiteral("n"), n}};
    return e;
}

// A query's one value, or the error as a text.
QVariant valueOf(QSqlDatabase db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql) || !q.next())
        return q.lastError().text();
    return q.value(0);
}

// Inserts a record as the connection's login would by hand; the server's answer.
QSqlError insertRecord(QSqlDatabase db, const Record &r)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO archive_record (%1) VALUES (%2)")
                  .arg(recordColumns().join(QStringLiteral(", ")),
                       QStringList(recordColumns().size(), QStringLiteral("?")).join(QLatin1Char(','))));
    for (const QVariant &v : r.values())
        q.addBindValue(v);
    (void)q.exec();
    return q.lastError();
}

// `r` made into a chain's first record of its own, with other contents.
Record foreignFirst(Record r, const QString &station)
{
    r.chain = r.id;
    r.seq = 1;
    r.station = station;
    r.data = QStringLiteral("{\"cells\":[\"4\",\"0.999\"]}");
    r.prevHash = chainStart();
    r.hash = recordHash(r);
    return r;
}

// A server on this machine that takes connections and never says a word;
// close() drops them.
class SilentServer {
public:
    SilentServer()
    {
        m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (m_socket < 0 || ::bind(m_socket, reinterpret_cast<sockaddr *>(&address), size) != 0 ||
            ::listen(m_socket, 16) != 0 ||
            ::getsockname(m_socket, reinterpret_cast<sockaddr *>(&address), &size) != 0)
            qFatal("the silent server cannot listen");
        m_port = ntohs(address.sin_port);
    }
    ~SilentServer() { close(); }
    SilentServer(const SilentServer &) = delete;
    SilentServer &operator=(const SilentServer &) = delete;

    [[nodiscard]] int port() const { return m_port; }
    void close()
    {
        if (m_socket >= 0)
            ::close(m_socket);
        m_socket = -1;
    }

private:
    int m_socket = -1;
    int m_port = 0;
};

} // namespace

class tst_server : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void address_data();
    void address();
    void settings();
    void stateText_data();
    void stateText();
    void twoStationsAtOnce();
    void serverStoppedDuringTimeScan();
    void sentAgain();
    void operatorsMayOnlyAdd_data();
    void operatorsMayOnlyAdd();
    void forgeryRefused_data();
    void forgeryRefused();
    void searchWordsNeverRefuse_data();
    void searchWordsNeverRefuse();
    void refusedRecordWaits_data();
    void refusedRecordWaits();
    void upgradeInPlace();
    void frozenServerIsCut();
    void waitingFollowsTheWriter();
    void startsBesideTheWriter();
    void startsWhileTheFileIsWritten();
    void flushFailsWithoutTheFile_data();
    void flushFailsWithoutTheFile();
    void ownerEditNamedByVerify();
    void foreignRowsListedApart();
    void clearStateNotHang_data();
    void clearStateNotHang();
    void historyReadsTheServer();
    void historyWaitsWhileTheRunGoesOn();
    void mainWindowSaysWhileTheServerIsDown();

private:
    QString newPath() { return m_dir.filePath(QStringLiteral("pc-%1.sqlite").arg(++m_files)); }
    // A database of its own for a test, set up as the administrator does.
    QString newDatabase()
    {
        const QString name = QStringLiteral("lab%1").arg(++m_databases);
        if (!m_pg.createArchive(name))
            qWarning("%s", qPrintable(m_pg.error()));
        return name;
    }
    Server server(const QString &database, const QString &user = QStringLiteral("ann"))
    {
        return parseServerUrl(m_pg.url(database, user));
    }
    // The superuser's connection to a database, for looking and tampering.
    QSqlDatabase admin(const QString &database)
    {
        const QString name = QStringLiteral("admin-") + database;
        if (QSqlDatabase::contains(name))
            return QSqlDatabase::database(name);
        QString error;
        QSqlDatabase db = openServer(server(database, PgServer::admin()), name, std::chrono::seconds(5),
                                     std::chrono::seconds(30), &error);
        if (!db.isOpen())
            qWarning("%s", qPrintable(error));
        return db;
    }
    // A login's own connection, for doing by hand what a client may try.
    QSqlDatabase login(const QString &database, const QString &user)
    {
        const QString name = QStringLiteral("as-%1-%2").arg(user, database);
        if (QSqlDatabase::contains(name))
            return QSqlDatabase::database(name);
        QString error;
        QSqlDatabase db = openServer(server(database, user), name, std::chrono::seconds(5),
                                     std::chrono::seconds(30), &error);
        if (!db.isOpen())
            qWarning("%s", qPrintable(error));
        return db;
    }
    qint64 count(const QString &database, const QString &where = QStringLiteral("true"))
    {
        return valueOf(admin(database), QStringLiteral("SELECT count(*) FROM archive_record WHERE ") + where)
            .toLongLong();
    }

    PgServer m_pg;
    QTemporaryDir m_dir;
    int m_files = 0;
    int m_databases = 0;
    ScriptedDialogs dialogs;
};

void tst_server::initTestCase()
{
    QVERIFY2(m_pg.start(), qPrintable(m_pg.error()));
    QVERIFY2(m_pg.createArchive(QStringLiteral("lab")), qPrintable(m_pg.error()));
    // Running the administrator's SQL again changes nothing.
    QVERIFY2(m_pg.psql(QStringLiteral("lab"), {QStringLiteral("-f"), QStringLiteral(VARNOKET_SERVER_SQL)}),
             qPrintable(m_pg.error()));
    QVERIFY2(m_pg.psql(QStringLiteral("postgres"),
                       {QStringLiteral("-c"), QStringLiteral("CREATE DATABASE empty")}),
             qPrintable(m_pg.error()));
    for (const char *role : {"ann", "bob"})
        QVERIFY2(m_pg.addLogin(QStringLiteral("lab"), QString::fromLatin1(role), true),
                 qPrintable(m_pg.error()));
    // A sign-in that is no operator.
    QVERIFY2(m_pg.addLogin(QStringLiteral("lab"), QStringLiteral("eve"), false), qPrintable(m_pg.error()));
}

void tst_server::cleanupTestCase()
{
    for (const QString &name : QSqlDatabase::connectionNames())
        QSqlDatabase::removeDatabase(name);
}

void tst_server::address_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("shown"); // the address as shown, or the words of the refusal
    QTest::addColumn<QString>("options");
    QTest::addColumn<bool>("local");
    QTest::addColumn<bool>("fromSettings");   // else from the command line
    QTest::addColumn<QString>("environment"); // NAME=value for libpq, or empty
    const QString fixed =
        QStringLiteral("connect_timeout=5;keepalives=1;keepalives_idle=10;keepalives_interval=5;"
                       "keepalives_count=3;tcp_user_timeout=20000");
    QTest::newRow("a host on the network: TLS, its certificate and name checked")
        << "postgresql://db.lab.example:5432/lab"
        << "postgresql://db.lab.example:5432/lab" << fixed + ";application_name=varnoket;sslmode=verify-full"
        << false << false << QString();
    QTest::newRow("a user, an address, the other prefix")
        << "postgres://ann@10.1.2.3/lab"
        << "postgresql://ann@10.1.2.3/lab" << fixed + ";application_name=varnoket;sslmode=verify-full"
        << false << false << QString();
    QTest::newRow("the administrator's TLS choice, in the settings file")
        << "postgresql://db/lab?sslmode=require&sslrootcert=/etc/lab-ca.crt"
        << "postgresql://db/lab?sslmode=require&sslrootcert=/etc/lab-ca.crt"
        << fixed + ";sslmode=require;sslrootcert=/etc/lab-ca.crt;"
                   "application_name=varnoket"
        << false << true << QString();
    QTest::newRow("less TLS asked for on the command line")
        << "postgresql://db.lab.example/lab?sslmode=disable"
        << "asks for sslmode=disable to a server on the network, which only the lab's system settings "
           "file may ask for"
        << QString() << false << false << QString();
    QTest::newRow("TLS without the name checked, on the command line")
        << "postgresql://10.1.2.3/lab?sslmode=require"
        << "asks for sslmode=require" << QString() << false << false << QString();
    QTest::newRow("full TLS asked for on the command line")
        << "postgresql://db/lab?sslmode=verify-full"
        << "postgresql://db/lab?sslmode=verify-full"
        << fixed + ";sslmode=verify-full;application_name=varnoket" << false << false << QString();
    QTest::newRow("this machine in the clear, on the command line")
        << "postgresql://localhost/lab?sslmode=disable"
        << "postgresql://localhost/lab?sslmode=disable"
        << fixed + ";sslmode=disable;application_name=varnoket" << true << false << QString();
    QTest::newRow("a parameter twice, the last one lower")
        << "postgresql://db/lab?sslmode=verify-full&sslmode=disable"
        << "gives \"sslmode\" more than once" << QString() << false << true << QString();
    QTest::newRow("no host, and PGHOST names one on the network")
        << "postgresql:///lab"
        << "postgresql:///lab" << fixed + ";application_name=varnoket;sslmode=verify-full" << false << false
        << "PGHOST=db.lab.example";
    QTest::newRow("no host, PGHOST on the network, less TLS on the command line")
        << "postgresql:///lab?sslmode=disable"
        << "asks for sslmode=disable" << QString() << false << false << "PGHOST=db.lab.example";
    QTest::newRow("no host, and PGHOST names a socket folder")
        << "postgresql:///lab"
        << "postgresql:///lab" << fixed + ";application_name=varnoket" << true << false
        << "PGHOST=/run/postgresql";
    QTest::newRow("this machine by name, PGHOSTADDR on the network")
        << "postgresql://localhost/lab"
        << "postgresql://localhost/lab" << fixed + ";application_name=varnoket;sslmode=verify-full" << false
        << false << "PGHOSTADDR=10.1.2.3";
    QTest::newRow("PGSSLMODE does not lower it")
        << "postgresql://db/lab"
        << "postgresql://db/lab" << fixed + ";application_name=varnoket;sslmode=verify-full" << false << false
        << "PGSSLMODE=disable";
    QTest::newRow("this machine by name")
        << "postgresql://localhost/lab"
        << "postgresql://localhost/lab" << fixed + ";application_name=varnoket" << true << false << QString();
    QTest::newRow("this machine by address")
        << "postgresql://127.0.0.1:5433/lab"
        << "postgresql://127.0.0.1:5433/lab" << fixed + ";application_name=varnoket" << true << false
        << QString();
    QTest::newRow("this machine, IPv6")
        << "postgresql://[::1]/lab"
        << "postgresql://[::1]/lab" << fixed + ";application_name=varnoket" << true << false << QString();
    QTest::newRow("this machine's socket")
        << "postgresql:///lab"
        << "postgresql:///lab" << fixed + ";application_name=varnoket" << true << false << QString();
    QTest::newRow("a password in the address")
        << "postgresql://ann:s3cret@db/lab"
        << "carries a password, which the program never takes: remove it "
           "from the address (postgresql://ann@db/lab)"
        << QString() << false << false << QString();
    QTest::newRow("an empty password") << "postgresql://ann:@db/lab"
                                       << "carries a password" << QString() << false << false << QString();
    QTest::newRow("a password as a parameter")
        << "postgresql://db/lab?sslmode=require&password=s3cret"
        << "carries a password" << QString() << false << false << QString();
    QTest::newRow("a parameter it does not take") << "postgresql://db/lab?options=-csearch_path%3Devil"
                                                  << "has the parameter \"options\", which the program "
                                                     "does not take"
                                                  << QString() << false << false << QString();
    QTest::newRow("a value that would start another parameter")
        << "postgresql://db/lab?sslrootcert=/a%20b%20sslmode=disable"
        << "a value of \"sslrootcert\" with a space" << QString() << false << false << QString();
    QTest::newRow("no database") << "postgresql://db/"
                                 << "names no database" << QString() << false << false << QString();
    QTest::newRow("not an address") << "postgresql//db/lab"
                                    << "is not a postgresql:// address" << QString() << false << false
                                    << QString();
}

void tst_server::address()
{
    QFETCH(QString, url);
    QFETCH(QString, shown);
    QFETCH(QString, options);
    QFETCH(bool, local);
    QFETCH(bool, fromSettings);
    QFETCH(QString, environment);
    // libpq's own variables, as this row has them and none besides.
    QList<QPair<QByteArray, QByteArray>> before;
    for (const char *name : {"PGHOST", "PGHOSTADDR", "PGSSLMODE"}) {
        before.append({name, qgetenv(name)});
        qunsetenv(name);
    }
    const auto restore = qScopeGuard([&before] {
        for (const auto &[name, value] : before)
            value.isNull() ? qunsetenv(name.constData()) : qputenv(name.constData(), value);
    });
    if (!environment.isEmpty())
        qputenv(environment.section(QLatin1Char('='), 0, 0).toLatin1().constData(),
                environment.section(QLatin1Char('='), 1).toUtf8());
    const Server s = parseServerUrl(url, fromSettings ? ServerOrigin::Settings : ServerOrigin::CommandLine);
    if (options.isEmpty()) {
        QVERIFY(!s.usable());
        QVERIFY2(s.error.contains(shown), qPrintable(s.error));
        QVERIFY2(!s.error.contains(QLatin1String("s3cret")), qPrintable(s.error));
        return;
    }
    QVERIFY2(s.usable(), qPrintable(s.error));
    QCOMPARE(s.text(), shown);
    QCOMPARE(s.connectOptions(std::chrono::seconds(5)), options);
    QCOMPARE(s.isLocal(), local);
    QVERIFY(isServerUrl(url));
    QVERIFY(!isServerUrl(QStringLiteral("/var/lib/lab/archive.sqlite")));
}

void tst_server::settings()
{
    const QString file = m_dir.filePath(QStringLiteral("Varnoket.conf"));
    const auto write = [&file](const QByteArray &text) {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    };
    write("[archive]\nurl=postgresql://db.lab.example:5432/lab?sslmode=verify-full\n");
    {
        QSettings settings(file, QSettings::IniFormat);
        const std::optional<Server> s = configuredServer(settings);
        QVERIFY(s);
        QVERIFY2(s->usable(), qPrintable(s->error));
        QCOMPARE(s->text(), QStringLiteral("postgresql://db.lab.example:5432/lab?sslmode=verify-full"));
        QCOMPARE(s->target(), QStringLiteral("postgresql://db.lab.example:5432/lab"));
    }
    write("[archive]\nurl=postgresql://ann:s3cret@db.lab.example/lab\n");
    {
        QSettings settings(file, QSettings::IniFormat);
        const std::optional<Server> s = configuredServer(settings);
        QVERIFY(s && !s->usable());
        QVERIFY2(s->error.endsWith(QStringLiteral("(in %1)").arg(file)), qPrintable(s->error));
        QVERIFY(!s->error.contains(QLatin1String("s3cret")));
    }
    write("[archive]\n");
    {
        QSettings settings(file, QSettings::IniFormat);
        QVERIFY(!configuredServer(settings));
    }
    // The program reads it from the system's settings folder and writes nothing there.
    const QFileInfo before(file);
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_DIRS"), m_dir.path() + QStringLiteral("/xdg"));
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("xdg/Varnoket"))));
    QFile conf(m_dir.filePath(QStringLiteral("xdg/Varnoket/Varnoket.conf")));
    QVERIFY(conf.open(QIODevice::WriteOnly));
    conf.write(QStringLiteral("[archive]\nurl=%1\n").arg(m_pg.url(QStringLiteral("empty"))).toUtf8());
    conf.close();
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(VARNOKET_PROGRAM), {QStringLiteral("--verify-archive")});
    QVERIFY(program.waitForFinished(60000));
    const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
    QCOMPARE(program.exitCode(), 1);
    QVERIFY2(out.contains(QStringLiteral("The archive %1 cannot be verified: the server %1 has no archive")
                              .arg(m_pg.url(QStringLiteral("empty")))),
             qPrintable(out));
}

void tst_server::stateText_data()
{
    QTest::addColumn<WriterState>("writer");
    QTest::addColumn<SenderState>("sender");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("problems");
    const WriterState written;
    const WriterState locked{12, QStringLiteral("database is locked")};
    const SenderState sent;
    const SenderState sending{250, QString()};
    const SenderState refused{37, QStringLiteral("password authentication failed")};
    QTest::newRow("all well") << written << sent << QString() << QString();
    QTest::newRow("a backlog on its way") << written << sending << QString() << QString();
    QTest::newRow("the file") << locked << sent << "Archive: 12 waiting"
                              << "The archive file cannot be written: database is locked";
    QTest::newRow("the server") << written << refused << "Archive: server not reached, 37 waiting"
                                << "The archive server is not reached: password authentication failed";
    QTest::newRow("both") << locked << refused << "Archive: 12 waiting; server not reached, 37 waiting"
                          << "The archive file cannot be written: database is locked\n"
                             "The archive server is not reached: password authentication failed";
    const SenderState held{3, QStringLiteral("record 8 … is held"), Trouble::Held};
    const SenderState check{3, QStringLiteral("record 8 refused by the server: …"), Trouble::Refused};
    const SenderState alarm{3, QStringLiteral("integrity alarm: record 8 …"), Trouble::Alarm};
    QTest::newRow("held up") << written << held << "Archive: held up on the server, 3 waiting"
                             << "The archive server holds this PC's records up: record 8 … is held";
    QTest::newRow("refused") << written << check << "Archive: a record refused by the server, 3 waiting"
                             << "The archive server refused a record: record 8 refused by the server: …";
    QTest::newRow("alarm and the file")
        << locked << alarm << "Archive: 12 waiting; integrity alarm on the server, 3 waiting"
        << "The archive file cannot be written: database is locked\n"
           "Integrity alarm on the archive server: integrity alarm: record 8 …";
}

void tst_server::stateText()
{
    QFETCH(WriterState, writer);
    QFETCH(SenderState, sender);
    QFETCH(QString, text);
    QFETCH(QString, problems);
    QCOMPARE(archive::stateText(writer, sender), text);
    QCOMPARE(problemText(writer, sender), problems);
}

void tst_server::twoStationsAtOnce()
{
    const QString database = newDatabase();
    struct Pc {
        QString path;
        std::unique_ptr<Writer> writer;
        std::unique_ptr<Sender> sender;
    };
    Pc pcs[2];
    const QString names[2] = {QStringLiteral("pc-a"), QStringLiteral("pc-b")};
    const QString users[2] = {QStringLiteral("ann"), QStringLiteral("bob")};
    for (int i = 0; i < 2; ++i) {
        pcs[i].path = newPath();
        pcs[i].writer = std::make_unique<Writer>(pcs[i].path, station(names[i]));
        pcs[i].sender = std::make_unique<Sender>(pcs[i].path, server(database, users[i]));
        pcs[i].sender->follow(*pcs[i].writer);
    }
    constexpr int Each = 400;
    std::thread measuring[2];
    for (int i = 0; i < 2; ++i)
        measuring[i] = std::thread([&pc = pcs[i]] {
            for (int n = 0; n < Each; ++n) {
                pc.writer->append(numbered(n));
                if (n % 20 == 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
    for (std::thread &t : measuring)
        t.join();
    for (Pc &pc : pcs) {
        QVERIFY(pc.writer->flush(Patience));
        QVERIFY2(pc.sender->flush(Patience), qPrintable(pc.sender->state().problem));
    }
    QCOMPARE(count(database), 2 * Each);
    ServerStore there(server(database));
    const Verdict v = verify(there);
    QVERIFY2(v.whole(), qPrintable(v.text()));
    QCOMPARE(v.chains.size(), 2);
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(v.chains[i].station, names[i]);
        QCOMPARE(v.chains[i].records, Each);
        // The mark is noted in the PC's own file.
        Store local(pcs[i].path, Store::Access::ReadOnly);
        QCOMPARE(local.forwardedUpTo(pcs[i].sender->server().target(), v.chains[i].chain), Each);
    }
}

void tst_server::serverStoppedDuringTimeScan()
{
    const QString database = newDatabase();
    const QString path = newPath();
    Writer writer(path, station(QStringLiteral("pc-scan")));
    Sender sender(path, server(database));
    sender.follow(writer);
    Archive archive(&writer, [] {
        return Context{QStringLiteral("Ann"), Mode::TimeScan, QStringLiteral("546"),
                       QStringLiteral("/dev/ttyS0"), QStringLiteral("Kinetics")};
    });
    int changes = 0;
    QObject window;
    connect(&sender, &Sender::stateChanged, &window, [&changes] { ++changes; });
    TimeScanFile header;
    header.testTime = QStringList{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("3")};
    const QStringList columns{QStringLiteral("No."), QStringLiteral("Time"), QStringLiteral("Abs."),
                              QString()};

    // The samples as the time scan hands them over, on a thread of their own
    // so that the server can go down in the middle of the run.
    constexpr int Samples = 120;
    std::atomic<int> taken{0};
    std::thread scan([&] {
        ResultSet set;
        for (int i = 1; i <= Samples; ++i) {
            archive.result(set, header, columns,
                           {QString::number(i), QString::number(i * 0.025, 'f', 3),
                            QStringLiteral("0.5%1").arg(i), QString()},
                           QStringLiteral("1000"), QStringLiteral("60000"));
            ++taken;
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
    });
    QTRY_VERIFY(taken >= 20);
    QVERIFY(m_pg.stop());
    const int atStop = taken;
    scan.join();
    QVERIFY(taken - atStop > 60); // most of the run went on with the server down
    // Every sample is in the PC's file, as if there were no server.
    QVERIFY(writer.flush(Patience));
    QCOMPARE(writer.state().problem, QString());
    QCOMPARE(valueOf(Store(path, Store::Access::ReadOnly).database(),
                     QStringLiteral("SELECT count(*) FROM archive_record"))
                 .toInt(),
             Samples + 1);
    QTRY_VERIFY_WITH_TIMEOUT(!sender.state().problem.isEmpty(), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(
        sender.state().waiting > 0 &&
            archive::stateText(sender.state()) ==
                QStringLiteral("Archive: server not reached, %1 waiting").arg(sender.state().waiting),
        15000);
    QTRY_VERIFY(changes > 0);
    const SenderState down = sender.state();
    QVERIFY2(down.problem.contains(QStringLiteral("the server %1").arg(sender.server().text())) ||
                 down.problem.contains(QStringLiteral("cannot connect to the archive server")),
             qPrintable(down.problem));

    QVERIFY2(m_pg.start(), qPrintable(m_pg.error()));
    QVERIFY2(sender.flush(Patience), qPrintable(sender.state().problem));
    QCOMPARE(archive::stateText(writer.state(), sender.state()), QString());
    // Each record once: the result set's record and every sample.
    QCOMPARE(count(database), Samples + 1);
    QCOMPARE(count(database, QStringLiteral("kind = 'result'")), Samples);
    const Verdict v = verify(*std::make_unique<ServerStore>(server(database)));
    QVERIFY2(v.whole(), qPrintable(v.text()));
    QCOMPARE(v.chains.value(0).records, Samples + 1);
}

void tst_server::sentAgain()
{
    const QString database = newDatabase();
    const QString path = newPath();
    {
        Writer writer(path, station(QStringLiteral("pc-again")));
        for (int n = 1; n <= 30; ++n)
            writer.append(numbered(n));
        QVERIFY(writer.flush(Patience));
    }
    const Server lab = server(database);
    {
        Sender sender(path, lab);
        QVERIFY2(sender.flush(Patience), qPrintable(sender.state().problem));
    }
    QCOMPARE(count(database), 30);
    QString chain;
    {
        // The server committed, and the program ended before its mark was
        // noted (the reply lost): the next start sends them again.
        Store local(path);
        chain = local.chains().value(0).chain;
        QCOMPARE(local.forwardedUpTo(lab.target(), chain), 30);
        QSqlQuery forget(local.database());
        QVERIFY(forget.exec(QStringLiteral("DELETE FROM archive_forwarded")));
    }
    {
        // Found on the server as this PC holds them: done, nothing sent again.
        Sender sender(path, lab);
        QVERIFY2(sender.flush(Patience), qPrintable(sender.state().problem));
    }
    QCOMPARE(count(database), 30);
    QCOMPARE(Store(path).forwardedUpTo(lab.target(), chain), 30);

    // The server restored from a backup older than its last ten records:
    // the PC's marks say they went, the server has them no more.
    QSqlQuery restore(admin(database));
    QVERIFY(
        restore.exec(QStringLiteral("ALTER TABLE archive_record DISABLE TRIGGER archive_record_no_change")));
    QVERIFY(restore.exec(QStringLiteral("DELETE FROM archive_record WHERE seq > 20")));
    QVERIFY(
        restore.exec(QStringLiteral("ALTER TABLE archive_record ENABLE TRIGGER archive_record_no_change")));
    {
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral(
                                 "holds chain .* up to record 20, not 30: sending the rest again$")));
        Sender sender(path, lab);
        QVERIFY2(sender.flush(Patience), qPrintable(sender.state().problem));
    }
    QCOMPARE(count(database), 30);
    QVERIFY(verify(*std::make_unique<ServerStore>(lab)).whole());
}

void tst_server::operatorsMayOnlyAdd_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("refusal");
    const QString denied = QStringLiteral("permission denied for table archive_record");
    QTest::newRow("operator: change") << "ann"
                                      << "UPDATE archive_record SET operator = 'Mallory'" << denied;
    QTest::newRow("operator: delete") << "ann"
                                      << "DELETE FROM archive_record" << denied;
    QTest::newRow("operator: empty the table") << "ann"
                                               << "TRUNCATE archive_record" << denied;
    QTest::newRow("operator: the server's own columns")
        << "ann"
        << "INSERT INTO archive_record (id, chain, seq, station, time_utc, os_user, operator, mode, "
           "wavelength, program_version, port, kind, result_set, sample, data, prev_hash, hash, received) "
           "VALUES ('x', 'x', 1, '', '', '', '', 0, '', '', '', '', '', '', '{}', '', '', now())"
        << denied;
    QTest::newRow("operator: name who inserted")
        << "ann"
        << "INSERT INTO archive_record (id, chain, seq, station, time_utc, os_user, operator, mode, "
           "wavelength, program_version, port, kind, result_set, sample, data, prev_hash, hash, inserted_by) "
           "VALUES ('x', 'x', 1, '', '', '', '', 0, '', '', '', '', '', '', '{}', '', '', 'bob')"
        << denied;
    QTest::newRow("operator: take a chain over") << "ann"
                                                 << "UPDATE archive_chain SET owner = 'ann'"
                                                 << "permission denied for table archive_chain";
    QTest::newRow("operator: begin a chain of its own choice")
        << "ann"
        << "INSERT INTO archive_chain VALUES ('x', 'pc-guard', 'ann')"
        << "permission denied for table archive_chain";
    QTest::newRow("operator: hold a chain's end") << "ann"
                                                  << "SELECT * FROM archive_chain FOR UPDATE"
                                                  << "permission denied for table archive_chain";
    QTest::newRow("operator: drop it") << "ann"
                                       << "DROP TABLE archive_record"
                                       << "must be owner of table archive_record";
    QTest::newRow("operator: switch the guard off")
        << "ann"
        << "ALTER TABLE archive_record DISABLE TRIGGER archive_record_no_change"
        << "must be owner of table archive_record";
    QTest::newRow("not an operator: read") << "eve"
                                           << "SELECT count(*) FROM archive_record" << denied;
    QTest::newRow("not an operator: add")
        << "eve"
        << "INSERT INTO archive_record (id, chain, seq, station, time_utc, os_user, operator, mode, "
           "wavelength, program_version, port, kind, result_set, sample, data, prev_hash, hash) "
           "VALUES ('x', 'x', 1, '', '', '', '', 0, '', '', '', '', '', '', '{}', '', '')"
        << denied;
    QTest::newRow("owner: change") << "admin"
                                   << "UPDATE archive_record SET operator = 'Mallory'"
                                   << "archive records are never changed";
    QTest::newRow("owner: delete") << "admin"
                                   << "DELETE FROM archive_record"
                                   << "archive records are never deleted";
    QTest::newRow("owner: empty the table") << "admin"
                                            << "TRUNCATE archive_record"
                                            << "archive records are never deleted";
}

void tst_server::operatorsMayOnlyAdd()
{
    QFETCH(QString, user);
    QFETCH(QString, sql);
    QFETCH(QString, refusal);
    static const QString database = [this] {
        const QString name = newDatabase();
        const QString path = newPath();
        Writer writer(path, station(QStringLiteral("pc-guard")));
        Sender sender(path, server(name));
        for (int n = 1; n <= 5; ++n)
            writer.append(numbered(n));
        if (!writer.flush(Patience) || !sender.flush(Patience))
            qWarning("the records did not reach the server");
        return name;
    }();
    QCOMPARE(count(database), 5);
    QString error;
    {
        QSqlDatabase db = openServer(server(database, user), QStringLiteral("as-") + user,
                                     std::chrono::seconds(5), std::chrono::seconds(5), &error);
        QVERIFY2(db.isOpen(), qPrintable(error));
        QSqlQuery q(db);
        QVERIFY(!q.exec(sql));
        QVERIFY2(q.lastError().databaseText().contains(refusal), qPrintable(q.lastError().databaseText()));
        if (user == QLatin1String("ann")) {
            // What an operator may do.
            QCOMPARE(valueOf(db, QStringLiteral("SELECT count(*) FROM archive_record")).toInt(), 5);
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("as-") + user);
    QCOMPARE(count(database), 5);
    QVERIFY(verify(*std::make_unique<ServerStore>(server(database))).whole());
}

void tst_server::forgeryRefused_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("change");  // what is done to the chain's right next record
    QTest::addColumn<QString>("refusal"); // empty: it goes in
    QTest::newRow("another login at the chain's next place") << "bob"
                                                             << ""
                                                             << "chain %chain belongs to login ann";
    QTest::newRow("a hash that is not of its contents")
        << "ann"
        << "data after hashing"
        << "record 4 of chain %chain does not hold what its hash says";
    QTest::newRow("a place ahead")
        << "ann"
        << "seq 5"
        << "record 5 of chain %chain is not the chain's next (the server holds it up to 3)";
    QTest::newRow("a place already taken")
        << "ann"
        << "seq 3"
        << "record 3 of chain %chain is not the chain's next (the server holds it up to 3)";
    QTest::newRow("another record before it")
        << "ann"
        << "prev_hash"
        << "record 4 of chain %chain does not follow the chain's record 3";
    QTest::newRow("another station") << "ann"
                                     << "station"
                                     << "is of station pc-bob, the chain of station pc-ann";
    QTest::newRow("a new chain that does not begin at 1") << "bob"
                                                          << "new chain at 2"
                                                          << "record 2 of chain %new does not begin a chain";
    QTest::newRow("a new chain named after another record") << "bob"
                                                            << "new chain named after another"
                                                            << "does not begin a chain";
    QTest::newRow("a day's records of another PC at once") << "bob"
                                                           << "insert select"
                                                           << "chain %chain belongs to login ann";
    QTest::newRow("the owner at the next place") << "ann"
                                                 << ""
                                                 << "";
}

void tst_server::forgeryRefused()
{
    QFETCH(QString, user);
    QFETCH(QString, change);
    QFETCH(QString, refusal);
    static const QString database = newDatabase();
    static const QString chain = [&] {
        const QString path = newPath();
        Writer writer(path, station(QStringLiteral("pc-ann")));
        Sender sender(path, server(database));
        for (int n = 1; n <= 3; ++n)
            writer.append(numbered(n));
        if (!writer.flush(Patience) || !sender.flush(Patience))
            qWarning("the records did not reach the server");
        return Store(path).chains().value(0).chain;
    }();
    QCOMPARE(count(database, QStringLiteral("inserted_by = 'ann'")), 3);
    ServerStore there(server(database, PgServer::admin()));
    std::optional<Record> last;
    QVERIFY(there.walkChain(chain, [&last](const QVariantList &v) {
        last = Record::fromValues(v.mid(0, recordColumns().size()));
        return true;
    }));
    QVERIFY(last && last->seq == 3);
    // The record that would rightly come next, computed as any client can.
    Record r = *last;
    r.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    r.seq = 4;
    r.prevHash = last->hash;
    r.data = QStringLiteral("{\"n\":4}");
    const QString newChain = QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (change == QLatin1String("seq 5") || change == QLatin1String("seq 3"))
        r.seq = change.right(1).toInt();
    else if (change == QLatin1String("prev_hash"))
        r.prevHash = chainStart();
    else if (change == QLatin1String("station"))
        r.station = QStringLiteral("pc-bob");
    else if (change == QLatin1String("new chain at 2"))
        r.chain = r.id = newChain, r.seq = 2, r.prevHash = chainStart();
    else if (change == QLatin1String("new chain named after another"))
        r.chain = newChain, r.seq = 1, r.prevHash = chainStart();
    r.hash = recordHash(r);
    if (change == QLatin1String("data after hashing"))
        r.data = QStringLiteral("{\"n\":40}");
    QSqlError error;
    if (change == QLatin1String("insert select")) {
        QSqlQuery q(login(database, user));
        // Each row hashed as the program hashes it, on the server itself.
        QStringList fields;
        for (const QString &c : recordColumns().mid(0, recordColumns().size() - 1))
            fields << QStringLiteral("'%1 ' || octet_length(%1::text) || ':' || %1 || E'\\n'").arg(c);
        (void)q.exec(
            QStringLiteral("INSERT INTO archive_record (%1) SELECT *, encode(sha256(convert_to("
                           "'varnoket-archive-record 1' || E'\\n' || %2, 'UTF8')), 'hex') FROM "
                           "(SELECT gen_random_uuid()::text AS id, chain, seq + n AS seq, station, "
                           "'2099-01-01T00:00:00.000Z' AS time_utc, os_user, operator, mode, wavelength, "
                           "program_version, port, kind, result_set, sample, data, hash AS prev_hash "
                           "FROM archive_record, generate_series(1, 200000) n WHERE seq = 3) forged")
                .arg(recordColumns().join(QStringLiteral(", ")), fields.join(QStringLiteral(" || "))));
        error = q.lastError();
    } else {
        error = insertRecord(login(database, user), r);
    }
    const QString words = error.databaseText();
    if (refusal.isEmpty()) {
        QVERIFY2(!error.isValid(), qPrintable(words));
        QCOMPARE(valueOf(admin(database),
                         QStringLiteral("SELECT inserted_by FROM archive_record WHERE id = '%1'").arg(r.id))
                     .toString(),
                 user);
        QVERIFY(verify(there).whole());
        return;
    }
    QVERIFY2(words.contains(
                 refusal.replace(QLatin1String("%chain"), chain).replace(QLatin1String("%new"), newChain)),
             qPrintable(words));
    QCOMPARE(error.type(), QSqlError::StatementError);
    QCOMPARE(count(database), 3);
    QVERIFY(verify(there).whole());
}

void tst_server::searchWordsNeverRefuse_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("word"); // a word search finds in it, or none
    QTest::newRow("JSON with an escaped NUL") << R"({"cells":["\u0000","tea"]})"
                                              << "tea";
    QTest::newRow("not JSON") << "cells: rooibos"
                              << "rooibos";
    QTest::newRow("JSON cut short") << R"({"cells":["chai")"
                                    << "chai";
}

void tst_server::searchWordsNeverRefuse()
{
    QFETCH(QString, data);
    QFETCH(QString, word);
    static const QString database = newDatabase();
    Record r;
    r.id = r.chain = QUuid::createUuid().toString(QUuid::WithoutBraces);
    r.seq = 1;
    r.station = QStringLiteral("pc-words");
    r.timeUtc = QStringLiteral("2026-03-02T08:00:00.000Z");
    r.kind = kind::Result;
    r.data = data;
    r.prevHash = chainStart();
    r.hash = recordHash(r);
    const QSqlError error = insertRecord(login(database, QStringLiteral("ann")), r);
    QVERIFY2(!error.isValid(), qPrintable(error.text()));
    if (!word.isEmpty())
        QCOMPARE(valueOf(admin(database), QStringLiteral("SELECT id FROM archive_record WHERE search @@ "
                                                         "to_tsquery('varnoket_words', '%1')")
                                              .arg(word))
                     .toString(),
                 r.id);
}

void tst_server::refusedRecordWaits_data()
{
    QTest::addColumn<QString>("trouble");
    QTest::addColumn<QString>("strip");
    QTest::addColumn<QString>("problem");
    QTest::newRow("another login's record under its id")
        << "foreign id"
        << "Archive: integrity alarm on the server, 2 waiting"
        << "integrity alarm: record 4 of chain %1 (%2) is on the server with another content (as record 1 "
           "of chain %2, hash %3, inserted by login bob), not as this PC holds it";
    QTest::newRow("another hash at the end of its chain on the server")
        << "edited end"
        << "Archive: integrity alarm on the server, 2 waiting"
        << "integrity alarm: the server holds record 3 of chain %1 (";
    QTest::newRow("refused by the server's check")
        << "owner"
        << "Archive: a record refused by the server, 2 waiting"
        << "record 4 refused by the server: ERROR: chain %1 belongs to login bob";
    QTest::newRow("its place held by an open transaction")
        << "held"
        << "Archive: held up on the server, 2 waiting"
        << "record 4 of chain %1 (%2) is held on the server by another session's open transaction (login "
           "bob): tried again";
}

void tst_server::refusedRecordWaits()
{
    QFETCH(QString, trouble);
    QFETCH(QString, strip);
    QFETCH(QString, problem);
    const QString database = newDatabase();
    const QString path = newPath();
    Writer writer(path, station(QStringLiteral("pc-ann")));
    {
        Sender sender(path, server(database));
        for (int n = 1; n <= 3; ++n)
            writer.append(numbered(n));
        QVERIFY(writer.flush(Patience));
        QVERIFY2(sender.flush(Patience), qPrintable(sender.state().problem));
    }
    // Two more while no sender runs; the server meets the first of them.
    for (int n = 4; n <= 5; ++n)
        writer.append(numbered(n));
    QVERIFY(writer.flush(Patience));
    Store local(path);
    const QString chain = local.chains().value(0).chain;
    const Record fourth = local.recordsAfter(chain, 3, 1).value(0);
    const Record foreign = foreignFirst(fourth, QStringLiteral("pc-bob"));
    QSqlDatabase bob = login(database, QStringLiteral("bob"));
    QSqlQuery tamper(admin(database));
    if (trouble == QLatin1String("foreign id")) {
        QVERIFY(!insertRecord(bob, foreign).isValid());
    } else if (trouble == QLatin1String("edited end")) {
        QVERIFY(tamper.exec(QStringLiteral("ALTER TABLE archive_record DISABLE TRIGGER USER")));
        QVERIFY(tamper.exec(QStringLiteral("UPDATE archive_record SET data = '{}', hash = repeat('a', 64) "
                                           "WHERE seq = 3")));
        QVERIFY(tamper.exec(QStringLiteral("ALTER TABLE archive_record ENABLE TRIGGER USER")));
    } else if (trouble == QLatin1String("owner")) {
        QVERIFY(tamper.exec(QStringLiteral("UPDATE archive_chain SET owner = 'bob'")));
    } else if (trouble == QLatin1String("held")) {
        QVERIFY(bob.transaction());
        QVERIFY(!insertRecord(bob, foreign).isValid());
    }
    Sender sender(path, server(database));
    QTRY_COMPARE_WITH_TIMEOUT(archive::stateText(sender.state()), strip, 20000);
    const QString expected = problem.arg(chain, fourth.id, foreign.hash);
    QVERIFY2(sender.state().problem.startsWith(expected), qPrintable(sender.state().problem));
    QVERIFY2(!problemText({}, sender.state()).contains(QLatin1String("not reached")),
             qPrintable(problemText({}, sender.state())));
    if (trouble == QLatin1String("held")) {
        // Let go: the records go on, in order.
        QVERIFY(bob.rollback());
        QVERIFY2(sender.flush(Patience), qPrintable(sender.state().problem));
        QCOMPARE(count(database), 5);
        QVERIFY(verify(*std::make_unique<ServerStore>(server(database))).whole());
        return;
    }
    // Verification compares this PC's file with the server and names what is not this PC's.
    const QList<Verdict> verdicts = verify(path, server(database));
    QCOMPARE(verdicts.size(), 2);
    QVERIFY(verdicts[0].whole());
    const QString alarms = verdicts[1].alarms.join(QLatin1Char('\n'));
    if (sender.state().trouble == Trouble::Alarm) {
        QVERIFY2(
            alarms.contains(trouble == QLatin1String("foreign id") ? fourth.id : QStringLiteral("record 3 ")),
            qPrintable(verdicts[1].text()));
        QVERIFY(!verdicts[1].whole());
        QVERIFY2(verdicts[1].text().contains(QStringLiteral("Integrity alarm: the server holds ")),
                 qPrintable(verdicts[1].text()));
    } else {
        QVERIFY2(verdicts[1].whole(), qPrintable(verdicts[1].text()));
    }
    // Tried again, and still waiting: never taken as done.
    QVERIFY(!sender.flush(std::chrono::seconds(3)));
    QCOMPARE(sender.state().waiting, 2);
    QCOMPARE(count(database, QStringLiteral("station = 'pc-ann'")), 3);
    QCOMPARE(Store(path).forwardedUpTo(sender.server().target(), chain), 3);
}

void tst_server::upgradeInPlace()
{
    // A server made by the first version of the script, filled by two PCs:
    // one whose user has an operator's login, one whose user has none.
    const QString database = QStringLiteral("lab_upgraded");
    QVERIFY2(m_pg.psql(QStringLiteral("postgres"),
                       {QStringLiteral("-c"), QStringLiteral("CREATE DATABASE %1").arg(database)}),
             qPrintable(m_pg.error()));
    QVERIFY2(m_pg.psql(database, {QStringLiteral("-f"),
                                  QStringLiteral(VARNOKET_FIXTURES "/server/archive-server-first.sql")}),
             qPrintable(m_pg.error()));
    const QString paths[2] = {newPath(), newPath()};
    const Station stations[2] = {station(QStringLiteral("pc-old")),
                                 {QStringLiteral("pc-zoe"), QStringLiteral("zoe"), QStringLiteral("1.0.0")}};
    QString chains[2];
    for (int i = 0; i < 2; ++i) {
        {
            Writer writer(paths[i], stations[i]);
            for (int n = 1; n <= 5; ++n)
                writer.append(numbered(n));
            QVERIFY(writer.flush(Patience));
        }
        Store local(paths[i]);
        chains[i] = local.chains().value(0).chain;
        for (const Record &r : local.recordsAfter(chains[i], 0, 100))
            QVERIFY(!insertRecord(login(database, QStringLiteral("ann")), r).isValid());
    }
    {
        // This program does not send to it until it is brought up to date.
        Sender sender(paths[0], server(database));
        QTRY_VERIFY_WITH_TIMEOUT(
            sender.state().problem.contains(QLatin1String("has the archive of an earlier "
                                                          "version: its administrator "
                                                          "brings it up to date")),
            15000);
    }
    const auto snapshot = [&] {
        return valueOf(admin(database),
                       QStringLiteral(
                           "SELECT string_agg(concat_ws('|', c.chain, c.station, c.owner), ',' ORDER BY "
                           "c.station) || '/' || (SELECT count(*) FROM archive_record WHERE inserted_by IS "
                           "NULL) FROM archive_chain c"))
            .toString();
    };
    QVERIFY2(m_pg.psql(database, {QStringLiteral("-f"), QStringLiteral(VARNOKET_SERVER_SQL)}),
             qPrintable(m_pg.error()));
    const QString upgraded = snapshot();
    QVERIFY2(m_pg.psql(database, {QStringLiteral("-f"), QStringLiteral(VARNOKET_SERVER_SQL)}),
             qPrintable(m_pg.error()));
    QCOMPARE(snapshot(), upgraded);
    QCOMPARE(upgraded, QStringLiteral("%1|pc-old|ann,%2|pc-zoe/10").arg(chains[0], chains[1]));

    // The PC whose user has a login goes on forwarding where it was.
    {
        Writer writer(paths[0], stations[0]);
        Sender sender(paths[0], server(database));
        sender.follow(writer);
        for (int n = 6; n <= 8; ++n)
            writer.append(numbered(n));
        QVERIFY(writer.flush(Patience));
        QVERIFY2(sender.flush(Patience), qPrintable(sender.state().problem));
    }
    QCOMPARE(count(database, QStringLiteral("station = 'pc-old' AND inserted_by = 'ann'")), 3);
    // The chain without an owner is extended by nobody, until the administrator names one.
    Writer writer(paths[1], stations[1]);
    writer.append(numbered(6));
    QVERIFY(writer.flush(Patience));
    {
        Sender sender(paths[1], server(database, QStringLiteral("bob")));
        QTRY_VERIFY_WITH_TIMEOUT(
            sender.state().problem.contains(QStringLiteral("chain %1 belongs to no login").arg(chains[1])),
            15000);
        QCOMPARE(sender.state().trouble, Trouble::Refused);
        QSqlQuery name(admin(database));
        QVERIFY(name.exec(
            QStringLiteral("UPDATE archive_chain SET owner = 'bob' WHERE chain = '%1'").arg(chains[1])));
        QVERIFY2(sender.flush(Patience), qPrintable(sender.state().problem));
    }
    QCOMPARE(count(database), 14);
    const Verdict v = verify(*std::make_unique<ServerStore>(server(database)));
    QVERIFY2(v.whole(), qPrintable(v.text()));
    // Words are found in the records from before the upgrade and in those after it.
    QCOMPARE(count(database, QStringLiteral("search @@ to_tsquery('varnoket_words', 's3')")), 2);
    QCOMPARE(count(database, QStringLiteral("search @@ to_tsquery('varnoket_words', 's7 & 7')")), 1);
}

void tst_server::frozenServerIsCut()
{
    const QString database = newDatabase();
    const QString path = newPath();
    Writer writer(path, station(QStringLiteral("pc-frozen")));
    auto sender = std::make_unique<Sender>(path, server(database));
    sender->follow(writer);
    writer.append(numbered(1));
    QVERIFY(writer.flush(Patience));
    QVERIFY2(sender->flush(Patience), qPrintable(sender->state().problem));
    // The backend serving the sender stops answering; the kernel still acknowledges.
    QList<pid_t> frozen;
    const auto freeze = [&] {
        const pid_t pid =
            pid_t(valueOf(admin(database),
                          QStringLiteral("SELECT pid FROM pg_stat_activity WHERE datname = '%1' AND "
                                         "usename = 'ann'")
                              .arg(database))
                      .toLongLong());
        QVERIFY(pid > 0);
        QCOMPARE(::kill(pid, SIGSTOP), 0);
        frozen << pid;
    };
    const auto thaw = qScopeGuard([&frozen] {
        for (const pid_t pid : std::as_const(frozen))
            ::kill(pid, SIGCONT);
    });
    freeze();
    writer.append(numbered(2));
    QVERIFY(writer.flush(Patience));
    // The statement is cut on the PC's side, said, and the record goes over a new connection.
    QTRY_VERIFY_WITH_TIMEOUT(sender->state().problem.contains(QLatin1String("did not answer within")), 30000);
    QCOMPARE(archive::stateText(sender->state()), QStringLiteral("Archive: server not reached, 1 waiting"));
    QVERIFY2(sender->flush(Patience), qPrintable(sender->state().problem));
    QCOMPARE(count(database), 2);

    // Frozen again while a record waits for it: the sender ends at once all the same.
    freeze();
    writer.append(numbered(3));
    QVERIFY(writer.flush(Patience));
    QTest::qWait(500);
    QElapsedTimer ending;
    ending.start();
    sender.reset();
    QVERIFY2(ending.elapsed() < 5000, qPrintable(QString::number(ending.elapsed())));
}

void tst_server::waitingFollowsTheWriter()
{
    const QString path = newPath();
    Writer writer(path, station(QStringLiteral("pc-counting")));
    writer.append(numbered(1));
    QVERIFY(writer.flush(Patience));
    Sender sender(
        path, parseServerUrl(QStringLiteral("postgresql://ann@127.0.0.1:%1/lab").arg(PgServer::freePort())));
    sender.follow(writer);
    QTRY_COMPARE_WITH_TIMEOUT(archive::stateText(sender.state()),
                              QStringLiteral("Archive: server not reached, 1 waiting"), 15000);
    // Its retries are seconds apart by now; each record is counted as it is written all the same.
    QTest::qWait(3500);
    QSignalSpy changes(&sender, &Sender::stateChanged);
    for (int n = 2; n <= 12; ++n) {
        writer.append(numbered(n));
        QVERIFY(writer.flush(Patience));
        QTRY_COMPARE_WITH_TIMEOUT(sender.state().waiting, n, 1000);
    }
    QVERIFY(changes.size() >= 11);
}

void tst_server::startsBesideTheWriter()
{
    // The sender does not take the file from the writer while the writer makes
    // it, and neither says a word of trouble when all is well.
    static std::atomic<int> troubled{0};
    static QtMessageHandler previous = nullptr;
    previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
            if (text.contains(QLatin1String("locked")) || text.contains(QLatin1String("Unexpected nullptr")))
                ++troubled;
            previous(type, context, text);
        });
    const auto restore = qScopeGuard([] { qInstallMessageHandler(previous); });
    const QString database = newDatabase();
    for (int i = 0; i < 10; ++i) {
        const QString path = newPath();
        Writer writer(path, station(QStringLiteral("pc-start")));
        Sender sender(path, server(database));
        QSignalSpy troubles(&writer, &Writer::stateChanged);
        sender.follow(writer);
        writer.append(numbered(i));
        QVERIFY(writer.flush(Patience));
        QVERIFY2(sender.flush(Patience), qPrintable(sender.state().problem));
        QCOMPARE(troubles.size(), 0);
    }
    QCOMPARE(troubled.load(), 0);
}

void tst_server::startsWhileTheFileIsWritten()
{
    // Another program holds the file's write lock as the sender starts: the
    // sender reads and sends all the same, and notes its mark once it can.
    const QString database = newDatabase();
    const QString path = newPath();
    {
        Writer writer(path, station(QStringLiteral("pc-busy")));
        for (int n = 1; n <= 5; ++n)
            writer.append(numbered(n));
        QVERIFY(writer.flush(Patience));
    }
    const Server lab = server(database);
    const QString chain = Store(path, Store::Access::ReadOnly).chains().value(0).chain;
    const auto remove = qScopeGuard([] { QSqlDatabase::removeDatabase(QStringLiteral("busy")); });
    QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("busy"));
    other.setDatabaseName(path);
    QVERIFY(other.open());
    QSqlQuery hold(other);
    QVERIFY(hold.exec(QStringLiteral("BEGIN IMMEDIATE")));
    {
        Sender sender(path, lab);
        QVERIFY2(sender.flush(Patience), qPrintable(sender.state().problem));
        QCOMPARE(count(database), 5);
        QCOMPARE(Store(path, Store::Access::ReadOnly).forwardedUpTo(lab.target(), chain), 0);
        QVERIFY(hold.exec(QStringLiteral("COMMIT")));
        Writer writer(path, station(QStringLiteral("pc-busy")));
        sender.follow(writer);
        writer.append(numbered(6));
        QVERIFY(writer.flush(Patience));
        QVERIFY2(sender.flush(Patience), qPrintable(sender.state().problem));
    }
    QCOMPARE(count(database), 6);
    QCOMPARE(Store(path, Store::Access::ReadOnly).forwardedUpTo(lab.target(), chain), 6);
}

void tst_server::flushFailsWithoutTheFile_data()
{
    QTest::addColumn<QByteArray>("bytes"); // of the local file; null for none
    QTest::newRow("no file") << QByteArray();
    QTest::newRow("not a database") << QByteArray("results, not an archive\n");
}

void tst_server::flushFailsWithoutTheFile()
{
    // Nothing was read, so nothing is known to be on the server: not a success.
    QFETCH(QByteArray, bytes);
    const QString path = newPath();
    if (!bytes.isNull()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    Sender sender(path, server(newDatabase()));
    QVERIFY(!sender.flush(std::chrono::seconds(2)));
}

void tst_server::ownerEditNamedByVerify()
{
    const QString database = newDatabase();
    const QString path = newPath();
    {
        Writer writer(path, station(QStringLiteral("pc-edit")));
        Sender sender(path, server(database));
        sender.follow(writer);
        for (int n = 1; n <= 6; ++n)
            writer.append(numbered(n));
        QVERIFY(writer.flush(Patience));
        QVERIFY2(sender.flush(Patience), qPrintable(sender.state().problem));
    }
    const QString url = m_pg.url(database, PgServer::admin());
    const auto run = [&url](QString *out) {
        QProcess program;
        program.start(QStringLiteral(VARNOKET_PROGRAM),
                      {QStringLiteral("--verify-archive"), QStringLiteral("--archive"), url});
        if (!program.waitForFinished(60000) || program.exitStatus() != QProcess::NormalExit)
            return -1;
        *out = QString::fromLocal8Bit(program.readAllStandardOutput() + program.readAllStandardError());
        return program.exitCode();
    };
    QString out;
    QCOMPARE(run(&out), 0);
    QVERIFY2(out.endsWith(QStringLiteral("The archive %1 is whole: 6 records.\n").arg(url)), qPrintable(out));
    QVERIFY(out.startsWith(QStringLiteral("Station pc-edit (chain ")));

    // The owner switches the guard off for a moment and edits a record.
    QSqlQuery edit(admin(database));
    QVERIFY(edit.exec(QStringLiteral("ALTER TABLE archive_record DISABLE TRIGGER archive_record_no_change")));
    QVERIFY(edit.exec(QStringLiteral("UPDATE archive_record SET data = '{\"n\":40}' WHERE seq = 4")));
    QVERIFY(edit.exec(QStringLiteral("ALTER TABLE archive_record ENABLE TRIGGER archive_record_no_change")));
    const QString id =
        valueOf(admin(database), QStringLiteral("SELECT id FROM archive_record WHERE seq = 4")).toString();
    QCOMPARE(run(&out), 1);
    QVERIFY2(
        out.contains(QStringLiteral(": broken: record 4 (%1, 2026-03-02T08:00:04.000Z) was edited: what is "
                                    "stored differs from what was hashed.\n")
                         .arg(id)),
        qPrintable(out));
    QVERIFY(out.endsWith(QStringLiteral("The archive %1 is broken.\n").arg(url)));
    // The PC's own copy is whole, and says so.
    QVERIFY(verify(path).whole());
}

void tst_server::foreignRowsListedApart()
{
    const QString database = newDatabase();
    const QString path = newPath();
    {
        Writer writer(path, station(QStringLiteral("pc-a")));
        Sender sender(path, server(database));
        sender.follow(writer);
        for (int n = 1; n <= 3; ++n)
            writer.append(numbered(n));
        QVERIFY(writer.flush(Patience));
        QVERIFY2(sender.flush(Patience), qPrintable(sender.state().problem));
    }
    // The superuser, past every guard, on a server that names who inserted each row.
    QSqlQuery q(admin(database));
    QVERIFY(q.exec(QStringLiteral("SET session_replication_role = replica")));
    QVERIFY2(q.exec(QStringLiteral("ALTER TABLE archive_record ADD COLUMN IF NOT EXISTS inserted_by TEXT")),
             qPrintable(q.lastError().text()));
    QVERIFY(q.exec(QStringLiteral("UPDATE archive_record SET inserted_by = 'ann'")));
    const QString columns = recordColumns().join(QStringLiteral(", "));
    QVERIFY2(q.exec(QStringLiteral(
                        "INSERT INTO archive_record (%1, inserted_by) SELECT 'zero', chain, 0, station, "
                        "time_utc, os_user, operator, mode, wavelength, program_version, port, kind, "
                        "result_set, sample, data, prev_hash, 'x', 'mallory' FROM archive_record "
                        "WHERE seq = 1")
                        .arg(columns)),
             qPrintable(q.lastError().text()));
    // A record that links and hashes as the chain's next would, but not by the chain's login.
    ServerStore there(server(database));
    const Store::Chain chain = there.chains().value(0);
    Record next;
    QVERIFY(there.walkChain(chain.chain, [&next](const QVariantList &v) {
        next = Record::fromValues(v.mid(0, recordColumns().size()));
        return true;
    }));
    next.prevHash = next.hash;
    next.id = QStringLiteral("linked");
    next.seq = 4;
    next.hash = recordHash(next);
    q.prepare(
        QStringLiteral("INSERT INTO archive_record (%1, inserted_by) VALUES (%2, 'mallory')")
            .arg(columns, QStringList(recordColumns().size(), QStringLiteral("?")).join(QLatin1Char(','))));
    for (const QVariant &v : next.values())
        q.addBindValue(v);
    QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    QVERIFY(q.exec(QStringLiteral("SET session_replication_role = DEFAULT")));

    ServerStore upgraded(server(database));
    const Verdict v = verify(upgraded);
    QCOMPARE(v.chains.size(), 1);
    const ChainVerdict &c = v.chains[0];
    QCOMPARE(c.station, QStringLiteral("pc-a"));
    QVERIFY2(c.breakage.isEmpty(), qPrintable(v.text()));
    QCOMPARE(c.records, 3);
    QCOMPARE(c.strayCount, 2);
    const QString text = v.text();
    QVERIFY2(text.contains(
                 QStringLiteral("  not part of the chain: record 0 (zero, 2026-03-02T08:00:01.000Z): its "
                                "number is below 1, inserted by mallory.\n")),
             qPrintable(text));
    QVERIFY2(
        text.contains(QStringLiteral("  not part of the chain: record 4 (linked, 2026-03-02T08:00:03.000Z): "
                                     "another login than the chain's first record inserted it, inserted by "
                                     "mallory.\n")),
        qPrintable(text));
    QVERIFY(!v.whole());
}

void tst_server::clearStateNotHang_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("reason");
    const QString wrong = m_dir.filePath(QStringLiteral("wrong-pgpass"));
    QFile pass(wrong);
    if (pass.open(QIODevice::WriteOnly)) {
        pass.write(QStringLiteral("127.0.0.1:%1:*:ann:not-the-password\n").arg(m_pg.port()).toUtf8());
        pass.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    const QString ann = m_pg.url(QStringLiteral("lab"), QStringLiteral("ann"));
    QTest::newRow("wrong password") << ann + QStringLiteral("?passfile=") + wrong
                                    << "password authentication failed for user \"ann\"";
    QTest::newRow("no password to be found")
        << ann + QStringLiteral("?passfile=") + m_dir.filePath(QStringLiteral("none"))
        << "no password supplied";
    QTest::newRow("schema missing") << m_pg.url(QStringLiteral("empty"), QStringLiteral("ann"))
                                    << "has no archive";
    QTest::newRow("not an operator") << m_pg.url(QStringLiteral("lab"), QStringLiteral("eve"))
                                     << "must be a member of varnoket_operator";
    QTest::newRow("database missing") << m_pg.url(QStringLiteral("nowhere"), QStringLiteral("ann"))
                                      << "database \"nowhere\" does not exist";
    QTest::newRow("server down")
        << QStringLiteral("postgresql://ann@127.0.0.1:%1/lab").arg(PgServer::freePort())
        << "Connection refused";
    QTest::newRow("password in the address")
        << QStringLiteral("postgresql://ann:s3cret@127.0.0.1:%1/lab").arg(m_pg.port())
        << "carries a password";
}

void tst_server::clearStateNotHang()
{
    QFETCH(QString, url);
    QFETCH(QString, reason);
    const QString path = newPath();
    Writer writer(path, station(QStringLiteral("pc-refused")));
    Sender sender(path, parseServerUrl(url));
    sender.follow(writer);
    for (int n = 1; n <= 3; ++n)
        writer.append(numbered(n));
    QVERIFY(writer.flush(Patience));
    QTRY_COMPARE_WITH_TIMEOUT(archive::stateText(writer.state(), sender.state()),
                              QStringLiteral("Archive: server not reached, 3 waiting"), 15000);
    QVERIFY2(sender.state().problem.contains(reason), qPrintable(sender.state().problem));
    QVERIFY(!sender.state().problem.contains(QLatin1String("s3cret")));
    QVERIFY(!sender.flush(std::chrono::milliseconds(200)));
    // History, reading the server, gives the same reason.
    ServerStore history(parseServerUrl(url), std::chrono::seconds(3));
    QVERIFY(!history.isOpen());
    QVERIFY2(history.error().contains(reason), qPrintable(history.error()));
}

void tst_server::historyReadsTheServer()
{
    const QString database = newDatabase();
    const QString paths[2] = {newPath(), newPath()};
    const QString operators[2] = {QStringLiteral("Émile"), QStringLiteral("Bob")};
    for (int i = 0; i < 2; ++i) {
        Writer writer(paths[i], station(i == 0 ? QStringLiteral("pc-a") : QStringLiteral("pc-b")));
        Sender sender(paths[i], server(database));
        for (int n = 1; n <= 10; ++n)
            writer.append(numbered(10 * i + n, operators[i]));
        QVERIFY(writer.flush(Patience));
        QVERIFY2(sender.flush(Patience), qPrintable(sender.state().problem));
    }
    // Every station's records, newest first; the station and operator as typed.
    const auto settled = [](const HistoryWindow &h) {
        return QTest::qWaitFor([&h] { return !h.model->reading(); }, 20000);
    };
    HistoryWindow w(HistorySource(paths[0], server(database)), dialogs);
    QVERIFY(settled(w));
    QCOMPARE(w.model->rowCount(), 20);
    QCOMPARE(w.model->record(0).station, QStringLiteral("pc-b"));
    QCOMPARE(w.model->record(19).station, QStringLiteral("pc-a"));
    QCOMPARE(w.lblSource->text(),
             QStringLiteral("Every station's records, on the lab's server %1.").arg(server(database).text()));
    QCOMPARE(w.lblStatus->text(), QStringLiteral("20 records listed"));
    const auto searchFor = [&](QLineEdit *field, const QString &text) {
        w.cmdClear->click();
        field->setText(text);
        QTest::keyClick(field, Qt::Key_Return);
        return settled(w);
    };
    QVERIFY(searchFor(w.txtStation, QStringLiteral("PC-A")));
    QCOMPARE(w.model->rowCount(), 10);
    QCOMPARE(w.model->record(0).operatorName, QStringLiteral("Émile"));
    // The letter case of A to Z aside, as in the PC's file; É is not é.
    QVERIFY(searchFor(w.txtOperator, QStringLiteral("ÉmI")));
    QCOMPARE(w.model->rowCount(), 10);
    QVERIFY(searchFor(w.txtOperator, QStringLiteral("émi")));
    QCOMPARE(w.model->rowCount(), 0);
    QVERIFY(searchFor(w.txtText, QStringLiteral("emile s1")));
    QCOMPARE(w.model->rowCount(), 2); // S1 and S10
    QVERIFY(searchFor(w.txtStation, QStringLiteral("pc-c")));
    QCOMPARE(w.model->rowCount(), 0);
    QCOMPARE(w.lblStatus->text(), QStringLiteral("No record matches."));

    // The server down: this PC's archive, and the window says so.
    QVERIFY(m_pg.stop());
    Sender sender(paths[0], server(database));
    HistoryWindow offline(HistorySource(paths[0], server(database), &sender), dialogs);
    QVERIFY(settled(offline));
    QCOMPARE(offline.model->rowCount(), 10);
    QCOMPARE(offline.model->record(0).station, QStringLiteral("pc-a"));
    QVERIFY2(offline.lblSource->text().startsWith(QStringLiteral("The lab's server was not reached: ")),
             qPrintable(offline.lblSource->text()));
    // (the sender may already have said what waits, on a line of its own)
    QVERIFY(offline.lblSource->text()
                .section(QLatin1Char('\n'), 0, 0)
                .endsWith(QStringLiteral("Shown: this PC's archive only.")));
    // What waits for the server is told there too, once the sender knows.
    {
        Writer writer(paths[0], station(QStringLiteral("pc-a")));
        sender.follow(writer);
        writer.append(numbered(99, operators[0]));
        QVERIFY(writer.flush(Patience));
    }
    QTRY_VERIFY_WITH_TIMEOUT(
        offline.lblSource->text().contains(QStringLiteral("\nThis PC's records waiting for the server: 1 (")),
        15000);
    // The window that read the server finds it gone, and reads the PC's archive.
    w.cmdClear->click();
    QVERIFY(settled(w));
    QCOMPARE(w.model->rowCount(), 11);
    QVERIFY(w.lblSource->text().startsWith(QStringLiteral("The lab's server was not reached: ")));
    QVERIFY2(m_pg.start(), qPrintable(m_pg.error()));
    w.cmdClear->click();
    QVERIFY(settled(w));
    QCOMPARE(w.lblSource->text(),
             QStringLiteral("Every station's records, on the lab's server %1.").arg(server(database).text()));
}

void tst_server::historyWaitsWhileTheRunGoesOn()
{
    SilentServer silent;
    AppRig rig(
        true, QString(),
        parseServerUrl(QStringLiteral("postgresql://127.0.0.1:%1/lab?sslmode=disable").arg(silent.port())));
    QVERIFY(rig.connectAndCalibrate());
    mdiform1 &m = rig.main();
    // A time scan, a sample a second.
    pressMain(rig, QStringLiteral("App. -> Time VS Abs."));
    frmTimefm5 &scan = m.timeWindow();
    scan.txtTestTime[1]->setText(QStringLiteral("0"));
    scan.txtTestTime[2]->setText(QStringLiteral("40"));
    rig.instrument->setSample(0.4);
    QTRY_COMPARE(m.Picture1->Text2->text(), QStringLiteral("0.400"));
    QTest::mouseClick(scan.cmdRun, Qt::LeftButton);
    Form14 &strip = *scan.form14;
    QTest::mouseClick(strip.Command2, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(scan.Grid1->Rows() >= 3, 10000);

    // Ctrl+H and Search return while History still waits for the server.
    const auto ctrlH = [&m] {
        m.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &m);
        QTest::keyClick(&m, Qt::Key_H, Qt::ControlModifier);
    };
    const auto waiting = [](HistoryWindow *h) {
        return h && h->isVisible() && h->lblStatus->text() == QStringLiteral("Searching…") &&
               h->model->rowCount() == 0 && h->lblSource->text().isEmpty();
    };
    ctrlH();
    QPointer<HistoryWindow> h = m.historyWindow();
    QVERIFY(waiting(h));
    QTest::mouseClick(h->cmdSearch, Qt::LeftButton);
    QVERIFY(waiting(h));
    // Closed while it waits: gone at once, its read left behind.
    QTest::mouseClick(h->cmdClose, Qt::LeftButton);
    QTRY_VERIFY(!h);
    ctrlH();
    h = m.historyWindow();
    QVERIFY(waiting(h));

    // The server gone: this PC's archive, and the window says so.
    silent.close();
    QTRY_VERIFY_WITH_TIMEOUT(
        h->lblSource->text().startsWith(QStringLiteral("The lab's server was not reached: ")), 15000);
    bool sampleListed = false;
    for (int row = 0; row < h->model->rowCount(); ++row)
        sampleListed |= h->model->record(row).kind == kind::Result && h->model->record(row).mode == 5;
    QVERIFY(sampleListed);
    QVERIFY(strip.running());
    QCOMPARE(strip.skippedSamples(), 0);
}

void tst_server::mainWindowSaysWhileTheServerIsDown()
{
    const QString database = newDatabase();
    AppRig rig(true, QString(), server(database));
    QVERIFY(rig.connectAndCalibrate());
    mdiform1 &m = rig.main();
    QVERIFY2(rig.sender->flush(Patience), qPrintable(rig.sender->state().problem));
    QCOMPARE(m.lblArchive->text(), QString());

    frmAbsfm1 &abs = m.absWindow();
    rig.dialogs.expect(Answer::Ok); // "Ready to Test"
    QTest::mouseClick(abs.cmdConfirm, Qt::LeftButton);
    rig.dialogs.messages.clear();
    QVERIFY(m_pg.stop());
    rig.instrument->setSample(0.5);
    QTRY_COMPARE(m.Picture1->Text2->text(), QStringLiteral("0.500"));
    QTest::mouseClick(abs.cmdTest, Qt::LeftButton);
    QCOMPARE(abs.Grid1->Rows(), 2);
    // Said in the strip, with the reason at hand; measuring went on and no box opened.
    QTRY_VERIFY_WITH_TIMEOUT(m.lblArchive->text().startsWith(QStringLiteral("Archive: server not reached, ")),
                             15000);
    QTRY_COMPARE(m.lblArchive->text(),
                 QStringLiteral("Archive: server not reached, %1 waiting").arg(rig.sender->state().waiting));
    QVERIFY(rig.sender->state().waiting >= 1);
    QVERIFY2(m.lblArchive->toolTip().startsWith(QStringLiteral("The archive server is not reached: ")),
             qPrintable(m.lblArchive->toolTip()));
    // Read whole, beside the Sign button, in room the wavelength warning does not need.
    QVERIFY(m.lblArchive->contentsRect().width() >=
            m.lblArchive->fontMetrics().horizontalAdvance(m.lblArchive->text()));
    QVERIFY(m.lblArchive->geometry().right() < m.cmdSign->x());
    QCOMPARE(rig.dialogs.messages.size(), 0);

    // Back: the strip is clear and the result is on the server, once.
    QVERIFY2(m_pg.start(), qPrintable(m_pg.error()));
    QTRY_COMPARE_WITH_TIMEOUT(m.lblArchive->text(), QString(), 30000);
    QVERIFY2(rig.sender->flush(Patience), qPrintable(rig.sender->state().problem));
    QCOMPARE(count(database, QStringLiteral("kind = 'result'")), 1);
    rig.dialogs.expect(Answer::No); // "Save data or not?"
    QVERIFY(m.close());
}

QTEST_MAIN(tst_server)
#include "tst_server.moc"
