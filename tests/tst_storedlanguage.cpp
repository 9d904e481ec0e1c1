// SPDX-License-Identifier: GPL-3.0-or-later
// What the program stores never follows the language: one operator's day on
// the simulated instrument, run in English and again under a translator that
// marks every text it is asked for (a damaged archive set aside first),
// leaves the same data files, companions, archive records, History export and
// recovery journal; the verification of the archive says the same in both.
#include "apprig.h"
#include "archive/verify.h"
#include "common/mainpanel.h"
#include "curve/frmconcfm2.h"
#include "curve/plotview.h"
#include "history/historymodel.h"
#include "history/historywindow.h"
#include "photometric/frmabsfm1.h"
#include "shell/frmappsetup.h"
#include "sign/signaturecheck.h"
#include "sign/signdialog.h"

#include <QDir>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTranslator>

using namespace varnoket;

namespace {

// A language in which every text, in every context, reads visibly otherwise.
class Marker : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return QStringLiteral("⟦%1⟧").arg(QString::fromUtf8(source));
    }
};

// Each stored artefact by name, its per-run values (ids, times, hashes) put in order.
using Stored = QMap<QString, QByteArray>;

// The files a day saves, by name, in its folder.
const QStringList savedFiles = {"RUN.tst", "RUN.xls", "CURVE.tst", "CURVE.xls", "RATE.tst", "RATE.xls"};

// Ids and chains become their order of first appearance; times, hashes, the
// seconds since a calibration and the simulator's device a mark: what remains
// is what the run chose to store.
QByteArray normalised(const QString &text)
{
    static const QRegularExpression uuid(
        QStringLiteral("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"));
    static const QRegularExpression time(
        QStringLiteral("\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d(\\.\\d+)?Z"));
    static const QRegularExpression hash(QStringLiteral("\\b[0-9a-f]{64}\\b"));
    static const QRegularExpression pty(QStringLiteral("/dev/pts/\\d+"));
    static const QRegularExpression age(QStringLiteral("(_age_s\"\"?:)\\d+(\\.\\d+)?"));
    QHash<QString, int> ids;
    QString out;
    qsizetype from = 0;
    for (const QRegularExpressionMatch &m : uuid.globalMatch(text)) {
        out += QStringView(text).mid(from, m.capturedStart() - from);
        out +=
            QStringLiteral("id%1").arg(*ids.insert(m.captured(), ids.value(m.captured(), int(ids.size()))));
        from = m.capturedEnd();
    }
    out += QStringView(text).mid(from);
    return out.replace(time, QStringLiteral("<time>"))
        .replace(hash, QStringLiteral("<sha256>"))
        .replace(age, QStringLiteral("\\1<s>"))
        .replace(pty, QStringLiteral("<pty>"))
        .toUtf8();
}

QByteArray contentOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Saves the results on screen as `name` in `dir`; a time scan's image is not saved.
void save(AppRig &rig, const QDir &dir, const QString &name)
{
    rig.dialogs.expectFile(dir.filePath(name));
    QTest::mouseClick(rig.main().Picture1->cmdSave, Qt::LeftButton);
    QVERIFY(rig.dialogs.allAnswersUsed());
    QVERIFY(rig.session.DataSaved);
}

// Photometric tests of three samples, saved and signed "Measured by" where PAM can be asked.
void photometric(AppRig &rig, const QDir &dir)
{
    mdiform1 &m = rig.main();
    MainPanel &p = *m.Picture1;
    frmAbsfm1 &abs = m.absWindow();
    p.txtOperator->setText(QStringLiteral("Ann"));
    p.txtSName->setText(QStringLiteral("Tap water"));
    rig.dialogs.expect(Answer::Ok); // ready to test
    QTest::mouseClick(abs.cmdConfirm, Qt::LeftButton);
    for (double a : {0.2, 0.45, 1.1})
        QVERIFY(measure(rig, abs.cmdTest, a));
    save(rig, dir, QStringLiteral("RUN.tst"));
    if (qEnvironmentVariable("PAM_WRAPPER") != QLatin1String("1"))
        return;
    QTRY_VERIFY(m.cmdSign->isEnabled());
    QTest::mouseClick(m.cmdSign, Qt::LeftButton);
    auto *dialog = m.findChild<sign::SignDialog *>();
    QVERIFY(dialog);
    QSignalSpy signedSet(dialog, &sign::SignDialog::signedSet);
    dialog->txtAccount->setText(QStringLiteral("ann"));
    dialog->txtComment->setText(QStringLiteral("checked"));
    QTest::keyClicks(dialog->txtPassword, QStringLiteral("ann-secret"));
    QTest::keyClick(dialog->txtPassword, Qt::Key_Return);
    QVERIFY2(signedSet.wait(10000), qPrintable(dialog->lblStatus->text()));
    dialog->close();
}

// Three standards read from the cell, the least-squares line in force, two samples, saved.
void standardCurve(AppRig &rig, const QDir &dir)
{
    chooseMode(rig, 1);
    frmConcfm2 &c = rig.main().concWindow();
    c.txtNum->setText(QStringLiteral("3"));
    c.txtUnit->setText(QStringLiteral("mg/L"));
    for (int i = 0; i < 3; ++i) {
        c.txtStdConc[i]->setText(QString::number(i + 1));
        rig.instrument->setSample(0.15 + 0.1 * i);
        const QString shown = QString::number(0.15 + 0.1 * i, 'f', 3);
        QTRY_COMPARE(rig.main().Picture1->Text2->text(), shown);
        QTest::mouseDClick(c.txtAbs[i], Qt::LeftButton);
    }
    QTest::mouseClick(c.cmdCurve, Qt::LeftButton);
    QTest::mouseClick(c.form9->Command3, Qt::LeftButton);
    QTest::mouseClick(c.form9->Command10, Qt::LeftButton);
    for (double a : {0.25, 0.45})
        QVERIFY(measure(rig, c.cmdTest, a));
    save(rig, dir, QStringLiteral("CURVE.tst"));
}

// Every record of the archive, a line each.
QString recordLines(const QString &path)
{
    QString lines;
    for (const archive::Record &r : archivedRecords(path)) {
        QStringList values;
        for (const QVariant &v : r.values())
            values << v.toString();
        lines += values.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return lines;
}

// History's export of every record into `path`.
void exportHistory(AppRig &rig, const QString &path)
{
    rig.main().cmdHistory_Click();
    HistoryWindow *w = rig.main().historyWindow();
    QVERIFY(w);
    QTRY_VERIFY(w->model->rowCount() > 0 && !w->model->reading());
    rig.dialogs.expectFile(path);
    QTest::mouseClick(w->cmdExport, Qt::LeftButton);
    QTRY_VERIFY(QFile::exists(path) && w->lblStatus->text().contains(QLatin1String(" exported")));
    w->close();
}

// The operator's day in `work`: the files saved in its "files" folder, the
// archive and the journal in its "home"; both folders are the same each day,
// so the paths the records name are too.
void operatorsDay(const QDir &work, Stored &stored, QString &archivePath)
{
    for (const char *folder : {"files", "home"}) {
        QDir(work.filePath(QLatin1String(folder))).removeRecursively();
        QVERIFY(work.mkpath(QLatin1String(folder)));
    }
    const QDir files(work.filePath(QStringLiteral("files")));
    // A folder where the archive belongs: set aside, and a record says why.
    qputenv("XDG_DATA_HOME", QFile::encodeName(work.filePath(QStringLiteral("home"))));
    QVERIFY(QDir().mkpath(archive::defaultArchivePath()));
    AppRig rig(true, work.filePath(QStringLiteral("home")));
    QVERIFY(rig.connectAndCalibrate());
    photometric(rig, files);
    if (QTest::currentTestFailed())
        return;
    standardCurve(rig, files);
    if (QTest::currentTestFailed())
        return;
    runFiveSamples(rig);
    save(rig, files, QStringLiteral("RATE.tst"));
    if (QTest::currentTestFailed())
        return;
    // Back in the photometric mode, two results left unsaved in the journal.
    chooseMode(rig, 0);
    frmAbsfm1 &abs = rig.main().absWindow();
    rig.dialogs.expect(Answer::Ok); // ready to test
    QTest::mouseClick(abs.cmdConfirm, Qt::LeftButton);
    for (double a : {0.3, 0.6})
        QVERIFY(measure(rig, abs.cmdTest, a));
    QCOMPARE(rig.main().journal.results(), 2);
    stored[QStringLiteral("recovery journal")] = contentOf(rig.main().journal.path());

    QVERIFY(rig.writer->flush(std::chrono::seconds(10)));
    exportHistory(rig, work.filePath(QStringLiteral("history.csv")));
    if (QTest::currentTestFailed())
        return;
    QVERIFY(rig.dialogs.unexpected.isEmpty());
    stored[QStringLiteral("History export")] =
        normalised(QString::fromUtf8(contentOf(work.filePath(QStringLiteral("history.csv")))));
    QVERIFY(rig.writer->flush(std::chrono::seconds(10)));
    archivePath = rig.writer->path();
    stored[QStringLiteral("archive records")] = normalised(recordLines(archivePath));
    for (const QString &name : savedFiles)
        stored[name] = contentOf(files.filePath(name));
}

// What --verify-archive prints of the archive at `path`, as its own functions put it.
QString verification(const QString &path)
{
    QString out;
    for (const archive::Verdict &verdict : archive::verify(path, std::nullopt))
        out += verdict.text();
    archive::Store store(path, archive::Store::Access::Verify);
    QString error;
    for (const QString &problem : sign::checkSignatures(store, sign::Policy{}, &error))
        out += problem + QLatin1Char('\n');
    return out + error;
}

} // namespace

class tst_storedlanguage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void storedAsInEnglish_data();
    void storedAsInEnglish();
    void verificationInEnglish();

private:
    QTemporaryDir m_work;
    Stored m_english, m_marked;
    QString m_archive; // the marked day's
};

void tst_storedlanguage::initTestCase()
{
    QVERIFY(m_work.isValid());
    operatorsDay(QDir(m_work.path()), m_english, m_archive);
    QVERIFY(!QTest::currentTestFailed());
    Marker marker;
    qApp->installTranslator(&marker);
    operatorsDay(QDir(m_work.path()), m_marked, m_archive);
    qApp->removeTranslator(&marker);
}

void tst_storedlanguage::storedAsInEnglish_data()
{
    QTest::addColumn<QString>("artefact");
    for (const QString &name : m_english.keys())
        QTest::newRow(qPrintable(name)) << name;
}

// Byte for byte, line for line.
void tst_storedlanguage::storedAsInEnglish()
{
    QFETCH(QString, artefact);
    const QByteArray english = m_english.value(artefact);
    QVERIFY(!english.isEmpty());
    const QList<QByteArray> a = english.split('\n'), b = m_marked.value(artefact).split('\n');
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i)
        QVERIFY2(a.value(i) == b.value(i),
                 qPrintable(QStringLiteral("line %1\nEnglish: %2\nmarked:  %3")
                                .arg(i + 1)
                                .arg(QString::fromUtf8(a.value(i)), QString::fromUtf8(b.value(i)))));
}

// The verdict on the marked day's archive, and the program's own answer to
// --verify-archive under a system in another language.
void tst_storedlanguage::verificationInEnglish()
{
    const QString english = verification(m_archive);
    QVERIFY2(english.contains(QStringLiteral(": whole, ")), qPrintable(english));
    Marker marker;
    qApp->installTranslator(&marker);
    const QString marked = verification(m_archive);
    qApp->removeTranslator(&marker);
    QCOMPARE(marked, english);
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LANG", "LC_ALL", "LC_MESSAGES"})
        env.insert(QLatin1String(name), QStringLiteral("de_DE.UTF-8"));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(VARNOKET_PROGRAM),
                  {QStringLiteral("--lang"), QStringLiteral("de"), QStringLiteral("--verify-archive"),
                   QStringLiteral("--archive"), m_archive});
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardOutput()), english);
}

QTEST_MAIN(tst_storedlanguage)
#include "tst_storedlanguage.moc"
