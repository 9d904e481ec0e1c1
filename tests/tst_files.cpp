// SPDX-License-Identifier: GPL-3.0-or-later
// The record encoding, the photometric data file and the safe writing of a
// data file with its companion.
#include "files/layout.h"
#include "files/photometricfile.h"
#include "files/savefiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace varnoket;

namespace {
// Three results, newest first, with a row counter of "4", one above their number. The
// concentrations follow from the factor: 0.700 * 30.03 = 21.021, and 0.333 * 30.03 rounds to
// 10.000. The comma in the sample name and the quotes in the operator's name are there to test the
// quoting.
PhotometricFile threeResults()
{
    PhotometricFile f;
    f.testMode = f.reportTestMode = QStringLiteral("Conc");
    f.rowCounter = f.sampleNumber = QStringLiteral("4");
    f.sampleName = QStringLiteral("Tap water, north well");
    f.wavelength = QStringLiteral("546");
    f.unit = QStringLiteral("mg/L");
    f.stdConc = QStringLiteral("10");
    f.factor = QStringLiteral("30.03");
    f.operatorName = QStringLiteral("Ann \"QC\" Lee");
    f.header = {QStringLiteral("No."), QStringLiteral("ID"), QStringLiteral("Abs."), QStringLiteral("Conc.")};
    f.rows = {
        {"3", "003", "0.700", "21.021"}, {"2", "002", "0.500", "15.015"}, {"1", "001", "0.333", "10.000"}};
    return f;
}

// A file that can't be opened gives empty bytes, the same as an empty file, so a caller that needs
// the contents has to check for that.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class tst_files : public QObject {
    Q_OBJECT
private slots:
    void recordsRoundTrip_data();
    void recordsRoundTrip();
    void readingRecords_data();
    void readingRecords();
    void photometricLayout();
    void photometricWithoutResultsIsEmpty();
    void malformedPhotometricFilesAreRefused_data();
    void malformedPhotometricFilesAreRefused();
    void latin1FileStillOpens();
    void companionName_data();
    void companionName();
    void failedWriteLeavesTheOldFile();
};

void tst_files::recordsRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << "Abs";
    QTest::newRow("comma") << "Smith, J.";
    QTest::newRow("double quote") << "the \"blank\" tube";
    QTest::newRow("empty") << "";
    // Greek and Chinese letters can't be written in Latin-1, so this row fails if the writer falls
    // back to one byte for each letter.
    QTest::newRow("not Latin-1") << "µg/L Ω 试样";
}

void tst_files::recordsRoundTrip()
{
    QFETCH(QString, text);
    RecordWriter w;
    // The empty number comes last on purpose: nothing follows its comma, yet it has to come back
    // as a third, empty field.
    w.line({Field(text), Field::numeric(QStringLiteral("2")), Field::numeric(QString())});
    const Records r = readRecords(w.bytes());
    QCOMPARE(r.size(), 1);
    QCOMPARE(r[0], (QStringList{text, QStringLiteral("2"), QString()}));
}

void tst_files::readingRecords_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Records>("records");
    QTest::newRow("quoted and bare") << QByteArray("\"a, b\",2,\r\n") << Records{{"a, b", "2", ""}};
    QTest::newRow("LF only, no last line end") << QByteArray("x\ny,z") << Records{{"x"}, {"y", "z"}};
    QTest::newRow("comma at the very end") << QByteArray("\"a\",") << Records{{"a", ""}};
    // An empty line is a record without fields, which is not the same as a record with one empty
    // field. Dropping it would shift all the lines after it.
    QTest::newRow("empty line") << QByteArray("a\r\n\r\nb\r\n") << Records{{"a"}, {}, {"b"}};
    QTest::newRow("doubled quote") << QByteArray("\"say \"\"hi\"\"\"\r\n") << Records{{"say \"hi\""}};
    QTest::newRow("unclosed quote runs to the end") << QByteArray("\"abc") << Records{{"abc"}};
    // Inside quotes a line end belongs to the field, so the bytes can't simply be split into lines
    // first.
    QTest::newRow("line end inside quotes")
        << QByteArray("\"Varno\r\nket1\",2\r\nx\r\n") << Records{{"Varno\r\nket1", "2"}, {"x"}};
    QTest::newRow("empty first line") << QByteArray("\r\n\"Varnoket1\"\r\n") << Records{{}, {"Varnoket1"}};
    QTest::newRow("nothing") << QByteArray() << Records{};
}

// The first record alone (what tells a file's layout) is read as the whole file reads it.
void tst_files::readingRecords()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Records, records);
    QCOMPARE(readRecords(bytes), records);
    // mid() gives an empty list when there are no records, so the row "nothing" needs no case of
    // its own.
    QCOMPARE(readRecords(bytes, 1), records.mid(0, 1));
    // Without a first record, or with one that has no fields, there is no records[0][0] to compare
    // with, and an empty text is expected.
    QCOMPARE(firstField(bytes), records.isEmpty() || records[0].isEmpty() ? QString() : records[0][0]);
}

void tst_files::photometricLayout()
{
    const PhotometricFile f = threeResults();
    const QByteArray data = f.serialise();
    // Four lines of header and three results. With the beginning compared below, this also shows
    // that nothing else follows the rows.
    QCOMPARE(data.count("\r\n"), 7);
    QVERIFY(data.startsWith("\"Varnoket1\"\r\n\"Conc\",\"4\",\"4\"\r\n\"Tap water, north well\"\r\n"
                            "\"546\",\"mg/L\",\"10\",\"30.03\",\"Ann \"\"QC\"\" Lee\",\"Conc\"\r\n"
                            "\"3\",\"003\",\"0.700\",\"21.021\"\r\n"));
    // The companion leaves out the header lines of the data file and starts with the column
    // headings, which the data file in turn does not hold.
    QCOMPARE(f.serialiseCompanion(), QByteArray("\"No.\",\"ID\",\"Abs.\",\"Conc.\"\r\n"
                                                "\"3\",\"003\",\"0.700\",\"21.021\"\r\n"
                                                "\"2\",\"002\",\"0.500\",\"15.015\"\r\n"
                                                "\"1\",\"001\",\"0.333\",\"10.000\"\r\n"));
    QString error;
    const std::optional<PhotometricFile> back = PhotometricFile::parse(data, &error);
    QVERIFY2(back, qPrintable(error));
    QCOMPARE(back->sampleName, f.sampleName);
    QCOMPARE(back->operatorName, f.operatorName);
    QCOMPARE(back->factor, f.factor);
    QCOMPARE(back->rowCounter, QStringLiteral("4"));
    QCOMPARE(back->rows, f.rows);
}

void tst_files::photometricWithoutResultsIsEmpty()
{
    PhotometricFile f = threeResults();
    // A counter of 1 means no results, as it stands one above their number.
    f.rowCounter = QStringLiteral("1");
    f.rows.clear();
    // Without results the data file is empty, not a header alone, while the companion still gets
    // its headings. Such an empty file is refused when it is read back.
    QCOMPARE(f.serialise(), QByteArray());
    QCOMPARE(f.serialiseCompanion(), QByteArray("\"No.\",\"ID\",\"Abs.\",\"Conc.\"\r\n"));
    QVERIFY(!PhotometricFile::parse(f.serialise()));
}

void tst_files::malformedPhotometricFilesAreRefused_data()
{
    // The name is that of a fixture file without its ending; the reason is a part of the message,
    // enough to tell which check refused the file.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("truncated") << "truncated"
                               << "ends before line 4";
    QTest::newRow("count larger than rows") << "count-too-large"
                                            << "says 3 result rows but holds 2";
    QTest::newRow("count smaller than rows") << "count-too-small"
                                             << "says 2 result rows but holds 1";
    QTest::newRow("count not a number") << "count-not-a-number"
                                        << "not a count";
    // The number is far above what a 32-bit integer holds, and the message has to give it
    // unchanged. The count is compared with the rows that are really there.
    QTest::newRow("huge count") << "huge-count"
                                << "says 999999999998 result rows but holds 1";
    QTest::newRow("short row") << "short-row"
                               << "line 5 has 3 fields instead of 4";
}

void tst_files::malformedPhotometricFilesAreRefused()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    // VARNOKET_FIXTURES has to be defined by the build as a quoted text, since it is joined to the
    // rest of the path at compile time.
    const QByteArray bytes = readAll(QStringLiteral(VARNOKET_FIXTURES "/photometric/%1.tst").arg(name));
    // A missing fixture would be read as empty and refused too, for the wrong reason, so it is
    // caught here first.
    QVERIFY(!bytes.isEmpty());
    QString error;
    QVERIFY(!PhotometricFile::parse(bytes, &error));
    QVERIFY2(error.contains(reason), qPrintable(error));
}

void tst_files::latin1FileStillOpens()
{
    // In Latin-1 these letters take one byte each, and such a byte between plain letters is not
    // valid UTF-8. The reader has to accept this file as well as the text beyond Latin-1 from the
    // round trip.
    const QByteArray bytes = readAll(QStringLiteral(VARNOKET_FIXTURES "/photometric/latin1-conc.tst"));
    QString error;
    const std::optional<PhotometricFile> f = PhotometricFile::parse(bytes, &error);
    QVERIFY2(f, qPrintable(error));
    QCOMPARE(f->unit, QStringLiteral("µg/L"));
    QCOMPARE(f->operatorName, QStringLiteral("Jörg"));
    QCOMPARE(f->sampleName, QStringLiteral("Brühe 7"));
    QCOMPARE(f->rows.size(), 2);
    QCOMPARE(f->rows[0][3], QStringLiteral("15.015"));
}

void tst_files::companionName_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("companion");
    QTest::newRow("RUN1.tst") << "/lab/RUN1.tst"
                              << "/lab/RUN1.xls";
    QTest::newRow("upper case") << "/lab/RUN1.TST"
                                << "/lab/RUN1.xls";
    // Replacing the ending would give the data file's own path, and the companion would overwrite
    // the results; so .xls is added instead.
    QTest::newRow("data named .xls keeps its own name") << "/lab/run.xls"
                                                        << "/lab/run.xls.xls";
}

void tst_files::companionName()
{
    QFETCH(QString, data);
    QTEST(companionPath(data), "companion");
}

// A companion that cannot be written leaves the old data file whole; a folder
// that is gone is reported, not swallowed.
void tst_files::failedWriteLeavesTheOldFile()
{
    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("RUN1.tst"));
    {
        // The block closes the file, which puts its contents on disk before it is written again.
        QFile old(data);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old results");
    }
    // A folder with the companion's name can't be replaced by a file, so that write is bound to
    // fail.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("RUN1.xls"))); // in the companion's way
    // The data file is first in the list and could be written without trouble. It must still keep
    // its old contents, so no file may be replaced before all of them are known to be writable.
    QString error = writeFiles({{data, "new"}, {companionPath(data), "new"}});
    QVERIFY(!error.isEmpty());
    QVERIFY(error.contains(QStringLiteral("RUN1.xls")));
    QCOMPARE(readAll(data), QByteArray("old results"));

    error = writeFiles({{dir.filePath(QStringLiteral("gone/RUN2.tst")), "new"}});
    QVERIFY(error.contains(QStringLiteral("RUN2.tst")));

    // With the folder out of the way the same two paths succeed. An empty text is the sign of
    // success.
    QVERIFY(QDir(dir.path()).rmdir(QStringLiteral("RUN1.xls")));
    QCOMPARE(writeFiles({{data, "new"}, {companionPath(data), "companion"}}), QString());
    QCOMPARE(readAll(data), QByteArray("new"));
    QCOMPARE(readAll(companionPath(data)), QByteArray("companion"));
}

// Files and folders need no windows, so a QCoreApplication is enough and the test runs without a
// display.
QTEST_GUILESS_MAIN(tst_files)
#include "tst_files.moc"
