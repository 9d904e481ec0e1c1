// SPDX-License-Identifier: GPL-3.0-or-later
// The results archive as the program fills it, on the simulated instrument
// through the real serial port and a real SQLite file: every event of a day's
// work found with its data; a time scan that runs on while the file cannot be
// written; a result set reopened from History; the question at the end while
// records wait.
#include "apprig.h"
#include "archive/archive.h"
#include "archive/verify.h"
#include "common/textformat.h"
#include "curve/frmconcfm2.h"
#include "curve/plotview.h"
#include "history/historymodel.h"
#include "history/historywindow.h"
#include "kinetics/form14.h"
#include "kinetics/frmtimefm5.h"
#include "pdftools.h"
#include "photometric/frmabsfm1.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTableView>

using namespace varnoket;
using archive::Record;

namespace {

constexpr auto Patience = std::chrono::seconds(10);

QJsonObject dataOf(const Record &r)
{
    return QJsonDocument::fromJson(r.data.toUtf8()).object();
}

QString text(const Record &r, const char *key)
{
    return dataOf(r).value(QLatin1String(key)).toVariant().toString();
}

QStringList strings(const QJsonValue &v)
{
    QStringList out;
    for (const QJsonValue &e : v.toArray())
        out << e.toString();
    return out;
}

QList<Record> ofKind(const QList<Record> &records, const QString &kind)
{
    QList<Record> out;
    for (const Record &r : records)
        if (r.kind == kind)
            out << r;
    return out;
}

QString sha256Of(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex());
}

// The time-scan mode with a run of `seconds` set up and a sample of 0.4 in
// the cell, read; its window, or none when the reading did not come.
frmTimefm5 *timeScanOf(AppRig &rig, int seconds)
{
    pressMain(rig, QStringLiteral("App. -> Time VS Abs."));
    frmTimefm5 &t = rig.main().timeWindow();
    t.txtTestTime[1]->setText(QStringLiteral("0"));
    t.txtTestTime[2]->setText(QString::number(seconds));
    rig.instrument->setSample(0.4);
    const bool read =
        QTest::qWaitFor([&] { return rig.main().Picture1->Text2->text() == QStringLiteral("0.400"); }, 5000);
    return read ? &t : nullptr;
}

// Standards (1, 0.1) and (2, 0.2), "Linear square" drawn, "Return/ Test".
void putLineInForce(frmConcfm2 &conc)
{
    for (int i = 0; i < 2; ++i) {
        conc.txtStdConc[i]->setText(QString::number(i + 1));
        conc.txtAbs[i]->setText(QString::number(0.1 * (i + 1)));
    }
    QTest::mouseClick(conc.cmdCurve, Qt::LeftButton);
    conc.form9->methodButton(2)->click();
    conc.form9->Command10->click();
}

// Another program holds the archive's write lock while this lives.
class ArchiveLock {
public:
    explicit ArchiveLock(const QString &path) : m_store(path), m_lock(m_store.database())
    {
        QVERIFY(m_lock.exec(QStringLiteral("BEGIN IMMEDIATE")));
    }
    ~ArchiveLock() { (void)m_lock.exec(QStringLiteral("ROLLBACK")); }

private:
    archive::Store m_store;
    QSqlQuery m_lock;
};

} // namespace

class tst_archiving : public QObject {
    Q_OBJECT
private slots:
    void everyEventOfADayInTheArchive();
    void timeScanRunsOnWhileTheArchiveIsLocked();
    void timeScanKeepsTrueReadingsAndTheRate();
    void historyReopensAResultSet();
    void openedCurveIsRecorded();
    void endSaysWhatWaits();
    void noNulReachesARecord();
    void tooLargeIsANotice();
    void damagedArchiveToldOnce();
};

void tst_archiving::everyEventOfADayInTheArchive()
{
    QTemporaryDir files;
    const auto file = [&files](const char *name) { return files.filePath(QLatin1String(name)); };
    AppRig rig;
    QVERIFY(rig.connect());
    mdiform1 &m = rig.main();
    MainPanel &p = *m.Picture1;

    // 0%T with the reference still in the cell, then both calibrations.
    rig.dialogs.expect(Answer::Ok);
    QVERIFY(rig.press(p.Command4));
    rig.instrument->setOccluder();
    rig.dialogs.expect(Answer::Ok);
    QVERIFY(rig.press(p.Command4));
    rig.instrument->setReference();
    QVERIFY(rig.press(p.Command3));
    QVERIFY(rig.session.DarkDone && rig.session.ReferenceDone);

    // Photometric: two results saved and printed; a third, unsaved, gives way
    // to the file opened over it; one measured over the opened file goes
    // with the method; "Confirm" drops one without a question; a mode change
    // one after "No".
    frmAbsfm1 &abs = m.absWindow();
    rig.dialogs.expect(Answer::Ok); // "Ready to Test"
    QTest::mouseClick(abs.cmdConfirm, Qt::LeftButton);
    p.txtOperator->setText(QStringLiteral("Ann"));
    p.txtSName->setText(QStringLiteral("Tea"));
    QVERIFY(measure(rig, abs.cmdTest, 0.5));
    QVERIFY(measure(rig, abs.cmdTest, 0.25));
    rig.dialogs.expectFile(file("A.tst"));
    QTest::mouseClick(p.cmdSave, Qt::LeftButton);
    rig.dialogs.expectPrinter(file("A.pdf"));
    QTest::mouseClick(p.cmdPrint, Qt::LeftButton);
    QVERIFY(measure(rig, abs.cmdTest, 0.75));
    rig.dialogs.expect(Answer::No);
    open(rig, file("A.tst"));
    QVERIFY(measure(rig, abs.cmdTest, 0.4));
    rig.dialogs.expect(Answer::No);
    abs.optMethod[int(frmAbsfm1::Method::Trans)]->click();
    rig.dialogs.expect(Answer::Ok);
    QTest::mouseClick(abs.cmdConfirm, Qt::LeftButton);
    QVERIFY(measure(rig, abs.cmdTest, 0.3));
    const QStringList dropByConfirm{abs.Grid1->TextMatrix(1, 0), abs.Grid1->TextMatrix(1, 1),
                                    abs.Grid1->TextMatrix(1, 2), abs.Grid1->TextMatrix(1, 3)};
    rig.dialogs.expect(Answer::Ok);
    QTest::mouseClick(abs.cmdConfirm, Qt::LeftButton);
    p.txtOperator->setText(QStringLiteral("Cy"));
    p.txtSName->setText(QStringLiteral("Milk"));
    QVERIFY(measure(rig, abs.cmdTest, 0.2));
    rig.dialogs.expect(Answer::No);
    pressMain(rig, QStringLiteral("App. -> Std. Curve"));

    // Standard curve: a curve put in force, a sample, "Reset".
    frmConcfm2 &conc = m.concWindow();
    putLineInForce(conc);
    const QString k = p.txtFactor->text();
    const QString b = p.txtStdConc->text();
    p.txtOperator->setText(QStringLiteral("Bob"));
    QVERIFY(measure(rig, conc.cmdTest, 0.3));
    QTest::mouseClick(conc.cmdReset, Qt::LeftButton);

    // Time scan, the test ticking the runs: a run to its end; "Start" again
    // drops its samples after "No"; a run to its end, and "Run" over it drops
    // them without a question; "Stop" after one sample; its picture saved.
    frmTimefm5 *scan = timeScanOf(rig, 3);
    QVERIFY(scan);
    frmTimefm5 &t = *scan;
    Form14 &strip = *t.form14;
    strip.Timer2.setInterval(3600 * 1000);
    const auto run = [&](int ticks) {
        QTest::mouseClick(strip.Command2, Qt::LeftButton);
        for (int i = 0; i < ticks; ++i)
            strip.Timer2_Timer();
    };
    QTest::mouseClick(t.cmdRun, Qt::LeftButton);
    run(3);
    QTest::mouseClick(strip.Command4, Qt::LeftButton);
    rig.dialogs.expect(Answer::No);
    QTest::mouseClick(t.cmdRun, Qt::LeftButton);
    run(3);
    run(1);
    QTest::mouseClick(strip.Command3, Qt::LeftButton);
    rig.dialogs.expectFile(file("run.bmp"));
    QTest::mouseClick(strip.cmdSave, Qt::LeftButton);

    // The end, with "No" to saving: nothing else is asked.
    rig.dialogs.messages.clear();
    rig.dialogs.expect(Answer::No);
    QVERIFY(m.close());
    QCOMPARE(rig.dialogs.texts(), QStringList{QStringLiteral("Save data or not?")});
    QVERIFY(rig.dialogs.allAnswersUsed());
    QVERIFY(rig.writer->flush(Patience));

    const QList<Record> records = archivedRecords(rig.writer->path());
    QVERIFY(archive::verify(rig.writer->path()).whole());
    for (const Record &r : records) {
        QCOMPARE(r.station, rig.writer->station().name);
        QCOMPARE(r.port, rig.instrument->devicePath());
    }

    // Each calibration with its count, outcome and the message shown.
    const QList<Record> calibrations = ofKind(records, archive::kind::Calibration);
    QCOMPARE(calibrations.size(), 3);
    const QList<QStringList> calibrated{
        {QStringLiteral("0%T"), QStringLiteral("failed"),
         QStringLiteral("Insert occluder into cell holder, and then set 0%T by pressing 0%T button")},
        {QStringLiteral("0%T"), QStringLiteral("succeeded"),
         QStringLiteral("Successful!\r\nPlease insert the reference-sample, and press the 0A button")},
        {QStringLiteral("0A / 100%T"), QStringLiteral("succeeded"), QString()}};
    for (int i = 0; i < 3; ++i)
        QCOMPARE((QStringList{text(calibrations[i], "calibration"), text(calibrations[i], "outcome"),
                              text(calibrations[i], "message")}),
                 calibrated[i]);
    QVERIFY(text(calibrations[0], "count").contains(QLatin1Char('L')));
    QCOMPARE(text(calibrations[1], "count"), rig.session.DarkCount);
    QCOMPARE(text(calibrations[2], "count"), rig.session.ReferenceCount);

    // Each result as the grid showed it, with the counts in force and the
    // seconds since each calibration.
    const QList<Record> results = ofKind(records, archive::kind::Result);
    QList<int> modes;
    for (const Record &r : results)
        modes << r.mode;
    QCOMPARE(modes, (QList<int>{1, 1, 1, 1, 1, 1, 2, 5, 5, 5, 5, 5, 5, 5}));
    const Record &first = results[0];
    QCOMPARE(strings(dataOf(first).value(QStringLiteral("cells"))), (QStringList{"1", "001", "0.500", ""}));
    QCOMPARE(strings(dataOf(first).value(QStringLiteral("columns"))), (QStringList{"No.", "ID", "Abs.", ""}));
    QCOMPARE(text(first, "dark"), rig.session.DarkCount);
    QCOMPARE(text(first, "reference"), rig.session.ReferenceCount);
    const double darkAge = dataOf(first).value(QStringLiteral("dark_age_s")).toDouble(-1);
    const double referenceAge = dataOf(first).value(QStringLiteral("reference_age_s")).toDouble(-1);
    QVERIFY(darkAge >= referenceAge && referenceAge >= 0 && darkAge < 600);
    QCOMPARE((QStringList{first.operatorName, first.sample, first.wavelength}),
             (QStringList{"Ann", "Tea", "546"}));
    QCOMPARE(strings(dataOf(results[6]).value(QStringLiteral("cells"))).value(3), QStringLiteral("3.000"));
    QCOMPARE(results[6].operatorName, QStringLiteral("Bob"));

    // The curve in force.
    const QList<Record> curves = ofKind(records, archive::kind::Curve);
    QCOMPARE(curves.size(), 1);
    const QJsonObject curve = dataOf(curves[0]);
    QCOMPARE(curve.value(QStringLiteral("method")).toInt(), 2);
    QCOMPARE(curve.value(QStringLiteral("method_name")).toString(), QStringLiteral("Linear square"));
    QCOMPARE(QJsonDocument(curve.value(QStringLiteral("standards")).toArray()).toJson(QJsonDocument::Compact),
             QByteArray(R"([{"abs":"0.1","conc":"1"},{"abs":"0.2","conc":"2"}])"));
    QCOMPARE((QStringList{text(curves[0], "k"), text(curves[0], "b"), text(curves[0], "r")}),
             (QStringList{k, b, "1.000000"}));

    // Each time-scan run: its setup, how it ended, the samples it took, its result set.
    const QList<Record> runs = ofKind(records, archive::kind::TimeScanRun);
    QStringList ended;
    for (const Record &r : runs) {
        ended << text(r, "end") + QLatin1Char(' ') + text(r, "samples");
        QCOMPARE(strings(dataOf(r).value(QStringLiteral("test_time"))), (QStringList{"0", "0", "3"}));
        QCOMPARE(strings(dataOf(r).value(QStringLiteral("interval"))), (QStringList{"0", "0", "1"}));
        QVERIFY(!text(r, "start").isEmpty() && text(r, "start") <= text(r, "stop"));
    }
    QCOMPARE(ended, (QStringList{"test time over 3", "test time over 3", "Stop 1"}));
    QCOMPARE(runs[0].resultSet, results[7].resultSet);
    QCOMPARE(runs[2].resultSet, results[13].resultSet);

    // Each file written, read or printed, with the SHA-256 of its bytes.
    QStringList filed;
    for (const Record &r : ofKind(records, archive::kind::File)) {
        filed << text(r, "action") + QLatin1Char(' ') + QFileInfo(text(r, "path")).fileName();
        QCOMPARE(text(r, "sha256"), sha256Of(text(r, "path")));
    }
    QCOMPARE(filed, (QStringList{"saved A.tst", "saved A.xls", "printed A.pdf", "opened A.tst",
                                 "image saved run.bmp"}));

    // Each drop of unsaved results, why, and the rows that went.
    QStringList dropped;
    for (const Record &r : ofKind(records, archive::kind::Discard))
        dropped << text(r, "reason") + QLatin1Char(' ') + text(r, "count");
    QCOMPARE(dropped, (QStringList{"file opened over them 3", "method change 3", "Confirm 1", "mode change 1",
                                   "Reset 1", "new run 3", "new run 3", "No at close 1"}));
    const QJsonArray confirmRows =
        dataOf(ofKind(records, archive::kind::Discard)[2]).value(QStringLiteral("rows")).toArray();
    QCOMPARE(strings(confirmRows.at(0)), dropByConfirm);
    // Whose results went: as "Operator:" and "Sample:" said before the fields were cleared.
    const QList<Record> discards = ofKind(records, archive::kind::Discard);
    QCOMPARE((QStringList{discards[3].operatorName, discards[3].sample}), (QStringList{"Cy", "Milk"}));
    QCOMPARE(discards[4].operatorName, QStringLiteral("Bob"));
}

void tst_archiving::timeScanRunsOnWhileTheArchiveIsLocked()
{
    AppRig rig;
    QVERIFY(rig.connectAndCalibrate());
    mdiform1 &m = rig.main();
    frmTimefm5 *scan = timeScanOf(rig, 5);
    QVERIFY(scan);
    frmTimefm5 &t = *scan;
    Form14 &strip = *t.form14;
    QVERIFY(rig.writer->flush(Patience));
    QCOMPARE(m.lblArchive->text(), QString());
    const qsizetype boxes = rig.dialogs.messages.size() + rig.dialogs.notices.size();
    {
        ArchiveLock lock(rig.writer->path());
        // A run on its real one-second timers.
        QTest::mouseClick(t.cmdRun, Qt::LeftButton);
        QTest::mouseClick(strip.Command2, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!strip.running(), 15000);
        QCOMPARE(strip.skippedSamples(), 0);
        QCOMPARE(column(t, 1), (QStringList{"Sec.", "5.", "4.", "3.", "2.", "1."}));
        // Said in the main window, never in a box.
        // The results, their set and the run, at least.
        const QRegularExpression waiting(QStringLiteral("^Archive: (\\d+) waiting$"));
        QTRY_VERIFY_WITH_TIMEOUT(waiting.match(m.lblArchive->text()).captured(1).toInt() >= 7, 10000);
        QVERIFY(m.lblArchive->toolTip().contains(QStringLiteral("locked")));
        QCOMPARE(rig.dialogs.messages.size() + rig.dialogs.notices.size(), boxes);
    }
    // Writable again: everything arrives, and the state goes.
    QVERIFY(rig.writer->flush(Patience));
    QTRY_COMPARE(m.lblArchive->text(), QString());
    const QList<Record> records = archivedRecords(rig.writer->path());
    QCOMPARE(ofKind(records, archive::kind::Result).size(), 5);
    const QList<Record> runs = ofKind(records, archive::kind::TimeScanRun);
    QCOMPARE(runs.size(), 1);
    QCOMPARE(text(runs[0], "samples"), QStringLiteral("5"));
}

// A reading beyond High is recorded as High, and its result record keeps
// the reading; the run record and the printed report keep the rate the strip
// shows, with the window it was fitted over.
void tst_archiving::timeScanKeepsTrueReadingsAndTheRate()
{
    AppRig rig;
    QVERIFY(rig.connectAndCalibrate());
    frmTimefm5 *scan = timeScanOf(rig, 4);
    QVERIFY(scan && scan->form14);
    frmTimefm5 &t = *scan;
    Form14 &strip = *t.form14;
    mdiform1 &m = rig.main();
    t.Text14->setText(QStringLiteral("1.0"));
    t.Text8->setText(QStringLiteral("2"));
    QTest::mouseClick(t.cmdRun, Qt::LeftButton);
    strip.Timer2.setInterval(3600 * 1000); // the test ticks the run's seconds
    QTest::mouseClick(strip.Command2, Qt::LeftButton);
    strip.txtRateTo->setText(QStringLiteral("3"));
    for (double a : {0.4, 0.5, 1.5, 0.7}) {
        rig.instrument->setSample(a);
        const QString shown = QString::number(a, 'f', 3);
        QVERIFY2(QTest::qWaitFor([&] { return m.Picture1->Text2->text() == shown; }, 5000),
                 qPrintable(m.Picture1->Text2->text() + QLatin1Char(' ') + shown));
        strip.Timer2_Timer();
    }
    QVERIFY(!strip.running());
    QCOMPARE(column(t, 2), (QStringList{"Abs.", "0.700", "1.000", "0.500", "0.400"}));
    QCOMPARE(column(t, 4), (QStringList{"", "", "above High", "", ""}));
    QCOMPARE(strip.lblClipped->text(), QStringLiteral("above High: recorded as 1.000"));
    const Form14::Rate rate = strip.rate();
    QCOMPARE(rate.perMin, QStringLiteral("6.0000")); // 0.1 a second over 1..2 s; 3 s is left out
    QVERIFY(strip.lblRate->text().contains(rate.perMin) && strip.lblRate->text().contains(rate.concPerMin));

    QVERIFY(rig.writer->flush(Patience));
    const QList<Record> records = archivedRecords(rig.writer->path());
    QStringList readings;
    for (const Record &r : ofKind(records, archive::kind::Result))
        readings << strings(dataOf(r).value(QStringLiteral("cells"))).value(2) + QLatin1Char('/') +
                        text(r, "reading") + QLatin1Char('/') + text(r, "mark");
    QCOMPARE(readings, (QStringList{"0.400//", "0.500//", "1.000/1.500/above High", "0.700//"}));
    const Record run = ofKind(records, archive::kind::TimeScanRun).value(0);
    QCOMPARE(text(run, "rate_per_min"), rate.perMin);
    QCOMPARE(text(run, "rate_r2"), rate.rSquared);
    QCOMPARE(text(run, "conc_per_min"), QStringLiteral("12.0000"));
    QCOMPARE(text(run, "rate_from_s"), QStringLiteral("0"));
    QCOMPARE(text(run, "rate_to_s"), QStringLiteral("3"));

    QTest::mouseClick(strip.Command4, Qt::LeftButton);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("run.pdf"));
    rig.dialogs.expect(Answer::No); // "Print image or not?"
    rig.dialogs.expectPrinter(pdf);
    QTest::mouseClick(m.Picture1->cmdPrint, Qt::LeftButton);
    const QString printed =
        runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
            .simplified();
    QVERIFY2(printed.contains(QStringLiteral("ΔA/min: 6.0000 r²: ") + rate.rSquared +
                              QStringLiteral(" C/min: 12.0000 over 0 to 3 s")),
             qPrintable(printed));
    QVERIFY(printed.contains(QStringLiteral("003 3. 1.000 2.000 above High")));
}

void tst_archiving::historyReopensAResultSet()
{
    QTemporaryDir files;
    AppRig rig;
    QVERIFY(rig.connectAndCalibrate());
    mdiform1 &m = rig.main();
    frmAbsfm1 &abs = m.absWindow();
    // Two results saved; after "Confirm" one more, not saved.
    rig.dialogs.expect(Answer::Ok);
    QTest::mouseClick(abs.cmdConfirm, Qt::LeftButton);
    QVERIFY(measure(rig, abs.cmdTest, 0.5));
    QVERIFY(measure(rig, abs.cmdTest, 0.25));
    rig.dialogs.expectFile(files.filePath(QStringLiteral("A.tst")));
    QTest::mouseClick(m.Picture1->cmdSave, Qt::LeftButton);
    rig.dialogs.expect(Answer::Ok);
    QTest::mouseClick(abs.cmdConfirm, Qt::LeftButton);
    QVERIFY(measure(rig, abs.cmdTest, 0.75));
    QVERIFY(rig.writer->flush(Patience));

    // Ctrl+H opens History; again, the same window comes forward.
    m.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&m));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::ControlModifier);
    HistoryWindow *h = m.historyWindow();
    QVERIFY(h && h->isVisible());
    m.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&m));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::ControlModifier);
    QCOMPARE(m.historyWindow(), h);
    QTRY_VERIFY(!h->model->reading());

    // The saved result 0.250: its set is the two saved results.
    const auto select = [&](const QString &absorbance) {
        for (int row = 0; row < h->model->rowCount(); ++row) {
            const Record &r = h->model->record(row);
            if (r.kind == archive::kind::Result &&
                strings(dataOf(r).value(QStringLiteral("cells"))).value(2) == absorbance) {
                h->grid->setCurrentIndex(h->model->index(row, 0));
                return r.resultSet;
            }
        }
        return QString();
    };
    const QString saved = select(QStringLiteral("0.250"));
    QVERIFY(!saved.isEmpty());
    // Cancel to the save question: nothing changes.
    rig.dialogs.messages.clear();
    rig.dialogs.expect(Answer::Cancel);
    QTest::mouseClick(h->cmdReopen, Qt::LeftButton);
    QTRY_COMPARE(rig.dialogs.texts(), QStringList{QStringLiteral("Save data or not?")});
    QCOMPARE(column(abs, 2), (QStringList{"Abs.", "0.750"}));
    // No: the unsaved result goes, the set comes back as opening a file brings it.
    rig.dialogs.expect(Answer::No);
    QTest::mouseClick(h->cmdReopen, Qt::LeftButton);
    QTRY_VERIFY(rig.dialogs.allAnswersUsed());
    QCOMPARE(column(abs, 2), (QStringList{"Abs.", "0.250", "0.500"}));
    QCOMPARE(m.Picture1->txtFName->text(), QString());
    QCOMPARE(abs.txtNo->text(), QStringLiteral("3"));
    QVERIFY(rig.session.DataSaved);
    // Measured on, the results form a new set that starts from the reopened ones.
    QVERIFY(measure(rig, abs.cmdTest, 0.6));
    QVERIFY(rig.writer->flush(Patience));
    const QList<Record> records = archivedRecords(rig.writer->path());
    // One header for both results of the saved set: the sample ID moving on changes no header.
    QCOMPARE(std::count_if(
                 records.cbegin(), records.cend(),
                 [&](const Record &r) { return r.kind == archive::kind::ResultSet && r.resultSet == saved; }),
             1);
    const Record drop = ofKind(records, archive::kind::Discard).value(0);
    QCOMPARE(text(drop, "reason"), QStringLiteral("file opened over them"));
    QCOMPARE(strings(dataOf(drop).value(QStringLiteral("rows")).toArray().at(0)).value(2),
             QStringLiteral("0.750"));
    const Record reopened = ofKind(records, archive::kind::File).constLast();
    QCOMPARE(text(reopened, "action"), QStringLiteral("reopened"));
    QCOMPARE(text(reopened, "from_result_set"), saved);
    archive::Store store(rig.writer->path(), archive::Store::Access::ReadOnly);
    const std::optional<DataFile> now =
        archive::rebuildResultSet(store, ofKind(records, archive::kind::Result).constLast().resultSet);
    QVERIFY(now);
    QCOMPARE(std::get<PhotometricFile>(*now).rows.size(), 3);

    // From another mode: the set's own window comes back.
    rig.dialogs.expect(Answer::No); // the result 0.600 is not saved
    pressMain(rig, QStringLiteral("App. -> Time VS Abs."));
    QCOMPARE(rig.session.CurrentMode, Mode::TimeScan);
    h->search();
    QTRY_VERIFY(!h->model->reading());
    QCOMPARE(select(QStringLiteral("0.250")), saved);
    QTest::mouseClick(h->cmdReopen, Qt::LeftButton);
    QTRY_COMPARE(rig.session.CurrentMode, Mode::Photometric);
    QCOMPARE(column(m.absWindow(), 2), (QStringList{"Abs.", "0.250", "0.500"}));
}

void tst_archiving::openedCurveIsRecorded()
{
    QTemporaryDir files;
    const QString path = files.filePath(QStringLiteral("C.tst"));
    AppRig rig;
    QVERIFY(rig.connectAndCalibrate());
    mdiform1 &m = rig.main();
    pressMain(rig, QStringLiteral("App. -> Std. Curve"));
    frmConcfm2 &conc = m.concWindow();
    m.Picture1->txtOperator->setText(QStringLiteral("Dee"));
    putLineInForce(conc);
    QVERIFY(measure(rig, conc.cmdTest, 0.3));
    rig.dialogs.expectFile(path);
    QTest::mouseClick(m.Picture1->cmdSave, Qt::LeftButton);
    QTest::mouseClick(conc.cmdReset, Qt::LeftButton);
    // Opened, the file puts its curve in force again: the archive says which.
    open(rig, path);
    QVERIFY(rig.dialogs.allAnswersUsed());
    QVERIFY(rig.writer->flush(Patience));
    const QList<Record> curves = ofKind(archivedRecords(rig.writer->path()), archive::kind::Curve);
    QCOMPARE(curves.size(), 2);
    for (const char *key : {"method", "method_name", "standards", "k", "b", "r"})
        QCOMPARE(dataOf(curves[1]).value(QLatin1String(key)), dataOf(curves[0]).value(QLatin1String(key)));
    QCOMPARE(curves[1].operatorName, QStringLiteral("Dee"));
}

void tst_archiving::endSaysWhatWaits()
{
    AppRig rig;
    QVERIFY(rig.connectAndCalibrate());
    mdiform1 &m = rig.main();
    QVERIFY(rig.writer->flush(Patience));
    QSignalSpy ended(&m, &mdiform1::programEnded);
    {
        ArchiveLock lock(rig.writer->path());
        frmAbsfm1 &abs = m.absWindow();
        rig.dialogs.expect(Answer::Ok);
        QTest::mouseClick(abs.cmdConfirm, Qt::LeftButton);
        QVERIFY(measure(rig, abs.cmdTest, 0.5));
        QTRY_VERIFY(!m.lblArchive->text().isEmpty());
        // "No" to saving, then "No" to ending with records unwritten: the program stays.
        rig.dialogs.messages.clear();
        rig.dialogs.expect(Answer::No);
        rig.dialogs.expect(Answer::No);
        QVERIFY(!m.close());
        QCOMPARE(rig.dialogs.messages.size(), 2);
        const Message &asked = rig.dialogs.messages[1];
        QVERIFY(asked.text.startsWith(QStringLiteral("The archive cannot be written at the moment:\n")));
        QVERIFY(asked.text.contains(QStringLiteral("locked")));
        // Those waiting and the one the end adds: the unsaved result dropped with "No".
        QVERIFY(asked.text.contains(QStringLiteral("Records waiting to be written: %1. They are lost if the "
                                                   "program ends now.\n\nEnd anyway?")
                                        .arg(rig.writer->waiting() + 1)));
        QCOMPARE(asked.icon, Icon::Warning);
        QCOMPARE(asked.buttons, Buttons::YesNo);
        QCOMPARE(asked.title, QStringLiteral("Exit"));
        QCOMPARE(ended.size(), 0);
        QVERIFY(m.isVisible());
    }
    // Writable again: the end asks only about the results.
    QVERIFY(rig.writer->flush(Patience));
    rig.dialogs.messages.clear();
    rig.dialogs.expect(Answer::No);
    QVERIFY(m.close());
    QCOMPARE(rig.dialogs.texts(), QStringList{QStringLiteral("Save data or not?")});
    QCOMPARE(ended.size(), 1);
}

// NULs come from line noise and damaged files; none reaches a record, where
// it would end the text on the lab's server.
void tst_archiving::noNulReachesARecord()
{
    QTemporaryDir files;
    const QString path = files.filePath(QStringLiteral("A.tst"));
    AppRig rig;
    QVERIFY(rig.connectAndCalibrate());
    mdiform1 &m = rig.main();
    frmAbsfm1 &abs = m.absWindow();
    // A 0%T answered with digits and NULs: refused, and recorded as it came.
    rig.instrument->setOccluder();
    rig.instrument->setRawCalibrationReply(QByteArray("01\0\0\0", 5));
    rig.dialogs.expect(Answer::Ok);
    QVERIFY(rig.press(m.Picture1->Command4));
    rig.instrument->setRawCalibrationReply(QByteArray());

    // A file whose Operator and Sample hold a NUL, opened.
    m.Picture1->txtOperator->setText(QStringLiteral("Dee"));
    m.Picture1->txtSName->setText(QStringLiteral("Soil"));
    rig.dialogs.expect(Answer::Ok);
    QTest::mouseClick(abs.cmdConfirm, Qt::LeftButton);
    QVERIFY(measure(rig, abs.cmdTest, 0.5));
    rig.dialogs.expectFile(path);
    QTest::mouseClick(m.Picture1->cmdSave, Qt::LeftButton);
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QByteArray bytes = saved.readAll();
    saved.close();
    QVERIFY(bytes.contains("\"Dee\"") && bytes.contains("\"Soil\""));
    bytes.replace("\"Dee\"", QByteArray("\"D\0ee\"", 6)).replace("\"Soil\"", QByteArray("\"So\0il\"", 7));
    writeFile(path, bytes);
    open(rig, path);
    const QString nul = QString(QChar::ReplacementCharacter);
    QCOMPARE(m.Picture1->txtOperator->text(), QStringLiteral("D") + nul + QStringLiteral("ee"));
    QVERIFY(measure(rig, abs.cmdTest, 0.25));
    // Pasted or set into a field, a NUL is held as U+FFFD there.
    m.Picture1->txtOperator->setText(QStringLiteral("E") + QChar(0) + QStringLiteral("ve"));
    QCOMPARE(m.Picture1->txtOperator->text(), QStringLiteral("E") + nul + QStringLiteral("ve"));
    QVERIFY(measure(rig, abs.cmdTest, 0.75));
    QVERIFY(rig.dialogs.allAnswersUsed());
    QVERIFY(rig.writer->flush(Patience));

    const QList<Record> records = archivedRecords(rig.writer->path());
    for (const Record &r : records) {
        for (const QVariant &v : r.values())
            QVERIFY2(!v.toString().contains(QChar(0)), qPrintable(r.kind));
        QVERIFY2(!r.data.contains(QLatin1String("\\u0000")), qPrintable(r.data));
    }
    const QList<Record> calibrations = ofKind(records, archive::kind::Calibration);
    QCOMPARE(text(calibrations.last(), "outcome"), QStringLiteral("failed"));
    QVERIFY(text(calibrations.last(), "count").contains(QStringLiteral("01") + nul + nul + nul));
    const QList<Record> results = ofKind(records, archive::kind::Result);
    QCOMPARE(results.size(), 3);
    QCOMPARE(results[1].operatorName, QStringLiteral("D") + nul + QStringLiteral("ee"));
    QCOMPARE(results[1].sample, QStringLiteral("So") + nul + QStringLiteral("il"));
    QCOMPARE(results[2].operatorName, QStringLiteral("E") + nul + QStringLiteral("ve"));
    QVERIFY(archive::verify(rig.writer->path()).whole());
}

// A record too large to keep is said without a box that waits.
void tst_archiving::tooLargeIsANotice()
{
    AppRig rig;
    QVERIFY(rig.connectAndCalibrate());
    archive::ResultSet set;
    const QStringList huge{QStringLiteral("1"), QString(archive::Archive::MaxDataBytes, QLatin1Char('7'))};
    rig.main().archive.discarded(set, archive::DiscardReason::Reset, {huge});
    QCOMPARE(rig.dialogs.notices.size(), 1);
    QVERIFY2(rig.dialogs.notices[0].text.startsWith(QStringLiteral("A \"discard\" record of ")),
             qPrintable(rig.dialogs.notices[0].text));
    QCOMPARE(rig.dialogs.notices[0].title, QStringLiteral("Archive"));
    QVERIFY(rig.writer->flush(Patience));
    const QList<Record> discards = ofKind(archivedRecords(rig.writer->path()), archive::kind::Discard);
    QCOMPARE(discards.size(), 1);
    QVERIFY(discards[0].data.size() < 200);
}

// A file in the archive's place that is not a database: measuring goes on
// into a new archive, and the operator is told once, without a box to answer.
void tst_archiving::damagedArchiveToldOnce()
{
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
    const QString path = archive::defaultArchivePath();
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    writeFile(path, QByteArray(4096, 'x'));
    AppRig rig(true, home.path());
    QVERIFY(rig.connectAndCalibrate());
    mdiform1 &m = rig.main();
    frmAbsfm1 &abs = m.absWindow();
    rig.dialogs.expect(Answer::Ok);
    QTest::mouseClick(abs.cmdConfirm, Qt::LeftButton);
    QVERIFY(measure(rig, abs.cmdTest, 0.5));
    QVERIFY(rig.writer->flush(Patience));
    QTRY_COMPARE(rig.dialogs.notices.size(), 1);
    const Message &told = rig.dialogs.notices.first();
    QCOMPARE(told.text,
             QStringLiteral("The results archive %1 was damaged (file is not a database).\nIt is kept as "
                            "%1.unreadable, and a new archive was begun in its place. Tell the lab "
                            "administrator.")
                 .arg(path));
    QCOMPARE(told.icon, Icon::Warning);
    QCOMPARE(told.title, QStringLiteral("Archive"));
    QCOMPARE(m.lblArchive->text(), QString());
    const QList<archive::Record> records = archivedRecords(path);
    QVERIFY(records.size() >= 3);
    QCOMPARE(records.first().kind, archive::kind::File);
    QVERIFY(std::any_of(records.cbegin(), records.cend(),
                        [](const archive::Record &r) { return r.kind == archive::kind::Result; }));
    QCOMPARE(QFileInfo(path + QStringLiteral(".unreadable")).size(), 4096);
    QVERIFY(rig.writer->takeNotices().isEmpty());
}

QTEST_MAIN(tst_archiving)
#include "tst_archiving.moc"
