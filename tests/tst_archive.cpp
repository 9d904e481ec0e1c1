// SPDX-License-Identifier: GPL-3.0-or-later
// The results archive on real SQLite files: the canonical bytes, the chains
// and their verification against every kind of tampering and a write torn
// by a crash, the writer thread (order, a file that cannot be written, a
// program killed right after handing a record over), the events the windows
// will record and rebuilding a result set's data file from them.
#include "archive/archive.h"
#include "archive/query.h"
#include "archive/record.h"
#include "archive/store.h"
#include "archive/verify.h"
#include "archive/writer.h"
#include "files/recoveryjournal.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <QXmlStreamReader>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>

using namespace varnoket;
using namespace varnoket::archive;

namespace {

// Puts the results archive through its life on temporary SQLite files. Records go in through a
// Store directly, through a Writer's thread or as an Archive's window events; verify() or a
// rebuilt data file then shows what the file holds. Fixtures number their records, so order and
// loss can be read back from the data. Tampering tests drop the table's guard triggers and then
// run plain SQL. With the environment variable named here set, the same executable runs as the
// child process that gets killed.
constexpr char childVariable[] = "TST_ARCHIVE_CHILD";
// An upper bound for waits on the writer thread, generous because a busy machine may write slowly.
// A flush that has not finished by then fails the test.
constexpr auto Patience = std::chrono::seconds(10);

// Filled by position: station name, operating system user, program version. writerKeepsOrder()
// checks that these three reach the stored record.
Station station(const QString &name = QStringLiteral("lab-pc"))
{
    return {name, QStringLiteral("ann"), QStringLiteral("1.0.0")};
}

// Everything that varies follows from n: the time is 08:00:00 UTC plus n seconds, the sample is
// "S" and n, and the data hold n itself. That last number is what numbersOf() reads back.
Event numbered(int n, const QString &kind = kind::Result)
{
    Event e;
    e.kind = kind;
    // Fixed and in UTC, so expected texts do not depend on the machine's clock or time zone: n = 1
    // becomes 2026-03-02T08:00:01.000Z.
    e.time = QDateTime(QDate(2026, 3, 2), QTime(8, 0), Qt::UTC).addSecs(n);
    e.operatorName = QStringLiteral("Ann");
    e.mode = 1;
    e.wavelength = QStringLiteral("546");
    e.port = QStringLiteral("/dev/ttyS0");
    e.sample = QStringLiteral("S%1").arg(n);
    e.data = {{QStringLiteral("n"), n}};
    return e;
}

// Appends `count` records numbered from `first`, one transaction.
void appendRecords(Store &store, int first, int count, const QString &stationName = QStringLiteral("lab-pc"))
{
    // Chain, number and hashes are not set here; append() gives the records their place. Calls
    // with the same station name continue one chain, and another name begins another.
    QList<NewRecord> records;
    for (int n = first; n < first + count; ++n) {
        NewRecord r;
        r.record.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        r.record.station = stationName;
        r.record.timeUtc = utcText(numbered(n).time);
        r.record.kind = kind::Result;
        r.record.data = QStringLiteral("{\"n\":%1}").arg(n);
        records << r;
    }
    // QVERIFY2 in a helper returns from the helper only. The calling test is marked as failed but
    // runs on.
    QVERIFY2(store.append(records), qPrintable(store.error()));
}

// Tampering as someone with the file and sqlite3 would do it: the guards go first.
void tamper(Store &store, const QString &sql, const QVariantList &binds = {})
{
    // Uses the store's own connection, so the change is seen at once by a verification through
    // that store.
    QSqlQuery q(store.database());
    // The triggers refuse UPDATE and DELETE, so neither would run while they exist. They are not
    // put back: the rest of the test works on an unguarded table. IF EXISTS lets one test tamper
    // several times.
    QVERIFY(q.exec(QStringLiteral("DROP TRIGGER IF EXISTS archive_record_no_update")));
    QVERIFY(q.exec(QStringLiteral("DROP TRIGGER IF EXISTS archive_record_no_delete")));
    // Each value replaces one question mark, in order, so the list must be as long as the
    // statement has marks.
    QVERIFY(q.prepare(sql));
    for (const QVariant &v : binds)
        q.addBindValue(v);
    QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
}

// Reads the numbers given by numbered() or appendRecords() back in chain order, one chain after
// the other. Comparing the result with range() shows loss, doubles and wrong order at once.
QList<int> numbersOf(const QString &path)
{
    QList<int> out;
    // Read-only, so that looking at the outcome cannot create or mend an archive that the test is
    // about to judge.
    Store store(path, Store::Access::ReadOnly);
    for (const Store::Chain &c : store.chains())
        (void)store.walkChain(c.chain, [&](const QVariantList &v) {
            // Column 14 is the data. A record without an "n", such as the one that begins a
            // replacement archive, comes out as 0.
            out << QJsonDocument::fromJson(v[14].toString().toUtf8())[QLatin1String("n")].toInt();
            // True asks for the next record; false would end the walk early and shorten the list.
            return true;
        });
    return out;
}

// The second argument is a count and not an end: range(5, 3) is 5, 6, 7.
QList<int> range(int first, int count)
{
    QList<int> out;
    for (int n = first; n < first + count; ++n)
        out << n;
    return out;
}

// The child of killedAfterHandOver: hands one record over, waits 100 ms,
// says so, and waits to be killed.
int runChild(const QString &path)
{
    // The writer stays alive until the process is killed, so its destructor gets no chance to
    // write anything out.
    Writer writer(path, station());
    // The program's writer is running long before its first result.
    writer.append(numbered(0, kind::Calibration));
    // After this the file and its first record exist, and what follows measures the hand-over
    // alone, without the time to create an archive. On failure the child ends silently and the
    // parent misses its line.
    if (!writer.flush(Patience))
        return 2;
    // No flush follows this record. That it survives has to come from the writer thread working on
    // its own.
    writer.append(numbered(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::fputs("handed over\n", stdout);
    // Standard output is a pipe here and therefore buffered; without the flush the parent would
    // wait for a line still held in this process.
    std::fflush(stdout);
    // Long enough for the parent to kill it. The return below is reached only if nobody does, and
    // ends a forgotten child.
    std::this_thread::sleep_for(std::chrono::minutes(1));
    return 3;
}

// Statements on a file as another program would run them, not through a Store.
void runSql(const QString &path, const QStringList &statements)
{
    {
        // Database and queries live in a scope of their own, because Qt wants every object that
        // uses a connection gone before removeDatabase() takes its name away. The name can then be
        // used again by the next call.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        for (const QString &statement : statements) {
            QSqlQuery q(db);
            QVERIFY2(q.exec(statement), qPrintable(q.lastError().text()));
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
}

// The permission bits of a file or folder.
int modeOf(const QString &path)
{
    struct stat st {};
    // The mask drops the file type and keeps the permission, set-id and sticky bits. A file that
    // cannot be looked at gives -1, which equals no expected mode.
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// A data file without rows or a row counter. Tests add those themselves, as a rebuilt file is
// compared byte by byte and both belong to what is expected.
PhotometricFile photometric(const QString &sample)
{
    PhotometricFile f;
    f.testMode = QStringLiteral("Abs");
    f.sampleNumber = QStringLiteral("1");
    f.sampleName = sample;
    f.wavelength = QStringLiteral("546");
    f.operatorName = QStringLiteral("Ann");
    f.reportTestMode = QStringLiteral("Abs");
    f.header = QStringList{QStringLiteral("No."), QStringLiteral("ID"), QStringLiteral("Abs."), QString()};
    return f;
}

// Four cells to match the four header columns: row(2) is "2", "S2", "0.102" and a blank. Tests
// that alter a result look for exactly that absorbance text, so a change here reaches into their
// SQL.
QStringList row(int n)
{
    return {QString::number(n), QStringLiteral("S%1").arg(n), QStringLiteral("0.%1").arg(100 + n), QString()};
}

QByteArray bytesOf(const DataFile &f)
{
    // DataFile is a variant of file types; the generic lambda serialises whichever one it holds.
    return std::visit([](const auto &file) { return file.serialise(); }, f);
}

} // namespace

class tst_archive : public QObject {
    Q_OBJECT
private slots:
    void canonicalBytes_data();
    void canonicalBytes();
    void everyColumnIsHashed();
    void wholeChains();
    void tampering_data();
    void tampering();
    void strayRows_data();
    void strayRows();
    void laterBreaksCounted();
    void oversizedDataNotRead();
    void tornLastWrite_data();
    void tornLastWrite();
    void readOnlyAndAppendOnly();
    void filesArePrivate();
    void writerKeepsOrder();
    void writersShareOneChain();
    void lockedArchiveWaits();
    void unwritableArchiveWaits_data();
    void unwritableArchiveWaits();
    void damagedArchiveSetAside_data();
    void damagedArchiveSetAside();
    void damagedArchiveThatCannotBeSetAside();
    void killedAfterHandOver();
    void verifyOnTheCommandLine();
    void verifyFindsADamagedIndex();
    void verifyReadsOnlyTheRecordTable_data();
    void verifyReadsOnlyTheRecordTable();
    void forwardingMark();
    void resultSets();
    void reopenTakesOnlyItsChain_data();
    void reopenTakesOnlyItsChain();
    void eventData();
    void noNulInARecord();
    void csvFieldsAreNoFormulas();
    void csvLongField();
    void tooLargeData_data();
    void tooLargeData();
    void oversizedOldRecordSummary();

private:
    // One directory for the whole run, removed with the test object. Tests stay apart through the
    // numbers handed out below.
    QTemporaryDir m_dir;
    int m_files = 0;
    // Each call names a new folder and creates neither folder nor file, so tests also show that
    // the archive makes its own folder. Tests that place a file by hand must create the folder
    // first.
    QString newPath() { return m_dir.filePath(QStringLiteral("a%1/archive.sqlite").arg(++m_files)); }
};

void tst_archive::canonicalBytes_data()
{
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QByteArray>("bytes");
    Record r;
    r.id = QStringLiteral("0f8c6a52-7a51-4e0e-9f38-1c1b1a0f3c11");
    r.chain = r.id;
    r.seq = 1;
    r.station = QStringLiteral("lab-pc");
    r.timeUtc = QStringLiteral("2026-03-02T08:00:00.000Z");
    r.osUser = QStringLiteral("ann");
    r.operatorName = QStringLiteral("Ännа"); // Latin, then Cyrillic a: bytes, not characters, are counted
    r.mode = 1;
    r.wavelength = QStringLiteral("546");
    r.programVersion = QStringLiteral("1.0.0");
    r.port = QStringLiteral("/dev/ttyS0");
    r.kind = QStringLiteral("result");
    r.data = QStringLiteral("{\"cells\":[\"1\"]}");
    // The first record of a chain has no predecessor, so it carries the fixed start value in place
    // of a hash.
    r.prevHash = chainStart();
    // This text must not turn up in the expected bytes: a record's own hash cannot be part of what
    // is hashed.
    r.hash = QStringLiteral("not hashed");
    // Each column is its name, the length in bytes, a colon, the value and a line feed. The length
    // makes the end of a value certain even if it contains line feeds or text that looks like the
    // next column. The operator counts 6: two bytes for each of the two letters beyond ASCII, and
    // two for "nn".
    const QByteArray expected = "varnoket-archive-record 1\n"
                                "id 36:0f8c6a52-7a51-4e0e-9f38-1c1b1a0f3c11\n"
                                "chain 36:0f8c6a52-7a51-4e0e-9f38-1c1b1a0f3c11\n"
                                "seq 1:1\n"
                                "station 6:lab-pc\n"
                                "time_utc 24:2026-03-02T08:00:00.000Z\n"
                                "os_user 3:ann\n"
                                "operator 6:\xC3\x84nn\xD0\xB0\n"
                                "mode 1:1\n"
                                "wavelength 3:546\n"
                                "program_version 5:1.0.0\n"
                                "port 10:/dev/ttyS0\n"
                                "kind 6:result\n"
                                "result_set 0:\n"
                                "sample 0:\n"
                                "data 15:{\"cells\":[\"1\"]}\n"
                                "prev_hash 64:" +
                                chainStart().toLatin1() + "\n";
    QTest::newRow("a record") << r.values() << expected;
    QVariantList withNull = r.values();
    // Index 13 is the sample. It becomes a null of type text, which is written as a dash, while an
    // empty text is written as length 0.
    withNull[13] = QVariant(QMetaType::fromType<QString>());
    QTest::newRow("a NULL is not an empty text")
        << withNull << QByteArray(expected).replace("sample 0:\n", "sample -\n");
}

// Pins the format itself and not just its consistency: stored hashes depend on these bytes, so any
// change to them would make existing archives fail their verification.
void tst_archive::canonicalBytes()
{
    QFETCH(QVariantList, values);
    QFETCH(QByteArray, bytes);
    QCOMPARE(archive::canonicalBytes(values), bytes);
    // The hash is the SHA-256 of exactly these bytes, as lower-case hexadecimal text.
    QCOMPARE(recordHash(values),
             QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()));
}

void tst_archive::everyColumnIsHashed()
{
    Record r;
    r.id = QStringLiteral("id");
    r.seq = 7;
    r.mode = 2;
    r.operatorName = QStringLiteral("ab");
    r.wavelength = QStringLiteral("c");
    const QString base = recordHash(r);
    // The last column is the hash and is left out, as changing it must not matter; that is checked
    // at the end.
    for (int i = 0; i < recordColumns().size() - 1; ++i) {
        // Every round starts from the untouched record, so each difference is due to one column.
        QVariantList v = r.values();
        // Texts get a letter more; the number columns, seq and mode, are raised by 1, as a text
        // there would change the type as well as the value.
        v[i] = v[i].typeId() == QMetaType::QString ? QVariant(v[i].toString() + QLatin1Char('x'))
                                                   : QVariant(v[i].toLongLong() + 1);
        QVERIFY2(recordHash(v) != base, qPrintable(recordColumns()[i]));
    }
    // Text moved from one column to the next is not the same record.
    Record moved = r;
    // Read one after the other without lengths or names, both records would give the same letters,
    // "ab" and "c" against "a" and "bc". The format has to keep them apart.
    moved.operatorName = QStringLiteral("a");
    moved.mode = 2;
    moved.wavelength = QStringLiteral("bc");
    QVERIFY(recordHash(moved) != base);
    // The stored hash itself is not hashed.
    Record rehashed = r;
    rehashed.hash = QStringLiteral("anything");
    QCOMPARE(recordHash(rehashed), base);
}

void tst_archive::wholeChains()
{
    const QString path = newPath();
    {
        Store store(path);
        QVERIFY2(store.isOpen(), qPrintable(store.error()));
        // An archive without records has nothing that could be broken and counts as whole.
        QVERIFY(verify(store).whole());
        appendRecords(store, 1, 3);
        // The other station's records go in between two batches of lab-pc, so rows of different
        // chains alternate in the table and each chain has to be followed by itself.
        appendRecords(store, 1, 2, QStringLiteral("other-pc"));
        appendRecords(store, 4, 5);
    }
    // The store is closed by now, so this verifies what is in the file and not what a connection
    // still holds.
    const Verdict v = verify(path);
    QVERIFY2(v.whole(), qPrintable(v.text()));
    QCOMPARE(v.chains.size(), 2);
    const ChainVerdict &lab = v.chains[0];
    QCOMPARE(lab.station, QStringLiteral("lab-pc"));
    // Three records from the first batch and five from the third, joined into one chain.
    QCOMPARE(lab.records, 8);
    QCOMPARE(lab.firstTime, QStringLiteral("2026-03-02T08:00:01.000Z"));
    QCOMPARE(lab.lastTime, QStringLiteral("2026-03-02T08:00:08.000Z"));
    QCOMPARE(v.chains[1].records, 2);
    QVERIFY(v.text().contains(QStringLiteral("Station lab-pc (chain %1): whole, 8 records from "
                                             "2026-03-02T08:00:01.000Z to 2026-03-02T08:00:08.000Z.")
                                  .arg(lab.chain)));
    QVERIFY(v.text().endsWith(QStringLiteral("is whole: 10 records.\n")));
    // A chain is named after its first record.
    QCOMPARE(Store(path, Store::Access::ReadOnly).record(lab.chain)->seq, 1);

    // A file that does not exist is reported as not whole, with a reason, instead of passing as an
    // empty archive.
    const Verdict none = verify(m_dir.filePath(QStringLiteral("nowhere.sqlite")));
    QVERIFY(!none.whole());
    QVERIFY(none.text().contains(QStringLiteral("cannot be verified: there is no archive at")));
}

void tst_archive::tampering_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("brokenSeq");
    QTest::addColumn<QStringList>("says");
    // The enum is carried as an int, a type the test table can hold without being registered.
    const auto edited = int(ChainVerdict::Fault::Edited);
    // One row for each text column whose change counts as an edit. Chain is left to the row that
    // moves a record out of its chain, seq to the swaps and mode to a row of its own, as it holds
    // a number.
    for (const QString &column :
         {QStringLiteral("id"), QStringLiteral("station"), QStringLiteral("time_utc"),
          QStringLiteral("os_user"), QStringLiteral("operator"), QStringLiteral("wavelength"),
          QStringLiteral("program_version"), QStringLiteral("port"), QStringLiteral("kind"),
          QStringLiteral("result_set"), QStringLiteral("sample"), QStringLiteral("data"),
          QStringLiteral("prev_hash"), QStringLiteral("hash")})
        QTest::addRow("%s edited", qPrintable(column))
            << QStringLiteral("UPDATE archive_record SET %1 = %1 || 'x' WHERE seq = 5").arg(column) << edited
            << 5
            << QStringList{QStringLiteral("record 5 ("),
                           QStringLiteral(") was edited: what is stored differs")};
    QTest::newRow("mode edited") << QStringLiteral("UPDATE archive_record SET mode = 5 WHERE seq = 5")
                                 << edited << 5
                                 << QStringList{QStringLiteral("record 5 ("), QStringLiteral("was edited")};
    // Record 5 holds {"n":5}, so this makes it {"n":6}: still valid JSON of the same length, which
    // only the hash can tell from the real one.
    QTest::newRow("a cell edited inside the data")
        << QStringLiteral("UPDATE archive_record SET data = replace(data, '5', '6') WHERE seq = 5") << edited
        << 5 << QStringList{QStringLiteral("record 5 ("), QStringLiteral("was edited")};
    // REHASH and SWAP are not SQL but words that tampering() acts on. A record hashed again agrees
    // with itself; what gives it away is that record 6 still holds the hash it had before.
    QTest::newRow("edited and hashed again")
        << QStringLiteral("REHASH 5") << edited << 5
        << QStringList{QStringLiteral("record 5 ("),
                       QStringLiteral("was edited and hashed again: record 6 was chained to another")};
    const auto missing = int(ChainVerdict::Fault::Missing);
    QTest::newRow("deleted") << QStringLiteral("DELETE FROM archive_record WHERE seq = 5") << missing << 5
                             << QStringList{
                                    QStringLiteral("record 5 is missing: the chain goes on at record 6 (")};
    // A gap is reported as one range: with 4 to 7 gone, the walk stands at 4 and meets record 8.
    QTest::newRow("several deleted") << QStringLiteral("DELETE FROM archive_record WHERE seq BETWEEN 4 AND 7")
                                     << missing << 4
                                     << QStringList{
                                            QStringLiteral("records 4 to 7 are missing: the chain goes on at "
                                                           "record 8 (")};
    QTest::newRow("first deleted") << QStringLiteral("DELETE FROM archive_record WHERE seq = 1") << missing
                                   << 1 << QStringList{QStringLiteral("record 1 is missing")};
    // In its own chain the record leaves a gap like a deleted one. In its new place it forms a
    // second chain, which tampering() has to leave aside when it picks the verdict.
    QTest::newRow("moved out of its chain")
        << QStringLiteral("UPDATE archive_record SET chain = 'elsewhere' WHERE seq = 5") << missing << 5
        << QStringList{QStringLiteral("record 5 is missing")};
    const auto reordered = int(ChainVerdict::Fault::Reordered);
    // The number is part of what is hashed, so a swapped record no longer fits its place but does
    // fit the one it came from. That tells a move from an edit.
    QTest::newRow("two swapped") << QStringLiteral("SWAP 5 6") << reordered << 5
                                 << QStringList{
                                        QStringLiteral("record 5 ("),
                                        QStringLiteral(") was reordered: it was written as record 6")};
    QTest::newRow("one moved far") << QStringLiteral("SWAP 3 8") << reordered << 3
                                   << QStringList{
                                          QStringLiteral("record 3 ("),
                                          QStringLiteral("was reordered: it was written as record 8")};
}

// Builds a chain of ten records and an untouched one of three, changes the first in the way the
// row asks for, and checks the kind of break, its place and the words for it.
void tst_archive::tampering()
{
    QFETCH(QString, sql);
    QFETCH(int, fault);
    QFETCH(int, brokenSeq);
    QFETCH(QStringList, says);
    const QString path = newPath();
    Store store(path);
    appendRecords(store, 1, 4);
    appendRecords(store, 5, 6);
    appendRecords(store, 1, 3, QStringLiteral("other-pc"));
    QVERIFY(verify(store).whole());
    // Both stations have records numbered 1 to 3, so without this condition several changes would
    // hit the second chain too. The leading space and AND are why every statement in the table
    // must end in a WHERE clause.
    const QString here = QStringLiteral(" AND station = 'lab-pc'");
    const QStringList words = sql.split(QLatin1Char(' '));
    if (words[0] == QLatin1String("SWAP")) {
        const int a = words[1].toInt();
        const int b = words[2].toInt();
        // The first record is parked at -1. If it took its new number directly, both rows would
        // match the next statement and could no longer be told apart.
        tamper(store, QStringLiteral("UPDATE archive_record SET seq = -1 WHERE seq = ?") + here, {a});
        tamper(store, QStringLiteral("UPDATE archive_record SET seq = ? WHERE seq = ?") + here, {a, b});
        tamper(store, QStringLiteral("UPDATE archive_record SET seq = ? WHERE seq = -1") + here, {b});
    } else if (words[0] == QLatin1String("REHASH")) {
        // Changed by someone who knows how to hash a record again.
        QSqlQuery q(store.database());
        QVERIFY(q.exec(QStringLiteral("SELECT id FROM archive_record WHERE seq = %1").arg(words[1]) + here));
        QVERIFY(q.next());
        Record r = *store.record(q.value(0).toString());
        r.data = QStringLiteral("{\"n\":55}");
        // The new hash is computed from the changed data, so this record verifies by itself.
        tamper(store, QStringLiteral("UPDATE archive_record SET data = ?, hash = ? WHERE id = ?"),
               {r.data, recordHash(r), r.id});
    } else {
        tamper(store, sql + here);
    }
    const Verdict v = verify(store);
    QVERIFY(!v.whole());
    // The record moved elsewhere still bears the station's name, so the station alone could pick
    // the wrong chain.
    const auto c = std::find_if(v.chains.cbegin(), v.chains.cend(), [](const ChainVerdict &c) {
        return c.station == QLatin1String("lab-pc") && c.chain != QLatin1String("elsewhere");
    });
    QVERIFY(c != v.chains.cend());
    QCOMPARE(int(c->fault), fault);
    // The first place that does not fit is what counts: for the swap of 3 and 8 that is 3.
    QCOMPARE(c->brokenSeq, brokenSeq);
    for (const QString &part : says)
        QVERIFY2(c->breakage.contains(part), qPrintable(c->breakage));
    // The other station's chain is not touched by it.
    QVERIFY2(v.text().contains(QStringLiteral("Station other-pc (chain ")) &&
                 v.text().contains(QStringLiteral("whole, 3 records")),
             qPrintable(v.text()));
    QVERIFY(v.text().endsWith(QStringLiteral("is broken.\n")));
}

void tst_archive::strayRows_data()
{
    // A row put under other-pc's chain by someone with the file: a copy of
    // its record 2 with the number and hash given here.
    QTest::addColumn<QString>("seq");
    // Number, hash and station are pieces of SQL that go into a SELECT. 'x' in quotes is a text,
    // while the bare names hash and station copy the value of the source row.
    QTest::addColumn<QString>("hash");
    QTest::addColumn<QString>("station");
    QTest::addColumn<QString>("why");
    const QString copied = QStringLiteral("hash");
    QTest::newRow("number 0, hash x") << "0"
                                      << "'x'"
                                      << "station"
                                      << "its number is below 1";
    // Here even the hash is a copy of a real one, so the number alone has to rule the row out.
    QTest::newRow("a negative number") << "-5" << copied << "station"
                                       << "its number is below 1";
    // The gap in front of this row is about a million million numbers wide, so a verification that
    // tried them one by one would not come to an end.
    QTest::newRow("far beyond the end") << "1000000000000"
                                        << "'x'"
                                        << "station"
                                        << "it follows a gap and does not hash";
    // The largest signed 64-bit number, and below it the smallest: adding to or subtracting from
    // either would overflow.
    QTest::newRow("the highest number") << "9223372036854775807"
                                        << "'x'"
                                        << "station"
                                        << "it follows a gap and does not hash";
    QTest::newRow("the lowest number") << "-9223372036854775808"
                                       << "'x'"
                                       << "station"
                                       << "its number is below 1";
    // SELF makes the test hash the row properly, so neither number nor hash speaks against it,
    // only the station.
    QTest::newRow("a whole record of another station") << "SELF"
                                                       << "SELF"
                                                       << "'lab-pc'"
                                                       << "it is a record of another station";
}

// Shows that rows put into the table from outside are listed beside the chain without breaking it
// or hiding a real edit in another chain.
void tst_archive::strayRows()
{
    QFETCH(QString, seq);
    QFETCH(QString, hash);
    QFETCH(QString, station);
    QFETCH(QString, why);
    const QString path = newPath();
    Store store(path);
    appendRecords(store, 1, 3);
    appendRecords(store, 1, 3, QStringLiteral("other-pc"));
    QSqlQuery find(store.database());
    QVERIFY(
        find.exec(QStringLiteral("SELECT id FROM archive_record WHERE station = 'other-pc' AND seq = 2")));
    QVERIFY(find.next());
    const QString source = find.value(0).toString();
    QStringList columns = recordColumns();
    // The station becomes a placeholder so that each row can fill in its own expression.
    columns.replaceInStrings(QStringLiteral("station"), QStringLiteral("%1"));
    // mid(1) drops the id column; in its place comes a fixed new id, as two rows with one id could
    // not be told apart.
    QString select = QStringLiteral("'forged', ") + columns.mid(1).join(QStringLiteral(", "));
    if (seq == QLatin1String("SELF")) {
        // Hashed as a real record of lab-pc would be, at other-pc's next place.
        Record r = *store.record(source);
        r.id = QStringLiteral("forged");
        r.station = QStringLiteral("lab-pc");
        r.seq = 4;
        r.prevHash = store.record(source)->hash;
        // Computed last, once all the other fields have their final values, since each of them
        // goes into it.
        r.hash = recordHash(r);
        // A plain insert on the connection: the triggers named in tamper() guard against changes
        // and deletions, so a new row gets past them as it is.
        QSqlQuery insert(store.database());
        insert.prepare(
            QStringLiteral("INSERT INTO archive_record (%1) VALUES (%2)")
                .arg(recordColumns().join(QStringLiteral(", ")),
                     QStringList(recordColumns().size(), QStringLiteral("?")).join(QLatin1Char(','))));
        for (const QVariant &v : r.values())
            insert.addBindValue(v);
        QVERIFY2(insert.exec(), qPrintable(insert.lastError().text()));
        // From here on the word SELF is replaced by the number used, as the checks below compare
        // it and print it.
        seq = QStringLiteral("4");
    } else {
        select = select.replace(QStringLiteral(", seq, "), QStringLiteral(", %1, ").arg(seq));
        // The comma and space in the pattern matter: they match the column hash but not prev_hash,
        // whose value stays a copy.
        select.replace(QStringLiteral(", hash"), QStringLiteral(", %1").arg(hash));
        tamper(store,
               QStringLiteral("INSERT INTO archive_record (%1) SELECT %2 FROM archive_record WHERE id = ?")
                   .arg(recordColumns().join(QStringLiteral(", ")), select.arg(station)),
               {source});
    }
    // A real edit after it is still found: the walk reaches the end.
    tamper(store,
           QStringLiteral("UPDATE archive_record SET operator = 'Bob' WHERE station = 'lab-pc' AND seq = 3"));

    const Verdict v = verify(store);
    QCOMPARE(v.chains.size(), 2);
    const ChainVerdict &lab = v.chains[0];
    const ChainVerdict &other = v.chains[1];
    QCOMPARE(lab.station, QStringLiteral("lab-pc"));
    QCOMPARE(other.station, QStringLiteral("other-pc"));
    // The edit in lab-pc is found although the other chain has a stray row, so one chain's trouble
    // does not end the verification.
    QCOMPARE(int(lab.fault), int(ChainVerdict::Fault::Edited));
    QCOMPARE(lab.brokenSeq, 3);
    // No break and still three records: the stray row is counted apart and leaves the chain whole.
    QVERIFY2(other.breakage.isEmpty(), qPrintable(other.breakage));
    QCOMPARE(other.records, 3);
    QCOMPARE(other.strayCount, 1);
    QCOMPARE(other.strays[0].id, QStringLiteral("forged"));
    QCOMPARE(other.strays[0].seq, seq.toLongLong());
    QVERIFY(!v.whole());
    const QString text = v.text();
    QVERIFY2(
        text.contains(QStringLiteral("Station other-pc (chain %1): whole, 3 records from ").arg(other.chain)),
        qPrintable(text));
    // The time is that of record 2, from which the row was copied; number and reason are those of
    // the table row.
    QVERIFY2(
        text.contains(QStringLiteral("  not part of the chain: record %1 (forged, 2026-03-02T08:00:02.000Z): "
                                     "%2.\n")
                          .arg(seq, why)),
        qPrintable(text));
    QVERIFY(text.endsWith(QStringLiteral("is broken.\n")));
}

void tst_archive::laterBreaksCounted()
{
    const QString path = newPath();
    Store store(path);
    appendRecords(store, 1, 12);
    QVERIFY(verify(store).whole());
    // Three separate changes to a chain of twelve: data replaced in 3 and 4, record 7 taken out,
    // the stored hash of 10 overwritten.
    tamper(store, QStringLiteral("UPDATE archive_record SET data = '{}' WHERE seq IN (3, 4)"));
    tamper(store, QStringLiteral("DELETE FROM archive_record WHERE seq = 7"));
    tamper(store, QStringLiteral("UPDATE archive_record SET hash = 'x' WHERE seq = 10"));
    const Verdict v = verify(store);
    QCOMPARE(v.chains.size(), 1);
    const ChainVerdict &c = v.chains[0];
    QCOMPARE(c.brokenSeq, 3);
    // 3 and 4 side by side are one place; 7 and 10 are two more.
    QCOMPARE(c.laterBreaks, 2);
    // Twelve less the deleted one. Counting goes on to the end after the first break, and the last
    // time is therefore that of record 12.
    QCOMPARE(c.records, 11);
    QCOMPARE(c.lastTime, QStringLiteral("2026-03-02T08:00:12.000Z"));
    QVERIFY2(
        v.text().contains(QStringLiteral("was edited: what is stored differs from what was hashed; it breaks "
                                         "at 2 more places after that.\n")),
        qPrintable(v.text()));

    // Only strays: the chain is whole and the archive is not.
    const QString other = newPath();
    Store forged(other);
    appendRecords(forged, 1, 2);
    // Number 0 lies in front of the chain, so both real records stay as they were. The archive as
    // a whole must still not pass.
    tamper(forged,
           QStringLiteral("INSERT INTO archive_record SELECT 'x', chain, 0, station, time_utc, os_user, "
                          "operator, mode, wavelength, program_version, port, kind, result_set, sample, "
                          "data, prev_hash, 'x' FROM archive_record WHERE seq = 1"));
    const Verdict w = verify(forged);
    QVERIFY(!w.whole());
    // The closing line says "not whole" and not "broken", because no chain has a break.
    QVERIFY2(w.text().endsWith(QStringLiteral("is not whole: 1 row is not part of their chain.\n")),
             qPrintable(w.text()));
    QVERIFY(w.text().contains(QStringLiteral("whole, 2 records")));
}

void tst_archive::oversizedDataNotRead()
{
    const QString path = newPath();
    Store store(path);
    appendRecords(store, 1, 3);
    // A row of the chain's next place with 10 MB of data: more than the program ever writes.
    tamper(store,
           QStringLiteral("INSERT INTO archive_record SELECT 'big', chain, 4, station, time_utc, os_user, "
                          "operator, mode, wavelength, program_version, port, kind, result_set, sample, "
                          "replace(hex(zeroblob(5000000)), '0', 'x'), hash, hash FROM archive_record "
                          "WHERE seq = 3"));
    // The next append continues behind the large row, so the walk has to get past it to reach the
    // end.
    appendRecords(store, 5, 1);
    const Verdict v = verify(path);
    QCOMPARE(v.chains.size(), 1);
    const ChainVerdict &c = v.chains[0];
    QCOMPARE(int(c.fault), int(ChainVerdict::Fault::Edited));
    // The row takes number 4 in the chain, so it is treated as a break of the chain and not as a
    // stray row.
    QCOMPARE(c.brokenSeq, 4);
    QVERIFY2(
        c.breakage.endsWith(QStringLiteral("was edited: its data is larger than any the program writes")),
        qPrintable(c.breakage));
    // Three real records, the large row and the one appended after it.
    QCOMPARE(c.records, 5);
    // History's list names it without reading it.
    QList<Row> rows;
    // An empty text means that no error occurred. The limit of 10 is more than the five rows, so
    // the large one must be among them.
    QCOMPARE(page(store, Filter{}, nullptr, 10, rows), QString());
    const auto big =
        std::find_if(rows.cbegin(), rows.cend(), [](const Row &r) { return r.record.id == "big"; });
    QVERIFY(big != rows.cend());
    // The list holds a fixed marker in place of the text, and the summary is made from that.
    QCOMPARE(big->record.data, OversizedData);
    QCOMPARE(summary(big->record), QStringLiteral("data larger than any the program writes: not read"));
    // Fetching the one record by its id is held to the same limit as the list.
    QCOMPARE(store.record(QStringLiteral("big"))->data, big->record.data);
}

void tst_archive::tornLastWrite_data()
{
    QTest::addColumn<int>("cut"); // bytes of the last transaction's WAL frames left, from its start
    QTest::addColumn<bool>("fromEnd");
    // A frame in the write-ahead log is a header of 24 bytes and one page, here of 4096. With a
    // single byte missing the last frame is incomplete, and with it the commit it carries.
    QTest::newRow("a byte of the last frame missing") << 1 << true;
    QTest::newRow("cut inside the last frame") << 2048 << true;
    QTest::newRow("cut inside a frame header") << 10 << false;
    // One whole frame of a transaction several frames long. It is intact, but without the commit
    // at the end SQLite does not apply it.
    QTest::newRow("only the first frame of it") << 4096 + 24 << false;
    // The log ends exactly where the transaction before it ended, so there is nothing to discard.
    QTest::newRow("nothing of it") << 0 << false;
}

void tst_archive::tornLastWrite()
{
    QFETCH(int, cut);
    QFETCH(bool, fromEnd);
    const QString path = newPath();
    const QString copy = newPath();
    // The copy is put together by hand and no Store has made its folder.
    QVERIFY(QDir().mkpath(QFileInfo(copy).path()));
    // Must stay open until the log has been copied. Closing the last connection would move the
    // log's content into the main file and remove it, leaving nothing to cut.
    Store store(path);
    QVERIFY(store.isOpen());
    appendRecords(store, 1, 4);
    appendRecords(store, 5, 4);
    // The size after the first eight records marks where the transaction to be torn begins.
    const qint64 before = QFileInfo(path + QStringLiteral("-wal")).size();
    // The torn one: big enough to need several pages.
    {
        QList<NewRecord> records;
        for (int n = 9; n <= 12; ++n) {
            NewRecord r;
            r.record.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
            r.record.station = QStringLiteral("lab-pc");
            r.record.kind = kind::Result;
            // Four records with 3000 characters of padding make more than 12000 bytes, which
            // cannot fit in fewer than three pages of 4096.
            r.record.data =
                QStringLiteral("{\"n\":%1,\"pad\":\"%2\"}").arg(n).arg(QString(3000, QLatin1Char('p')));
            records << r;
        }
        QVERIFY(store.append(records));
    }
    const qint64 after = QFileInfo(path + QStringLiteral("-wal")).size();
    // Guards the test itself: were the log shorter, the cuts would fall into the earlier records,
    // or there would be nothing left to tear.
    QVERIFY2(after > before + 2 * (4096 + 24), "the last transaction is in the WAL, several frames long");
    // What the disk held when the power went: the file and its WAL, the last write cut short.
    QVERIFY(QFile::copy(path, copy));
    QFile wal(path + QStringLiteral("-wal"));
    QVERIFY(wal.open(QIODevice::ReadOnly));
    QFile torn(copy + QStringLiteral("-wal"));
    QVERIFY(torn.open(QIODevice::WriteOnly));
    // Cuts are measured from the end or from the start of the last transaction: with 1 from the
    // end all but one byte is kept, with 10 from the start the earlier log and ten bytes.
    torn.write(wal.read(fromEnd ? after - cut : before + cut));
    torn.close();

    const Verdict v = verify(copy);
    QVERIFY2(v.whole(), qPrintable(v.text()));
    QCOMPARE(v.chains.size(), 1);
    // The two complete batches of four. The torn transaction is gone as a whole, with no part of
    // it showing.
    QCOMPARE(v.chains[0].records, 8);
    // Writing goes on from the last record that is there.
    {
        Writer writer(copy, station());
        writer.append(numbered(13));
        QVERIFY(writer.flush(Patience));
    }
    const Verdict next = verify(copy);
    QVERIFY2(next.whole(), qPrintable(next.text()));
    QCOMPARE(next.chains[0].records, 9);
    // Numbers 9 to 12 are missing from the data but leave no gap in the chain: 13 became its ninth
    // record.
    QCOMPARE(numbersOf(copy), range(1, 8) << 13);
}

void tst_archive::readOnlyAndAppendOnly()
{
    const QString path = newPath();
    Store store(path);
    appendRecords(store, 1, 2);
    QSqlQuery q(store.database());
    // Tried on the writable connection, so it is the table's own triggers that refuse and not a
    // lack of access rights.
    QVERIFY(!q.exec(QStringLiteral("UPDATE archive_record SET operator = 'Bob'")));
    QVERIFY(q.lastError().text().contains(QStringLiteral("archive records are never changed")));
    QVERIFY(!q.exec(QStringLiteral("DELETE FROM archive_record")));
    QVERIFY(q.lastError().text().contains(QStringLiteral("archive records are never deleted")));
    QCOMPARE(numbersOf(path), range(1, 2));
    // Opening to read never creates anything.
    const QString none = m_dir.filePath(QStringLiteral("none/archive.sqlite"));
    // Checks the folder as well as the file, since making the folder would already be a trace of
    // merely looking.
    QVERIFY(!Store(none, Store::Access::ReadOnly).isOpen());
    QVERIFY(!QFileInfo::exists(QFileInfo(none).path()));
}

void tst_archive::filesArePrivate()
{
    // As most sessions run: what is made is readable by all unless the program says otherwise.
    const mode_t umaskBefore = ::umask(022);
    // None of the three nested folders exists, so the writer has to make them all, each with its
    // own mode.
    const QString home = m_dir.filePath(QStringLiteral("home%1").arg(++m_files));
    const QString folder = home + QStringLiteral("/share/Varnoket");
    const QString path = folder + QStringLiteral("/archive.sqlite");
    {
        Writer writer(path, station());
        writer.append(numbered(1));
        QVERIFY(writer.flush(Patience));
        // 0700 on the way down too: with the mask at 022 a folder made without care would come out
        // as 0755.
        for (const QString &f : {home, home + QStringLiteral("/share"), folder})
            QCOMPARE(modeOf(f), 0700);
        // Checked while the writer is open, as the two files beside the archive may be gone once
        // it closes. The log holds records as well and must be as private as the main file.
        for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
            QCOMPARE(modeOf(path + suffix), 0600);
    }
    RecoveryJournal journal(folder + QStringLiteral("/unsaved.journal"));
    PhotometricFile results = photometric(QStringLiteral("Tea"));
    results.rows = {row(1)};
    QVERIFY(journal.start(results).isEmpty());
    // The journal holds unsaved results, so it gets the same mode as the archive although another
    // class writes it.
    QCOMPARE(modeOf(journal.path()), 0600);

    // Shared on purpose by the administrator: the modes they chose stay.
    const QString shared = m_dir.filePath(QStringLiteral("shared%1").arg(++m_files));
    // Qt keeps its permission bits in hexadecimal digits for owner, user, group and others, so
    // 0x7750 is 0750 on the file system.
    QVERIFY(QDir().mkdir(shared, QFileDevice::Permissions(0x7750)));
    QCOMPARE(modeOf(shared), 0750);
    const QString sharedPath = shared + QStringLiteral("/archive.sqlite");
    QFile made(sharedPath);
    // An empty file is enough: SQLite takes it for a new database, and the writer finds a file
    // whose mode it did not choose.
    QVERIFY(made.open(QIODevice::WriteOnly));
    made.close();
    QVERIFY(::chmod(QFile::encodeName(sharedPath).constData(), 0640) == 0);
    {
        Writer writer(sharedPath, station());
        writer.append(numbered(1));
        QVERIFY(writer.flush(Patience));
    }
    QCOMPARE(modeOf(shared), 0750);
    QCOMPARE(modeOf(sharedPath), 0640);
    QCOMPARE(numbersOf(sharedPath), range(1, 1));
    RecoveryJournal sharedJournal(shared + QStringLiteral("/unsaved.journal"));
    QVERIFY(sharedJournal.start(results).isEmpty());
    QVERIFY(::chmod(QFile::encodeName(sharedJournal.path()).constData(), 0640) == 0);
    // The second start meets an existing journal with a mode chosen by someone else. It must reuse
    // that mode, so a replacement file cannot simply be made private again.
    QVERIFY(sharedJournal.start(results).isEmpty());
    QCOMPARE(modeOf(sharedJournal.path()), 0640);
    ::umask(umaskBefore);
}

void tst_archive::writerKeepsOrder()
{
    const QString path = newPath();
    {
        Writer writer(path, station());
        // From two threads at once: each thread's events in its own order.
        std::thread other([&] {
            for (int n = 1000; n < 1500; ++n)
                writer.append(numbered(n));
        });
        for (int n = 0; n < 500; ++n)
            writer.append(numbered(n));
        // Joined before the flush, so that all 1000 records have been handed over when the waiting
        // begins.
        other.join();
        QVERIFY(writer.flush(Patience));
        QCOMPARE(writer.waiting(), 0);
        QCOMPARE(writer.state().problem, QString());
    }
    const QList<int> numbers = numbersOf(path);
    QCOMPARE(numbers.size(), 1000);
    QList<int> mine, theirs;
    // Numbers below 1000 came from this thread. How the two series mix depends on timing, so only
    // the order within each can be checked.
    for (int n : numbers)
        (n < 1000 ? mine : theirs) << n;
    QCOMPARE(mine, range(0, 500));
    QCOMPARE(theirs, range(1000, 500));
    Store store(path, Store::Access::ReadOnly);
    const Verdict v = verify(store);
    QVERIFY2(v.whole(), qPrintable(v.text()));
    // Two threads, one writer and one station make a single chain.
    QCOMPARE(v.chains.size(), 1);
    // Each record as it was handed over, with the writer's station.
    const std::optional<Record> first = store.record(v.chains[0].chain);
    QVERIFY(first);
    QCOMPARE(first->station, QStringLiteral("lab-pc"));
    QCOMPARE(first->osUser, QStringLiteral("ann"));
    QCOMPARE(first->programVersion, QStringLiteral("1.0.0"));
    QCOMPARE(first->operatorName, QStringLiteral("Ann"));
    QCOMPARE(first->port, QStringLiteral("/dev/ttyS0"));
    QCOMPARE(first->wavelength, QStringLiteral("546"));
    // fromString() gives a null id for anything that is not a UUID, so this shows that the writer
    // gave the record a proper one.
    QVERIFY(!QUuid::fromString(first->id).isNull());
}

void tst_archive::writersShareOneChain()
{
    // Two programs of the same station on one file (or one after the other):
    // one chain, never two records with the same number.
    const QString path = newPath();
    {
        Writer a(path, station());
        Writer b(path, station());
        // The two writers are fed in turn to make their transactions meet. Each must place its
        // records behind whatever the other has written in the meantime.
        for (int n = 0; n < 300; ++n) {
            a.append(numbered(n));
            b.append(numbered(1000 + n));
        }
        QVERIFY(a.flush(Patience));
        QVERIFY(b.flush(Patience));
    }
    {
        // The third writer starts on a file that already has records and has to find the end of
        // the chain there.
        Writer c(path, station());
        c.append(numbered(5000));
        QVERIFY(c.flush(Patience));
    }
    const Verdict v = verify(path);
    QVERIFY2(v.whole(), qPrintable(v.text()));
    QCOMPARE(v.chains.size(), 1);
    // 300 from each of the first two writers and one from the third.
    QCOMPARE(v.chains[0].records, 601);
    QCOMPARE(numbersOf(path).last(), 5000);
}

void tst_archive::lockedArchiveWaits()
{
    const QString path = newPath();
    Writer writer(path, station());
    writer.append(numbered(0));
    // The archive exists from here on, so the trouble that follows is due to the lock and not to
    // creating the file.
    QVERIFY(writer.flush(Patience));
    // Told on the window's thread, as the main window will hear it.
    int changed = 0;
    QObject window;
    // With a receiver object on this thread the slot runs here, from the event loop, and the
    // counter needs no lock. The QTRY macros below keep that loop turning.
    connect(&writer, &Writer::stateChanged, &window, [&changed] { ++changed; });
    {
        // Another program holds the file's write lock.
        Store other(path);
        QSqlQuery lock(other.database());
        // BEGIN IMMEDIATE takes the write lock at once, without waiting for a first change, and
        // holds it until the ROLLBACK.
        QVERIFY(lock.exec(QStringLiteral("BEGIN IMMEDIATE")));
        for (int n = 1; n <= 20; ++n)
            writer.append(numbered(n));
        QTRY_VERIFY(!writer.state().problem.isEmpty());
        // Retried, because the records reach the queue before the writer has noticed the lock and
        // updated its state.
        QTRY_COMPARE(stateText(writer.state()), QStringLiteral("Archive: 20 waiting"));
        QVERIFY(writer.state().problem.contains(QStringLiteral("locked")));
        QTRY_VERIFY(changed > 0);
        for (int n = 21; n <= 25; ++n)
            writer.append(numbered(n));
        // Records are still accepted while the writer is stuck; the queue grows from 20 to 25 and
        // nothing is dropped.
        QTRY_COMPARE(writer.waiting(), 25);
        QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));
    }
    // Nobody tells the writer that the lock is gone. It has to find out by trying again.
    QVERIFY(writer.flush(Patience));
    QTRY_COMPARE(writer.state().problem, QString());
    QCOMPARE(stateText(writer.state()), QString());
    // 0 to 25 in order, so neither the failed attempts nor the wait doubled or moved a record.
    QCOMPARE(numbersOf(path), range(0, 26));
    QVERIFY(verify(path).whole());
}

void tst_archive::unwritableArchiveWaits_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("disk full") << QStringLiteral("full");
    QTest::newRow("no folder for it") << QStringLiteral("folder");
}

void tst_archive::unwritableArchiveWaits()
{
    QFETCH(QString, fault);
    const QString path = newPath();
    const QString folder = QFileInfo(path).path();
    // The limit is saved before any change, since it applies to the whole process and must be
    // restored.
    rlimit unlimited{};
    QVERIFY(::getrlimit(RLIMIT_FSIZE, &unlimited) == 0);
    // Checks inside these two lambdas leave the lambda and not the test, as a failing QVERIFY
    // returns from the function it stands in.
    const auto breakIt = [&] {
        if (fault == QLatin1String("full")) {
            // Every write past the first kilobyte of a file fails, as on a full disk.
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit small = unlimited;
            // Only the soft limit is lowered. The hard one stays, which allows an ordinary user to
            // raise the soft one again afterwards.
            small.rlim_cur = 1024;
            QVERIFY(::setrlimit(RLIMIT_FSIZE, &small) == 0);
        } else {
            // A file with the name of the folder: the folder cannot be made, so the archive has no
            // place to go. The file is closed empty at the end of the block.
            QFile blocker(folder);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
    };
    const auto mendIt = [&] {
        if (fault == QLatin1String("full"))
            QVERIFY(::setrlimit(RLIMIT_FSIZE, &unlimited) == 0);
        else
            QVERIFY(QFile::remove(folder));
    };
    std::unique_ptr<Writer> writer;
    // The two cases differ in when the trouble begins: with an archive already in use, or before
    // there is one.
    if (fault == QLatin1String("full")) {
        // The file works at first; the disk fills while records go in.
        writer = std::make_unique<Writer>(path, station());
        writer->append(numbered(0));
        QVERIFY(writer->flush(Patience));
        breakIt();
    } else {
        // It cannot be written from the start.
        breakIt();
        writer = std::make_unique<Writer>(path, station());
        writer->append(numbered(0));
    }
    for (int n = 1; n <= 30; ++n)
        writer->append(numbered(n));
    QTRY_VERIFY(!writer->state().problem.isEmpty());
    // Record 0 is already stored when the disk fills, so 30 wait; without a folder it waits as
    // well, which makes 31.
    QTRY_COMPARE(writer->waiting(), fault == QLatin1String("full") ? 30 : 31);
    if (fault == QLatin1String("full")) {
        // The failure's own words, at the first attempt and at later ones, not the ROLLBACK's after it.
        for (int attempt = 0; attempt < 2; ++attempt) {
            const QString problem = writer->state().problem;
            QVERIFY2(problem.endsWith(QStringLiteral(": disk I/O error")), qPrintable(problem));
            // Time for the writer to try again, so that the second round looks at the message of a
            // later attempt.
            QTest::qWait(600);
        }
    }
    // While nothing can be written a flush has to give up after its time and say so, instead of
    // blocking the caller for good.
    QVERIFY(!writer->flush(std::chrono::milliseconds(300)));
    mendIt();
    QVERIFY(writer->flush(Patience));
    QTRY_COMPARE(writer->state().problem, QString());
    // Destroyed before the file is read, so the check sees what a finished program leaves behind.
    writer.reset();
    QCOMPARE(numbersOf(path), range(0, 31));
    QVERIFY(verify(path).whole());
}

void tst_archive::damagedArchiveSetAside_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("says");
    // The second column is the part of SQLite's or the archive's own words that must reach the
    // operator's notice and the new file's first record.
    QTest::newRow("not a database") << "garbage"
                                    << "file is not a database";
    QTest::newRow("truncated") << "truncated"
                               << "malformed";
    QTest::newRow("another program's database") << "foreign"
                                                << "it is another program's database";
    QTest::newRow("other columns") << "columns"
                                   << "its archive_record has other columns";
    QTest::newRow("a view in its place") << "view"
                                         << "its archive_record is a view, not a table";
    // The file is intact here, but its records follow rules this program cannot know, so it is
    // treated like a damaged one.
    QTest::newRow("a newer version") << "newer"
                                     << "it was written by a newer version of the program";
    QTest::newRow("a folder") << "folder"
                              << "it is a folder";
    if (::geteuid() != 0) // the superuser writes whatever the mode
        QTest::newRow("read-only") << "readonly"
                                   << "it is read-only";
}

void tst_archive::damagedArchiveSetAside()
{
    QFETCH(QString, damage);
    QFETCH(QString, says);
    const QString path = newPath();
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    const auto sql = [&path](const QStringList &statements) { runSql(path, statements); };
    if (damage == QLatin1String("garbage")) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
    } else if (damage == QLatin1String("truncated")) {
        {
            // Twenty batches of fifty make a file large enough to lose half of it. The inner scope
            // closes the store first, so that the records are in the main file and not in its log.
            Store store(path);
            for (int n = 0; n < 20; ++n)
                appendRecords(store, 1 + 50 * n, 50);
        }
        QFile f(path);
        QVERIFY(f.size() > 100000);
        QVERIFY(f.resize(f.size() / 2));
    } else if (damage == QLatin1String("foreign")) {
        sql({QStringLiteral("CREATE TABLE patient (name TEXT)")});
    } else if (damage == QLatin1String("columns")) {
        sql({QStringLiteral("CREATE TABLE archive_record (id TEXT, note TEXT)")});
    } else if (damage == QLatin1String("view")) {
        sql({QStringLiteral("CREATE VIEW archive_record AS SELECT 1 AS id")});
    } else if (damage == QLatin1String("newer")) {
        {
            // Opening and closing a Store is enough to make a proper, empty archive.
            Store store(path);
        }
        // The version number SQLite keeps for the program is raised above the one this program
        // writes; nothing else changes.
        sql({QStringLiteral("PRAGMA user_version = 2")});
    } else if (damage == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(path));
    } else {
        {
            Store store(path);
        }
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
    }
    // Noted before the writer renames anything. For the folder there are no bytes to compare, so
    // those checks are skipped.
    const bool isFile = QFileInfo(path).isFile();
    QByteArray before;
    if (isFile) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Taken before the writer sees the file, so that the comparison afterwards shows even a
        // small change.
        before = f.readAll();
    }
    {
        Writer writer(path, station());
        for (int n = 1; n <= 3; ++n)
            writer.append(numbered(n));
        // Setting the old file aside happens on the way, without a question to anyone, so the
        // flush succeeds and no problem remains.
        QVERIFY(writer.flush(Patience));
        QCOMPARE(writer.state().problem, QString());
        const QStringList notices = writer.takeNotices();
        QCOMPARE(notices.size(), 1);
        const QString kept =
            QStringLiteral("It is kept as %1.unreadable, and a new archive was begun in its place.")
                .arg(path);
        QVERIFY2(notices[0].startsWith(QStringLiteral("The results archive %1 was damaged (").arg(path)) &&
                     notices[0].contains(says) && notices[0].contains(kept),
                 qPrintable(notices[0]));
        // Taking the notices empties the list, so the operator is told once.
        QVERIFY(writer.takeNotices().isEmpty());
    }
    // Kept as it was, under another name.
    const QString aside = path + QStringLiteral(".unreadable");
    QCOMPARE(QFileInfo(aside).isFile(), isFile);
    if (isFile) {
        QFile f(aside);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Byte for byte the same: opening the file to find out what is wrong with it must not have
        // written to it.
        QCOMPARE(f.readAll(), before);
    }
    // The new file begins with a record that names it.
    Store store(path, Store::Access::ReadOnly);
    const Verdict v = verify(store);
    QVERIFY2(v.whole(), qPrintable(v.text()));
    // The record about the old file, and then the three handed over.
    QCOMPARE(v.chains.value(0).records, 4);
    const Record first = *store.record(v.chains[0].chain);
    QCOMPARE(first.kind, kind::File);
    const QJsonObject data = QJsonDocument::fromJson(first.data.toUtf8()).object();
    QCOMPARE(data[QLatin1String("action")].toString(), QStringLiteral("set aside"));
    QCOMPARE(data[QLatin1String("path")].toString(), aside);
    QVERIFY2(data[QLatin1String("reason")].toString().contains(says), qPrintable(first.data));
    if (isFile) {
        QCOMPARE(data[QLatin1String("bytes")].toInteger(), before.size());
        // Size and fingerprint tie the new archive to exactly this file, so a later exchange of
        // the file set aside could be noticed.
        QCOMPARE(data[QLatin1String("sha256")].toString(),
                 QString::fromLatin1(QCryptographicHash::hash(before, QCryptographicHash::Sha256).toHex()));
    }
    // The first record holds no number and is skipped.
    QCOMPARE(numbersOf(path).mid(1), range(1, 3));
}

void tst_archive::damagedArchiveThatCannotBeSetAside()
{
    // A name with no room for ".unreadable": the file cannot be renamed, whoever runs this.
    const QString folder = m_dir.filePath(QStringLiteral("long%1").arg(++m_files));
    QVERIFY(QDir().mkpath(folder));
    // 245 characters are a valid name, and so is the name with "-wal" added. With the 11 of
    // ".unreadable" it would be 256, one more than the usual limit of 255.
    const QString path = folder + QLatin1Char('/') + QString(245, QLatin1Char('a'));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
    }
    Writer writer(path, station());
    for (int n = 1; n <= 3; ++n)
        writer.append(numbered(n));
    // All three stay in the queue: there is no archive to put them in and they are not thrown
    // away.
    QTRY_COMPARE(writer.waiting(), 3);
    QTRY_VERIFY(writer.state().damaged);
    const WriterState state = writer.state();
    QVERIFY2(
        state.problem.contains(QStringLiteral("is damaged: file is not a database; it cannot be set aside: "
                                              "cannot rename it to")),
        qPrintable(state.problem));
    // The wording differs from the plain "waiting" of a locked file, because trying again will not
    // help here until someone acts.
    QCOMPARE(stateText(state), QStringLiteral("Archive: file damaged, 3 not kept"));
    // Told once, however often the writer tries again.
    QTest::qWait(600);
    const QStringList notices = writer.takeNotices();
    QCOMPARE(notices.size(), 1);
    QVERIFY2(notices[0].startsWith(
                 QStringLiteral("The results archive %1 cannot be used: file is not a database.\n"
                                "It cannot be set aside either (cannot rename it to ")
                     .arg(path)),
             qPrintable(notices[0]));
    // Still in its place with its 4096 bytes; the failed renaming has not cost the old file
    // anything.
    QCOMPARE(QFileInfo(path).size(), 4096);
}

void tst_archive::killedAfterHandOver()
{
    const QString path = newPath();
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // main() looks for this variable and runs runChild() in place of the tests.
    env.insert(QString::fromLatin1(childVariable), path);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath());
    QVERIFY(child.waitForStarted());
    // Either a line has arrived or the child has ended. The second condition saves the full wait
    // when the child gives up early.
    QTRY_VERIFY_WITH_TIMEOUT(child.canReadLine() || child.state() == QProcess::NotRunning, 30000);
    QCOMPARE(child.readLine(), QByteArray("handed over\n"));
    // The child by its own id only (an id of 0 would mean the whole process group).
    const qint64 pid = child.processId();
    QVERIFY(pid > 0);
    ::kill(pid_t(pid), SIGKILL);
    QVERIFY(child.waitForFinished(5000));
    // Ended by the signal and not by returning, so no destructor or exit handler has written the
    // record.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    // Record 1 was in the file within 100 ms of being handed over. What may still be in the log is
    // picked up when the file is opened again.
    QCOMPARE(numbersOf(path), (QList<int>{0, 1}));
    QVERIFY(verify(path).whole());
}

void tst_archive::verifyOnTheCommandLine()
{
    const auto run = [](const QString &path, QString *out) {
        QProcess program;
        program.start(QStringLiteral(VARNOKET_PROGRAM),
                      {QStringLiteral("--verify-archive"), QStringLiteral("--archive"), path});
        // A program that hangs, crashes or does not start gives -1, which matches none of the exit
        // codes expected below.
        if (!program.waitForFinished(60000) || program.exitStatus() != QProcess::NormalExit)
            return -1;
        *out = QString::fromLocal8Bit(program.readAllStandardOutput());
        return program.exitCode();
    };
    const QString path = newPath();
    // The store stays open while the program runs, so the command has to work on an archive in
    // use.
    Store store(path);
    appendRecords(store, 1, 3);
    QString out;
    QCOMPARE(run(path, &out), 0);
    QVERIFY2(out.endsWith(QStringLiteral("The archive %1 is whole: 3 records.\n").arg(path)),
             qPrintable(out));
    QVERIFY(out.startsWith(QStringLiteral("Station lab-pc (chain ")));
    tamper(store, QStringLiteral("DELETE FROM archive_record WHERE seq = 2"));
    // 1 stands for any archive that does not pass, whether broken or not found; the text tells
    // which.
    QCOMPARE(run(path, &out), 1);
    QVERIFY2(out.contains(QStringLiteral(": broken: record 2 is missing: the chain goes on at record 3 (")),
             qPrintable(out));
    QVERIFY(out.endsWith(QStringLiteral("The archive %1 is broken.\n").arg(path)));
    QCOMPARE(run(m_dir.filePath(QStringLiteral("none.sqlite")), &out), 1);
    QVERIFY2(out.contains(QStringLiteral("cannot be verified: there is no archive at")), qPrintable(out));
}

void tst_archive::verifyFindsADamagedIndex()
{
    // A backup as `.backup` leaves one: the file alone, in a folder of its own.
    const QString path = newPath();
    {
        Store store(path);
        appendRecords(store, 1, 30);
        // The time index now holds another column than it says: History's list by time misses records.
        QSqlQuery q(store.database());
        // Allows the schema table to be edited directly, which SQLite otherwise refuses.
        QVERIFY(q.exec(QStringLiteral("PRAGMA writable_schema = ON")));
        // Only the definition changes: the entries of the index are still times, while SQLite now
        // expects the data column there. The table itself is untouched.
        QVERIFY2(q.exec(QStringLiteral("UPDATE sqlite_master SET sql = 'CREATE INDEX archive_record_time ON "
                                       "archive_record (data)' WHERE name = 'archive_record_time'")),
                 qPrintable(q.lastError().text()));
    }
    const QDir folder = QFileInfo(path).dir();
    // The archive's log is gone after closing, so the list taken after the verification can show
    // whether anything was made beside the file.
    QCOMPARE(folder.entryList(QDir::Files), QStringList{QStringLiteral("archive.sqlite")});
    const Verdict v = verify(path);
    QVERIFY(!v.whole());
    QVERIFY(!v.damage.isEmpty());
    // A damaged index can give a message for every row, so the number kept has an upper bound.
    QVERIFY(v.damage.size() <= Verdict::MaxDamage);
    QVERIFY2(v.text().startsWith(QStringLiteral("The file is damaged: ")) &&
                 v.text().contains(QStringLiteral("missing from index archive_record_time")),
             qPrintable(v.text()));
    // The chains are walked all the same.
    QCOMPARE(v.chains.value(0).records, 30);
    QVERIFY(v.text().endsWith(QStringLiteral("is broken.\n")));
    // Looked at, not touched: nothing was made beside it.
    QCOMPARE(folder.entryList(QDir::Files), QStringList{QStringLiteral("archive.sqlite")});
}

void tst_archive::verifyReadsOnlyTheRecordTable_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("says");
    // The view gives rows without end and has the columns id, chain and seq, so a program that
    // began to read from it would not stop. What kind of object it is has to be checked first.
    QTest::newRow("a view without end")
        << "CREATE VIEW archive_record AS WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL "
           "SELECT x + 1 FROM n) SELECT x AS id, x AS chain, x AS seq FROM n"
        << "its archive_record is a view, not a table";
    QTest::newRow("other columns") << "CREATE TABLE archive_record (id TEXT, chain TEXT, seq BIGINT)"
                                   << "its archive_record has other columns";
    // No archive_record at all: a sound database, but not one of ours.
    QTest::newRow("another program's") << "CREATE TABLE results (id TEXT)"
                                       << "it is another program's database";
}

void tst_archive::verifyReadsOnlyTheRecordTable()
{
    QFETCH(QString, sql);
    QFETCH(QString, says);
    const QString path = newPath();
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    runSql(path, {sql});
    const Verdict v = verify(path);
    QVERIFY(!v.whole());
    // The whole text is compared, so nothing about chains may follow. The path appears twice
    // because %1 does.
    QCOMPARE(v.text(),
             QStringLiteral("The archive %1 cannot be verified: %1 is damaged: %2.\n").arg(path, says));
}

void tst_archive::forwardingMark()
{
    const QString path = newPath();
    Store store(path);
    appendRecords(store, 1, 5);
    const QString chain = store.chains().value(0).chain;
    const QString server = QStringLiteral("postgresql://lab/archive");
    // 0 means that nothing has been forwarded. As numbers begin at 1, it also serves as the
    // starting point for recordsAfter().
    QCOMPARE(store.forwardedUpTo(server, chain), 0);
    // The arguments are the chain, the number to go on after and the most records wanted: after 0
    // with a limit of 3 gives 1, 2 and 3.
    QList<Record> next = store.recordsAfter(chain, 0, 3);
    QCOMPARE(next.size(), 3);
    QCOMPARE(next.last().seq, 3);
    QVERIFY(store.setForwarded(server, chain, next.last().seq));
    QVERIFY(store.setForwarded(server, chain, 4));
    QCOMPARE(store.forwardedUpTo(server, chain), 4);
    // Only number 5 is left after 4; a limit larger than the rest is no error.
    QCOMPARE(store.recordsAfter(chain, 4, 3).size(), 1);
    // The mark belongs to a pair of server and chain, so a second server starts from the
    // beginning.
    QCOMPARE(store.forwardedUpTo(QStringLiteral("another"), chain), 0);
    // Forwarding changed no record.
    QVERIFY(verify(store).whole());
}

// Follows one ResultSet object through three sets, measured, opened from a file and restored, and
// rebuilds each data file from the records alone.
void tst_archive::resultSets()
{
    const QString path = newPath();
    Writer writer(path, station());
    Context shown{QStringLiteral("Ann"), Mode::Photometric, QStringLiteral("546"),
                  QStringLiteral("/dev/ttyS0"), QStringLiteral("Tea")};
    // The context is asked for at each event. As the lambda holds a reference, the change of
    // sample below shows in the records that follow.
    Archive archive(&writer, [&shown] { return shown; });
    const QStringList columns = photometric(QString()).header;
    ResultSet set;
    QVERIFY(!set.active());

    // Measured: three results, the sample name changed before the third.
    archive.result(set, photometric(QStringLiteral("Tea")), columns, row(1), QStringLiteral("1000"),
                   QStringLiteral("60000"));
    // A set begins with its first result and not before, so an unused window leaves nothing in the
    // archive.
    QVERIFY(set.active());
    const QString first = set.id();
    archive.result(set, photometric(QStringLiteral("Tea")), columns, row(2), QStringLiteral("1000"),
                   QStringLiteral("60000"));
    shown.sample = QStringLiteral("Coffee");
    archive.result(set, photometric(QStringLiteral("Coffee")), columns, row(3), QStringLiteral("1000"),
                   QStringLiteral("60000"));
    // A new sample name changes the header, not the set: the third result still belongs to the
    // first id.
    QCOMPARE(set.id(), first);
    // Ends the set. The rows are passed newest first, the order in which a data file holds them
    // too.
    archive.discarded(set, DiscardReason::Reset, {row(3), row(2), row(1)});
    QVERIFY(!set.active());

    // Opened from a file, then one more result: the file's rows come first.
    PhotometricFile opened = photometric(QStringLiteral("Milk"));
    opened.rows = {row(2), row(1)};
    // The counter is the number the next result gets: two rows, so 3.
    opened.rowCounter = QStringLiteral("3");
    archive.opened(set, QStringLiteral("/data/milk.tst"), opened.serialise(), opened);
    // Opening alone starts no set. The object only remembers the file's content, and the next
    // result begins a set that includes it.
    QVERIFY(!set.active());
    archive.result(set, photometric(QStringLiteral("Milk")), columns, row(3), QStringLiteral("1001"),
                   QStringLiteral("59000"));
    const QString second = set.id();
    QVERIFY(second != first);

    // Put back after an unclean end: a set of its own at once.
    PhotometricFile journal = photometric(QStringLiteral("Juice"));
    journal.rows = {row(1)};
    journal.rowCounter = QStringLiteral("2");
    archive.restored(set, QStringLiteral("/home/ann/.local/share/Varnoket/unsaved-results.journal"), journal);
    // Restored results are unsaved and exist nowhere else as a file, so their set begins without
    // waiting for a new measurement.
    QVERIFY(set.active());
    const QString third = set.id();
    QVERIFY(writer.flush(Patience));

    Store store(path, Store::Access::ReadOnly);
    // The header is the latest one, "Coffee", though two of the rows were measured under "Tea".
    // The counter is 4 after three results.
    PhotometricFile measured = photometric(QStringLiteral("Coffee"));
    measured.rows = {row(3), row(2), row(1)};
    measured.rowCounter = QStringLiteral("4");
    QCOMPARE(bytesOf(*rebuildResultSet(store, first)), measured.serialise());
    PhotometricFile more = opened;
    // The new result goes in front of the opened rows, and the counter moves from 3 to 4.
    more.rows.prepend(row(3));
    more.rowCounter = QStringLiteral("4");
    QCOMPARE(bytesOf(*rebuildResultSet(store, second)), more.serialise());
    QCOMPARE(bytesOf(*rebuildResultSet(store, third)), journal.serialise());
    QString error;
    QVERIFY(!rebuildResultSet(store, QStringLiteral("no-such-set"), &error));
    // An unknown set is an error with a reason and not an empty data file.
    QVERIFY(error.contains(QStringLiteral("holds no data file")));

    // The first set: where it began, the header change, three results, the discard with its rows.
    const QList<Record> records = store.resultSet(first);
    QStringList kinds;
    for (const Record &r : records)
        kinds << r.kind;
    // The second ResultSet record is the changed sample name. It stands before the result it
    // applies to, so a rebuild reads the two in the right order.
    QCOMPARE(kinds, (QStringList{kind::ResultSet, kind::Result, kind::Result, kind::ResultSet, kind::Result,
                                 kind::Discard}));
    QCOMPARE(records[4].sample, QStringLiteral("Coffee"));
    QCOMPARE(records[1].sample, QStringLiteral("Tea"));
    const QJsonObject dropped = QJsonDocument::fromJson(records.last().data.toUtf8()).object();
    QCOMPARE(dropped[QLatin1String("reason")].toString(), QStringLiteral("Reset"));
    QCOMPARE(dropped[QLatin1String("rows")].toArray().size(), 3);
    QCOMPARE(summary(records.last()), QStringLiteral("3 unsaved results dropped (Reset)"));
    // The blank fourth cell is left out of the summary.
    QCOMPARE(summary(records[1]), QStringLiteral("No. 1, ID S1, Abs. 0.101"));
}

void tst_archive::reopenTakesOnlyItsChain_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("refused"); // empty: the set rebuilds as it was measured
    QTest::newRow("untouched") << ""
                               << "";
    QTest::newRow("a result of the set in another chain") << "FORGE"
                                                          << "";
    // The set lies in the chain as 1 its start, 2 the first result, 3 a calibration, 4 and 5 the
    // other results, 6 a calibration. Record 4 is row(2) and holds the text 0.102.
    QTest::newRow("a result edited")
        << "UPDATE archive_record SET data = replace(data, '0.102', '0.9') WHERE seq = 4"
        << "do not verify: record 4 (";
    // Record 3 is a calibration and not part of the set, yet without it the chain from the first
    // result to the second can no longer be followed.
    QTest::newRow("a record between deleted") << "DELETE FROM archive_record WHERE seq = 3"
                                              << "do not verify: record 3 of its chain is missing";
    // The missing result is the set's last, so the set's own records show no gap. It is the
    // calibration at 6 that reveals that 5 existed.
    QTest::newRow("its last result deleted") << "DELETE FROM archive_record WHERE seq = 5"
                                             << "do not verify: record 5 of its chain is missing";
    // Record 4 agrees with its new hash, but record 5 still names the old one.
    QTest::newRow("a result hashed again") << "REHASH 4"
                                           << "is not chained to the record before it";
}

void tst_archive::reopenTakesOnlyItsChain()
{
    QFETCH(QString, change);
    QFETCH(QString, refused);
    const QString path = newPath();
    const QStringList columns = photometric(QString()).header;
    ResultSet set;
    {
        Writer writer(path, station());
        Archive archive(&writer, [] {
            return Context{QStringLiteral("Ann"), Mode::Photometric, {}, {}, QStringLiteral("Tea")};
        });
        archive.result(set, photometric(QStringLiteral("Tea")), columns, row(1), {}, {});
        // Calibrations take numbers in the same chain without belonging to the set, so its records
        // are not consecutive.
        archive.calibration(Calibration::Dark, QStringLiteral("1000"), true, QString()); // not of the set
        archive.result(set, photometric(QStringLiteral("Tea")), columns, row(2), {}, {});
        archive.result(set, photometric(QStringLiteral("Tea")), columns, row(3), {}, {});
        archive.calibration(Calibration::Dark, QStringLiteral("1000"), true, QString());
        QVERIFY(writer.flush(Patience));
    }
    Store store(path);
    if (change == QLatin1String("FORGE")) {
        // Well hashed, in a chain of its own: someone else's "result" of this set.
        QList<NewRecord> forged(1);
        Record &r = forged[0].record;
        r = store.resultSet(set.id()).constLast();
        r.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        r.station = QStringLiteral("other-pc");
        r.data = QStringLiteral("{\"cells\":[\"9\",\"forged\",\"0.999\",\"\"]}");
        QVERIFY(store.append(forged));
    } else if (change.startsWith(QLatin1String("REHASH"))) {
        // Index 2 is the second result, after the start of the set and the first result.
        Record r = store.resultSet(set.id())[2];
        QCOMPARE(r.seq, 4);
        r.data.replace(QStringLiteral("0.102"), QStringLiteral("0.9"));
        tamper(store, QStringLiteral("UPDATE archive_record SET data = ?, hash = ? WHERE id = ?"),
               {r.data, recordHash(r), r.id});
    } else if (!change.isEmpty()) {
        tamper(store, change);
    }
    QString error;
    const std::optional<DataFile> file = rebuildResultSet(store, set.id(), &error);
    if (refused.isEmpty()) {
        QVERIFY2(file, qPrintable(error));
        PhotometricFile measured = photometric(QStringLiteral("Tea"));
        measured.rows = {row(3), row(2), row(1)};
        measured.rowCounter = QStringLiteral("4");
        // In the FORGE case too: the foreign result is passed over, and it neither gets into the
        // file nor stops the rebuild.
        QCOMPARE(bytesOf(*file), measured.serialise());
    } else {
        // No file at all in place of a partial one, since a data file does not show that some of
        // its results are missing or changed.
        QVERIFY(!file);
        QVERIFY2(error.startsWith(QStringLiteral("its records in the archive do not verify: ")),
                 qPrintable(error));
        QVERIFY2(error.contains(refused), qPrintable(error));
    }
}

void tst_archive::eventData()
{
    const QString path = newPath();
    Writer writer(path, station());
    // A time-independent description of the window: these values must turn up in every record of
    // the set, whatever the kind of event.
    Context shown{QStringLiteral("Ann"), Mode::StdCurve, QStringLiteral("620"),
                  QStringLiteral("/dev/ttyUSB0"), QStringLiteral("Fe")};
    Archive archive(&writer, [&shown] { return shown; });
    ResultSet set;
    const QStringList columns{QStringLiteral("No."), QStringLiteral("ID"), QStringLiteral("Abs."),
                              QStringLiteral("Conc.")};
    // No calibration yet: no age to give.
    archive.result(set, CurveFile{}, columns, row(1), QStringLiteral("1000"), QStringLiteral("60000"));
    archive.calibration(Calibration::Dark, QStringLiteral("1012"), true, QStringLiteral("Sucessful!"));
    // The reference calibration fails, so it must not count as one when the age is worked out
    // later.
    archive.calibration(Calibration::Reference, QStringLiteral("L"), false,
                        QStringLiteral("Light path not blocked"));
    archive.result(set, CurveFile{}, columns, row(2), QStringLiteral("1012"), QStringLiteral("60000"));
    archive.curve(set, {2,
                        QStringLiteral("Linear"),
                        {{QStringLiteral("1.0"), QStringLiteral("0.210")}},
                        QStringLiteral("0.2"),
                        QStringLiteral("0.01"),
                        QStringLiteral("0.9999")});
    archive.timeScanRun(set, {{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0")},
                              {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1")},
                              {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")},
                              QStringLiteral("1"),
                              QStringLiteral("mg/L"),
                              QStringLiteral("2.5"),
                              QStringLiteral("0.0"),
                              QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC),
                              QDateTime(QDate(2026, 3, 2), QTime(9, 1), Qt::UTC),
                              QStringLiteral("test time over"),
                              60});
    // Only the bytes matter here, for their size and fingerprint; the archive does not need them
    // to be a complete data file.
    const QByteArray saved("\"Varnoket2\"\r\n");
    archive.file(set, FileAction::Saved, QStringLiteral("/data/fe.tst"), saved);
    archive.file(set, FileAction::Printed, QStringLiteral("Office printer"), QByteArray());
    QVERIFY(writer.flush(Patience));

    Store store(path, Store::Access::ReadOnly);
    const QList<Record> records = store.resultSet(set.id());
    // The two calibrations are missing from this count because they belong to no set.
    QCOMPARE(records.size(), 7); // the set's start, two results, curve, run, save, print
    const auto data = [](const Record &r) { return QJsonDocument::fromJson(r.data.toUtf8()).object(); };
    // Null and not 0, which would claim a calibration made just now.
    QVERIFY(data(records[1])[QLatin1String("dark_age_s")].isNull());
    QVERIFY(data(records[1])[QLatin1String("reference_age_s")].isNull());
    QVERIFY(data(records[2])[QLatin1String("dark_age_s")].isDouble());
    QVERIFY(data(records[2])[QLatin1String("reference_age_s")].isNull()); // that calibration failed
    // The count is the one passed with the second result, after the calibration had changed it.
    QCOMPARE(data(records[2])[QLatin1String("dark")].toString(), QStringLiteral("1012"));
    for (const Record &r : records) {
        QCOMPARE(r.mode, 2);
        QCOMPARE(r.port, QStringLiteral("/dev/ttyUSB0"));
        QCOMPARE(r.wavelength, QStringLiteral("620"));
        QCOMPARE(r.sample, QStringLiteral("Fe"));
    }
    QCOMPARE(summary(records[3]), QStringLiteral("Linear: K 0.2, B 0.01, r 0.9999"));
    // Each time is three texts joined by colons: the test time 0:1:0 is one minute, the interval
    // 0:0:1 one second and the delay 0:0:0.
    QCOMPARE(summary(records[4]), QStringLiteral("T 0:1:0, I 0:0:1, D 0:0:0: 60 samples, test time over"));
    QCOMPARE(data(records[4])[QLatin1String("start")].toString(), QStringLiteral("2026-03-02T09:00:00.000Z"));
    QCOMPARE(data(records[5])[QLatin1String("sha256")].toString(),
             QString::fromLatin1(QCryptographicHash::hash(saved, QCryptographicHash::Sha256).toHex()));
    QCOMPARE(data(records[5])[QLatin1String("bytes")].toInt(), saved.size());
    QCOMPARE(summary(records[5]), QStringLiteral("saved /data/fe.tst"));
    // Printing leaves no file, so there is nothing to take a fingerprint of.
    QVERIFY(!data(records[6]).contains(QLatin1String("sha256")));
    // Results an unclean end left, not wanted back: gone, and said so with their rows.
    ResultSet none;
    // The set was never active, but the dropped rows must be recorded all the same, as this is the
    // last trace of them.
    archive.discarded(none, DiscardReason::RestoreDeclined, {row(2), row(1)});
    QVERIFY(writer.flush(Patience));
    QSqlQuery declined(store.database());
    // The columns are asked for in the order of recordColumns(), on which fromValues() relies.
    QVERIFY(declined.exec(QStringLiteral("SELECT %1 FROM archive_record WHERE kind = 'discard'")
                              .arg(recordColumns().join(QStringLiteral(", ")))));
    QVERIFY(declined.next());
    QVariantList values;
    for (int i = 0; i < recordColumns().size(); ++i)
        values << declined.value(i);
    QCOMPARE(summary(Record::fromValues(values)),
             QStringLiteral("2 unsaved results dropped (restore declined)"));

    // Calibrations belong to no result set.
    QSqlQuery q(store.database());
    // rowid follows the order of writing here, so the dark calibration comes first.
    QVERIFY(
        q.exec(QStringLiteral("SELECT data FROM archive_record WHERE kind = 'calibration' ORDER BY rowid")));
    QVERIFY(q.next());
    // The keys are in alphabetical order, as QJsonObject sorts them, so equal content gives equal
    // text and an equal hash.
    QCOMPARE(q.value(0).toString(), QStringLiteral("{\"calibration\":\"0%T\",\"count\":\"1012\",\"message\":"
                                                   "\"Sucessful!\",\"outcome\":\"succeeded\"}"));
    QVERIFY(q.next());
    QVERIFY(q.value(0).toString().contains(QStringLiteral("\"outcome\":\"failed\"")));
    QVERIFY(verify(store).whole());

    // Without a writer every call does nothing.
    Archive off(nullptr, {});
    ResultSet nothing;
    off.result(nothing, CurveFile{}, columns, row(1), QString(), QString());
    QVERIFY(!nothing.active());
}

// Every text column and every key and string inside the data, however deep,
// carries no NUL into the hash; a backslash followed by "u0000" is text.
void tst_archive::noNulInARecord()
{
    const QString path = newPath();
    // The station name is set once for all records, so it has to be cleaned as well as the fields
    // of each event.
    Writer writer(path, station(QStringLiteral("lab") + QChar(0) + QStringLiteral("pc")));
    const QString nul(QChar(0));
    // The replacement character U+FFFD takes the place of every NUL, so the reader can see that
    // something was there.
    const QString mark(QChar::ReplacementCharacter);
    Event e = numbered(1);
    e.operatorName = QStringLiteral("A") + nul;
    // The NUL sits in a key, in an element of an array and in an object within that array, which a
    // cleaning of the top level alone would miss.
    e.data = {{QStringLiteral("k") + nul,
               QJsonArray{QStringLiteral("x") + nul, QJsonObject{{QStringLiteral("y"), nul}}}},
              {QStringLiteral("literal"), QStringLiteral("\\u0000")}};
    writer.append(e);
    QVERIFY(writer.flush(Patience));
    Store store(path, Store::Access::ReadOnly);
    const QList<Record> records = store.recordsAfter(store.chains().value(0).chain, 0, 10);
    QCOMPARE(records.size(), 1);
    const Record &r = records[0];
    QCOMPARE(r.station, QStringLiteral("lab") + mark + QStringLiteral("pc"));
    QCOMPARE(r.operatorName, QStringLiteral("A") + mark);
    const QJsonObject data = QJsonDocument::fromJson(r.data.toUtf8()).object();
    const QJsonArray inner = data.value(QStringLiteral("k") + mark).toArray();
    QCOMPARE(inner.at(0).toString(), QStringLiteral("x") + mark);
    QCOMPARE(inner.at(1).toObject().value(QStringLiteral("y")).toString(), mark);
    // In JSON a backslash is itself escaped, so this text looks much like an escaped NUL in the
    // stored data. It must come back unchanged.
    QCOMPARE(data.value(QStringLiteral("literal")).toString(), QStringLiteral("\\u0000"));
    QVERIFY(verify(store).whole());
}

// A CSV export opened by a spreadsheet: operator names that look like
// formulas come in as text and run nothing; a number stays a number.
void tst_archive::csvFieldsAreNoFormulas()
{
    struct Case {
        QString field; // as the record holds it
        QString csv;   // as the export writes it
        QString cell;  // what the spreadsheet shows
        bool number;   // whether it takes it as a number
    };
    const QString link = QStringLiteral("=HYPERLINK(\"http://evil.example\",\"Click\")");
    // A field beginning with =, +, -, @, a tab or a carriage return gets an apostrophe in front,
    // unless the whole field is a number, such as -0.123. A sign in the middle, as in "Ann = Bob",
    // changes nothing.
    const QList<Case> cases = {
        {QStringLiteral("=1+1"), QStringLiteral("'=1+1"), QStringLiteral("'=1+1"), false},
        {link, QStringLiteral("\"'=HYPERLINK(\"\"http://evil.example\"\",\"\"Click\"\")\""),
         QLatin1Char('\'') + link, false},
        {QStringLiteral("+1+1"), QStringLiteral("'+1+1"), QStringLiteral("'+1+1"), false},
        {QStringLiteral("-1+1"), QStringLiteral("'-1+1"), QStringLiteral("'-1+1"), false},
        {QStringLiteral("@SUM(1)"), QStringLiteral("'@SUM(1)"), QStringLiteral("'@SUM(1)"), false},
        {QStringLiteral("\t=1+1"), QStringLiteral("'\t=1+1"), QStringLiteral("'=1+1"), false},
        {QStringLiteral("\r=1+1"), QStringLiteral("\"'\r=1+1\""), QStringLiteral("'\n=1+1"), false},
        {QStringLiteral("-0.123"), QStringLiteral("-0.123"), QStringLiteral("-0.123"), true},
        {QStringLiteral("+5e3"), QStringLiteral("+5e3"), QStringLiteral("5.00E+03"), true},
        {QStringLiteral("Ann = Bob"), QStringLiteral("Ann = Bob"), QStringLiteral("Ann = Bob"), false},
    };
    const QString path = newPath();
    {
        Writer writer(path, station());
        // The event number is also the index of the case, so the records come back in the order of
        // the table.
        for (int n = 0; n < cases.size(); ++n) {
            Event e = numbered(n);
            e.operatorName = cases[n].field;
            writer.append(e);
        }
        QVERIFY(writer.flush(Patience));
    }
    Store store(path, Store::Access::ReadOnly);
    const QList<Record> records = store.recordsAfter(store.chains().value(0).chain, 0, 100);
    QCOMPARE(records.size(), cases.size());
    const QString csvPath = m_dir.filePath(QStringLiteral("formulas.csv"));
    CsvExport csv(csvPath);
    for (const Record &r : records)
        csv.add(r);
    QCOMPARE(csv.finish(), QString());
    QFile written(csvPath);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(written.readAll());
    // The operator's column is followed by mode and wavelength. Searching for all three with their
    // commas makes sure that the whole field was matched and not a part of it.
    for (const Case &c : cases)
        QVERIFY2(text.contains(QStringLiteral(",%1,1,546,").arg(c.csv)), qPrintable(c.csv));

    // The spreadsheet's own reading, as a flat document of its cells.
    QProcess office;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A home of its own keeps the spreadsheet away from the user's settings and from an instance
    // that is already running with them.
    env.insert(QStringLiteral("HOME"), m_dir.filePath(QStringLiteral("office-home")));
    office.setProcessEnvironment(env);
    office.start(QStringLiteral("soffice"),
                 {QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("fods"),
                  QStringLiteral("--infilter=CSV:44,34,76,1"), QStringLiteral("--outdir"), m_dir.path(),
                  csvPath});
    QVERIFY2(office.waitForFinished(120000) && office.exitCode() == 0,
             office.readAllStandardError().constData());
    QFile sheet(m_dir.filePath(QStringLiteral("formulas.fods")));
    QVERIFY(sheet.open(QIODevice::ReadOnly));
    struct Cell {
        QString text;
        bool number = false;
        bool formula = false;
    };
    QList<QList<Cell>> rows;
    QXmlStreamReader xml(&sheet);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("table-row")) {
            rows.append(QList<Cell>());
        } else if (xml.name() == QLatin1String("table-cell") && !rows.isEmpty()) {
            const QXmlStreamAttributes a = xml.attributes();
            Cell cell{QString(), a.value(QLatin1String("office:value-type")) == QLatin1String("float"),
                      a.hasAttribute(QLatin1String("table:formula"))};
            // Equal neighbouring cells are stored once with a count. A missing attribute reads as
            // 0 and is taken as 1, and the cap keeps the long run of empty cells at a row's end
            // from filling the memory.
            const int repeated = std::max(1, a.value(QLatin1String("table:number-columns-repeated")).toInt());
            for (int i = 0; i < repeated && rows.last().size() < 64; ++i)
                rows.last().append(cell);
        } else if (xml.name() == QLatin1String("p") && !rows.isEmpty() && !rows.last().isEmpty()) {
            QString &cellText = rows.last().last().text;
            // Lines of a cell are separate paragraphs and are joined by a line feed. That is how
            // the field with a carriage return comes to be expected as two lines.
            cellText += (cellText.isEmpty() ? QString() : QStringLiteral("\n")) +
                        xml.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // More rows than cases, because the first row holds the column names.
    QVERIFY(rows.size() > cases.size());
    const int operatorColumn = int(recordColumns().indexOf(QStringLiteral("operator")));
    for (int n = 0; n < cases.size(); ++n) {
        // One further on for the header row. A row too short to have the column gives an empty
        // cell, which then fails the comparison of the text.
        const Cell &cell = rows[n + 1].value(operatorColumn);
        QVERIFY2(!cell.formula, qPrintable(cases[n].csv));
        QCOMPARE(cell.number, cases[n].number);
        // The text is compared last: a formula whose result happened to look right has already
        // been caught.
        QCOMPARE(cell.text, cases[n].cell);
    }
}

// A field far longer than the export writes at a time comes out whole: its
// quotes doubled, a character beyond U+FFFF at a piece's end intact.
void tst_archive::csvLongField()
{
    const QString path = newPath();
    // One sign and 65534 letters make 65535 units, so the two halves of the emoji fall on either
    // side of 65536, where a piece of that size would end. The 131072 quotes that follow grow to
    // twice as many and fill pieces of their own.
    const QString sample = QStringLiteral("=") + QString((1 << 16) - 2, QLatin1Char('x')) +
                           QStringLiteral("😀\"") + QString(1 << 17, QLatin1Char('"')) +
                           QStringLiteral("é,end");
    {
        Writer writer(path, station());
        Event e = numbered(1);
        e.sample = sample;
        writer.append(e);
        QVERIFY(writer.flush(Patience));
    }
    Store store(path, Store::Access::ReadOnly);
    const QList<Record> records = store.recordsAfter(store.chains().value(0).chain, 0, 10);
    QCOMPARE(records.size(), 1);
    const QString csvPath = m_dir.filePath(QStringLiteral("long.csv"));
    CsvExport csv(csvPath);
    csv.add(records[0]);
    QCOMPARE(csv.finish(), QString());
    QFile written(csvPath);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QString doubled = sample;
    doubled.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    // The leading = brings the apostrophe, which stands inside the quotes. Both commas are part of
    // the search, so the field must begin and end exactly there.
    QVERIFY(written.readAll().contains(",\"'" + doubled.toUtf8() + "\","));
}

void tst_archive::tooLargeData_data()
{
    QTest::addColumn<qsizetype>("bytes"); // of the event's data as JSON
    QTest::newRow("a full-length time scan's data file: kept") << qsizetype(4600000);
    // The bound itself is still allowed and one byte more is not, which fixes the comparison to
    // one side.
    QTest::newRow("at the bound: kept") << Archive::MaxDataBytes;
    QTest::newRow("a byte more: refused") << Archive::MaxDataBytes + 1;
    QTest::newRow("20 MB: refused") << qsizetype(20) * 1024 * 1024;
}

// Data beyond the bound is recorded as its size and fingerprint, where the
// record is made, and the program is told.
void tst_archive::tooLargeData()
{
    QFETCH(qsizetype, bytes);
    const QString path = newPath();
    Writer writer(path, station());
    QList<QPair<QString, qsizetype>> refused;
    // The third argument is called with the kind and the size whenever data are refused; the test
    // collects these calls. No context is given.
    Archive archive(&writer, {}, [&refused](const QString &kind, qsizetype n) { refused.append({kind, n}); });
    // A calibration's message, as long as it takes to make the data `bytes` long.
    const auto dataOf = [](const QString &message) {
        return QJsonDocument(QJsonObject{{QStringLiteral("calibration"), QStringLiteral("0%T")},
                                         {QStringLiteral("count"), QStringLiteral("1000")},
                                         {QStringLiteral("message"), message},
                                         {QStringLiteral("outcome"), QStringLiteral("succeeded")}})
            .toJson(QJsonDocument::Compact);
    };
    // The JSON with an empty message shows how much the rest takes. The letter x needs one byte
    // and no escaping, so the filling brings the total to exactly the size wanted.
    const QString message(bytes - dataOf(QString()).size(), QLatin1Char('x'));
    const QByteArray json = dataOf(message);
    // Makes sure the data have the intended size, as the case at the bound would otherwise test
    // something else.
    QCOMPARE(json.size(), bytes);
    archive.calibration(Calibration::Dark, QStringLiteral("1000"), true, message);
    QVERIFY(writer.flush(Patience));
    Store store(path, Store::Access::ReadOnly);
    const QList<Record> records = store.recordsAfter(store.chains().value(0).chain, 0, 10);
    QCOMPARE(records.size(), 1);
    QCOMPARE(records[0].kind, kind::Calibration);
    // Kept data are stored as they are and nobody is told. The rows beyond the bound go on below.
    if (bytes <= Archive::MaxDataBytes) {
        QCOMPARE(records[0].data.toUtf8(), json);
        QVERIFY(refused.isEmpty());
        return;
    }
    // The fingerprint is that of the full data, so someone who has them from elsewhere can show
    // that they are the ones measured.
    const QString sha256 =
        QString::fromLatin1(QCryptographicHash::hash(json, QCryptographicHash::Sha256).toHex());
    QCOMPARE(records[0].data, QStringLiteral("{\"sha256\":\"%1\",\"too_large\":%2}").arg(sha256).arg(bytes));
    QCOMPARE(summary(records[0]),
             QStringLiteral("too large to keep: %1 bytes, SHA-256 %2").arg(bytes).arg(sha256));
    // One call for one event, with the size of the data as it was and not of the short record kept
    // in its place.
    QCOMPARE(refused, (QList<QPair<QString, qsizetype>>{{kind::Calibration, bytes}}));
    // The short record is hashed and chained like any other.
    QVERIFY(verify(store).whole());
}

// A record kept before data had a bound is summed up without reading its data.
void tst_archive::oversizedOldRecordSummary()
{
    Record r;
    r.kind = kind::Result;
    // The brackets and keys add 14 characters to a cell that already fills the bound, so the data
    // lie just above it.
    r.data = QStringLiteral("{\"cells\":[\"%1\"]}").arg(QString(Archive::MaxDataBytes, QLatin1Char('7')));
    // No cells are listed: taking this much JSON apart for one line of a list is what the summary
    // must avoid.
    QCOMPARE(summary(r), QStringLiteral("%1 characters of data").arg(r.data.size()));
}

// Written out in place of Qt Test's macro, because the process has to decide between child and
// test run before any test starts.
int main(int argc, char *argv[])
{
    // Comes before both branches, as the child uses Qt's SQL driver and the tests need an event
    // loop.
    QCoreApplication app(argc, argv);
    const QString child = qEnvironmentVariable(childVariable);
    // Checked by content, so a variable that is set but empty still runs the tests.
    if (!child.isEmpty())
        return runChild(child);
    tst_archive test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_archive.moc"
