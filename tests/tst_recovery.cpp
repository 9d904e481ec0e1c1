// SPDX-License-Identifier: GPL-3.0-or-later
// Unsaved results survive a killed program: the program runs as a child
// process (this binary again) on the simulated instrument, is killed with
// SIGKILL while it measures, and a new start restores every result it had
// shown, byte for byte, whatever a cell holds. The archive holds a result
// 100 ms after it was shown, and hears whether it was restored. Also: a line torn by the kill
// is dropped, a journal of the first format still reads, one too large is set
// aside, and a clean end leaves nothing behind.
#include "apprig.h"
#include "archive/archive.h"
#include "archive/verify.h"
#include "common/textformat.h"
#include "files/recoveryjournal.h"
#include "kinetics/form14.h"
#include "kinetics/frmtimefm5.h"
#include "photometric/frmabsfm1.h"
#include "shell/frmappsetup.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>
#include <sys/mount.h>
#include <unistd.h>

using namespace varnoket;

namespace {

const char *const childVariable = "VARNOKET_RECOVERY_CHILD";
// A data file whose results hold a line break and backslashes in their cells.
const QString lineBreakFile = QStringLiteral(VARNOKET_FIXTURES "/photometric/line-break-in-cell.tst");

void chooseTimeScan(AppRig &rig)
{
    frmAppSetup &setup = rig.main().appSetup();
    setup.optMode[2]->setChecked(true);
    QTest::mouseClick(setup.Command1, Qt::LeftButton);
}

// Grid row 1 (the newest result) as one line on stdout, once it is shown.
void announceNewest(const MeasurementWindow &w)
{
    QStringList cells;
    for (int c = 0; c < 4; ++c)
        cells << w.Grid1->TextMatrix(1, c);
    std::fprintf(stdout, "%s\n", qPrintable(cells.join(QLatin1Char('\t'))));
    std::fflush(stdout);
}

// The child: measures without end until it is killed ("archived": once, then waits).
int runChild(const QByteArray &what)
{
    AppRig rig(true, qEnvironmentVariable("XDG_DATA_HOME"));
    if (!rig.connectAndCalibrate())
        return 2;
    MainPanel &p = *rig.main().Picture1;
    if (what == "photometric" || what == "opened" || what == "archived") {
        frmAbsfm1 &abs = rig.main().absWindow();
        if (what == "opened") {
            // Its results are the first the journal keeps, with the next test.
            open(rig, lineBreakFile);
            if (abs.Grid1->Rows() != 4)
                return 4;
        } else {
            rig.dialogs.expect(Answer::Ok); // "Ready to Test"
            QTest::mouseClick(abs.cmdConfirm, Qt::LeftButton);
        }
        for (int i = 0; i < (what == "archived" ? 1 : 1000); ++i) {
            rig.instrument->setSample(0.1 + 0.037 * (i % 50));
            const QString shown = QString::number(0.1 + 0.037 * (i % 50), 'f', 3);
            if (!QTest::qWaitFor([&] { return p.Text2->text() == shown; }, 3000))
                return 3;
            QTest::mouseClick(abs.cmdTest, Qt::LeftButton);
            announceNewest(abs);
        }
        QTest::qWait(60000);
    } else {
        chooseTimeScan(rig);
        frmTimefm5 &w = rig.main().timeWindow();
        rig.instrument->setKinetic(0.2, 6.0);
        if (!QTest::qWaitFor([&] { return IsNumeric(p.Text2->text()); }, 3000))
            return 3;
        w.Text8->setText(QStringLiteral("2.5"));
        w.txtTestTime[1]->setText(QStringLiteral("30"));
        QTest::mouseClick(w.cmdRun, Qt::LeftButton);
        // The run's seconds pass five times as fast: the run itself is real.
        w.form14->Timer2.setInterval(200);
        QObject::connect(w.form14, &Form14::sampleTaken, w.form14, [&w] { announceNewest(w); });
        QTest::mouseClick(w.form14->Command2, Qt::LeftButton);
        QTest::qWait(60000);
    }
    return 0;
}

// The rows the child announced, oldest first; the child is killed `grace`
// milliseconds after the last of them.
QList<QStringList> killChildAfter(const QString &dataHome, const QByteArray &what, int rows, int grace = 0)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(childVariable), QString::fromLatin1(what));
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath());
    QList<QStringList> announced;
    const bool enough = QTest::qWaitFor(
        [&] {
            while (child.canReadLine())
                announced << QString::fromUtf8(child.readLine()).chopped(1).split(QLatin1Char('\t'));
            return announced.size() >= rows || child.state() == QProcess::NotRunning;
        },
        60000);
    QTest::qWait(grace);
    // The child by its own id only (an id of 0 would mean the whole process group).
    if (const qint64 pid = child.processId(); pid > 0)
        ::kill(pid_t(pid), SIGKILL);
    child.waitForFinished(5000);
    if (!enough || announced.size() < rows)
        qWarning("the child announced %d rows (exit code %d)", int(announced.size()), child.exitCode());
    return announced;
}

// Every grid row below the header, oldest first.
QList<QStringList> gridRows(const MeasurementWindow &w)
{
    QList<QStringList> rows;
    for (int r = w.Grid1->Rows() - 1; r >= 1; --r) {
        QStringList cells;
        for (int c = 0; c < 4; ++c)
            cells << w.Grid1->TextMatrix(r, c);
        rows << cells;
    }
    return rows;
}

// Starts the program again and answers the recovery question with `answer`.
bool startAgain(AppRig &rig, Answer answer)
{
    if (!rig.connect())
        return false;
    rig.instrument->setOccluder();
    rig.dialogs.expect(Answer::Ok);
    if (!rig.press(rig.main().Picture1->Command4))
        return false;
    rig.instrument->setReference();
    rig.dialogs.expect(answer);
    return rig.press(rig.main().Picture1->Command3) && rig.dialogs.allAnswersUsed();
}

PhotometricFile someResults(int rows)
{
    PhotometricFile f;
    f.testMode = f.reportTestMode = QStringLiteral("Abs");
    f.sampleNumber = QString::number(rows + 1);
    f.sampleName = QStringLiteral("Tea, \"green\"");
    f.wavelength = QStringLiteral("546");
    for (int i = 1; i <= rows; ++i)
        f.rows.prepend({QString::number(i), QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')),
                        QString::number(0.1 * i, 'f', 3), QString()});
    f.rowCounter = QString::number(rows + 1);
    return f;
}

} // namespace

class tst_recovery : public QObject {
    Q_OBJECT
private slots:
    void killedDuringTests_data();
    void killedDuringTests();
    void killedAfterAResultItIsArchived_data();
    void killedAfterAResultItIsArchived();
    void everyLayoutReadsBack_data();
    void everyLayoutReadsBack();
    void tornLastLineIsDropped();
    void firstFormatStillReads();
    void tooLargeIsSetAside();
    void cleanEndLeavesNothing();
    void journalThatCannotBeWrittenHoldsUpNoRun();
    void fullDiskClaimsNothing();
};

void tst_recovery::killedDuringTests_data()
{
    QTest::addColumn<QByteArray>("what");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<QStringList>>("opened");
    QTest::newRow("photometric tests") << QByteArray("photometric") << 1 << QList<QStringList>();
    QTest::newRow("time-scan run") << QByteArray("timescan") << 5 << QList<QStringList>();
    QFile f(lineBreakFile);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const std::optional<PhotometricFile> file = PhotometricFile::parse(f.readAll());
    QVERIFY(file);
    QList<QStringList> opened(file->rows.crbegin(), file->rows.crend());
    QCOMPARE(opened[1][1], QStringLiteral("Lake\r\nwater"));
    QTest::newRow("tests after opening a file with a line break in a cell")
        << QByteArray("opened") << 1 << opened;
}

void tst_recovery::killedDuringTests()
{
    QFETCH(QByteArray, what);
    QFETCH(int, mode);
    QFETCH(QList<QStringList>, opened);
    QTemporaryDir home;
    const QList<QStringList> announced = opened + killChildAfter(home.path(), what, 4);
    QVERIFY(announced.size() >= opened.size() + 4);

    AppRig rig(true, home.path());
    QVERIFY(startAgain(rig, Answer::Yes));
    QVERIFY(rig.dialogs.messages.last().text.contains(QStringLiteral("not saved")));
    QCOMPARE(rig.session.CurrentMode, Mode(mode));
    const QList<QStringList> restored = gridRows(*rig.main().loadedWindow(Mode(mode)));
    // Every result shown before the kill (the opened ones first); at most
    // one more, journalled just before it could be shown.
    QVERIFY2(restored.size() == announced.size() || restored.size() == announced.size() + 1,
             qPrintable(QStringLiteral("%1 restored, %2 shown").arg(restored.size()).arg(announced.size())));
    QCOMPARE(restored.mid(0, announced.size()), announced);
    QCOMPARE(TextValue(rig.main().loadedWindow(Mode(mode))->Text6->text()), double(restored.size() + 1));
    // Restored, not saved: the save button waits, and the journal stays until then.
    QVERIFY(!rig.session.DataSaved);
    QVERIFY(rig.main().Picture1->cmdSave->isEnabled());
    QVERIFY(QFile::exists(rig.main().journal.path()));
    QCOMPARE(modeOf(*RecoveryJournal::read(rig.main().journal.path())), Mode(mode));
}

void tst_recovery::killedAfterAResultItIsArchived_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QString>("kind");
    QTest::newRow("restored") << Answer::Yes << archive::kind::Restore;
    // Esc or the box's frame is no "No": nothing is deleted that was not asked to be.
    QTest::newRow("Esc: restored") << Answer::Cancel << archive::kind::Restore;
    QTest::newRow("restore declined") << Answer::No << archive::kind::Discard;
}

void tst_recovery::killedAfterAResultItIsArchived()
{
    QFETCH(Answer, answer);
    QFETCH(QString, kind);
    const bool restore = answer != Answer::No;
    QTemporaryDir home;
    const QList<QStringList> announced = killChildAfter(home.path(), "archived", 1, 100);
    QCOMPARE(announced.size(), 1);

    AppRig rig(true, home.path());
    const QString path = rig.writer->path();
    const auto records = [&path](const QString &kind) {
        QList<archive::Record> out;
        for (const archive::Record &r : archivedRecords(path))
            if (r.kind == kind)
                out << r;
        return out;
    };
    const auto data = [](const archive::Record &r) {
        return QJsonDocument::fromJson(r.data.toUtf8()).object();
    };
    const auto cells = [](const QJsonValue &v) {
        QStringList out;
        for (const QJsonValue &c : v.toArray())
            out << c.toString();
        return out;
    };
    const QList<archive::Record> results = records(archive::kind::Result);
    QCOMPARE(results.size(), 1);
    QCOMPARE(cells(data(results[0]).value(QStringLiteral("cells"))), announced[0]);
    QVERIFY(archive::verify(path).whole());

    // The next start hears whether the result came back.
    QVERIFY(startAgain(rig, answer));
    QVERIFY(rig.writer->flush(std::chrono::seconds(10)));
    const QList<archive::Record> told = records(kind);
    QCOMPARE(told.size(), 1);
    QCOMPARE(data(told[0]).value(QStringLiteral("count")).toInt(), 1);
    if (!restore) {
        QCOMPARE(data(told[0]).value(QStringLiteral("reason")).toString(),
                 QStringLiteral("restore declined"));
        QCOMPARE(cells(data(told[0]).value(QStringLiteral("rows")).toArray().at(0)), announced[0]);
    } else {
        // Restored results form a set of their own, which a result measured next joins.
        QCOMPARE(rig.main().absWindow().resultSet.id(), told[0].resultSet);
    }
}

void tst_recovery::everyLayoutReadsBack_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const auto fixture = [](const char *name) {
        QFile f(QStringLiteral(VARNOKET_FIXTURES "/layouts/") + QLatin1String(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    QTest::newRow("photometric") << someResults(3).serialise();
    QTest::newRow("standard curve") << fixture("curve-valid.tst");
    QTest::newRow("time scan") << fixture("timescan-valid.tst");
}

// The last result comes with a changed header: the header in force then is
// the one restored, with every result.
void tst_recovery::everyLayoutReadsBack()
{
    QFETCH(QByteArray, bytes);
    const std::optional<DataFile> parsed = parseDataFile(bytes);
    QVERIFY(parsed);
    const QList<QStringList> rows = std::visit([](const auto &f) { return f.rows; }, *parsed);
    QVERIFY(rows.size() >= 2);
    DataFile later = *parsed;
    std::visit([](auto &f) { f.sampleName = QStringLiteral("Sample, \"B\""); }, later);

    QTemporaryDir home;
    const QString path = home.filePath(QStringLiteral("j"));
    RecoveryJournal journal(path);
    QVERIFY(journal.start(withRows(*parsed, rows.mid(1))).isEmpty());
    QCOMPARE(journal.mode(), modeOf(*parsed));
    const auto file = [&](bool all) { return withRows(later, all ? rows : QList<QStringList>()); };
    QVERIFY(journal.add(rows.first(), file).isEmpty());
    const std::optional<DataFile> back = RecoveryJournal::read(path);
    QVERIFY(back);
    const auto bytesOf = [](const DataFile &d) {
        return std::visit([](const auto &f) { return f.serialise(); }, d);
    };
    QCOMPARE(bytesOf(*back), bytesOf(withRows(later, rows)));
    journal.discard();
    QVERIFY(!QFile::exists(path));
}

void tst_recovery::tornLastLineIsDropped()
{
    QTemporaryDir home;
    const QString path = home.filePath(QStringLiteral("j"));
    const PhotometricFile all = someResults(3);
    {
        RecoveryJournal journal(path);
        QVERIFY(journal.start(withRows(all, all.rows.mid(1))).isEmpty());
        const auto file = [&](bool rows) { return withRows(all, rows ? all.rows : QList<QStringList>()); };
        QVERIFY(journal.add(all.rows.first(), file).isEmpty());
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    file.close();
    const auto read = [&](const QByteArray &bytes) {
        writeFile(path, bytes);
        return RecoveryJournal::read(path);
    };
    const std::optional<DataFile> intact = read(whole);
    QVERIFY(intact);
    QCOMPARE(std::get<PhotometricFile>(*intact).serialise(), all.serialise());

    // Cut anywhere in the last line: the rows before it, exactly.
    const qsizetype last = whole.lastIndexOf("\r\n", whole.size() - 3) + 2;
    const QByteArray before = std::get<PhotometricFile>(withRows(all, all.rows.mid(1))).serialise();
    for (qsizetype cut = last; cut < whole.size(); ++cut) {
        const std::optional<DataFile> torn = read(whole.left(cut));
        QVERIFY(torn);
        QCOMPARE(std::get<PhotometricFile>(*torn).serialise(), before);
    }
    // A last line whole in form but not in content (a block the disk never wrote).
    QByteArray garbled = whole;
    const qsizetype value = garbled.indexOf("0.300", last);
    QVERIFY(value > 0);
    garbled[value + 2] = '8';
    QCOMPARE(std::get<PhotometricFile>(*read(garbled)).serialise(), before);
    // Nothing whole at all: nothing to offer.
    QVERIFY(!read(whole.left(last / 2)));
}

// Journals written before texts were escaped may hold a cell's line break
// inside its quotes: that line is read whole, and so is every later one.
void tst_recovery::firstFormatStillReads()
{
    const std::optional<DataFile> back =
        RecoveryJournal::read(QStringLiteral(VARNOKET_FIXTURES "/recovery/format-1-line-break.journal"));
    QVERIFY(back);
    const PhotometricFile &f = std::get<PhotometricFile>(*back);
    QCOMPARE(f.sampleName, QStringLiteral("River water"));
    const QList<QStringList> rows{{"4", "004", "0.412", ""},
                                  {"3", "003", "0.300", ""},
                                  {"2", "Lake\r\nwater", "0.200", ""},
                                  {"1", "C:\\tea\\", "0.100", ""}};
    QCOMPARE(f.rows, rows);
}

// A journal larger than any the program writes is not read into memory: the
// next start says why and keeps the file aside, as for any unreadable journal.
void tst_recovery::tooLargeIsSetAside()
{
    QTemporaryDir home;
    AppRig rig(true, home.path());
    const QString path = RecoveryJournal::defaultPath();
    QVERIFY(path.startsWith(home.path()));
    QFile file(path);
    {
        // The writer stops short of the bound: a result that would pass it is refused.
        RecoveryJournal journal(path);
        const PhotometricFile all = someResults(2);
        QVERIFY(journal.start(withRows(all, all.rows.mid(1))).isEmpty());
        QVERIFY(file.resize(RecoveryJournal::MaxBytes - 20));
        const auto rows = [&](bool with) { return withRows(all, with ? all.rows : QList<QStringList>()); };
        QCOMPARE(journal.add(all.rows.first(), rows),
                 QStringLiteral("the journal would be larger than the 64 MB it may hold"));
        QCOMPARE(file.size(), RecoveryJournal::MaxBytes - 20);
    }
    QVERIFY(file.resize(RecoveryJournal::MaxBytes + 1));
    QVERIFY(startAgain(rig, Answer::Ok));
    const Message &told = rig.dialogs.messages.last();
    QVERIFY2(told.text.contains(QStringLiteral("larger than the 64 MB")), qPrintable(told.text));
    QCOMPARE(told.icon, Icon::Warning);
    QVERIFY(!QFile::exists(path));
    QCOMPARE(QFileInfo(path + QStringLiteral(".unreadable")).size(), RecoveryJournal::MaxBytes + 1);
    // The archive keeps a trace of the results the operator could not have back.
    QVERIFY(rig.writer->flush(std::chrono::seconds(10)));
    const QList<archive::Record> records = archivedRecords(rig.writer->path());
    QVERIFY(std::any_of(records.cbegin(), records.cend(), [&](const archive::Record &r) {
        const QJsonObject data = QJsonDocument::fromJson(r.data.toUtf8()).object();
        return r.kind == archive::kind::File &&
               data.value(QStringLiteral("action")) == QStringLiteral("set aside") &&
               data.value(QStringLiteral("path")) ==
                   QDir::toNativeSeparators(path + QStringLiteral(".unreadable"));
    }));
}

void tst_recovery::cleanEndLeavesNothing()
{
    QTemporaryDir home;
    QTemporaryDir saved;
    QString journal;
    {
        AppRig rig(true, home.path());
        QVERIFY(rig.connectAndCalibrate());
        journal = rig.main().journal.path();
        QVERIFY(journal.startsWith(home.path()));
        MainPanel &p = *rig.main().Picture1;
        frmAbsfm1 &abs = rig.main().absWindow();
        rig.dialogs.expect(Answer::Ok); // "Ready to Test"
        QTest::mouseClick(abs.cmdConfirm, Qt::LeftButton);
        rig.instrument->setSample(0.25);
        QVERIFY(QTest::qWaitFor([&] { return p.Text2->text() == QStringLiteral("0.250"); }, 3000));
        QTest::mouseClick(abs.cmdTest, Qt::LeftButton);
        QVERIFY(QFile::exists(journal));
        // Saved: gone; one more result: back, with both rows.
        rig.dialogs.expectFile(saved.filePath(QStringLiteral("A.tst")));
        QTest::mouseClick(p.cmdSave, Qt::LeftButton);
        QVERIFY(!QFile::exists(journal));
        QTest::mouseClick(abs.cmdTest, Qt::LeftButton);
        QCOMPARE(std::get<PhotometricFile>(*RecoveryJournal::read(journal)).rows.size(), 2);
        // Closed with "No" to saving: gone.
        rig.dialogs.expect(Answer::No);
        QVERIFY(rig.main().close());
        QVERIFY(!QFile::exists(journal));
    }
    // The next start asks nothing new.
    AppRig rig(true, home.path());
    QVERIFY(rig.connectAndCalibrate());
    QVERIFY(rig.dialogs.unexpected.isEmpty());
    QCOMPARE(rig.dialogs.messages.size(), 2);
    // Only the archive, which keeps everything by design.
    QStringList left = QDir(QFileInfo(journal).path()).entryList(QDir::Files);
    left.removeIf([](const QString &f) { return f.startsWith(QStringLiteral("archive.sqlite")); });
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(' '))));
}

// The warning that results cannot be kept safe comes from the sample tick of
// a time scan: it is shown without waiting for the operator, once, and every
// tick of the run records its sample.
void tst_recovery::journalThatCannotBeWrittenHoldsUpNoRun()
{
    QTemporaryDir dir;
    // The data folder cannot be made: a file stands where it would go.
    const QString blocked = dir.filePath(QStringLiteral("not-a-folder"));
    writeFile(blocked, "x");
    AppRig rig(true, blocked);
    QVERIFY(rig.connectAndCalibrate());
    chooseTimeScan(rig);
    frmTimefm5 &w = rig.main().timeWindow();
    MainPanel &p = *rig.main().Picture1;
    rig.instrument->setSample(0.5);
    QVERIFY(QTest::qWaitFor([&] { return p.Text2->text() == QStringLiteral("0.500"); }, 3000));
    w.txtTestTime[1]->setText(QStringLiteral("0"));
    w.txtTestTime[2]->setText(QStringLiteral("3"));
    QTest::mouseClick(w.cmdRun, Qt::LeftButton);
    w.form14->Timer2.setInterval(3600 * 1000); // the test ticks the run
    QTest::mouseClick(w.form14->Command2, Qt::LeftButton);
    const qsizetype before = rig.dialogs.messages.size();
    for (int i = 0; i < 3; ++i)
        w.form14->Timer2_Timer();
    QVERIFY(!w.form14->running());
    QCOMPARE(rig.dialogs.messages.size(), before);
    QCOMPARE(rig.dialogs.notices.size(), 1);
    const Message &warning = rig.dialogs.notices.first();
    QVERIFY(warning.text.startsWith(QStringLiteral("Unsaved results cannot be kept safe")));
    QCOMPARE(warning.icon, Icon::Warning);
    QCOMPARE(warning.title, QStringLiteral("Save"));
    QCOMPARE(gridRows(w).size(), 3);
}

// On a disk that fills up, the journal counts only the results it has on
// the disk, and says so at the result that did not go there.
void tst_recovery::fullDiskClaimsNothing()
{
    QTemporaryDir dir;
    const QString disk = dir.filePath(QStringLiteral("small"));
    QVERIFY(QDir().mkpath(disk));
    if (::geteuid() != 0 ||
        ::mount("tmpfs", QFile::encodeName(disk).constData(), "tmpfs", 0, "size=256k") != 0)
        QSKIP("a small disk of its own needs the superuser");
    const auto unmount = qScopeGuard([&disk] { ::umount(QFile::encodeName(disk).constData()); });
    const QString path = disk + QStringLiteral("/unsaved-results.journal");
    constexpr int N = 400; // lines enough to need blocks of the disk that it no longer has
    const PhotometricFile all = someResults(N);
    {
        RecoveryJournal journal(path);
        QVERIFY(journal.start(withRows(all, all.rows.mid(N - 1))).isEmpty());
        const auto rows = [&](int n) {
            return [&all, n, N](bool with) {
                return withRows(all, with ? all.rows.mid(N - 1 - n) : QList<QStringList>());
            };
        };
        for (int n = 1; n < 5; ++n)
            QVERIFY(journal.add(all.rows[N - 1 - n], rows(n)).isEmpty());
        journal.waitForDisk();
        QCOMPARE(journal.results(), 5);
        QCOMPARE(journal.onDisk(), 5);
        // The rest of the disk taken by something else.
        QFile filler(disk + QStringLiteral("/filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size()) {
        }
        QStringList errors;
        for (int n = 5; n < N; ++n) {
            errors << journal.add(all.rows[N - 1 - n], rows(n));
            journal.waitForDisk();
            const std::optional<DataFile> held = RecoveryJournal::read(path);
            const qsizetype onDisk = held ? rowsOf(*held).size() : 0;
            QVERIFY2(
                journal.results() <= onDisk && journal.onDisk() <= journal.results(),
                qPrintable(QStringLiteral("%1 counted, %2 on the disk").arg(journal.results()).arg(onDisk)));
        }
        errors.removeAll(QString());
        QVERIFY(!errors.isEmpty());
        QVERIFY2(errors.first().contains(QStringLiteral("space")), qPrintable(errors.first()));
        // Room again: the next result starts it afresh with every result.
        filler.close();
        QVERIFY(filler.remove());
        QVERIFY(journal.add(all.rows[0], rows(N - 1)).isEmpty());
        journal.waitForDisk();
        QCOMPARE(journal.results(), N);
        QCOMPARE(journal.onDisk(), N);
        QCOMPARE(rowsOf(*RecoveryJournal::read(path)), all.rows);
    }
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QByteArray child = qgetenv(childVariable);
    if (!child.isEmpty())
        return runChild(child);
    tst_recovery test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_recovery.moc"
