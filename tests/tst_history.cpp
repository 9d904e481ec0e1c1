// SPDX-License-Identifier: GPL-3.0-or-later
// The History window on a real archive file, driven by keys: the filters,
// paging as the list scrolls, a record's details, CSV export, reopening a
// result set, accessible names and work by keyboard alone. The filters give
// the same records from the lab's server (a PostgreSQL server of the test's
// own, the file's records sent there).
#include "archive/archive.h"
#include "archive/sender.h"
#include "archive/store.h"
#include "archive/writer.h"
#include "history/historymodel.h"
#include "history/historywindow.h"
#include "pgserver.h"
#include "scripteddialogs.h"
#include "sign/signdialog.h"
#include "sign/signer.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace varnoket;
using namespace varnoket::archive;

namespace {

// More than the few that History sorts itself, so both of its ways of reading are used.
constexpr int Total = 9000;
// The record with quotes, a comma and a line break in its sample name: third from the newest.
constexpr int AwkwardAt = Total - 3;
// Neither begins with "Tea" nor contains that word, so the filters on "Te" and "tea" must list all
// the records but this one. It also needs every CSV quoting rule at once: the quotes doubled, and
// the comma and the bare line feed kept inside a quoted field.
const QString Awkward = QStringLiteral("He said \"no\", then\nleft");

// Record n of the fixture: ten days of records, three operators, three modes.
struct Made {
    QDateTime time;
    QString operatorName;
    QString sample;
    int mode;
    // The second cell of the record's data: "0." and n padded to three digits, so 5 gives "0.005"
    // and 1234 gives "0.1234", except for the three records that carry a real word.
    QString word;
};

// Depends on n alone, so a test can work out what any record holds without reading the archive.
// The operator changes with each record and the mode with every third, so all nine pairs of
// operator and mode come round every 9 records: n = 7 is Bob (7 % 3 = 1) in mode 5 (7 / 3 = 2).
Made made(int n)
{
    static const QString operators[] = {QStringLiteral("Ann Lee"), QStringLiteral("Bob"),
                                        QStringLiteral("Cécile")};
    static const int modes[] = {1, 2, 5};
    // A few words whose letters the two indexes could read apart: capitals
    // beyond A to Z, ß and a ligature spelled out.
    static const QHash<int, QString> words = {
        {777, QStringLiteral("rhubarb")}, {778, QStringLiteral("Straße")}, {779, QStringLiteral("Æble")}};
    // 864 seconds are a hundredth of a day, so there are 100 records a day: n = 100 falls at 08:00
    // UTC on 2 January. Record 101 would be "Cécile" (101 % 3 = 2) and has the name in capitals
    // instead, the one record that tells a filter's handling of É from that of é.
    return {QDateTime(QDate(2026, 1, 1), QTime(8, 0), Qt::UTC).addSecs(qint64(n) * 864),
            n == 101 ? QStringLiteral("CÉCILE") : operators[n % 3],
            n == AwkwardAt ? Awkward : QStringLiteral("Tea %1").arg(n % 50), modes[(n / 3) % 3],
            words.value(n, QStringLiteral("0.%1").arg(n, 3, 10, QLatin1Char('0')))};
}

// Returns void because QVERIFY2 leaves the function with a plain return. A failure there marks the
// running test as failed but does not stop the caller.
void makeArchive(const QString &path)
{
    Store store(path);
    QList<NewRecord> records;
    for (int n = 0; n < Total; ++n) {
        const Made m = made(n);
        NewRecord r;
        r.record.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        r.record.station = QStringLiteral("lab-pc");
        r.record.timeUtc = utcText(m.time);
        r.record.operatorName = m.operatorName;
        r.record.sample = m.sample;
        r.record.mode = m.mode;
        r.record.kind = kind::Result;
        // "n" is what numberOf() reads back, and it is how the tests tell one listed record from
        // another. "cells" is what the Details column shows.
        const QJsonObject data{
            {QStringLiteral("cells"), QJsonArray::fromStringList({QString::number(n), m.word})},
            {QStringLiteral("n"), n}};
        r.record.data = QString::fromUtf8(QJsonDocument(data).toJson(QJsonDocument::Compact));
        r.searchText = searchTextOf(data);
        records << r;
    }
    QVERIFY2(store.append(records), qPrintable(store.error()));
}

// A record whose data has no number under "n" reads as 0, so this is only of use on records from
// makeArchive().
int numberOf(const Record &r)
{
    return QJsonDocument::fromJson(r.data.toUtf8())[QLatin1String("n")].toInt();
}

// Waits until the model has what it asked its reader for.
bool settled(const HistoryModel &model)
{
    // Runs the event loop while it polls, so that the reader's answer can reach the model. False
    // means that 20 seconds went by, and callers have to check for it.
    return QTest::qWaitFor([&model] { return !model.reading(); }, 20000);
}

// Every record the model can give, fetched to the end.
QList<int> listed(HistoryModel &model)
{
    // Each fetch has to settle before the model is asked whether there is more. If the reader
    // never finishes, the loop ends with a short list, and the caller's comparison fails instead
    // of hanging.
    while (settled(model) && model.canFetchMore({}))
        model.fetchMore({});
    QList<int> out;
    for (int row = 0; row < model.rowCount(); ++row)
        out << numberOf(model.record(row));
    return out;
}

// Types `text` as key presses, letters outside ASCII included.
void type(QWidget *w, const QString &text)
{
    // The event carries the character as its text and no real key code, which is what lets é or ß
    // through, as they have no place among the ASCII keys. It goes straight to `w`, so the field
    // need not have the focus. An empty text sends nothing.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

QString accessibleName(QWidget *w)
{
    // The query gives null for a widget without an accessible interface. That becomes an empty
    // name, which keyboardAndNames() treats as a failure.
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString();
}

// A CSV file's records, read by RFC 4180's rules.
QList<QStringList> readCsv(const QByteArray &bytes)
{
    const QString text = QString::fromUtf8(bytes);
    // Starts with one empty record, so that records.last() is there from the first character on.
    QList<QStringList> records{{}};
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Inside quotes, two quotes in a row stand for one, and the second is skipped by the
            // ++i. A single quote ends the quoted part. For example, "a ""b""" in the file reads
            // as a "b".
            if (c == QLatin1Char('"') && i + 1 < text.size() && text[i + 1] == QLatin1Char('"'))
                field += text[++i];
            else if (c == QLatin1Char('"'))
                quoted = false;
            else
                field += c;
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            records.last() << std::exchange(field, QString());
        } else if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) {
            // Only a carriage return followed by a line feed ends a record. A line feed alone is
            // kept as part of the field, and within quotes even the pair is, because the quoted
            // branch is tested first.
            records.last() << std::exchange(field, QString());
            records.append(QStringList());
            ++i;
        } else {
            field += c;
        }
    }
    // The line end after the last record has already opened another, empty one. It is dropped
    // here, so the size of the result is the number of records with the header line included.
    if (records.last().isEmpty() && field.isEmpty())
        records.removeLast();
    return records;
}

} // namespace

// The archives and the server are made once by initTestCase(), which Qt Test runs before the other
// slots, and each test then opens its own window on them. Tests that need other contents write a
// file of their own in m_dir. `dialogs` is shared by all the windows and keeps its lists from one
// test to the next, so tests compare counts with an earlier value, clear the messages or look at
// the last entry.
class tst_history : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void filters_data();
    void filters();
    void pagesAsItScrolls();
    void detailsOfTheCurrentRecord();
    void findById();
    void exportCsv();
    void reopenResultSet();
    void keyboardAndNames();
    void noArchiveYet();
    void signingState_data();
    void signingState();

private:
    // The sets of signedArchive(), by letter: its result set's id.
    static QString setId(QChar letter)
    {
        // The letter is the last character of the id, which is how signingState() gets from a
        // listed record back to its set. A to E are also hexadecimal digits, so the id keeps the
        // form of a UUID.
        return QStringLiteral("5e0e2f5c-0000-4000-8000-00000000000%1").arg(letter);
    }
    // An archive of a few result sets signed so far and no further, also on the server (once).
    void makeSignedArchive();
    // A window shown and active, over the fixture archive.
    std::unique_ptr<HistoryWindow> open(const HistorySource &source)
    {
        // Problems are only warned about here: the QVERIFY macros return without a value and
        // cannot be used in a function that returns a window. The test's own checks then fail,
        // with the warning as a hint to the reason.
        auto w = std::make_unique<HistoryWindow>(source, dialogs);
        w->show();
        // Focus and the Alt shortcuts belong to the active window, so the key presses of the tests
        // need this one to be active first.
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w.get()))
            qWarning("the History window did not become active");
        // The records are read while the event loop runs. Waiting here lets a test look at the
        // first page as soon as it has the window.
        if (!settled(*w->model))
            qWarning("the History window did not list its first records");
        return w;
    }

    // Declared first and so destroyed last, after the other members. The folder and every archive
    // and CSV file in it are removed at that point.
    QTemporaryDir m_dir;
    QString m_path;
    test::PgServer m_pg;
    archive::Server m_server; // the fixture's records, sent to the lab's server
    // Set at the very end of makeSignedArchive(), so it is still empty if a check in that
    // function's own body failed. signingState() tests for that before it opens a window.
    QString m_signedPath;
    archive::Server m_signedServer;
    ScriptedDialogs dialogs;
};

// The order matters: the file has to be complete before the Sender copies it, and the database and
// its login have to exist before the Sender can connect. If a check fails in here, Qt Test runs
// none of the test functions.
void tst_history::initTestCase()
{
    m_path = m_dir.filePath(QStringLiteral("archive.sqlite"));
    makeArchive(m_path);
    QVERIFY2(m_pg.start(), qPrintable(m_pg.error()));
    QVERIFY2(m_pg.createArchive(QStringLiteral("lab")), qPrintable(m_pg.error()));
    QVERIFY2(m_pg.addLogin(QStringLiteral("lab"), QStringLiteral("ann"), true), qPrintable(m_pg.error()));
    m_server = parseServerUrl(m_pg.url(QStringLiteral("lab"), QStringLiteral("ann")));
    // Waits until everything has been sent, as the server's rows in filters_data() expect the same
    // 9000 records that the file has.
    Sender sender(m_path, m_server);
    QVERIFY2(sender.flush(std::chrono::seconds(60)), qPrintable(sender.state().problem));
    // The server's statistics, as a lab's server gathers them: History asks
    // its index only for the words they do not count as common.
    QString common;
    // ANALYZE comes first because pg_stats describes a column only once its statistics have been
    // gathered. most_common_elems has the pseudo-type anyarray, so it is cast by way of text to
    // text[] before a word can be compared with its elements.
    QVERIFY2(m_pg.psql(QStringLiteral("lab"),
                       {QStringLiteral("-Atc"),
                        QStringLiteral(
                            "ANALYZE archive_record; SELECT 'tea' = ANY(most_common_elems::text::text[]) "
                            "FROM pg_stats WHERE tablename = 'archive_record' AND attname = 'search'")},
                       &common),
             qPrintable(m_pg.error()));
    // "t" is how psql prints true. "tea" is in 8999 of the 9000 records, and the cases that search
    // for it test the path for common words only if the server does count it as common. Without
    // this check they could pass by the other path.
    QCOMPARE(common.trimmed(), QStringLiteral("t"));
    makeSignedArchive();
}

namespace {
using Wanted = std::function<bool(int)>;

// One row of filters_data: what is typed into each filter, and which records it should list.
// Each case on the file, and on the server.
void filterCase(const char *name, const QString &operatorText, const QString &sampleText, int modeDowns,
                const QString &freeText, const Wanted &wanted, QDate from = {}, QDate to = {},
                const QString &stationText = {})
{
    // The values must follow the order of the addColumn() calls in filters_data(). The station is
    // the last parameter, as few cases use it, but the fourth value of the row.
    for (const bool server : {false, true})
        QTest::addRow("%s%s", name, server ? " (server)" : "")
            << server << operatorText << sampleText << stationText << modeDowns << freeText << from << to
            << wanted;
}
} // namespace

void tst_history::filters_data()
{
    QTest::addColumn<bool>("server");
    QTest::addColumn<QString>("operatorText");
    QTest::addColumn<QString>("sampleText");
    QTest::addColumn<QString>("stationText");
    QTest::addColumn<int>(
        "modeDowns"); // Down presses in the mode box: 1 A/%T/C, 2 Std. Curve, 3 Time VS Abs.
    QTest::addColumn<QString>("freeText");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<Wanted>("wanted");
    // Compares the whole name exactly, letter case included, so "Cécile" leaves out record 101 and
    // "CÉCILE" is that record alone.
    const auto operatorIs = [](const char *name) {
        return Wanted([name](int n) { return made(n).operatorName == QString::fromUtf8(name); });
    };
    const Wanted nothing = [](int) { return false; };
    filterCase("everything", "", "", 0, "", [](int) { return true; });
    // The space is part of what is matched: the filter compares the beginning of the whole name
    // and not of each word in it. That is also why "lee" finds nothing in the case further down.
    filterCase("operator, by how the name begins, any letter case", "ann l", "", 0, "",
               operatorIs("Ann Lee"));
    filterCase("operator, one letter", "B", "", 0, "", operatorIs("Bob"));
    filterCase("operator with an accent, the letter case of A to Z aside", "céc", "", 0, "",
               operatorIs("Cécile"));
    filterCase("operator, not how the name begins", "lee", "", 0, "", nothing);
    // Letter case counts beyond A to Z, in the file's index as on the server.
    filterCase("operator in capitals with an accent", "CÉC", "", 0, "", operatorIs("CÉCILE"));
    // The c's match in either case but É matches only É, so this finds record 101 and none of the
    // records by "Cécile". "CéC" in the next case finds just the opposite.
    filterCase("operator, capitals of A to Z only", "cÉc", "", 0, "", operatorIs("CÉCILE"));
    filterCase("operator, an accented letter as typed", "CéC", "", 0, "", operatorIs("Cécile"));
    // Matches "Tea 4" and "Tea 40" to "Tea 49", that is 11 of every 50 records. The expected set
    // asks made() for the sample, so the record with the awkward name, which would have been "Tea
    // 47", is left out.
    filterCase("sample", "", "tea 4", 0, "",
               [](int n) { return made(n).sample.startsWith(QLatin1String("Tea 4")); });
    filterCase("sample, how almost every one begins", "", "Te", 0, "", [](int n) { return n != AwkwardAt; });
    filterCase("mode", "", "", 2, "", [](int n) { return made(n).mode == 2; });
    filterCase(
        "station, by how its name begins, any letter case", "", "", 0, "", [](int) { return true; }, {}, {},
        QStringLiteral("LAB-"));
    filterCase("station that is not there", "", "", 0, "", nothing, {}, {}, QStringLiteral("pc-b"));
    filterCase("free text, a word of the data", "", "", 0, "rhubarb", [](int n) { return n == 777; });
    filterCase("free text, how a word begins", "", "", 0, "RHUB", [](int n) { return n == 777; });
    // Unlike the operator filter, free text ignores accents, so one spelling finds both "Cécile"
    // and "CÉCILE". Record 101 is covered by n % 3 == 2 like the others.
    filterCase("free text, without accents, any letter case", "", "", 0, "CECILE",
               [](int n) { return n % 3 == 2; });
    filterCase("free text, with accents", "", "", 0, "cÉcile", [](int n) { return n % 3 == 2; });
    // The record holds "Straße". Each spelling has to reach it, which works only if ß and ss are
    // brought to the same form both in what is stored and in what is typed.
    for (const char *word : {"strasse", "STRAß", "straße"})
        filterCase(qPrintable(QStringLiteral("free text, ß and ss: %1").arg(QString::fromUtf8(word))), "", "",
                   0, QString::fromUtf8(word), [](int n) { return n == 778; });
    for (const char *word : {"aeble", "Æb"})
        filterCase(qPrintable(QStringLiteral("free text, a ligature: %1").arg(QString::fromUtf8(word))), "",
                   "", 0, QString::fromUtf8(word), [](int n) { return n == 779; });
    // Punctuation alone leaves no word to search for. That has to count as no condition at all,
    // listing every record, and not as a word that nothing contains.
    filterCase("free text without a letter or digit: no filter", "", "", 0, ". - .",
               [](int) { return true; });
    filterCase("free text, a word and a point", "", "", 0, "rhubarb .", [](int n) { return n == 777; });
    // Finds 107 records: 770 to 776, whose words are "0.770" to "0.776", and 7700 to 7799. Records
    // 777 to 779 have real words in place of the number, and 77 has "0.077".
    filterCase("free text, a number", "", "", 0, "0.77",
               [](int n) { return made(n).word.startsWith(QLatin1String("0.77")); });
    filterCase("free text, words with quotes", "", "", 0, "said \"no\"",
               [](int n) { return n == AwkwardAt; });
    filterCase("free text, a word in almost every record", "", "", 0, "tea",
               [](int n) { return n != AwkwardAt; });
    filterCase("sample and free text, each in almost every record", "", "Te", 0, "tea",
               [](int n) { return n != AwkwardAt; });
    filterCase("free text, a common word and a rare one", "", "", 0, "tea rhubarb",
               [](int n) { return n == 777; });
    // All the words have to be in the same record. "said" is only in the record with the awkward
    // name, which has no "tea", so the result is empty although each word is found by itself.
    filterCase("free text, a rare word and a common one it lacks", "", "", 0, "said tea", nothing);
    filterCase("operator and a common word", "bob", "", 0, "tea",
               [](int n) { return made(n).operatorName == QLatin1String("Bob") && n != AwkwardAt; });
    filterCase("free text, a word that is not there", "", "", 0, "no such words", nothing);
    const QDate first(2026, 1, 3);
    const QDate last(2026, 1, 4);
    // Days are taken in local time and both ends are included. In UTC, for example, 3 and 4
    // January are records 167 (00:04:48 on the 3rd) to 366 (23:50:24 on the 4th), 200 in all.
    // Other time zones shift that range, so the expected set is worked out here and not written
    // down.
    const Wanted inDays = [first, last](int n) {
        const QDate d = made(n).time.toLocalTime().date();
        return d >= first && d <= last;
    };
    filterCase("dates", "", "", 0, "", inDays, first, last);
    // Three presses down choose Time VS Abs., which is stored as mode 5. Bob in mode 5 is every n
    // with n % 9 == 7, so in UTC the two days hold 22 such records, from 169 to 358.
    filterCase(
        "all together", "bob", "Tea", 3, "",
        [inDays](int n) {
            return inDays(n) && n % 3 == 1 && made(n).mode == 5 &&
                   made(n).sample.startsWith(QLatin1String("Tea"));
        },
        first, last);
}

void tst_history::filters()
{
    QFETCH(bool, server);
    QFETCH(QString, operatorText);
    QFETCH(QString, sampleText);
    QFETCH(QString, stationText);
    QFETCH(int, modeDowns);
    QFETCH(QString, freeText);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(Wanted, wanted);
    // A plain path converts to a HistorySource without a server. The label naming the source is
    // expected only when there is a server to read from.
    const auto w = server ? open(HistorySource(m_path, m_server)) : open(m_path);
    QCOMPARE(w->lblSource->isVisible(), server);
    // The date fields stay disabled until the box is ticked, so it is ticked first, by key. The
    // dates themselves are set directly.
    if (from.isValid()) {
        w->chkDates->setFocus();
        QTest::keyClick(w->chkDates, Qt::Key_Space);
        QVERIFY(w->chkDates->isChecked());
        w->dateFrom->setDate(from);
        w->dateTo->setDate(to);
    }
    type(w->txtOperator, operatorText);
    type(w->txtSample, sampleText);
    type(w->txtStation, stationText);
    w->cboMode->setFocus();
    for (int i = 0; i < modeDowns; ++i)
        QTest::keyClick(w->cboMode, Qt::Key_Down);
    type(w->txtText, freeText);
    // Return in a field starts the search with what all the filters hold, so it comes after the
    // last of them is filled in.
    QTest::keyClick(w->txtText, Qt::Key_Return);

    // Counts down because History lists the newest record first. The comparison therefore checks
    // the order as well as the choice of records.
    QList<int> expected;
    for (int n = Total - 1; n >= 0; --n)
        if (wanted(n))
            expected << n;
    QCOMPARE(listed(*w->model), expected);
    QVERIFY(w->model->error().isEmpty());
    // listed() has fetched to the end by now, so the line must no longer say that there is more
    // below. Zero, one and several records each have their own wording.
    QCOMPARE(w->lblStatus->text(), expected.isEmpty() ? QStringLiteral("No record matches.")
                                   : expected.size() == 1
                                       ? QStringLiteral("1 record listed")
                                       : QStringLiteral("%1 records listed").arg(expected.size()));
}

void tst_history::pagesAsItScrolls()
{
    const auto w = open(m_path);
    // The first page only, until the list is scrolled.
    QCOMPARE(w->model->rowCount(), HistoryModel::PageSize);
    QCOMPARE(w->lblStatus->text(), QStringLiteral("200 records listed, more below"));
    w->grid->setFocus();
    int before = -1;
    // Ctrl+End goes to the last row listed so far, which makes the list fetch its next page. The
    // loop ends when a press brings no more rows: with pages of 200, the 9000 records take 45 of
    // them. The -1 makes sure that it runs at least once.
    while (w->model->rowCount() != before) {
        before = w->model->rowCount();
        QTest::keyClick(w->grid, Qt::Key_End, Qt::ControlModifier);
        QVERIFY(settled(*w->model));
        // Gives the view a chance to finish its queued work on the new rows before the next key
        // press relies on them.
        QApplication::processEvents();
    }
    QCOMPARE(w->model->rowCount(), Total);
    QCOMPARE(w->lblStatus->text(), QStringLiteral("%1 records listed").arg(Total));
    QSet<QString> ids;
    for (int row = 0; row < Total; ++row) {
        // Each row must hold exactly the next older number, so a record lost or repeated where two
        // pages meet shows up at its row.
        QCOMPARE(numberOf(w->model->record(row)), Total - 1 - row);
        ids.insert(w->model->record(row).id);
    }
    QCOMPARE(ids.size(), Total);
    QCOMPARE(w->grid->currentIndex().row(), Total - 1);
}

void tst_history::detailsOfTheCurrentRecord()
{
    const auto w = open(m_path);
    QCOMPARE(w->grid->currentIndex().row(), 0);
    w->grid->setFocus();
    QTest::keyClick(w->grid, Qt::Key_Down);
    const Record &r = w->model->record(1);
    QCOMPARE(numberOf(r), Total - 2);
    const QString details = w->txtDetails->toPlainText();
    for (const QString &part :
         {r.id, r.chain, r.hash, r.prevHash, r.timeUtc, r.operatorName, r.sample,
          QStringLiteral("seq: %1").arg(r.seq),
          QStringLiteral("mode: %1 (%2)").arg(r.mode).arg(modeCaption(modeFromNumber(r.mode))),
          QStringLiteral("\"cells\": [")})
        QVERIFY2(details.contains(part), qPrintable(part));
    // The record stores its time in UTC and the list shows it in local time, so the expected text
    // goes through the same conversion.
    QCOMPARE(w->model->data(w->model->index(1, HistoryModel::Time)).toString(), localTimeText(r.timeUtc));
    QCOMPARE(w->model->data(w->model->index(1, HistoryModel::Mode)).toString(),
             QStringLiteral("Time VS Abs."));
    // Row 1 is record 8998, so the text expected is "8998, 0.8998", the cells of its data joined
    // by commas.
    QCOMPARE(w->model->data(w->model->index(1, HistoryModel::Details)).toString(),
             QStringLiteral("%1, %2").arg(Total - 2).arg(made(Total - 2).word));
}

void tst_history::findById()
{
    const auto w = open(m_path);
    // A copy and not a reference, because the searches below replace the rows of the model.
    const Record r = w->model->record(7);
    // An id is found although it is typed in capitals and with spaces around it, as it might be
    // after pasting.
    type(w->txtText, QStringLiteral(" %1 ").arg(r.id.toUpper()));
    QTest::keyClick(w->txtText, Qt::Key_Return);
    QCOMPARE(listed(*w->model), QList<int>{numberOf(r)});
    w->txtText->clear();
    // All the records were appended to one archive and share its chain, so searching for the
    // chain's id lists every one of them.
    type(w->txtText, r.chain);
    QTest::keyClick(w->txtText, Qt::Key_Return);
    QCOMPARE(listed(*w->model).size(), Total);
}

void tst_history::exportCsv()
{
    const auto w = open(m_path);
    // Nothing selected, or the whole list (a page of it listed yet): every
    // record that matches the filters, read past what is listed.
    const QString all = m_dir.filePath(QStringLiteral("all.csv"));
    // Exports into `all`; the status line once it is written.
    const auto exportAll = [&] {
        // The status line may still show the text of an earlier export, so the wait is first for a
        // new file request and then for the text. If either times out the result is an empty
        // string, which fails the caller's comparison.
        const qsizetype asked = dialogs.fileRequests.size();
        dialogs.expectFile(all);
        QTest::keyClick(w.get(), Qt::Key_E, Qt::AltModifier);
        return QTest::qWaitFor([&] { return dialogs.fileRequests.size() > asked; }) && QTest::qWaitFor([&] {
                   return w->lblStatus->text().contains(QLatin1String(" exported"));
               })
                   ? w->lblStatus->text()
                   : QString();
    };
    for (const bool selectAll : {false, true}) {
        w->grid->clearSelection();
        if (selectAll) {
            w->grid->setFocus();
            QTest::keyClick(w->grid, Qt::Key_A, Qt::ControlModifier);
            // Ctrl+A can select only the rows listed so far, here the first page of 200. The
            // export must still cover all 9000, as a selection of everything listed stands for
            // everything that matches.
            QCOMPARE(w->grid->selectionModel()->selectedRows().size(), HistoryModel::PageSize);
        }
        QCOMPARE(exportAll(),
                 QStringLiteral("%1 records exported to %2").arg(Total).arg(QDir::toNativeSeparators(all)));
        QFile file(all);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Skips the three bytes of the UTF-8 byte order mark, which would otherwise become part of
        // the first header field.
        const QList<QStringList> csv = readCsv(file.readAll().mid(3));
        QCOMPARE(csv.size(), Total + 1);
        QCOMPARE(csv[1][0], w->model->record(0).id);
        // Column 13, counted from 0, is the sample. The last line is the oldest record, n = 0, far
        // beyond the page that is listed.
        QCOMPARE(csv[Total][13], made(0).sample);
        // Without this the second pass could read the file left by the first and pass without
        // having written one.
        QVERIFY(QFile::remove(all));
    }
    // What the filters find, and no more.
    type(w->txtOperator, QStringLiteral("bob"));
    QTest::keyClick(w->txtOperator, Qt::Key_Return);
    QTRY_VERIFY(!w->model->reading());
    QCOMPARE(exportAll(),
             QStringLiteral("%1 records exported to %2").arg(Total / 3).arg(QDir::toNativeSeparators(all)));
    // Nothing to export: said, nothing asked.
    type(w->txtOperator, QStringLiteral("by"));
    QTest::keyClick(w->txtOperator, Qt::Key_Return);
    QTRY_COMPARE(w->lblStatus->text(), QStringLiteral("No record matches."));
    dialogs.messages.clear();
    dialogs.expect(Answer::Ok);
    const qsizetype asked = dialogs.fileRequests.size();
    QTest::keyClick(w.get(), Qt::Key_E, Qt::AltModifier);
    QTRY_COMPARE(dialogs.texts(),
                 QStringList{QStringLiteral("No record matches the filters: there is nothing to export.")});
    QCOMPARE(dialogs.fileRequests.size(), asked);
    // Goes back to the whole list, which the row numbers used below depend on.
    w->txtOperator->clear();
    QTest::keyClick(w->txtOperator, Qt::Key_Return);
    QTRY_VERIFY(!w->model->reading());

    // The record with quotes, a comma and a line break in it, and the two after it.
    w->grid->setFocus();
    // The newest record is row 0, so the awkward one, 8997, is 8999 - 8997 = 2 rows down. The two
    // presses with Shift then extend the selection to records 8996 and 8995.
    for (int row = 0; row < Total - 1 - AwkwardAt; ++row)
        QTest::keyClick(w->grid, Qt::Key_Down);
    QCOMPARE(w->model->record(w->grid->currentIndex().row()).sample, Awkward);
    QTest::keyClick(w->grid, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(w->grid, Qt::Key_Down, Qt::ShiftModifier);
    const QString path = m_dir.filePath(QStringLiteral("export.csv"));
    dialogs.expectFile(path);
    QTest::keyClick(w.get(), Qt::Key_E, Qt::AltModifier);
    QTRY_VERIFY(dialogs.allAnswersUsed());
    QCOMPARE(dialogs.fileRequests.last().defaultSuffix, QStringLiteral("csv"));
    QTRY_VERIFY(w->lblStatus->text().contains(QLatin1String("exported")));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The escape for the last byte of the mark ends at the "i" of "id", because that is not a
    // hexadecimal digit. A first column beginning with a letter from a to f would be read as part
    // of the escape, and the literal would have to be split there.
    QVERIFY(bytes.startsWith(
        "\xEF\xBB\xBFid,chain,seq,station,time_utc,os_user,operator,mode,wavelength,"
        "program_version,port,kind,result_set,sample,data,prev_hash,hash,summary,signed\r\n"));
    QVERIFY(bytes.contains(",\"He said \"\"no\"\", then\nleft\","));
    QVERIFY(bytes.endsWith("\r\n"));
    const QList<QStringList> csv = readCsv(bytes.mid(3));
    QCOMPARE(csv.size(), 4);
    for (int i = 0; i < 3; ++i) {
        // The same three rows, 2 to 4, read from the model. The values of a record come in the
        // order of the header, followed by the summary and by an empty field, since nobody has
        // signed anything in this archive.
        const Record &r = w->model->record(Total - 1 - AwkwardAt + i);
        QStringList expected;
        for (const QVariant &v : r.values())
            expected << v.toString();
        expected << summary(r) << QString();
        QCOMPARE(csv[i + 1], expected);
    }
    QCOMPARE(csv[1][13], Awkward);
    QCOMPARE(w->lblStatus->text(),
             QStringLiteral("3 records exported to %1").arg(QDir::toNativeSeparators(path)));

    // A file that cannot be written is said, with the reason.
    dialogs.expectFile(m_dir.filePath(QStringLiteral("no/such/folder/export.csv")));
    dialogs.expect(Answer::Ok);
    QTest::keyClick(w.get(), Qt::Key_E, Qt::AltModifier);
    QTRY_VERIFY(dialogs.allAnswersUsed());
    QVERIFY(dialogs.messages.last().text.startsWith(QStringLiteral("The records could not be exported to ")));
    QCOMPARE(dialogs.messages.last().icon, Icon::Warning);
    QCOMPARE(dialogs.messages.last().title, QStringLiteral("History"));
}

void tst_history::reopenResultSet()
{
    const QString path = m_dir.filePath(QStringLiteral("sets.sqlite"));
    PhotometricFile file;
    file.testMode = QStringLiteral("Abs");
    file.sampleName = QStringLiteral("Tea");
    file.wavelength = QStringLiteral("546");
    {
        // The block ends the Writer's life before the window opens the same file. The flush has to
        // come before that, so that all the records are known to be stored.
        Writer writer(path);
        Archive archive(&writer, [] {
            return Context{QStringLiteral("Ann"), Mode::Photometric, QStringLiteral("546"), {}, {}};
        });
        ResultSet set;
        archive.calibration(Calibration::Dark, QStringLiteral("1000"), true, QString());
        // Each result is archived together with the file as it stood before that row, and only
        // then is the row put at the front of it. The rows end up newest first, 3, 2, 1, as the
        // comparison with the reopened file needs them.
        for (int n = 1; n <= 3; ++n) {
            const QStringList row{QString::number(n), QString(), QStringLiteral("0.10%1").arg(n), QString()};
            archive.result(set, file, {}, row, QStringLiteral("1000"), QStringLiteral("60000"));
            file.rows.prepend(row);
        }
        // The number that a next row would take after three. No result is archived after this
        // line, yet the reopened file has to come back with the same counter.
        file.rowCounter = QStringLiteral("4");
        QVERIFY(writer.flush(std::chrono::seconds(10)));
    }
    // With signing at hand, as the main window gives it.
    Writer signer(path);
    // The service and the Writer it signs with are declared before the window, so they are
    // destroyed after it. The source holds only a pointer to the service.
    sign::SigningService signing(path, signer);
    HistorySource source(path);
    source.signing = &signing;
    const auto w = open(source);
    QSignalSpy reopen(w.get(), &HistoryWindow::reopenRequested);
    // The calibration, the record that opens the result set and the three results.
    QCOMPARE(w->model->rowCount(), 5);
    QCOMPARE(w->model->record(0).kind, kind::Result);
    QVERIFY(w->cmdReopen->isEnabled());
    QTest::keyClick(w.get(), Qt::Key_R, Qt::AltModifier);
    QTRY_COMPARE(reopen.size(), 1);
    const ReopenRequest request = reopen.first().first().value<ReopenRequest>();
    QCOMPARE(request.resultSet, w->model->record(0).resultSet);
    // std::get throws if the request holds another type of file, so this line also checks that a
    // photometric set comes back as one. Comparing the serialised text covers the rows, the
    // counter and the other saved fields together.
    QCOMPARE(std::get<PhotometricFile>(request.file).serialise(), file.serialise());
    // Sign opens the sign window for that set.
    QVERIFY(w->cmdSign->isVisible() && w->cmdSign->isEnabled());
    QTest::mouseClick(w->cmdSign, Qt::LeftButton);
    const auto *dialog = w->findChild<sign::SignDialog *>();
    QVERIFY(dialog && dialog->isVisible());
    QVERIFY2(dialog->lblSet->text().contains(request.resultSet) &&
                 dialog->lblSet->text().contains(QLatin1String("operator \"Ann\"")),
             qPrintable(dialog->lblSet->text()));
    // A calibration belongs to no result set.
    w->grid->setFocus();
    QTest::keyClick(w->grid, Qt::Key_End, Qt::ControlModifier);
    // The calibration was stored first, so it is the last row of the list.
    QCOMPARE(w->model->record(w->grid->currentIndex().row()).kind, kind::Calibration);
    QVERIFY(!w->cmdReopen->isEnabled());
    QVERIFY(!w->cmdSign->isEnabled());
}

void tst_history::keyboardAndNames()
{
    const auto w = open(m_path);
    // Every control a person can reach says what it is.
    QList<QWidget *> controls;
    // Spin boxes and combo boxes have inner widgets that can take the focus too. They are left out
    // because a person meets the box as one control, and the name is looked for on the box itself.
    for (QWidget *c : w->findChildren<QWidget *>())
        if (c->isVisible() && (c->focusPolicy() & Qt::TabFocus) &&
            !c->parentWidget()->inherits("QAbstractSpinBox") && !c->parentWidget()->inherits("QComboBox"))
            controls << c;
    const QList<QWidget *> all{w->chkDates,    w->dateFrom,  w->dateTo,    w->cboMode,
                               w->txtOperator, w->txtSample, w->txtText,   w->txtStation,
                               w->cboSigned,   w->cmdSearch, w->cmdClear,  w->grid,
                               w->txtDetails,  w->cmdExport, w->cmdReopen, w->cmdClose};
    // Compared as sets, because findChildren() does not give the controls in reading order. A new
    // control fails here until it is added to `all`, and to `order` below if Tab should reach it.
    // Sign is missing because this source has no signing and the button is not shown.
    QCOMPARE(QSet<QWidget *>(controls.cbegin(), controls.cend()), QSet<QWidget *>(all.cbegin(), all.cend()));
    for (QWidget *c : controls)
        QVERIFY2(!accessibleName(c).isEmpty(), c->metaObject()->className());
    // Tab visits them in reading order, the disabled dates and Reopen aside.
    QList<QWidget *> order{w->chkDates,   w->cboMode,   w->txtOperator, w->txtSample, w->txtText,
                           w->txtStation, w->cboSigned, w->cmdSearch,   w->cmdClear,  w->grid,
                           w->txtDetails, w->cmdExport, w->cmdClose};
    QVERIFY(!w->cmdReopen->isEnabled()); // no record here belongs to a result set
    w->chkDates->setFocus();
    // The key goes to whichever widget has the focus at that moment, so each step depends on the
    // one before. A control out of place is reported at the first wrong stop.
    for (int i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), order[i]);
    }
    // Each caption's letter takes the focus to its field.
    for (const auto &[key, field] : {std::pair{Qt::Key_O, static_cast<QWidget *>(w->txtOperator)},
                                     std::pair{Qt::Key_P, static_cast<QWidget *>(w->txtSample)},
                                     std::pair{Qt::Key_T, static_cast<QWidget *>(w->txtText)},
                                     std::pair{Qt::Key_A, static_cast<QWidget *>(w->txtStation)},
                                     std::pair{Qt::Key_I, static_cast<QWidget *>(w->cboSigned)},
                                     std::pair{Qt::Key_M, static_cast<QWidget *>(w->cboMode)}}) {
        QTest::keyClick(w.get(), key, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), field);
    }
    // Alt+D ticks the dates, whose fields then take the focus in turn.
    QTest::keyClick(w.get(), Qt::Key_D, Qt::AltModifier);
    QTRY_VERIFY(w->chkDates->isChecked());
    QVERIFY(w->dateFrom->isEnabled());
    QTest::keyClick(w->chkDates, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w->dateFrom);
    // Escape closes it.
    QTest::keyClick(w.get(), Qt::Key_Escape);
    QVERIFY(!w->isVisible());
}

void tst_history::noArchiveYet()
{
    const QString path = m_dir.filePath(QStringLiteral("later/archive.sqlite"));
    const auto w = open(path);
    QCOMPARE(w->model->rowCount(), 0);
    QVERIFY(w->lblStatus->text().startsWith(QStringLiteral("No records yet: the archive ")));
    // Looking at an archive that is not there must leave no trace: not even its folder may be
    // created. The Writer in the block below is the first to make it.
    QVERIFY(!QFileInfo::exists(QFileInfo(path).path()));
    {
        Writer writer(path);
        Archive archive(&writer, {});
        archive.calibration(Calibration::Dark, QStringLiteral("1000"), true, QString());
        QVERIFY(writer.flush(std::chrono::seconds(10)));
    }
    // F5 reads it again.
    QTest::keyClick(w.get(), Qt::Key_F5);
    // Has to come right after the key press. The answer arrives through the event loop, which
    // settled() runs, and after that the text is already the number of records.
    QCOMPARE(w->lblStatus->text(), QStringLiteral("Searching…"));
    QVERIFY(settled(*w->model));
    QCOMPARE(w->model->rowCount(), 1);
    QCOMPARE(w->lblStatus->text(), QStringLiteral("1 record listed"));
}

void tst_history::makeSignedArchive()
{
    const QString path = m_dir.filePath(QStringLiteral("signed.sqlite"));
    Writer writer(path);
    // A null QChar gives a record without a result set. The fresh UUID in the data makes sure that
    // no two records have the same contents.
    const auto add = [&](const QString &kind, QChar set) {
        Event e;
        e.kind = kind;
        e.resultSet = set.isNull() ? QString() : setId(set);
        e.operatorName = QStringLiteral("Ann");
        e.data = {{QStringLiteral("n"), QUuid::createUuid().toString()}};
        writer.append(e);
    };
    // Signed as the program signs, with a PAM that accepts anyone.
    const auto sign = [&](QChar set, sign::Meaning m, const QString &account) {
        // The signature is made over the set as the file holds it, so everything appended so far
        // must be stored first. The Store is opened anew for each signature. A failed check leaves
        // only this lambda, not the function around it.
        QVERIFY(writer.flush(std::chrono::seconds(10)));
        Store store(path, Store::Access::ReadOnly);
        // The ports are given by position. The set is read from the file, every sign-in is
        // accepted, the name belonging to an account is the account in capitals, which is where
        // "CAT" in the tooltip comes from, and the signature is appended through the same Writer
        // as the other records.
        sign::SigningPorts ports{[&](const QString &id) { return store.resultSet(id); },
                                 [] { return QList<Record>(); },
                                 [](const QString &, QByteArray &) {
                                     return sign::SignIn{sign::SignIn::Outcome::Accepted, {}, {}};
                                 },
                                 [](const QString &a) { return a.toUpper(); },
                                 [&](const QString &kind, const QString &, const QJsonObject &data) {
                                     Event e;
                                     e.kind = kind;
                                     e.resultSet = setId(set);
                                     e.data = data;
                                     writer.append(e);
                                 },
                                 [] { return QDateTime::currentDateTimeUtc(); },
                                 {}};
        sign::SignRequest request{setId(set), m, account, QStringLiteral("checked"), "x"};
        QVERIFY(sign::signSet(request, ports, {}).signedIt);
    };
    add(QStringLiteral("calibration"), QChar());
    // A: nobody signed; B: measured; C: approved; E: reviewed.
    for (const QChar set : {u'A', u'B', u'C', u'E'}) {
        add(kind::ResultSet, set);
        add(kind::Result, set);
    }
    sign(u'B', sign::Meaning::Measured, QStringLiteral("ann"));
    // Both sets go through measured and reviewed in that order. Set C is then approved as well, so
    // it ends with three signatures in force and E with two.
    for (const QChar set : {u'C', u'E'}) {
        sign(set, sign::Meaning::Measured, QStringLiteral("ann"));
        sign(set, sign::Meaning::Reviewed, QStringLiteral("bob"));
    }
    sign(u'C', sign::Meaning::Approved, QStringLiteral("cat"));
    // D: measured, then changed: more results than a page after its signature, which holds for none of them.
    add(kind::ResultSet, u'D');
    add(kind::Result, u'D');
    sign(u'D', sign::Meaning::Measured, QStringLiteral("ann"));
    // 250 results after the signature against pages of 200, so the first page of D reaches neither
    // the signature nor what it covered. Its state can only be right if it is worked out from the
    // whole set and not from the rows listed.
    for (int i = 0; i < HistoryModel::PageSize + 50; ++i)
        add(kind::Result, u'D');
    QVERIFY(writer.flush(std::chrono::seconds(10)));

    QVERIFY2(m_pg.createArchive(QStringLiteral("signed")), qPrintable(m_pg.error()));
    QVERIFY2(m_pg.addLogin(QStringLiteral("signed"), QStringLiteral("dan"), true), qPrintable(m_pg.error()));
    m_signedServer = parseServerUrl(m_pg.url(QStringLiteral("signed"), QStringLiteral("dan")));
    Sender sender(path, m_signedServer);
    QVERIFY2(sender.flush(std::chrono::seconds(60)), qPrintable(sender.state().problem));
    // Another station's login stores a result under C's id in its own chain: C stays approved.
    QVERIFY2(m_pg.addLogin(QStringLiteral("signed"), QStringLiteral("eve"), true), qPrintable(m_pg.error()));
    const QString evePath = m_dir.filePath(QStringLiteral("eve.sqlite"));
    {
        // A separate file written under another station's name has a chain of its own. It is sent
        // with eve's own login, so the server receives it as hers and not as dan's.
        Writer eve(evePath, {QStringLiteral("eve-pc"), QStringLiteral("eve"), QStringLiteral("1.0.0")});
        Event e;
        e.kind = kind::Result;
        e.resultSet = setId(u'C');
        e.data = {{QStringLiteral("cells"), QStringLiteral("planted")}};
        eve.append(e);
        QVERIFY(eve.flush(std::chrono::seconds(10)));
    }
    Sender eveSender(evePath, parseServerUrl(m_pg.url(QStringLiteral("signed"), QStringLiteral("eve"))));
    QVERIFY2(eveSender.flush(std::chrono::seconds(60)), qPrintable(eveSender.state().problem));
    m_signedPath = path;
}

void tst_history::signingState_data()
{
    QTest::addColumn<bool>("server");
    QTest::addColumn<int>("downs"); // in the Signed filter
    QTest::addColumn<QString>("sets");
    for (const bool server : {false, true}) {
        const char *where = server ? "server" : "file";
        // The letters are the sets that should be listed and "-" stands for records in no set. The
        // calibration appears only without a filter: "not signed" means a set that nobody has
        // signed, such as A, or one whose signature no longer holds, such as D.
        QTest::addRow("%s: any", where) << server << 0 << "-ABCDE";
        QTest::addRow("%s: not signed", where) << server << 1 << "AD";
        QTest::addRow("%s: measured", where) << server << 2 << "B";
        QTest::addRow("%s: reviewed", where) << server << 3 << "E";
        QTest::addRow("%s: approved", where) << server << 4 << "C";
    }
}

// Each record's set as History lists it: its state in a column of its own,
// filtered by it, and exported with it; on the file and on the server alike.
void tst_history::signingState()
{
    QFETCH(bool, server);
    QFETCH(int, downs);
    QFETCH(QString, sets);
    QVERIFY(!m_signedPath.isEmpty());
    const auto w = server ? open(HistorySource(m_signedPath, m_signedServer)) : open(m_signedPath);
    w->cboSigned->setFocus();
    for (int i = 0; i < downs; ++i)
        QTest::keyClick(w->cboSigned, Qt::Key_Down);
    // This Return ends the choice in the box, and the one in the text field starts the search.
    QTest::keyClick(w->cboSigned, Qt::Key_Return);
    QTest::keyClick(w->txtText, Qt::Key_Return);
    // Set D alone is longer than a page, and the sets further down, with the calibration, come
    // into view only after more is fetched.
    while (settled(*w->model) && w->model->canFetchMore({}))
        w->model->fetchMore({});
    QVERIFY(settled(*w->model));
    QVERIFY2(w->model->error().isEmpty(), qPrintable(w->model->error()));

    // The sets listed, and the state each shows.
    const QHash<QChar, QString> states{{u'B', QStringLiteral("measured by ann")},
                                       {u'C', QStringLiteral("approved by cat")},
                                       {u'E', QStringLiteral("reviewed by bob")}};
    QSet<QChar> listedSets;
    for (int row = 0; row < w->model->rowCount(); ++row) {
        const Record &r = w->model->record(row);
        const QChar set = r.resultSet.isEmpty() ? u'-' : r.resultSet.back();
        listedSets << set;
        const QString shown = w->model->index(row, HistoryModel::Signed).data().toString();
        // Sets A and D and the records in no set are not in `states`, so the value is empty and
        // the column has to be empty as well.
        const QString state = states.value(set);
        QVERIFY2(state.isEmpty() ? shown.isEmpty() : shown.startsWith(state + QStringLiteral(", ")),
                 qPrintable(shown));
        // After the state and ", " comes the time of the signature that gives the state, in local
        // time.
        if (!state.isEmpty())
            QCOMPARE(shown.mid(state.size() + 2),
                     localTimeText(sign::stateSignature(w->model->signatures(row))->timeUtc));
    }
    // Equal sets mean that no expected set is missing and that no other one got past the filter.
    QCOMPARE(listedSets, QSet<QChar>(sets.cbegin(), sets.cend()));
    QCOMPARE(w->model->headerData(HistoryModel::Signed, Qt::Horizontal).toString(), QStringLiteral("Signed"));
    if (sets == QLatin1String("C")) {
        const QString all = w->model->index(0, HistoryModel::Signed).data(Qt::ToolTipRole).toString();
        // Three signatures, one to a line, have two line breaks between them. The last line is the
        // approval with its comment, "checked".
        QCOMPARE(all.count(QLatin1Char('\n')), 2);
        QVERIFY2(all.contains(QStringLiteral("Approved by cat (CAT), ")) &&
                     all.endsWith(QStringLiteral(": checked")),
                 qPrintable(all));
    }

    // Exported: the state in a column of its own at the end, in UTC.
    const QString path = m_dir.filePath(QStringLiteral("signed.csv"));
    dialogs.expectFile(path);
    QTest::keyClick(w.get(), Qt::Key_E, Qt::AltModifier);
    QTRY_VERIFY(w->lblStatus->text().contains(QLatin1String(" exported")));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QStringList> csv = readCsv(file.readAll().mid(3));
    QCOMPARE(csv.size(), w->model->rowCount() + 1);
    QCOMPARE(csv[0].mid(csv[0].size() - 3),
             (QStringList{QStringLiteral("hash"), QStringLiteral("summary"), QStringLiteral("signed")}));
    for (int row = 0; row < w->model->rowCount(); ++row) {
        const QList<sign::Signature> inForce = w->model->signatures(row);
        QCOMPARE(csv[row + 1].size(), csv[0].size());
        // The file gives the time in UTC as the record stores it, while the column on screen shows
        // local time. Records without a signature in force have an empty last field, but the field
        // is still there, as the check of the size before this shows.
        QCOMPARE(csv[row + 1].last(), inForce.isEmpty() ? QString()
                                                        : sign::stateText(inForce) + QStringLiteral(", ") +
                                                              sign::stateSignature(inForce)->timeUtc);
    }
    // Every row of signingState_data() exports to this same path, so a file left behind could hide
    // an export that wrote nothing.
    QVERIFY(QFile::remove(path));
}

// Provides main() with a QApplication, which the widgets need. The class with Q_OBJECT is defined
// in this source file, so the output of moc has to be included after it.
QTEST_MAIN(tst_history)
#include "tst_history.moc"
