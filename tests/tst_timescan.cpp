// SPDX-License-Identifier: GPL-3.0-or-later
// Kinetics through the whole program on the simulated instrument: a real run
// on a reacting sample, its control states, saving and reopening it through
// the main window, and the plot view leaving with its window.
#include "apprig.h"
#include "common/textformat.h"
#include "common/twips.h"
#include "files/timescanfile.h"
#include "kinetics/form14.h"
#include "kinetics/form21.h"
#include "kinetics/frmtimefm5.h"
#include "pdftools.h"
#include "photometric/frmabsfm1.h"
#include "shell/frmappsetup.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace varnoket;

class tst_timescan : public QObject {
    Q_OBJECT
private slots:
    void reactingSampleRunSavedAndReopened();
    void openingATimeScanFile();
    void reopenedRunShowsItsPlot();
    void openAfterSavingResetsTheWindow();
    void modeChangeInThePlotViewUnfoldsThePanel();
    void cancelledSaveKeepsTheRun_data();
    void cancelledSaveKeepsTheRun();
    void quitWithNothingLeftToSave_data();
    void quitWithNothingLeftToSave();
    void sameModeAgainInThePlotViewShowsTheSetup();
};

void tst_timescan::reactingSampleRunSavedAndReopened()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("RATE.tst"));
    AppRig rig;
    QVERIFY(rig.connectAndCalibrate());
    chooseMode(rig, 2);
    mdiform1 &m = rig.main();
    MainPanel &p = *m.Picture1;
    frmTimefm5 &w = m.timeWindow();
    Form14 &strip = *w.form14;
    QCOMPARE(rig.session.CurrentMode, Mode::TimeScan);

    // Absorbance 0.2 rising 0.1 a second.
    rig.instrument->setKinetic(0.2, 6.0);
    QVERIFY(QTest::qWaitFor([&] { return IsNumeric(p.Text2->text()); }, 3000));
    w.txtTestTime[1]->setText(QStringLiteral("0"));
    w.txtTestTime[2]->setText(QStringLiteral("4"));
    QTest::mouseClick(w.cmdRun, Qt::LeftButton);
    QVERIFY(strip.isVisible() && w.form21->isVisible() && p.Frame1->isHidden());
    QTest::mouseClick(strip.Command2, Qt::LeftButton);

    // During the run the instrument and the mode stay as they are.
    for (QWidget *c :
         std::initializer_list<QWidget *>{p.Command3, p.Command4, p.cmdChoose, p.cmdOpen, p.cmdExit, w.cmdRun,
                                          w.cmdReset, w.txtWL, w.Text14, w.txtTestTime[2]})
        QVERIFY2(!c->isEnabled(), qPrintable(c->accessibleName()));
    QVERIFY(QTest::qWaitFor([&] { return !strip.running(); }, 8000));
    for (QWidget *c :
         std::initializer_list<QWidget *>{p.Command3, p.Command4, p.cmdChoose, p.cmdOpen, p.cmdExit, w.cmdRun,
                                          w.cmdReset, w.txtWL, w.Text14, w.txtTestTime[2]})
        QVERIFY2(c->isEnabled(), qPrintable(c->accessibleName()));

    QCOMPARE(column(w, 1), (QStringList{"Sec.", "4.", "3.", "2.", "1."}));
    const QStringList shown = column(w, 2);
    QList<double> abs;
    for (int r = 4; r >= 1; --r)
        abs << TextValue(shown[r]);
    // One sample a second: each 0.1 above the one before (poll and timer are
    // not synchronised, so a reading may be up to one poll old).
    for (int i = 1; i < abs.size(); ++i)
        QVERIFY2(std::abs(abs[i] - abs[i - 1] - 0.1) < 0.03, qPrintable(shown.join(QLatin1Char(' '))));
    QVERIFY(abs.first() > 0.25 && abs.first() < 0.6);
    QVERIFY(!w.plotImage().isNull());

    // The strip saves the canvas as a bitmap and prints it, a page per copy.
    const QString stripBmp = dir.filePath(QStringLiteral("strip.bmp"));
    rig.dialogs.expectFile(stripBmp);
    QTest::mouseClick(strip.cmdSave, Qt::LeftButton);
    QCOMPARE(rig.dialogs.fileRequests.constLast().filter, QStringLiteral(" Image Files (*.bmp)"));
    QCOMPARE(QImage(stripBmp).convertToFormat(QImage::Format_RGB32), w.form21->image());
    const QString pdf = dir.filePath(QStringLiteral("plot.pdf"));
    rig.dialogs.expectPrinter(pdf, 3);
    QTest::mouseClick(strip.Command1, Qt::LeftButton);
    QCOMPARE(pdfPages(pdf), 3);

    QTest::mouseClick(strip.Command4, Qt::LeftButton);
    QVERIFY(!p.Frame1->isHidden());
    // The main window's save offers the image after the data files; cancelled, the data files stay.
    rig.dialogs.expectFile(path);
    QTest::mouseClick(p.cmdSave, Qt::LeftButton);
    QVERIFY(rig.session.DataSaved);
    QCOMPARE(p.txtFName->text(), QDir::toNativeSeparators(path));
    QVERIFY(QFile::exists(path));
    QCOMPARE(rig.dialogs.fileRequests.constLast().filter, QStringLiteral("Image Files (*.bmp)"));
    const QString bmp = dir.filePath(QStringLiteral("RATE.bmp"));
    rig.dialogs.expectFile(path);
    rig.dialogs.expectFile(bmp);
    QTest::mouseClick(p.cmdSave, Qt::LeftButton);
    QCOMPARE(QImage(bmp).size(), w.form21->size());
    // The image dialog starts where the data file went, under its name.
    QCOMPARE(rig.dialogs.fileRequests.constLast().initialDir, dir.path());
    QCOMPARE(rig.dialogs.fileRequests.constLast().fileName, QStringLiteral("RATE.bmp"));

    const QStringList saved = column(w, 2);
    rig.dialogs.expectFile(path);
    QTest::mouseClick(p.cmdOpen, Qt::LeftButton);
    QVERIFY(rig.dialogs.allAnswersUsed());
    QCOMPARE(column(w, 2), saved);
    QCOMPARE(w.Grid1->TextMatrix(0, 3), QStringLiteral("Conc"));
    QCOMPARE(w.Text6->text(), QStringLiteral("5"));
    QVERIFY(!rig.session.PlotAvailable);
}

void tst_timescan::openingATimeScanFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("T.tst"));
    TimeScanFile f;
    f.gridRows = QStringLiteral("3");
    f.wavelength = QStringLiteral("610");
    f.sampleName = QStringLiteral("Enzyme");
    f.testMode = QStringLiteral("Abs");
    f.testTime = {"0", "0", "10"};
    f.interval = {"0", "0", "5"};
    f.delayTime = {"0", "0", "0"};
    f.axisHigh = QStringLiteral("1.0");
    f.axisLow = QStringLiteral("0.0");
    f.rows = {{"2", "10.", "0.500", ""}, {"1", "5.", "0.400", ""}};
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(f.serialise());
    out.close();

    AppRig rig;
    QVERIFY(rig.connectAndCalibrate());
    rig.dialogs.expectFile(path);
    QTest::mouseClick(rig.main().Picture1->cmdOpen, Qt::LeftButton);
    QCOMPARE(rig.session.CurrentMode, Mode::TimeScan);
    QVERIFY(!rig.main().loadedWindow(Mode::Photometric));
    QCOMPARE(rig.main().windowTitle(), QStringLiteral("Time VS Abs."));
    frmTimefm5 &w = rig.main().timeWindow();
    QCOMPARE(column(w, 2), (QStringList{"Abs.", "0.500", "0.400"}));
    QCOMPARE(w.txtWL->text(), QStringLiteral("610"));
    QCOMPARE(w.Text14->text(), QStringLiteral("1.0"));
    QCOMPARE(rig.main().Picture1->txtSName->text(), QStringLiteral("Enzyme"));
    QVERIFY(rig.main().Picture1->cmdPrint->isEnabled());
}

// A saved run opened again, in another start of the program: "Return"
// shows the plot and the rate as the run left them, for the image buttons
// and the report; "Run" waits for "Start", which asks nothing of saved samples.
void tst_timescan::reopenedRunShowsItsPlot()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("K.tst"));
    QImage ran;
    QString rate;
    QStringList printed; // the rate as the report prints it
    {
        AppRig rig;
        QVERIFY(rig.connectAndCalibrate());
        chooseMode(rig, 2);
        MainPanel &p = *rig.main().Picture1;
        frmTimefm5 &w = rig.main().timeWindow();
        Form14 &strip = *w.form14;
        w.txtTestTime[1]->setText(QStringLiteral("0"));
        w.txtTestTime[2]->setText(QStringLiteral("5"));
        w.Text14->setText(QStringLiteral("1.0"));
        const auto reads = [&](double a) {
            rig.instrument->setSample(a);
            const QString shown = QString::number(a, 'f', 3);
            return QTest::qWaitFor([&] { return p.Text2->text() == shown; }, 3000);
        };
        QVERIFY(reads(0.2));
        QTest::mouseClick(w.cmdRun, Qt::LeftButton);
        strip.Timer2.setInterval(3600 * 1000);
        QTest::mouseClick(strip.Command2, Qt::LeftButton);
        // Rising, falling back, and one reading above High, recorded as High.
        for (double a : {0.2, 0.35, 0.5, 0.45, 1.2}) {
            QVERIFY(reads(a));
            strip.Timer2_Timer();
        }
        QVERIFY(!strip.running());
        ran = w.form21->image();
        rate = strip.lblRate->text();
        printed = w.reportFigures();
        QVERIFY(rate.contains(QStringLiteral("1 left out")));
        QTest::mouseClick(strip.Command4, Qt::LeftButton);
        rig.dialogs.expectFile(path);
        rig.dialogs.expectFile(QString()); // no image
        QTest::mouseClick(p.cmdSave, Qt::LeftButton);
        QVERIFY(rig.session.DataSaved);
    }

    AppRig rig;
    QVERIFY(rig.connectAndCalibrate());
    open(rig, path);
    frmTimefm5 &w = rig.main().timeWindow();
    Form14 &strip = *w.form14;
    const QStringList samples = column(w, 2);
    QVERIFY(!rig.session.PlotAvailable);
    QVERIFY(w.Command1->isEnabled());
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    QVERIFY(strip.isVisible() && w.form21->isVisible());
    QCOMPARE(w.form21->image(), ran);
    QCOMPARE(strip.lblRate->text(), rate);
    QCOMPARE(w.reportFigures(), printed);
    QVERIFY(!strip.Command2->isEnabled() && !strip.Command3->isEnabled());
    QVERIFY(strip.cmdSave->isEnabled() && strip.Command1->isEnabled());
    QVERIFY(rig.session.PlotAvailable);
    // The rate over a part of the samples, as after the run.
    strip.txtRateFrom->setText(QStringLiteral("2"));
    QVERIFY(strip.lblRate->text() != rate);

    QTest::mouseClick(strip.Command4, Qt::LeftButton);
    QVERIFY(w.isVisible());
    QCOMPARE(column(w, 2), samples);
    QCOMPARE(w.Text6->text(), QStringLiteral("6"));
    rig.instrument->setSample(0.3);
    QVERIFY(
        QTest::qWaitFor([&] { return rig.main().Picture1->Text2->text() == QStringLiteral("0.300"); }, 3000));
    rig.dialogs.messages.clear();
    QTest::mouseClick(w.cmdRun, Qt::LeftButton);
    QVERIFY(rig.dialogs.messages.isEmpty());
    QVERIFY(strip.isVisible());
    QVERIFY(strip.Command2->isEnabled());
}

void tst_timescan::openAfterSavingResetsTheWindow()
{
    QTemporaryDir dir;
    AppRig rig;
    QVERIFY(rig.connectAndCalibrate());
    chooseMode(rig, 2);
    frmTimefm5 &w = rig.main().timeWindow();
    rig.instrument->setSample(0.5);
    QVERIFY(
        QTest::qWaitFor([&] { return rig.main().Picture1->Text2->text() == QStringLiteral("0.500"); }, 3000));
    w.Text8->setText(QStringLiteral("3"));
    w.txtTestTime[1]->setText(QStringLiteral("0"));
    w.txtTestTime[2]->setText(QStringLiteral("5"));
    w.cmdRun_Click();
    w.form14->Timer2.setInterval(3600 * 1000);
    w.form14->Command2_Click();
    for (int i = 0; i < 5; ++i)
        w.form14->Timer2_Timer();
    w.form14->Command4_Click();
    QVERIFY(!rig.session.DataSaved);

    rig.dialogs.expect(Answer::Yes);
    rig.dialogs.expectFile(dir.filePath(QStringLiteral("R.tst")));
    rig.dialogs.expectFile(QString()); // the open dialog, cancelled
    QTest::mouseClick(rig.main().Picture1->cmdOpen, Qt::LeftButton);
    QVERIFY(rig.dialogs.allAnswersUsed());
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("R.tst"))));
    QCOMPARE(w.Grid1->Rows(), 0);
    QVERIFY(w.Text8->text().isEmpty());
    QVERIFY(!w.Command1->isEnabled());
}

void tst_timescan::modeChangeInThePlotViewUnfoldsThePanel()
{
    AppRig rig;
    QVERIFY(rig.connectAndCalibrate());
    chooseMode(rig, 2);
    MainPanel &p = *rig.main().Picture1;
    rig.instrument->setSample(0.5);
    QVERIFY(QTest::qWaitFor([&] { return p.Text2->text() == QStringLiteral("0.500"); }, 3000));
    rig.main().timeWindow().cmdRun_Click();
    QVERIFY(p.Frame1->isHidden());
    chooseMode(rig, 0);
    QVERIFY(!p.Frame1->isHidden());
    QCOMPARE(p.height(), twips(MainPanel::RestoredHeightTwips));
    QVERIFY(!rig.main().loadedWindow(Mode::TimeScan));
}

// "Save data or not?", Yes, and then a save dialog cancelled or a save that
// failed, or Esc at the question (Yes/No only at Start): the question ends
// there, as with Cancel, and the run's samples, the window and the mode stay.
void tst_timescan::cancelledSaveKeepsTheRun_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("how");
    for (const char *action : {"Start", "Reset", "Open", "App. -> Std. Curve", "Quit"}) {
        QTest::addRow("%s, save cancelled", action)
            << QString::fromLatin1(action) << int(NothingSaved::SaveCancelled);
        QTest::addRow("%s, save failed", action)
            << QString::fromLatin1(action) << int(NothingSaved::SaveFailed);
        QTest::addRow("%s, Esc", action) << QString::fromLatin1(action) << int(NothingSaved::Esc);
    }
}

void tst_timescan::cancelledSaveKeepsTheRun()
{
    QFETCH(QString, action);
    QFETCH(int, how);
    AppRig rig;
    QVERIFY(rig.connectAndCalibrate());
    mdiform1 &m = rig.main();
    frmTimefm5 &w = runFiveSamples(rig);
    const QStringList samples = column(w, 3);
    QCOMPARE(samples, (QStringList{"Conc.", "1.500", "1.500", "1.500", "1.500", "1.500"}));

    keptAtTheQuestion(rig, NothingSaved(how), 5, [&] {
        if (action == QLatin1String("Start"))
            QTest::mouseClick(w.cmdRun, Qt::LeftButton);
        else if (action == QLatin1String("Reset"))
            QTest::mouseClick(w.cmdReset, Qt::LeftButton);
        else
            pressMain(rig, action);
    });
    QCOMPARE(rig.dialogs.messages.first().buttons,
             action == QLatin1String("Start") ? Buttons::YesNo : Buttons::YesNoCancel);
    QCOMPARE(rig.session.CurrentMode, Mode::TimeScan);
    QCOMPARE(m.loadedWindow(Mode::TimeScan), &w);
    QVERIFY(w.isVisible());
    QVERIFY(!w.form14->isVisible()); // Start did not go on to the plot view
    QCOMPARE(column(w, 3), samples);
    QCOMPARE(w.Text6->text(), QStringLiteral("6"));
    QCOMPARE(w.Text8->text(), QStringLiteral("3"));
    QVERIFY(w.Command1->isEnabled()); // the run can still be shown again
    QCOMPARE(m.appSetup().isVisible(), action.startsWith(QLatin1String("App.")));
}

// A run stopped in its delay has recorded nothing, so Quit ends the program
// without a question, also after the samples of an earlier run were dropped.
void tst_timescan::quitWithNothingLeftToSave_data()
{
    QTest::addColumn<bool>("earlierRun");
    QTest::newRow("first run") << false;
    QTest::newRow("earlier run dropped at Start") << true;
}

void tst_timescan::quitWithNothingLeftToSave()
{
    QFETCH(bool, earlierRun);
    AppRig rig;
    QVERIFY(rig.connectAndCalibrate());
    mdiform1 &m = rig.main();
    if (earlierRun) {
        runFiveSamples(rig);
    } else {
        chooseMode(rig, 2);
        rig.instrument->setSample(0.5);
        QVERIFY(QTest::qWaitFor([&] { return m.Picture1->Text2->text() == QStringLiteral("0.500"); }, 3000));
    }
    frmTimefm5 &w = m.timeWindow();
    rig.dialogs.messages.clear();
    w.txtDelayTime[2]->setText(QStringLiteral("30"));
    if (earlierRun)
        rig.dialogs.expect(Answer::No); // "Save data or not?"
    QTest::mouseClick(w.cmdRun, Qt::LeftButton);
    QVERIFY(w.form14->isVisible());
    QTest::mouseClick(w.form14->Command2, Qt::LeftButton);
    QVERIFY(w.form14->Timer1.isActive());
    QTest::mouseClick(w.form14->Command3, Qt::LeftButton); // "Stop" in the delay
    QTest::mouseClick(w.form14->Command4, Qt::LeftButton);
    QCOMPARE(w.Grid1->Rows(), 0);
    QVERIFY(rig.session.DataSaved);
    QVERIFY(!QFile::exists(m.journal.path()));

    QSignalSpy ended(&m, &mdiform1::programEnded);
    QTest::mouseClick(m.Picture1->cmdExit, Qt::LeftButton);
    QCOMPARE(ended.size(), 1);
    QCOMPARE(rig.dialogs.messages.size(), earlierRun ? 1 : 0);
    QVERIFY(rig.dialogs.allAnswersUsed());
}

// "Time VS Abs." chosen again while the plot view shows: the setup view comes
// back as after the strip's "Return", and nothing of the plot view stays
// under it to take the keyboard focus.
void tst_timescan::sameModeAgainInThePlotViewShowsTheSetup()
{
    AppRig rig;
    QVERIFY(rig.connectAndCalibrate());
    chooseMode(rig, 2);
    MainPanel &p = *rig.main().Picture1;
    frmTimefm5 &w = rig.main().timeWindow();
    rig.instrument->setSample(0.5);
    QVERIFY(QTest::qWaitFor([&] { return p.Text2->text() == QStringLiteral("0.500"); }, 3000));
    QTest::mouseClick(w.cmdRun, Qt::LeftButton);
    QVERIFY(w.form14->isVisible() && !w.isVisible());
    chooseMode(rig, 2);
    QVERIFY(w.isVisible() && !w.form14->isVisible() && !w.form21->isVisible());
    QVERIFY(!p.Frame1->isHidden());
    QVERIFY(w.Command1->isEnabled());
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    QVERIFY(w.form14->isVisible() && !w.isVisible() && p.Frame1->isHidden());
}

QTEST_MAIN(tst_timescan)
#include "tst_timescan.moc"
