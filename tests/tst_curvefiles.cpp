// SPDX-License-Identifier: GPL-3.0-or-later
// The standard-curve mode on the simulated instrument, end to end: standards
// from the live reading, a curve, samples, a saved file, and the file opened
// again after a restart with its curve drawn again.
#include "apprig.h"
#include "curve/frmconcfm2.h"
#include "curve/frmksetup.h"
#include "curve/plotview.h"
#include "files/curvefile.h"
#include "files/datafile.h"
#include "history/historymodel.h"
#include "history/historywindow.h"
#include "shell/frmappsetup.h"

#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>

using namespace varnoket;

namespace {

// Goes through the mode dialog as the operator does. If unsaved results are on hand, the answers
// to the save question must be queued before the call. The returned reference is to the window the
// main form holds at that moment.
frmConcfm2 &chooseStdCurve(AppRig &rig)
{
    mdiform1 &m = rig.main();
    m.cmdChoose_Click();
    m.appSetup().optMode[1]->setChecked(true);
    QTest::mouseClick(m.appSetup().Command1, Qt::LeftButton);
    return m.concWindow();
}

// Waits until the live readout shows absorbance a.
bool showing(AppRig &rig, double a)
{
    rig.instrument->setSample(a);
    // Three decimals, as the readout shows them; this also rounds away the binary error of sums
    // such as 0.15 + 0.1 * 2. On timeout the function returns false, so callers wrap it in
    // QVERIFY.
    const QString shown = QString::number(a, 'f', 3);
    return QTest::qWaitFor([&] { return rig.main().Picture1->Text2->text() == shown; }, 3000);
}

// n standards on the line A = 0.1 C + 0.05 typed in, the least-squares curve
// drawn and in force, and one Test for each absorbance.
void curveAndTests(AppRig &rig, frmConcfm2 &c, int n, const QList<double> &absorbances)
{
    // The count comes first, so that the rows are on show before keys are sent to them. The fields
    // must be empty, because the typed text is added to what is there.
    c.txtNum->setText(QString::number(n));
    for (int i = 0; i < n; ++i) {
        QTest::keyClicks(c.txtStdConc[i], QString::number(i + 1));
        // The points lie exactly on the line: concentration 1 gets 0.1 * 1 + 0.05 = 0.15, and 3
        // gets 0.35. The drawn curve therefore has slope 0.100 and intercept 0.050.
        QTest::keyClicks(c.txtAbs[i], QString::number(0.15 + 0.1 * i, 'f', 2));
    }
    QTest::mouseClick(c.cmdCurve, Qt::LeftButton);
    // A failed QVERIFY leaves only this helper; the calling test carries on, with the failure
    // recorded.
    QVERIFY(c.form9->isVisible());
    QTest::mouseClick(c.form9->Command3, Qt::LeftButton);
    // Command10 is the way back from the plot view to testing. Without it the Test button would
    // still be off when the loop clicks it.
    QTest::mouseClick(c.form9->Command10, Qt::LeftButton);
    for (double a : absorbances) {
        QVERIFY(showing(rig, a));
        QTest::mouseClick(c.cmdTest, Qt::LeftButton);
    }
}

// Builds a small file with two standards in which only the two methods vary. They are text, as in
// the file, so the tests can also pass an empty one.
CurveFile storedFile(const QString &plotMethod, const QString &fitMethod)
{
    CurveFile f;
    f.plotMethod = plotMethod;
    f.fitMethod = fitMethod;
    f.testMode = QStringLiteral("Abs");
    f.wavelength = QStringLiteral("600");
    // When the fit method is 5, factor is the slope and stdConc the intercept of the typed line,
    // so these two values decide the concentrations found after opening.
    f.factor = QStringLiteral("0.5");
    f.stdConc = QStringLiteral("0.1");
    f.unit = QStringLiteral("ppm");
    f.standardCount = QStringLiteral("2");
    f.sampleNumber = f.rowCounter = QStringLiteral("1");
    // All eight places are filled in whatever the count is; unused standards are empty strings.
    f.stdConcs = QStringList{"1", "2", "", "", "", "", "", ""};
    f.stdAbs = QStringList{"0.1", "0.2", "", "", "", "", "", ""};
    return f;
}

} // namespace

// Most of these tests go through real files in a temporary directory, and a restart is played by
// destroying one AppRig and building another on the same files.
class tst_curvefiles : public QObject {
    Q_OBJECT
private slots:
    void measureCurveSaveRestartOpen();
    void storedMethodsComeBack_data();
    void storedMethodsComeBack();
    void unsavedResultsAreSavedAndTheWindowReset();
    void emptyFitMethodOpensWithoutACurve_data();
    void emptyFitMethodOpensWithoutACurve();
    void cancelledSaveKeepsEverything_data();
    void cancelledSaveKeepsEverything();
    void stdCurveChosenAgainStartsAfresh();
    void typedLineSurvivesItsFile_data();
    void typedLineSurvivesItsFile();
    void refusedStoredCurveIsNotInForce();
};

// Takes one file all the way round. The inner block is the first run of the program; only what was
// written to disk reaches the second.
void tst_curvefiles::measureCurveSaveRestartOpen()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("CURVE.tst"));
    {
        AppRig rig;
        QVERIFY(rig.connectAndCalibrate());
        frmConcfm2 &c = chooseStdCurve(rig);
        MainPanel &p = *rig.main().Picture1;
        p.txtOperator->setText(QStringLiteral("Ann"));
        c.txtNum->setText(QStringLiteral("3"));
        c.txtUnit->setText(QStringLiteral("mg/L"));
        for (int i = 0; i < 3; ++i) {
            c.txtStdConc[i]->setText(QString::number(i + 1));
            QVERIFY(showing(rig, 0.15 + 0.1 * i));
            // The double-click copies the readout with all its digits, so the third standard
            // becomes 0.350 and not 0.35.
            QTest::mouseDClick(c.txtAbs[i], Qt::LeftButton);
        }
        QCOMPARE(c.txtAbs[2]->text(), QStringLiteral("0.350"));
        QTest::mouseClick(c.cmdCurve, Qt::LeftButton);
        QTest::mouseClick(c.form9->Command3, Qt::LeftButton);
        QVERIFY(c.form11->drawn().findText(QStringLiteral("A = 0.100 * C + 0.050")));
        QTest::mouseClick(c.form9->Command10, Qt::LeftButton);
        // Once the curve is in force, its slope stands in the factor field and its intercept in
        // txtStdConc.
        QCOMPARE(p.txtFactor->text(), QStringLiteral("0.100"));
        for (double a : {0.25, 0.45}) {
            QVERIFY(showing(rig, a));
            QTest::mouseClick(c.cmdTest, Qt::LeftButton);
        }
        // The grid puts the newest result directly under the heading, so 4.000 from the later 0.45
        // comes before 2.000 from 0.25.
        QCOMPARE(column(c, 3), (QStringList{"Conc.", "4.000", "2.000"}));
        QVERIFY(!rig.session.DataSaved);
        // The path is queued before the click, as the file dialog is answered while the click is
        // being handled.
        rig.dialogs.expectFile(path);
        QTest::mouseClick(p.cmdSave, Qt::LeftButton);
        QCOMPARE(rig.dialogs.fileRequests.constLast().filter, QStringLiteral("Data Files (*.tst)"));
        QVERIFY(rig.session.DataSaved);
        // One save produces two files: the .tst asked for and an .xls with the same base name
        // beside it.
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("CURVE.xls"))));
    }

    AppRig rig;
    QVERIFY(rig.connectAndCalibrate());
    open(rig, path); // from the photometric mode
    QCOMPARE(rig.dialogs.fileRequests.constLast().filter, QStringLiteral(" Data Files (*.tst)"));
    mdiform1 &m = rig.main();
    QCOMPARE(rig.session.CurrentMode, Mode::StdCurve);
    // Opening a curve file from the photometric mode switches the mode itself, and the photometric
    // window must be gone afterwards.
    QVERIFY(!m.loadedWindow(Mode::Photometric));
    QCOMPARE(m.windowTitle(), QStringLiteral("Std. Curve"));
    frmConcfm2 &c = m.concWindow();
    // The heading of an opened grid is "Conc" without the full stop that a live grid has; the two
    // are compared exactly.
    QCOMPARE(column(c, 3), (QStringList{"Conc", "4.000", "2.000"}));
    QCOMPARE(c.txtNum->text(), QStringLiteral("3"));
    QVERIFY(!c.txtAbs[2]->isHidden() && c.txtAbs[3]->isHidden());
    QCOMPARE(m.Picture1->txtOperator->text(), QStringLiteral("Ann"));
    QCOMPARE(m.Picture1->txtFName->text(), QDir::toNativeSeparators(path));
    // The stored curve is drawn again in the plot view.
    QVERIFY(c.form11->isVisible() && c.form9->isVisible());
    QVERIFY(c.form11->drawn().findText(QStringLiteral("CURVE\tLINEAR SQUARES")));
    QVERIFY(rig.session.PlotAvailable);
    // Freshly opened results count as saved, so leaving them does not raise the save question.
    QVERIFY(rig.session.DataSaved);
    QTest::mouseClick(c.form9->Command10, Qt::LeftButton);
    QCOMPARE(m.Picture1->txtStdConc->text(), QStringLiteral("0.050"));
    // Shows that the reopened curve really converts: (0.35 - 0.05) / 0.1 = 3.000.
    QVERIFY(showing(rig, 0.35));
    QTest::mouseClick(c.cmdTest, Qt::LeftButton);
    // Numbering goes on after the two stored results, so the new row is 3.
    QCOMPARE(c.Grid1->TextMatrix(1, 0), QStringLiteral("3"));
    QCOMPARE(c.Grid1->TextMatrix(1, 3), QStringLiteral("3.000"));
}

// The rows pin down how the two stored methods combine. Fit method 5 wins and opens no plot view,
// even after a drawn curve. Otherwise a plot method other than 0 is drawn again and becomes the
// method in force, even if the stored fit method is 0. With both at 0 nothing is in force.
void tst_curvefiles::storedMethodsComeBack_data()
{
    QTest::addColumn<QString>("plotMethod");
    QTest::addColumn<QString>("fitMethod");
    QTest::addColumn<bool>("plotView");
    QTest::addColumn<int>("fitAfter");
    QTest::newRow("no curve drawn yet") << "0"
                                        << "0" << false << 0;
    QTest::newRow("segmented") << "4"
                               << "4" << true << 4;
    // Draw/Exchange after the curve: the curve comes back and is in force again.
    QTest::newRow("drawn, then Draw/Exchange") << "3"
                                               << "0" << true << 3;
    QTest::newRow("slope/intercept") << "0"
                                     << "5" << false << 5;
    QTest::newRow("slope/intercept after a curve") << "2"
                                                   << "5" << false << 5;
}

void tst_curvefiles::storedMethodsComeBack()
{
    QFETCH(QString, plotMethod);
    QFETCH(QString, fitMethod);
    QFETCH(bool, plotView);
    QFETCH(int, fitAfter);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("S.tst"));
    // The file is written directly, without the program's own save, so combinations of methods can
    // be tried without working through the windows for each.
    writeFile(path, storedFile(plotMethod, fitMethod).serialise());
    AppRig rig;
    QVERIFY(rig.connectAndCalibrate());
    chooseStdCurve(rig);
    open(rig, path);
    frmConcfm2 &c = rig.main().concWindow();
    QCOMPARE(c.form11->isVisible(), plotView);
    QCOMPARE(rig.session.PlotAvailable, plotView);
    QCOMPARE(rig.session.FitMethod, CurveMethod(fitAfter));
    // The plot view waits for "Return/ Test".
    QCOMPARE(c.cmdTest->isEnabled(), !plotView);
    MainPanel &p = *rig.main().Picture1;
    QCOMPARE(p.Text1->text(), QStringLiteral("600"));
    if (fitAfter == 5) {
        // The typed line comes back through the report fields and converts.
        QCOMPARE(p.txtFactor->text(), QStringLiteral("0.5"));
        QCOMPARE(p.txtStdConc->text(), QStringLiteral("0.1"));
        // With slope 0.5 and intercept 0.1, an absorbance of 0.6 gives (0.6 - 0.1) / 0.5 = 1.000.
        QVERIFY(showing(rig, 0.6));
        QTest::mouseClick(c.cmdTest, Qt::LeftButton);
        QCOMPARE(c.Grid1->TextMatrix(1, 3), QStringLiteral("1.000"));
    }
}

// Answering Yes must save the results and then empty the window, even though the open dialog that
// follows is cancelled and no new file arrives.
void tst_curvefiles::unsavedResultsAreSavedAndTheWindowReset()
{
    QTemporaryDir dir;
    AppRig rig;
    QVERIFY(rig.connectAndCalibrate());
    frmConcfm2 &c = chooseStdCurve(rig);
    c.txtStdConc[0]->setText(QStringLiteral("1"));
    c.txtAbs[0]->setText(QStringLiteral("0.1"));
    c.txtStdConc[1]->setText(QStringLiteral("2"));
    c.txtAbs[1]->setText(QStringLiteral("0.2"));
    // No curve is drawn here, so Test is switched on directly; one result is enough to make the
    // data unsaved.
    c.cmdTest->setEnabled(true);
    QTest::mouseClick(c.cmdTest, Qt::LeftButton);
    QVERIFY(!rig.session.DataSaved);
    rig.dialogs.expect(Answer::Yes);
    // Only one path is queued. The save dialog uses it up, which leaves the open dialog without a
    // file.
    rig.dialogs.expectFile(dir.filePath(QStringLiteral("KEEP.tst")));
    QTest::mouseClick(rig.main().Picture1->cmdOpen, Qt::LeftButton); // then cancels the open dialog
    QCOMPARE(rig.dialogs.texts().last(), QStringLiteral("Save data or not?"));
    QVERIFY(rig.dialogs.allAnswersUsed());
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("KEEP.tst"))));
    QCOMPARE(c.Grid1->Rows(), 0);
    QVERIFY(c.txtStdConc[0]->text().isEmpty());
    QCOMPARE(c.Text6->text(), QStringLiteral("1"));
    QVERIFY(rig.session.DataSaved);
}

void tst_curvefiles::emptyFitMethodOpensWithoutACurve_data()
{
    QTest::addColumn<int>("results");
    QTest::newRow("no results") << 0;
    QTest::newRow("two results") << 2;
}

// A file saved before any curve existed holds an empty FitMethod, written as
// an empty line 10: it opens with no curve in force.
void tst_curvefiles::emptyFitMethodOpensWithoutACurve()
{
    QFETCH(int, results);
    QList<QStringList> rows;
    // Counts down because stored rows are newest first: for two results, number 2 with ID 002
    // precedes number 1 with ID 001. Their concentration is the dashes a test gives without a
    // curve.
    for (int r = results; r >= 1; --r)
        rows.append({QString::number(r), QStringLiteral("00%1").arg(r), QStringLiteral("0.150"),
                     QStringLiteral("-.---")});
    // withRows returns a variant, and std::get throws if it does not hold a CurveFile.
    CurveFile file = std::get<CurveFile>(withRows(storedFile(QStringLiteral("0"), QString()), rows));
    file.sampleNumber = file.rowCounter;
    const QByteArray bytes = file.serialise();
    QVERIFY(bytes.contains("\"\"\r\n\r\n")); // line 9 ends, line 10 is empty
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("NOCURVE.tst"));
    writeFile(path, bytes);

    AppRig rig;
    QVERIFY(rig.connectAndCalibrate());
    open(rig, path); // from the photometric mode
    // An empty method is a valid state and not a damaged file, so opening it must raise no
    // message.
    QCOMPARE(rig.dialogs.unexpected, QStringList());
    QCOMPARE(rig.session.CurrentMode, Mode::StdCurve);
    frmConcfm2 &c = rig.main().concWindow();
    QCOMPARE(rig.session.FitMethod, CurveMethod::None);
    QVERIFY(!c.form11->isVisible());
    // The heading counts as a row, but only once there are results: two results make 3 rows, none
    // make 0.
    QCOMPARE(c.Grid1->Rows(), results > 0 ? results + 1 : 0);
    QCOMPARE(c.Text6->text(), QString::number(results + 1));
    QVERIFY(showing(rig, 0.2));
    QTest::mouseClick(c.cmdTest, Qt::LeftButton);
    // With no earlier results the first test adds the heading as well as its own row, going from 0
    // to 2; with two results it goes from 3 to 4.
    QCOMPARE(c.Grid1->Rows(), results + 2);
    QCOMPARE(c.Grid1->TextMatrix(1, 3), QStringLiteral("-.---"));
}

// "Save data or not?", Yes, and then a save dialog cancelled or a save that
// failed: the question ends there, as with Cancel, and everything stays.
void tst_curvefiles::cancelledSaveKeepsEverything_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("fails");
    // Three ways to leave the results, each with a cancelled and a failed save, make six rows.
    for (const char *action : {"App. -> A/%T/C", "Open", "Quit"}) {
        QTest::addRow("%s, save cancelled", action) << QString::fromLatin1(action) << false;
        QTest::addRow("%s, save failed", action) << QString::fromLatin1(action) << true;
    }
}

void tst_curvefiles::cancelledSaveKeepsEverything()
{
    QFETCH(QString, action);
    QFETCH(bool, fails);
    AppRig rig;
    QVERIFY(rig.connectAndCalibrate());
    mdiform1 &m = rig.main();
    frmConcfm2 &c = chooseStdCurve(rig);
    // Leaves standards, two results and a curve in force, so that each kind of content can be seen
    // to survive.
    curveAndTests(rig, c, 3, {0.25, 0.45});
    const QStringList results = column(c, 3);
    QCOMPARE(results, (QStringList{"Conc.", "4.000", "2.000"}));

    yesButNothingSaved(rig, fails, 2, [&] { pressMain(rig, action); });
    QCOMPARE(rig.session.CurrentMode, Mode::StdCurve);
    QVERIFY(!m.loadedWindow(Mode::Photometric));
    // The window is looked up again instead of using c, which would dangle if the action had
    // closed it. The cast gives null when there is no such window, and the next line checks that
    // before use.
    auto *w = qobject_cast<frmConcfm2 *>(m.loadedWindow(Mode::StdCurve));
    QVERIFY(w && w->isVisible());
    QCOMPARE(column(*w, 3), results);
    // Two results have been taken, so both counters stand at 3, the number the next one will get.
    QCOMPARE(w->Text6->text(), QStringLiteral("3"));
    QCOMPARE(w->txtNo->text(), QStringLiteral("3"));
    QCOMPARE(w->txtNum->text(), QStringLiteral("3"));
    // The text as typed, with two decimals; a window rebuilt from readings would not show it this
    // way.
    QCOMPARE(w->txtAbs[2]->text(), QStringLiteral("0.35"));
    // The curve has to stay in force along with the data, or the next test would give no
    // concentration.
    QCOMPARE(rig.session.FitMethod, CurveMethod::LeastSquares);
    QCOMPARE(m.Picture1->txtFactor->text(), QStringLiteral("0.100"));
    // The mode dialog stays open as after its Cancel.
    QCOMPARE(m.appSetup().isVisible(), action.startsWith(QLatin1String("App.")));
}

// "Std. Curve" chosen again and its results saved: the window starts as new,
// numbering and "Sample Count:" included, so the next standards and tests
// work and the next file holds whole rows.
void tst_curvefiles::stdCurveChosenAgainStartsAfresh()
{
    QTemporaryDir dir;
    AppRig rig;
    QVERIFY(rig.connectAndCalibrate());
    frmConcfm2 &c = chooseStdCurve(rig);
    // Five standards bring the second block of rows into use, so the reset has something to hide
    // there as well.
    curveAndTests(rig, c, 5, {0.25, 0.45});
    QCOMPARE(c.txtNo->text(), QStringLiteral("3"));

    // Both answers are queued first, because choosing the mode again raises the save question and
    // then the file dialog within the call below.
    rig.dialogs.expect(Answer::Yes);
    rig.dialogs.expectFile(dir.filePath(QStringLiteral("FIRST.tst")));
    QCOMPARE(&chooseStdCurve(rig), &c); // the same window stays
    QVERIFY(rig.dialogs.allAnswersUsed());
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("FIRST.tst"))));
    QCOMPARE(c.Grid1->Rows(), 0);
    QCOMPARE(c.Text6->text(), QStringLiteral("1"));
    QCOMPARE(c.txtNo->text(), QStringLiteral("1"));
    QCOMPARE(c.txtNum->text(), QStringLiteral("2"));
    QCOMPARE(c.VScroll2->value(), 2);
    for (int i = 0; i < frmConcfm2::MaxStandards; ++i) {
        // The window is on screen here, so isVisible can be used directly; only the first two rows
        // may be left.
        QCOMPARE(c.txtStdConc[i]->isVisible(), i < 2);
        QVERIFY(c.txtStdConc[i]->text().isEmpty() && c.txtAbs[i]->text().isEmpty());
    }

    // Two standards are what the window shows and what Draw/Exchange takes.
    rig.dialogs.messages.clear();
    // This second run relies on empty fields, as the helper types into them: a leftover "1" would
    // become "11" and change the line. Two points are enough for the same slope and intercept as
    // before.
    curveAndTests(rig, c, 2, {0.25, 0.45});
    QVERIFY(rig.dialogs.messages.isEmpty());
    QCOMPARE(column(c, 0), (QStringList{"No.", "2", "1"}));
    QCOMPARE(column(c, 1), (QStringList{"ID", "002", "001"}));
    QCOMPARE(column(c, 3), (QStringList{"Conc.", "4.000", "2.000"}));
    const QString second = dir.filePath(QStringLiteral("SECOND.tst"));
    rig.dialogs.expectFile(second);
    QTest::mouseClick(rig.main().Picture1->cmdSave, Qt::LeftButton);
    QFile f(second);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const std::optional<CurveFile> saved = CurveFile::parse(f.readAll());
    QVERIFY(saved);
    // Each row must have all four values: number, ID, absorbance and concentration, newest first.
    // Numbering starts again at 1, with nothing left from the first set.
    QCOMPARE(saved->rows,
             (QList<QStringList>{{"2", "002", "0.450", "4.000"}, {"1", "001", "0.250", "2.000"}}));
}

// Slope and intercept typed, tested, saved: the file opened again puts the
// same line in force.
void tst_curvefiles::typedLineSurvivesItsFile_data()
{
    QTest::addColumn<bool>("fromHistory");
    QTest::newRow("file opened after a restart") << false;
    QTest::newRow("set reopened from History") << true;
}

void tst_curvefiles::typedLineSurvivesItsFile()
{
    QFETCH(bool, fromHistory);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("LINE.tst"));
    // Both rigs share this directory and it is declared outside the block, so what the first run
    // stores there is still present for the second.
    QTemporaryDir home;
    {
        AppRig rig(true, home.path());
        QVERIFY(rig.connectAndCalibrate());
        frmConcfm2 &c = chooseStdCurve(rig);
        for (int i = 0; i < 2; ++i) {
            // These standards lie on A = 0.1 C + 0.05, not on the line typed below. That tells the
            // two apart: 0.6 gives 1.000 with the typed line but 5.500 with one fitted to the
            // standards.
            QTest::keyClicks(c.txtStdConc[i], QString::number(i + 1));
            QTest::keyClicks(c.txtAbs[i], QString::number(0.15 + 0.1 * i, 'f', 2));
        }
        QTest::mouseClick(c.cmdCurve, Qt::LeftButton);
        QTest::mouseClick(c.form9->Command6, Qt::LeftButton);
        // The setup window is reached through this pointer, so it is checked before its fields are
        // used.
        QVERIFY(c.kSetup);
        // The slope goes into Text1 and the intercept into Text2; exchanging them would turn the
        // expected 1.000 into (0.6 - 0.5) / 0.1, which is also 1.000, so the later check at 0.35
        // is the one that tells them apart.
        QTest::keyClicks(c.kSetup->Text1, QStringLiteral("0.5"));
        QTest::keyClicks(c.kSetup->Text2, QStringLiteral("0.1"));
        QTest::mouseClick(c.kSetup->Command1, Qt::LeftButton);
        QTest::mouseClick(c.form9->Command10, Qt::LeftButton);
        QVERIFY(showing(rig, 0.6));
        QTest::mouseClick(c.cmdTest, Qt::LeftButton);
        QCOMPARE(c.Grid1->TextMatrix(1, 3), QStringLiteral("1.000"));
        rig.dialogs.expectFile(path);
        QTest::mouseClick(rig.main().Picture1->cmdSave, Qt::LeftButton);
        QVERIFY(QFile::exists(path));
        // Waits until the background writer has stored everything before the first rig goes away;
        // otherwise the second run might not find the set in its history.
        QVERIFY(rig.writer->flush(std::chrono::seconds(10)));
    }

    AppRig rig(true, home.path());
    QVERIFY(rig.connectAndCalibrate());
    if (fromHistory) {
        mdiform1 &m = rig.main();
        m.cmdHistory_Click();
        HistoryWindow *h = m.historyWindow();
        // The history is read in the background, so its rows can be relied on only after reading
        // has ended.
        QTRY_VERIFY(!h->model->reading());
        for (int row = 0; row < h->model->rowCount(); ++row) {
            // The history holds other kinds of record too. The first result found is selected; if
            // there were none, the check on the Reopen button after the loop is there to notice.
            if (h->model->record(row).kind == archive::kind::Result) {
                h->grid->setCurrentIndex(h->model->index(row, 0));
                break;
            }
        }
        QVERIFY(h->cmdReopen->isEnabled());
        QTest::mouseClick(h->cmdReopen, Qt::LeftButton);
        // Reopening finishes some time after the click, so the mode is waited for. The checks that
        // follow are the same for both ways in.
        QTRY_COMPARE(rig.session.CurrentMode, Mode::StdCurve);
    } else {
        open(rig, path); // from the photometric mode
    }
    QCOMPARE(rig.dialogs.unexpected, QStringList());
    frmConcfm2 &c = rig.main().concWindow();
    MainPanel &p = *rig.main().Picture1;
    QCOMPARE(column(c, 3), (QStringList{"Conc", "1.000"}));
    QCOMPARE(rig.session.FitMethod, CurveMethod::SlopeIntercept);
    QCOMPARE(p.txtFactor->text(), QStringLiteral("0.5"));
    // Slope and intercept are compared as the text that was typed, so they must come back without
    // being reformatted.
    QCOMPARE(p.txtStdConc->text(), QStringLiteral("0.1"));
    QVERIFY(c.cmdTest->isEnabled());
    QVERIFY(p.cmdSave->isEnabled());
    // (0.35 - 0.1) / 0.5 = 0.500. With slope and intercept exchanged it would be negative, so this
    // reading proves which is which.
    QVERIFY(showing(rig, 0.35));
    QTest::mouseClick(c.cmdTest, Qt::LeftButton);
    QCOMPARE(c.Grid1->TextMatrix(1, 3), QStringLiteral("0.500"));
}

// A file (or a journal restored after a crash, which opens the same way)
// whose standards Draw/Exchange refuses: the refusal is said and its curve
// is not in force.
void tst_curvefiles::refusedStoredCurveIsNotInForce()
{
    CurveFile file = storedFile(QStringLiteral("2"), QStringLiteral("2"));
    // Two standards with the same concentration and different absorbances define no line: the
    // spread of the concentrations is zero, and a slope would need a division by it.
    file.stdConcs = QStringList{"200", "200", "", "", "", "", "", ""};
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("SAME.tst"));
    writeFile(path, file.serialise());
    AppRig rig;
    QVERIFY(rig.connectAndCalibrate());
    // The refusal comes up while the file is being opened, so its answer has to be waiting
    // beforehand.
    rig.dialogs.expect(Answer::Ok);
    open(rig, path);
    QCOMPARE(rig.dialogs.texts().constLast(), QStringLiteral("Please insert different samples"));
    frmConcfm2 &c = rig.main().concWindow();
    // The file names method 2, but a refused curve must not leave that method set, or tests would
    // convert with a line that was never computed.
    QCOMPARE(rig.session.FitMethod, CurveMethod::None);
    QVERIFY(!c.form9->isVisible());
    QVERIFY(showing(rig, 0.15));
    QTest::mouseClick(c.cmdTest, Qt::LeftButton);
    // The window remains usable after the refusal: the test is recorded, with dashes in place of a
    // concentration.
    QCOMPARE(c.Grid1->TextMatrix(1, 3), QStringLiteral("-.---"));
}

QTEST_MAIN(tst_curvefiles)
#include "tst_curvefiles.moc"
