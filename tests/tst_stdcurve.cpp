// SPDX-License-Identifier: GPL-3.0-or-later
// The standards window at work: Draw/Exchange and its checks, the method
// strip and its canvas, "Return/ Test", the sample test, Reset, the
// slope/intercept dialog, and the window's save and refill.
#include "common/mainpanel.h"
#include "common/replicatestatsline.h"
#include "common/twips.h"
#include "curve/frmconcfm2.h"
#include "curve/frmksetup.h"
#include "curve/plotview.h"
#include "files/curvefile.h"
#include "pdftools.h"
#include "windowrig.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace varnoket;

namespace {

// Adds shortcuts for standards and sample tests to the shared window rig, which supplies the
// window w, the main panel, the session and the scripted dialogs. An answer must be queued with
// expect() before the action that opens the dialog.
struct Rig : WindowRig<frmConcfm2> {
    Rig() : WindowRig(true) {}
    // Standards as "conc/abs" texts, n taken from their number.
    void enter(const QStringList &standards)
    {
        // Fields beyond the given number are not touched, so a second call with fewer standards
        // leaves the old texts in the rest.
        w->txtNum->setText(QString::number(standards.size()));
        for (int i = 0; i < standards.size(); ++i) {
            const QStringList pair = standards[i].split(QLatin1Char('/'));
            w->txtStdConc[i]->setText(pair[0]);
            // value(1) gives an empty absorbance when a text has no slash, where indexing would be
            // out of range.
            w->txtAbs[i]->setText(pair.value(1));
        }
    }
    // Both the method strip and the canvas must be shown. isHidden() looks at the widget's own
    // flag, so this works although most tests never put the window on screen; isVisible() would be
    // false there.
    [[nodiscard]] bool plotView() const { return !w->form9->isHidden() && !w->form11->isHidden(); }
    // Searches the recorded drawing operations, not pixels, so the wording of the plot can be
    // checked exactly.
    [[nodiscard]] bool drawn(const QString &text) const
    {
        return w->form11->drawn().findText(text) != nullptr;
    }
    // One test with the live absorbance `a`; the new top row's cells.
    QStringList test(const QString &a)
    {
        main->Text2->setText(a);
        w->cmdTest_Click();
        QStringList row;
        for (int c = 0; c < 4; ++c)
            row << w->Grid1->TextMatrix(1, c);
        return row;
    }
};

// These points lie exactly on A = 0.1 * C + 0.05, so a straight fit has round results and no
// residuals.
const QStringList line3{QStringLiteral("1/0.15"), QStringLiteral("2/0.25"), QStringLiteral("3/0.35")};

} // namespace

// Each test builds its own Rig, so no session, window or dialog script passes from one to the
// next. A slot ending in _data fills the table for the test it is named after.
class tst_stdcurve : public QObject {
    Q_OBJECT
private slots:
    void drawExchangeChecks_data();
    void drawExchangeChecks();
    void plotAvailableOnlySwitchesTheView();
    void methodButtonDrawsAndReturnTestFillsTheReport_data();
    void methodButtonDrawsAndReturnTestFillsTheReport();
    void smallSlopeKeepsFourDigits();
    void methodButtonsRunTheDrawExchangeChecks_data();
    void methodButtonsRunTheDrawExchangeChecks();
    void failedCheckHidesThePlotViewAndNextPressDraws();
    void drawingFailuresReportInvalidData_data();
    void drawingFailuresReportInvalidData();
    void testRows_data();
    void testRows();
    void threeTestsNumberedFromTheTop();
    void resetClearsAllButTheMethod();
    void slopeInterceptDialog();
    void slopeInterceptChecks_data();
    void slopeInterceptChecks();
    void saveWritesTheFileAndCompanion_data();
    void saveWritesTheFileAndCompanion();
    void refillRestoresTheWindow();
    void stripSavesAndPrintsThePlot();
    void statusShowsFitDiagnostics_data();
    void statusShowsFitDiagnostics();
    void samplesOutsideTheStandardsAreFlagged();
    void flatLineLeavesNoCurveInForce();
    void typedLineShowsNoFitFigures();
    void keyboardAloneFromStandardsToATest_data();
    void keyboardAloneFromStandardsToATest();
    void coveredStandardsTakeNoFocus();
};

// An empty message marks standards that pass. Equal values and the failed validation carry the
// title "Wrong", while the two range messages have no title.
void tst_stdcurve::drawExchangeChecks_data()
{
    QTest::addColumn<QStringList>("standards");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");
    QTest::newRow("equal concentrations")
        << QStringList{"1/0.100", "2/0.200", "2/0.300"} << "Please insert different samples"
        << "Wrong";
    // One repeated value is enough: here the concentrations differ and the absorbances alone are
    // equal.
    QTest::newRow("equal absorbances") << QStringList{"1/0.2", "3/0.2"} << "Please insert different samples"
                                       << "Wrong";
    QTest::newRow("absorbance 0") << QStringList{"1/0", "2/0.2"} << "Abs. range 0~2.5A"
                                  << "";
    QTest::newRow("absorbance 2.501") << QStringList{"1/0.1", "2/2.501"} << "Abs. range 0~2.5A"
                                      << "";
    // Dashes stand in the field before a reading is taken. They are refused with the same message
    // as an absorbance of 0.
    QTest::newRow("no reading yet") << QStringList{"1/------", "2/0.2"} << "Abs. range 0~2.5A"
                                    << "";
    QTest::newRow("concentration 2000") << QStringList{"1/0.1", "2000/0.2"} << "Conc. range 1~1999"
                                        << "";
    QTest::newRow("concentration -1") << QStringList{"-1/0.1", "2/0.2"} << "Conc. range 1~1999"
                                      << "";
    // A concentration of 0 passes the range and is refused by the validation.
    QTest::newRow("concentration 0") << QStringList{"0/0.1", "2/0.2"} << "Invalid Conc. parameter "
                                     << "Wrong";
    // The upper absorbance limit is inclusive: 2.5 passes here where 2.501 is refused above.
    QTest::newRow("absorbance 2.5, conc 0.5 pass") << QStringList{"0.5/0.1", "2/2.5"} << ""
                                                   << "";
}

// A refused press must leave the standards view in place; an accepted one switches to the plot
// view and takes the old curve out of force.
void tst_stdcurve::drawExchangeChecks()
{
    QFETCH(QStringList, standards);
    QFETCH(QString, message);
    QFETCH(QString, title);
    Rig rig;
    rig.enter(standards);
    // The method and the Test button are set beforehand so that the success path can be seen to
    // reset them.
    rig.session.FitMethod = CurveMethod::LeastSquares;
    rig.w->cmdTest->setEnabled(true);
    rig.w->txtUnit->setText(QStringLiteral("mg/L"));
    if (!message.isEmpty())
        rig.dialogs.expect(Answer::Ok);
    rig.w->cmdCurve_Click();
    QCOMPARE(rig.dialogs.texts(), message.isEmpty() ? QStringList() : QStringList{message});
    if (!message.isEmpty()) {
        QCOMPARE(rig.dialogs.messages[0].title, title);
        QCOMPARE(rig.dialogs.messages[0].icon, Icon::Warning);
        QVERIFY(!rig.plotView());
        // The flag must be down again after a refusal, or it would carry over to the next press.
        QVERIFY(!rig.w->StandardsInvalid);
        // The plot view shrinks the main panel to a fixed height; being taller shows that the
        // switch did not happen.
        QVERIFY(rig.main->height() > twips(MainPanel::PlotViewHeightTwips));
        return;
    }
    QVERIFY(rig.plotView());
    QCOMPARE(rig.main->height(), twips(MainPanel::PlotViewHeightTwips));
    QVERIFY(rig.main->Frame1->isHidden());
    QVERIFY(rig.main->cmdSave->isEnabled());
    // The standards may have changed since the last fit, so no sample can be tested until a method
    // is chosen again.
    QVERIFY(!rig.w->cmdTest->isEnabled());
    QCOMPARE(rig.session.FitMethod, CurveMethod::None);
    QCOMPARE(rig.main->txtCUnit->text(), QStringLiteral("mg/L"));
    // This label stays hidden until a method has drawn a curve.
    QVERIFY(rig.w->form11->Label1->isHidden());
}

// With a plot at hand, Draw/Exchange is a mere toggle: no check, no message, and neither the
// method nor the Test button is reset.
void tst_stdcurve::plotAvailableOnlySwitchesTheView()
{
    Rig rig;
    // Entries that would fail every check: with a plot available none is made.
    rig.enter({QStringLiteral("1/0"), QStringLiteral("1/0")});
    rig.session.PlotAvailable = true;
    // A method and an enabled Test button are put in place to show that both survive the press,
    // unlike in the test above.
    rig.session.FitMethod = CurveMethod::Segmented;
    rig.w->cmdTest->setEnabled(true);
    rig.w->cmdCurve_Click();
    QVERIFY(rig.dialogs.messages.isEmpty());
    QVERIFY(rig.plotView());
    QVERIFY(rig.w->cmdTest->isEnabled());
    QCOMPARE(rig.session.FitMethod, CurveMethod::Segmented);
}

// Slope and intercept are the texts expected in the report fields after "Return/ Test".
void tst_stdcurve::methodButtonDrawsAndReturnTestFillsTheReport_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("slope");
    QTest::addColumn<QString>("intercept");
    QTest::newRow("thru zero") << 1 << "LINEAR THRU ZERO"
                               << "0.115"
                               << "0.020";
    // Sxy = 1.7 - 6 * 0.75 / 3 = 0.2 and Sxx = 14 - 36 / 3 = 2, so K = 0.1 and B = 0.25 - 0.1 * 2
    // = 0.05.
    QTest::newRow("least squares") << 2 << "LINEAR SQUARES"
                                   << "0.100"
                                   << "0.050";
    // The other methods leave the report fields as the button emptied them.
    QTest::newRow("second order") << 3 << "SECOND ORDER"
                                  << ""
                                  << "";
    QTest::newRow("segmented") << 4 << "SEGMENTED"
                               << ""
                               << "";
}

// Walks the normal path: Draw/Exchange opens the plot view, a method button draws and puts its
// curve in force, and "Return/ Test" writes the report fields and goes back to the standards.
void tst_stdcurve::methodButtonDrawsAndReturnTestFillsTheReport()
{
    QFETCH(int, method);
    QFETCH(QString, title);
    QFETCH(QString, slope);
    QFETCH(QString, intercept);
    Rig rig;
    rig.enter(line3);
    rig.w->cmdCurve_Click();
    // Leftover texts in the report fields show that the method button empties them before "Return/
    // Test" writes new ones.
    rig.main->txtFactor->setText(QStringLiteral("old"));
    rig.main->txtStdConc->setText(QStringLiteral("old"));
    // There is nothing to print until a method has drawn.
    QVERIFY(!rig.w->form9->cmdPrint->isEnabled());
    rig.w->form9->methodButton(method)->click();
    QVERIFY(rig.dialogs.messages.isEmpty());
    QVERIFY(rig.drawn(QStringLiteral("CURVE\t") + title));
    QVERIFY(rig.session.PlotAvailable);
    QCOMPARE(rig.session.FitMethod, CurveMethod(method));
    QCOMPARE(int(rig.session.PlotMethod), method);
    QVERIFY(rig.w->form9->cmdPrint->isEnabled());
    QVERIFY(!rig.w->form11->Label1->isHidden());
    QVERIFY(rig.main->txtFactor->text().isEmpty());
    QVERIFY(!rig.w->plotImage().isNull());
    // Pressed twice: the same plot, drawn afresh.
    const std::vector<PlotOp> first = rig.w->form11->drawn().ops();
    rig.w->form9->methodButton(method)->click();
    QVERIFY(rig.w->form11->drawn().ops() == first);

    rig.w->form9->Command10->click();
    QCOMPARE(rig.main->txtFactor->text(), slope);
    QCOMPARE(rig.main->txtStdConc->text(), intercept);
    QVERIFY(rig.w->cmdTest->isEnabled());
    QVERIFY(!rig.plotView());
    // Leaving the plot view gives the panel its full height back and shows its frame again.
    QCOMPARE(rig.main->height(), twips(MainPanel::RestoredHeightTwips));
    QVERIFY(!rig.main->Frame1->isHidden());
    QCOMPARE(rig.session.CurrentMode, Mode::StdCurve);
}

// A slope of 0.001429 would read 0.001 with three decimals: the plot, the
// report's "Slope:" and the saved file keep its four digits.
void tst_stdcurve::smallSlopeKeepsFourDigits()
{
    // Two points fix the line: K = (0.2958 - 0.1529) / 100 = 0.001429 and B = 0.1529 - 0.1429 =
    // 0.010.
    Rig rig;
    rig.enter({QStringLiteral("100/0.1529"), QStringLiteral("200/0.2958")});
    rig.w->cmdCurve_Click();
    rig.w->form9->Command3->click();
    QVERIFY(rig.drawn(QStringLiteral("A = 0.001429 * C + 0.010")));
    rig.w->form9->Command10->click();
    QCOMPARE(rig.main->txtFactor->text(), QStringLiteral("0.001429"));
    QCOMPARE(rig.main->txtStdConc->text(), QStringLiteral("0.010"));
    // (0.2 - 0.010) / 0.001429 = 132.960. A slope cut to 0.001 would give 190.000 instead, so the
    // rounding matters to results and not just to the display.
    QCOMPARE(rig.test(QStringLiteral("0.2")).value(3), QStringLiteral("132.960"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("SMALL.tst"));
    // The file dialog's answer has to be queued before Save() asks for a name.
    rig.dialogs.expectFile(path);
    rig.w->Save();
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const std::optional<CurveFile> file = CurveFile::parse(f.readAll());
    QVERIFY(file);
    QCOMPARE(file->factor, QStringLiteral("0.001429"));
}

// The first standard stays 200/0.15. Three rows make the second one repeat its concentration or
// its absorbance, and the last puts the concentration out of range, so the checks are tried
// through all four methods.
void tst_stdcurve::methodButtonsRunTheDrawExchangeChecks_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("edited"); // standard 2 as "conc/abs" after drawing
    QTest::addColumn<QString>("message");
    QTest::newRow("equal concentrations, least squares") << 2 << "200/0.35"
                                                         << "Please insert different samples";
    QTest::newRow("equal concentrations, thru zero") << 1 << "200/0.35"
                                                     << "Please insert different samples";
    QTest::newRow("equal absorbances, second order") << 3 << "300/0.15"
                                                     << "Please insert different samples";
    QTest::newRow("concentration 2000, segmented") << 4 << "2000/0.35"
                                                   << "Conc. range 1~1999";
}

// A standard edited after Draw/Exchange: a method button refuses it as
// Draw/Exchange would, draws nothing and leaves no curve in force.
void tst_stdcurve::methodButtonsRunTheDrawExchangeChecks()
{
    QFETCH(int, method);
    QFETCH(QString, edited);
    QFETCH(QString, message);
    Rig rig;
    rig.enter({QStringLiteral("200/0.15"), QStringLiteral("400/0.25")});
    rig.w->cmdCurve_Click();
    rig.w->form9->methodButton(method)->click();
    // A curve must be in force before the edit, or the later check that none is left would prove
    // nothing.
    QCOMPARE(rig.session.FitMethod, CurveMethod(method));
    // The part before the slash is the concentration; the part after it goes into the absorbance
    // field.
    rig.w->txtStdConc[1]->setText(edited.section(QLatin1Char('/'), 0, 0));
    rig.w->txtAbs[1]->setText(edited.section(QLatin1Char('/'), 1));
    rig.dialogs.expect(Answer::Ok);
    rig.w->form9->methodButton(method)->click();
    QCOMPARE(rig.dialogs.texts(), QStringList{message});
    // Keeping the earlier method would let samples be converted with standards that no longer
    // hold.
    QCOMPARE(rig.session.FitMethod, CurveMethod::None);
    QVERIFY(!rig.session.PlotAvailable);
    QVERIFY(!rig.plotView());
    QVERIFY(!rig.main->Frame1->isHidden());
    QVERIFY(rig.w->plotImage().isNull());
    rig.w->cmdTest->setEnabled(true);
    // The dashes show that no curve is used. With the old least squares line, K = 0.0005 and B =
    // 0.05, this reading would have come out as 300.000.
    QCOMPARE(rig.test(QStringLiteral("0.2")).value(3), QStringLiteral("-.---"));
}

// Covers the way back from a refusal: after the standard is corrected, the same two presses must
// draw again, so no error state may stick.
void tst_stdcurve::failedCheckHidesThePlotViewAndNextPressDraws()
{
    Rig rig;
    QStringList eight;
    // Builds 1/0.1 up to 8/0.8, which fills all eight standards.
    for (int i = 1; i <= 8; ++i)
        eight << QStringLiteral("%1/0.%2").arg(i).arg(i);
    rig.enter(eight);
    rig.w->cmdCurve_Click();
    QVERIFY(rig.plotView());
    // The eighth standard's concentration goes bad behind the plot view.
    rig.w->txtStdConc[7]->setText(QStringLiteral("0"));
    rig.dialogs.expect(Answer::Ok);
    // The method button runs the checks again on the current field texts, so a change made after
    // Draw/Exchange is caught.
    rig.w->form9->Command3->click();
    QCOMPARE(rig.dialogs.texts(), QStringList{QStringLiteral("Invalid Conc. parameter ")});
    QCOMPARE(rig.dialogs.messages[0].title, QStringLiteral("Wrong"));
    QVERIFY(!rig.plotView());
    QVERIFY(!rig.session.PlotAvailable);
    // Were the flag left up, the corrected standards below could be refused as well.
    QVERIFY(!rig.w->StandardsInvalid);
    QCOMPARE(rig.session.FitMethod, CurveMethod::None);

    rig.w->txtStdConc[7]->setText(QStringLiteral("8"));
    rig.w->cmdCurve_Click();
    rig.w->form9->Command3->click();
    QVERIFY(rig.drawn(QStringLiteral("CURVE\tLINEAR SQUARES")));
    QCOMPARE(rig.session.FitMethod, CurveMethod::LeastSquares);
}

// One message is expected for each entry in the list, and one answer is queued for each.
void tst_stdcurve::drawingFailuresReportInvalidData_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QStringList>("messages");
    // Distinct standards in range that still give no line: a flat one.
    QTest::newRow("flat line") << 2 << QStringList{"Invalid data"};
}

void tst_stdcurve::drawingFailuresReportInvalidData()
{
    QFETCH(int, method);
    QFETCH(QStringList, messages);
    Rig rig;
    // The pairs are distinct and in range, so the checks before drawing pass and the failure comes
    // from the fit itself.
    rig.enter({QStringLiteral("1/0.75"), QStringLiteral("2/0.25"), QStringLiteral("3/1.0"),
               QStringLiteral("4/0.5")});
    rig.w->cmdCurve_Click();
    for (int i = 0; i < messages.size(); ++i)
        rig.dialogs.expect(Answer::Ok);
    rig.w->form9->methodButton(method)->click();
    QCOMPARE(rig.dialogs.texts(), messages);
    QCOMPARE(rig.dialogs.messages.last().icon, Icon::Warning);
    QVERIFY(rig.dialogs.messages.last().title.isEmpty());
    // A failed fit must not count as a plot, or the next Draw/Exchange would merely switch the
    // view without checking anything.
    QVERIFY(!rig.session.PlotAvailable);
    QVERIFY(rig.w->plotImage().isNull());
    // What was drawn so far stays: the absorbance axis.
    QVERIFY(!rig.w->form11->drawn().empty());
}

// The row column lists number, ID, absorbance and concentration as shown in the grid. Dashes stand
// for a concentration that could not be computed.
void tst_stdcurve::testRows_data()
{
    QTest::addColumn<int>("fitMethod");
    QTest::addColumn<QString>("factor");
    QTest::addColumn<QString>("intercept");
    QTest::addColumn<QString>("absorbance");
    QTest::addColumn<QStringList>("row");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("message");
    QTest::newRow("no curve yet") << 0 << ""
                                  << ""
                                  << "0.25" << QStringList{"1", "001", "0.250", "-.---"} << "Conc."
                                  << "";
    // A value that matches none of the methods is treated like no curve: the row is added and its
    // concentration is dashes.
    QTest::newRow("method 100") << 100 << ""
                                << ""
                                << "0.25" << QStringList{"1", "001", "0.250", "-.---"} << "Conc."
                                << "";
    // (0.30 - 0.05) / 0.1 = 2.500, with the standards that testRows() shifts by 0.05.
    QTest::newRow("least squares") << 2 << ""
                                   << ""
                                   << "0.30" << QStringList{"1", "001", "0.300", "2.500"} << "Conc."
                                   << "";
    // The standards lie on A = 0.1 * C, so the curve through them gives 0.25 / 0.1 = 2.500. This
    // method also changes the column header.
    QTest::newRow("second order: Conc") << 3 << ""
                                        << ""
                                        << "0.25" << QStringList{"1", "001", "0.250", "2.500"} << "Conc"
                                        << "";
    QTest::newRow("second order, no value") << 3 << ""
                                            << ""
                                            << "0" << QStringList{"1", "001", "0.000", "-.---"} << "Conc"
                                            << "";
    // (0.600 - 0.1) / 0.5 = 1.000, taken from the two typed texts and not from the standards.
    QTest::newRow("slope/intercept") << 5 << "0.5"
                                     << "0.1"
                                     << "0.600" << QStringList{"1", "001", "0.600", "1.000"} << "Conc."
                                     << "";
    // A slope of 0 must end in dashes and not in a division, and without a message.
    QTest::newRow("slope 0: no division") << 5 << "0"
                                          << "0.1"
                                          << "0.600" << QStringList{"1", "001", "0.600", "-.---"} << "Conc."
                                          << "";
    // The absorbance shows four decimals here, 1.23456 as 1.2346, while the concentration keeps
    // three, 1.235.
    QTest::newRow("four decimals") << 5 << "1"
                                   << "0"
                                   << "1.23456" << QStringList{"1", "001", "1.2346", "1.235"} << "Conc."
                                   << "";
    // The dashes are copied into the row as they stand, and the conversion gives what a reading of
    // 0 would: (0 - 0) / 1 = 0.000.
    QTest::newRow("no reading") << 5 << "1"
                                << "0"
                                << "------" << QStringList{"1", "001", "------", "0.000"} << "Conc."
                                << "";
}

// Nothing is drawn before the test. The method is put straight into the session, so the conversion
// has to work from the standards and report fields as they are when Test is pressed.
void tst_stdcurve::testRows()
{
    QFETCH(int, fitMethod);
    QFETCH(QString, factor);
    QFETCH(QString, intercept);
    QFETCH(QString, absorbance);
    QFETCH(QStringList, row);
    QFETCH(QString, header);
    QFETCH(QString, message);
    Rig rig;
    rig.enter({QStringLiteral("1/0.1"), QStringLiteral("2/0.2"), QStringLiteral("3/0.3")});
    rig.session.FitMethod = CurveMethod(fitMethod);
    rig.main->txtFactor->setText(factor);
    rig.main->txtStdConc->setText(intercept);
    // Least squares on (1, 0.1)..(3, 0.3) with 0.05 added: K = 0.1, B = 0.05.
    if (fitMethod == 2)
        for (int i = 0; i < 3; ++i)
            rig.w->txtAbs[i]->setText(QString::number(0.1 * (i + 1) + 0.05));
    QCOMPARE(rig.test(absorbance), row);
    // One header row and one result.
    QCOMPARE(rig.w->Grid1->Rows(), 2);
    QCOMPARE(rig.w->Grid1->TextMatrix(0, 3), header);
    QVERIFY(rig.main->cmdSave->isEnabled());
    QVERIFY(rig.main->cmdPrint->isEnabled());
    // A new result counts as unsaved work.
    QVERIFY(!rig.session.DataSaved);
    // Both counters already show the number of the next sample.
    QCOMPARE(rig.w->Text6->text(), QStringLiteral("2"));
    QCOMPARE(rig.w->txtNo->text(), QStringLiteral("2"));
    QCOMPARE(rig.dialogs.texts(), message.isEmpty() ? QStringList() : QStringList{message});
}

// New results are inserted on top, so the grid runs backwards in time while the numbering follows
// the order of testing.
void tst_stdcurve::threeTestsNumberedFromTheTop()
{
    Rig rig;
    rig.enter({QStringLiteral("1/0.1"), QStringLiteral("2/0.2")});
    rig.session.FitMethod = CurveMethod::Segmented;
    rig.test(QStringLiteral("0.1"));
    rig.test(QStringLiteral("0.2"));
    rig.test(QStringLiteral("0.15"));
    QCOMPARE(rig.w->Grid1->Rows(), 4);
    for (int r = 1; r <= 3; ++r) {
        // Row r holds test 4 - r: the top row is number 3 with ID 003, the bottom one number 1
        // with ID 001.
        QCOMPARE(rig.w->Grid1->TextMatrix(r, 0), QString::number(4 - r));
        QCOMPARE(rig.w->Grid1->TextMatrix(r, 1), QStringLiteral("00%1").arg(4 - r));
    }
    // Absorbances 0.1 and 0.2 are the standards themselves, so they come back as exactly 1 and 2.
    // The rows are the first and second test.
    QCOMPARE(rig.w->Grid1->TextMatrix(3, 3), QStringLiteral("1.000"));
    QCOMPARE(rig.w->Grid1->TextMatrix(2, 3), QStringLiteral("2.000"));

    // Segmented with equal absorbances: the factor fails, the row still comes.
    rig.w->txtAbs[1]->setText(QStringLiteral("0.1"));
    rig.dialogs.expect(Answer::Ok);
    QCOMPARE(rig.test(QStringLiteral("0.3")).value(3), QStringLiteral("-.---"));
    QCOMPARE(rig.dialogs.texts(), QStringList{QStringLiteral("Caculation Failed!")});
    QCOMPARE(rig.dialogs.messages[0].title, QStringLiteral("Error"));
    // The failed conversion must still record the reading, so the grid has four results and its
    // header.
    QCOMPARE(rig.w->Grid1->Rows(), 5);
}

// First brings the window into a full state with a unit, a curve, a result and names, so that each
// later check sees something that really was cleared.
void tst_stdcurve::resetClearsAllButTheMethod()
{
    Rig rig;
    rig.enter(line3);
    rig.w->txtUnit->setText(QStringLiteral("ppm"));
    rig.w->cmdCurve_Click();
    rig.w->form9->Command3->click();
    rig.w->form9->Command10->click();
    rig.test(QStringLiteral("0.2"));
    // The casts give the list one element type; the fields are of different classes derived from
    // QLineEdit, and the type of a braced list could not be deduced from them.
    for (QLineEdit *f : {static_cast<QLineEdit *>(rig.main->txtOperator),
                         static_cast<QLineEdit *>(rig.main->txtSName), rig.main->txtFName})
        f->setText(QStringLiteral("x"));

    rig.w->cmdReset_Click();
    QVERIFY(rig.dialogs.messages.isEmpty());
    // Even the header row goes, so the count is 0 and not 1.
    QCOMPARE(rig.w->Grid1->Rows(), 0);
    for (int i = 0; i < 3; ++i)
        QVERIFY(rig.w->txtStdConc[i]->text().isEmpty() && rig.w->txtAbs[i]->text().isEmpty());
    // The session's arrays are counted from 1 to 8, unlike the fields, which start at 0.
    for (int i = 1; i <= 8; ++i)
        QVERIFY(rig.session.StdConc[i] == 0 && rig.session.StdAbs[i] == 0);
    for (QLineEdit *f : {static_cast<QLineEdit *>(rig.main->txtOperator),
                         static_cast<QLineEdit *>(rig.main->txtSName), rig.main->txtFName,
                         rig.main->txtStdConc, rig.main->txtFactor, static_cast<QLineEdit *>(rig.w->txtUnit)})
        QVERIFY(f->text().isEmpty());
    QVERIFY(!rig.w->cmdTest->isEnabled());
    // With no data there is nothing to save or print, but a file can still be opened.
    QVERIFY(!rig.main->cmdSave->isEnabled() && !rig.main->cmdPrint->isEnabled() &&
            rig.main->cmdOpen->isEnabled());
    QVERIFY(rig.w->form11->drawn().empty());
    QCOMPARE(rig.w->txtNo->text(), QStringLiteral("1"));
    QCOMPARE(rig.w->Text6->text(), QStringLiteral("1"));
    QVERIFY(!rig.session.PlotAvailable);
    // An emptied window holds nothing unsaved.
    QVERIFY(rig.session.DataSaved);
    // The method outlives the reset although its plot does not, so the two must not be taken to
    // change together.
    QCOMPARE(rig.session.FitMethod, CurveMethod::LeastSquares);
}

// Cancel destroys the dialog, while OK hides it and keeps its texts for the next time. It blocks
// nothing, so it can also be confirmed after the plot view was left.
void tst_stdcurve::slopeInterceptDialog()
{
    Rig rig;
    rig.enter(line3);
    rig.w->txtUnit->setText(QStringLiteral("ppm"));
    rig.w->cmdCurve_Click();
    rig.w->form9->Command3->click();
    rig.w->form9->Command6->click();
    // A QPointer turns null when the dialog is deleted, which is how the test below tells
    // unloading from hiding.
    QPointer<frmKSetup> d = rig.w->kSetup;
    QVERIFY(d && d->isVisible());
    QVERIFY(!d->isModal());
    QVERIFY(d->windowFlags() & Qt::WindowStaysOnTopHint);
    // The window type is a value within the flags, so it is masked out and compared whole; the
    // stay-on-top hint is a single bit and can be tested directly.
    QCOMPARE(d->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    QCOMPARE(d->windowTitle(), QStringLiteral("Slope/Intercept"));
    QCOMPARE(d->Text1->accessibleName(), QStringLiteral("Slope(K):"));
    QCOMPARE(d->Text2->accessibleName(), QStringLiteral("Inter.(B):"));

    // Cancel unloads it and changes nothing.
    d->Text1->setText(QStringLiteral("0.5"));
    d->Command2->click();
    QTest::qWait(0);
    // Deferred deletions are not part of ordinary event processing at this level, so they are
    // delivered explicitly before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!d);
    QCOMPARE(rig.session.FitMethod, CurveMethod::LeastSquares);

    rig.w->form9->Command6->click();
    d = rig.w->kSetup;
    // An empty field shows that this is a new dialog and that the cancelled 0.5 is gone.
    QVERIFY(d->Text1->text().isEmpty());
    d->Text1->setText(QStringLiteral("0.5"));
    d->Text2->setText(QStringLiteral("0.1"));
    d->Command1->click();
    QVERIFY(d && d->isHidden());
    QCOMPARE(rig.session.FitMethod, CurveMethod::SlopeIntercept);
    QCOMPARE(rig.main->txtFactor->text(), QStringLiteral("0.5"));
    QCOMPARE(rig.main->txtStdConc->text(), QStringLiteral("0.1"));
    QVERIFY(rig.drawn(QStringLiteral("CURVE\tSLOPE INTER")));
    QVERIFY(rig.drawn(QStringLiteral(" A = 0.500 * C + 0.100")));
    QVERIFY(rig.drawn(QStringLiteral("(ppm)")));
    // The plot is recorded as method 2 although the fit method is the typed one. The two values
    // part here, and code that reads one cannot stand in the other for it.
    QCOMPARE(int(rig.session.PlotMethod), 2);
    QVERIFY(rig.session.PlotAvailable);
    // Shown again with the last texts.
    rig.w->form9->Command6->click();
    // The same object is shown again, not a second dialog.
    QCOMPARE(rig.w->kSetup.data(), d.data());
    QCOMPARE(d->Text2->text(), QStringLiteral("0.1"));

    // "Return/ Test" keeps the typed texts; the test uses them.
    rig.w->form9->Command10->click();
    QCOMPARE(rig.main->txtFactor->text(), QStringLiteral("0.5"));
    // (0.600 - 0.1) / 0.5 = 1.000; the line fitted to the standards would have given 5.500.
    QCOMPARE(rig.test(QStringLiteral("0.600")).value(3), QStringLiteral("1.000"));

    // OK after "Return/ Test" (the dialog blocks nothing) brings back the whole
    // plot view, so the strip's "Return/ Test" is there to leave it again.
    rig.w->form9->Command6->click();
    d->Text2->setText(QStringLiteral("0"));
    d->Command1->click();
    QVERIFY(rig.plotView());
    QCOMPARE(rig.main->height(), twips(MainPanel::PlotViewHeightTwips));
    // The sign is part of the drawn text: an intercept of 0 comes out with a minus, one of 0.1
    // with a plus.
    QVERIFY(rig.drawn(QStringLiteral(" A = 0.500 * C - 0.000")));
}

// A refused slope gives no message, a refused intercept gives one. Both limits of the intercept
// are inclusive, and a negative slope is allowed.
void tst_stdcurve::slopeInterceptChecks_data()
{
    QTest::addColumn<QString>("K");
    QTest::addColumn<QString>("B");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("K empty") << ""
                             << "0.1"
                             << "" << false;
    QTest::newRow("K 0") << "0"
                         << "0.1"
                         << "" << false;
    // 309 nines come to about 1e309, beyond the largest double of about 1.8e308, so the text
    // cannot become a finite slope.
    QTest::newRow("K beyond the double range") << QString(309, QLatin1Char('9')) << "0.1"
                                               << "" << false;
    QTest::newRow("B 2.6") << "1"
                           << "2.6"
                           << "Intercept range -0.5~2.5" << false;
    QTest::newRow("B -0.51") << "1"
                             << "-0.51"
                             << "Intercept range -0.5~2.5" << false;
    QTest::newRow("B 2.5") << "1"
                           << "2.5"
                           << "" << true;
    QTest::newRow("B -0.5") << "1"
                            << "-0.5"
                            << "" << true;
    QTest::newRow("K negative") << "-0.5"
                                << "0.1"
                                << "" << true;
}

// The empty message does double duty: with a refusal it means that the slope was at fault, which
// decides the field that should get the focus.
void tst_stdcurve::slopeInterceptChecks()
{
    QFETCH(QString, K);
    QFETCH(QString, B);
    QFETCH(QString, message);
    QFETCH(bool, accepted);
    Rig rig;
    // Focus and the active window are checked below, so here the window must really be shown.
    QVERIFY(rig.show());
    rig.w->form9->Command6->click();
    frmKSetup *d = rig.w->kSetup;
    QVERIFY(QTest::qWaitForWindowExposed(d));
    d->Text1->setText(K);
    d->Text2->setText(B);
    if (!message.isEmpty())
        rig.dialogs.expect(Answer::Ok);
    d->Command1->click();
    QCOMPARE(rig.dialogs.texts(), message.isEmpty() ? QStringList() : QStringList{message});
    if (!message.isEmpty()) {
        QCOMPARE(rig.dialogs.messages[0].icon, Icon::Information);
        QCOMPARE(rig.dialogs.messages[0].title, QStringLiteral("Wrong"));
    }
    QCOMPARE(rig.session.FitMethod == CurveMethod::SlopeIntercept, accepted);
    QCOMPARE(d->isHidden(), accepted);
    if (!accepted) {
        // Activation is up to the window system and comes with a delay, so it is waited for before
        // the focus is compared.
        QTRY_VERIFY(d->isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), message.isEmpty() ? d->Text1 : d->Text2);
        // A refused entry must not reach the report field, not even the valid half of it.
        QVERIFY(rig.main->txtFactor->text().isEmpty());
    }
}

// SaveFinished is expected to be set just when there are results to write.
void tst_stdcurve::saveWritesTheFileAndCompanion_data()
{
    QTest::addColumn<int>("tests");
    QTest::addColumn<bool>("finished");
    QTest::newRow("no results") << 0 << false;
    QTest::newRow("two results") << 2 << true;
}

void tst_stdcurve::saveWritesTheFileAndCompanion()
{
    QFETCH(int, tests);
    QFETCH(bool, finished);
    Rig rig;
    rig.enter(line3);
    rig.w->txtUnit->setText(QStringLiteral("ppm"));
    rig.main->txtOperator->setText(QStringLiteral("Ann"));
    rig.main->txtWL->setText(QStringLiteral("546"));
    rig.w->cmdCurve_Click();
    rig.w->form9->Command3->click();
    // "Return/ Test" has to come before saving: it puts the slope and intercept into the report
    // fields, whose texts the file is expected to hold.
    rig.w->form9->Command10->click();
    for (int i = 0; i < tests; ++i)
        rig.test(QStringLiteral("0.25"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("CURVE1.tst"));
    rig.dialogs.expectFile(path);
    rig.w->Save();
    QCOMPARE(rig.session.SaveFinished, finished);
    // Holds in both rows, so DataSaved and SaveFinished say different things: without results the
    // data counts as saved though the saving is not marked finished.
    QVERIFY(rig.session.DataSaved);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const std::optional<CurveFile> file = CurveFile::parse(f.readAll());
    QVERIFY(file);
    QCOMPARE(file->plotMethod, QStringLiteral("2"));
    QCOMPARE(file->fitMethod, QStringLiteral("2"));
    QCOMPARE(file->factor, QStringLiteral("0.100"));
    QCOMPARE(file->stdConc, QStringLiteral("0.050"));
    QCOMPARE(file->unit, QStringLiteral("ppm"));
    QCOMPARE(file->operatorName, QStringLiteral("Ann"));
    // The texts are stored as typed, without padding to three decimals, and an unused standard
    // stays empty.
    QCOMPARE(file->stdAbs.mid(0, 4), (QStringList{"0.15", "0.25", "0.35", ""}));
    QCOMPARE(file->rows.size(), tests);
    // The companion table is written when there is at least one result; the curve file is written
    // either way.
    QCOMPARE(QFile::exists(dir.filePath(QStringLiteral("CURVE1.xls"))), tests > 0);
    QCOMPARE(rig.main->txtFName->text(), QDir::toNativeSeparators(path));
}

// Opening takes two steps: refill() puts the stored texts and methods back, and
// redrawStoredCurve() then decides whether a plot can be made from them.
void tst_stdcurve::refillRestoresTheWindow()
{
    CurveFile f;
    f.plotMethod = QStringLiteral("2");
    f.factor = QStringLiteral("0.100");
    f.stdConc = QStringLiteral("0.050");
    f.unit = QStringLiteral("ppm");
    f.wavelength = QStringLiteral("610");
    f.standardCount = QStringLiteral("3");
    // Two results are stored, so both counters stand at 3, the number for the next sample.
    f.sampleNumber = QStringLiteral("3");
    f.rowCounter = QStringLiteral("3");
    // Eight entries, with empty texts for the standards not in use.
    f.stdConcs = QStringList{"1", "2", "3", "", "", "", "", ""};
    f.stdAbs = QStringList{"0.15", "0.25", "0.35", "", "", "", "", ""};
    f.fitMethod = QStringLiteral("2");
    // Rows are stored in grid order, the newest first.
    f.rows = {{"2", "002", "0.250", "2.000"}, {"1", "001", "0.150", "1.000"}};
    Rig rig;
    rig.w->refill(f);
    QCOMPARE(rig.w->Grid1->Rows(), 3);
    QCOMPARE(rig.w->Grid1->TextMatrix(0, 3), QStringLiteral("Conc"));
    QCOMPARE(rig.w->Grid1->TextMatrix(2, 1), QStringLiteral("001"));
    QCOMPARE(rig.w->txtNum->text(), QStringLiteral("3"));
    // The stored count of 3 decides which fields are shown: index 2 is the third and last.
    QVERIFY(!rig.w->txtStdConc[2]->isHidden() && rig.w->txtStdConc[3]->isHidden());
    QCOMPARE(rig.w->txtAbs[2]->text(), QStringLiteral("0.35"));
    QCOMPARE(rig.main->Text1->text(), QStringLiteral("610"));
    QCOMPARE(rig.w->txtUnit->text(), QStringLiteral("ppm"));
    QVERIFY(rig.w->cmdTest->isEnabled());
    QCOMPARE(rig.session.FitMethod, CurveMethod::LeastSquares);
    QCOMPARE(int(rig.session.PlotMethod), 2);
    rig.w->redrawStoredCurve();
    QVERIFY(rig.drawn(QStringLiteral("A = 0.100 * C + 0.050")));
    QVERIFY(rig.session.PlotAvailable);

    // A typed slope and intercept stay the curve in force: no fitted redraw.
    Rig typed;
    // The plot method in the file is still 2. A redraw that went by it would fit the standards and
    // replace the typed slope 0.5 with 0.100.
    f.fitMethod = QStringLiteral("5");
    f.factor = QStringLiteral("0.5");
    typed.w->refill(f);
    typed.w->redrawStoredCurve();
    QVERIFY(!typed.plotView());
    QCOMPARE(typed.session.FitMethod, CurveMethod::SlopeIntercept);
    QCOMPARE(typed.main->txtFactor->text(), QStringLiteral("0.5"));
}

// The strip's save button has nothing to save before a curve; then the
// bitmap is the canvas's image, and the print button prints it per copy.
void tst_stdcurve::stripSavesAndPrintsThePlot()
{
    Rig rig;
    QTemporaryDir dir;
    const QString bmp = dir.filePath(QStringLiteral("curve.bmp"));
    rig.enter(line3);
    rig.w->cmdCurve_Click();
    rig.dialogs.expect(Answer::Ok);
    rig.w->form9->cmdSave->click();
    QCOMPARE(rig.dialogs.texts(), QStringList{QStringLiteral("No image for save")});
    // The refusal comes before the file dialog, so no name was asked for.
    QVERIFY(rig.dialogs.fileRequests.isEmpty());

    rig.w->form9->methodButton(2)->click();
    rig.dialogs.expectFile(bmp);
    rig.w->form9->cmdSave->click();
    QCOMPARE(rig.dialogs.fileRequests.size(), 1);
    // The image is brought to one pixel format first, because a file read back may use another and
    // the comparison would then fail on the format.
    QCOMPARE(QImage(bmp).convertToFormat(QImage::Format_RGB32), rig.w->form11->image());

    const QString pdf = dir.filePath(QStringLiteral("curve.pdf"));
    // Three copies must become three pages with the plot on each, hence the same count for pages
    // and images.
    rig.dialogs.expectPrinter(pdf, 3);
    rig.w->form9->cmdPrint->click();
    QCOMPARE(pdfPages(pdf), 3);
    QCOMPARE(pdfImages(pdf), 3);
    // The single message is the refusal from the start: saving and printing the plot reported
    // nothing.
    QCOMPARE(rig.dialogs.messages.size(), 1);
}

// An empty status marks the method whose figures are not spelled out; for it just the beginning of
// the text is checked.
void tst_stdcurve::statusShowsFitDiagnostics_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("status");
    // K = 0.2 / 2 = 0.1, B = 0.2067 - 0.2; back (A - B) / K: 0.933, 2.133, 2.933;
    // residuals 0.0044 + 0.0178 + 0.0044 of a total of 2.
    QTest::newRow("linear least squares")
        << 2
        << "r² = 0.9867   range 0.100 to 0.300   back-calc.: 0.933 (-6.7 %), 2.133 (+6.7 %), 2.933 (-2.2 %)";
    // The interpolating curves meet every standard.
    QTest::newRow("second order") << 3
                                  << "r² = 1.0000   range 0.100 to 0.300   back-calc.: 1.000 (+0.0 %), "
                                     "2.000 (+0.0 %), 3.000 (+0.0 %)";
    QTest::newRow("segmented") << 4
                               << "r² = 1.0000   range 0.100 to 0.300   back-calc.: 1.000 (+0.0 %), "
                                  "2.000 (+0.0 %), 3.000 (+0.0 %)";
    QTest::newRow("linear through zero") << 1 << "";
}

// The expected r² is reckoned in concentrations: 1 - 0.0267 / 2 = 0.9867. The same fit judged by
// absorbances would read 0.9868, so the last digit tells the two apart.
void tst_stdcurve::statusShowsFitDiagnostics()
{
    QFETCH(int, method);
    QFETCH(QString, status);
    Rig rig;
    rig.enter({QStringLiteral("1/0.10"), QStringLiteral("2/0.22"), QStringLiteral("3/0.30")});
    rig.w->cmdCurve_Click();
    rig.w->form9->methodButton(method)->click();
    QLineEdit *field = rig.w->form11->Text1;
    QVERIFY(!field->isHidden());
    if (status.isEmpty())
        QVERIFY(field->text().startsWith(QStringLiteral("r² = 0.9")));
    else
        QCOMPARE(field->text(), status);
    QCOMPARE(field->cursorPosition(), 0); // read from its start
    const QStringList detail = field->toolTip().split(QLatin1Char('\n'));
    // Two lines come before the three standards, which puts the third standard at index 4.
    QCOMPARE(detail.size(), 5);
    QVERIFY(detail[4].startsWith(QStringLiteral("A3 0.300: 3 → ")));
    // A screen reader is given the same details as the tooltip.
    QCOMPARE(field->accessibleDescription(), field->toolTip());
    // Nothing of it goes into the plot image.
    QVERIFY(!rig.drawn(QStringLiteral("back-calc.")));
}

// Follows the range mark from the test through the statistics and both files to a second window.
void tst_stdcurve::samplesOutsideTheStandardsAreFlagged()
{
    Rig rig;
    rig.enter(line3); // A = 0.1 C + 0.05, absorbances 0.15 to 0.35
    rig.w->cmdCurve_Click();
    rig.w->form9->Command3->click();
    rig.w->form9->Command10->click();
    // Reads the mark of the newest row, so it has to be called right after the test it judges.
    const auto flag = [&rig] { return rig.w->Grid1->TextMatrix(1, 4); };
    // (0.100 - 0.05) / 0.1 = 0.500: a sample outside the range is still converted, and the mark
    // merely comes with it.
    QCOMPARE(rig.test(QStringLiteral("0.100")).value(3), QStringLiteral("0.500"));
    QCOMPARE(flag(), QStringLiteral("below range"));
    rig.test(QStringLiteral("0.150"));
    QCOMPARE(flag(), QString()); // the lowest standard is inside
    rig.test(QStringLiteral("0.400"));
    QCOMPARE(flag(), QStringLiteral("above range"));
    rig.test(QStringLiteral("------"));
    QCOMPARE(flag(), QString());                                             // no reading, nothing to judge
    QCOMPARE(rig.w->Grid1->TextMatrix(4, 4), QStringLiteral("below range")); // moved down with its row

    // Concentrations 0.500, 1.000, 3.500, -0.500: the statistics line counts them.
    QTRY_COMPARE(rig.w->lblStatistics->text(),
                 QStringLiteral("Conc. (all rows): n = 4   mean = 1.1250   SD = 1.7017   CV = 151.26 %"));

    // The companion carries the marks; the data file keeps its layout, and
    // opening it derives them again from the curve and the standards.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("flags.tst"));
    rig.dialogs.expectFile(path);
    rig.w->Save();
    QFile tst(path), xls(dir.filePath(QStringLiteral("flags.xls")));
    QVERIFY(tst.open(QIODevice::ReadOnly) && xls.open(QIODevice::ReadOnly));
    const QByteArray data = tst.readAll();
    // The word is enough to find any of the marks or the column title in the data file.
    QVERIFY(!data.contains("range"));
    // Lines end in CR LF, so splitting at the line feed leaves the CR in the expected texts.
    const QList<QByteArray> companion = xls.readAll().split('\n');
    QCOMPARE(companion.value(0), QByteArray("\"No.\",\"ID\",\"Abs.\",\"Conc.\",\"Range\"\r"));
    // The companion keeps the grid's order: index 0 is the header, 1 the fourth test, and so 2 the
    // third.
    QCOMPARE(companion.value(2), QByteArray("\"3\",\"003\",\"0.400\",\"3.500\",\"above range\"\r"));
    QCOMPARE(companion.value(3), QByteArray("\"2\",\"002\",\"0.150\",\"1.000\",\"\"\r"));

    Rig again;
    const std::optional<CurveFile> file = CurveFile::parse(data);
    QVERIFY(file);
    again.w->refill(*file);
    again.w->redrawStoredCurve();
    // All four rows must agree, including the two without a mark.
    for (int r = 1; r <= 4; ++r)
        QCOMPARE(again.w->Grid1->TextMatrix(r, 4), rig.w->Grid1->TextMatrix(r, 4));
}

// K = 0 exactly fails the fit ("Invalid data"): neither its B nor an earlier
// curve's values reach the report, and no curve converts samples.
void tst_stdcurve::flatLineLeavesNoCurveInForce()
{
    // A good curve comes first, so that its slope 0.100 and intercept 0.050 are there to leak into
    // the later result.
    Rig rig;
    rig.enter(line3);
    rig.w->cmdCurve_Click();
    rig.w->form9->Command3->click();
    rig.w->form9->Command10->click();
    QCOMPARE(rig.main->txtStdConc->text(), QStringLiteral("0.050"));
    rig.w->cmdReset_Click();

    // Sxy - Sx Sy / n = 6.25 - 10 * 2.5 / 4 = 0: a flat line at A = 0.625.
    rig.enter({QStringLiteral("1/0.75"), QStringLiteral("2/0.25"), QStringLiteral("3/1.0"),
               QStringLiteral("4/0.5")});
    rig.w->cmdCurve_Click();
    rig.dialogs.expect(Answer::Ok);
    rig.w->form9->Command3->click();
    QCOMPARE(rig.dialogs.texts(), QStringList{QStringLiteral("Invalid data")});
    // The reset kept least squares as the method, so it is the failed fit that takes the curve out
    // of force.
    QCOMPARE(rig.session.FitMethod, CurveMethod::None);
    // "Return/ Test" can still be pressed after the failure; it must then write neither old values
    // nor the B of the flat line.
    rig.w->form9->Command10->click();
    QCOMPARE(rig.main->txtFactor->text(), QString());
    QCOMPARE(rig.main->txtStdConc->text(), QString());
    // 0.625 lies on the flat line itself, where a conversion would divide 0 by 0.
    QCOMPARE(rig.test(QStringLiteral("0.625")).value(3), QStringLiteral("-.---"));
}

// A typed line was not fitted to the standards in the fields: the status says
// it was typed, with no fit figures, and samples are not judged against them.
void tst_stdcurve::typedLineShowsNoFitFigures()
{
    Rig rig;
    rig.enter(line3); // absorbances 0.15 to 0.35
    rig.w->cmdCurve_Click();
    rig.w->form9->Command3->click();
    QLineEdit *status = rig.w->form11->Text1;
    // A fit to the standards is shown first, so the typed line has figures to replace.
    QVERIFY(status->text().startsWith(QStringLiteral("r² = 1.0000")));
    rig.w->form9->Command6->click();
    // With K = 1 and B = 0 the concentration equals the absorbance, so the loop below can use one
    // text as both input and expected result.
    rig.w->kSetup->Text1->setText(QStringLiteral("1"));
    rig.w->kSetup->Text2->setText(QStringLiteral("0"));
    rig.w->kSetup->Command1->click();
    QCOMPARE(rig.session.FitMethod, CurveMethod::SlopeIntercept);
    const QString typed = QStringLiteral("Slope and intercept typed: not fitted to the standards");
    QCOMPARE(status->text(), typed);
    QCOMPARE(status->toolTip(), typed);
    QCOMPARE(status->accessibleDescription(), typed);

    rig.w->form9->Command10->click();
    // 0.100 and 0.400 lie outside the standards and would be marked under a fitted curve; 0.250
    // lies inside.
    for (const char *a : {"0.100", "0.400", "0.250"}) {
        QCOMPARE(rig.test(QString::fromLatin1(a)).value(3), QString::fromLatin1(a));
        QCOMPARE(rig.w->Grid1->TextMatrix(1, 4), QString());
    }
}

// Qt reports the two Enter keys as different key codes, and the keypad one carries a modifier, so
// a handler for one may miss the other.
void tst_stdcurve::keyboardAloneFromStandardsToATest_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

// The operator's flow, every key to the control that has the focus: Enter
// after the last absorbance, Enter on Draw/Exchange, a method, the slope and
// intercept typed with Enter, Enter, Enter, "Return/ Test", then Test.
void tst_stdcurve::keyboardAloneFromStandardsToATest()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    // The focused widget is looked up at every press, so the keys go wherever the window has moved
    // the focus, as they would for an operator.
    const auto enter = [&] {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    };
    const auto tab = [](int times) {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    };
    Rig rig;
    rig.enter(line3);
    // The live reading is set in advance; the last step converts it.
    rig.main->Text2->setText(QStringLiteral("0.300"));
    // Keyboard focus needs a window that is really shown.
    QVERIFY(rig.show());
    rig.w->txtAbs[2]->setFocus();
    enter();
    QCOMPARE(QApplication::focusWidget(), rig.w->cmdCurve);
    enter();
    QVERIFY(rig.plotView());
    QCOMPARE(QApplication::focusWidget(), rig.w->form9->methodButton(1));
    // One Tab leads from the first method to the second, least squares.
    tab(1);
    enter();
    QCOMPARE(rig.session.FitMethod, CurveMethod::LeastSquares);
    // After drawing, the focus goes to the status field; the Tab counts below start there.
    QCOMPARE(QApplication::focusWidget(), rig.w->form11->Text1);

    // The numbers of Tabs fix the tab order. A control added to the strip changes them here and
    // below.
    tab(5);
    QCOMPARE(QApplication::focusWidget(), rig.w->form9->Command6);
    enter();
    frmKSetup *d = rig.w->kSetup;
    // The dialog is a window of its own and becomes active with a delay; keys sent too early would
    // go to the wrong widget.
    QVERIFY(QTest::qWaitForWindowActive(d));
    QTRY_COMPARE(QApplication::focusWidget(), d->Text1);
    QTest::keyClicks(d->Text1, QStringLiteral("0.5"));
    enter();
    QTest::keyClicks(d->Text2, QStringLiteral("0.1"));
    enter();
    // Enter in the second field leads to the OK button and does not confirm by itself, so a third
    // Enter is needed.
    QCOMPARE(QApplication::focusWidget(), d->Command1);
    enter();
    QCOMPARE(rig.session.FitMethod, CurveMethod::SlopeIntercept);
    QVERIFY(d->isHidden());

    // Back in the main window, as the window manager brings it.
    rig.host.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&rig.host));
    // The main window gives the focus back to the widget that had it before the dialog opened.
    QTRY_COMPARE(QApplication::focusWidget(), rig.w->form11->Text1);
    tab(6);
    QCOMPARE(QApplication::focusWidget(), rig.w->form9->Command10);
    enter();
    QVERIFY(!rig.plotView());
    QCOMPARE(QApplication::focusWidget(), rig.w->cmdTest);
    enter();
    // (0.300 - 0.1) / 0.5 = 0.400, from the typed line.
    QCOMPARE(rig.w->Grid1->TextMatrix(1, 3), QStringLiteral("0.400"));
}

// Under the plot view the standards lie covered: Tab never reaches them, so
// typing cannot change a standard unseen; back in the standards view it does.
void tst_stdcurve::coveredStandardsTakeNoFocus()
{
    // Presses Tab 40 times and collects the widgets that got the focus. Should the window grow
    // more tab stops than that, the walk would no longer cover them all.
    const auto walk = [](Qt::KeyboardModifiers modifiers) {
        QSet<QWidget *> reached;
        for (int i = 0; i < 40; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
            reached.insert(QApplication::focusWidget());
        }
        return reached;
    };
    Rig rig;
    rig.w->txtWL->setText(QStringLiteral("546"));
    rig.enter(line3);
    QVERIFY(rig.show());
    QTest::mouseClick(rig.w->cmdCurve, Qt::LeftButton);
    QVERIFY(rig.plotView());
    // Walks the tab order in both directions, since the two can lead to different widgets at the
    // edges of a covered area.
    for (const Qt::KeyboardModifiers m : {Qt::NoModifier, Qt::ShiftModifier}) {
        const QSet<QWidget *> reached = walk(m);
        // Reaching the first and the last button used on the strip shows that the walk really
        // moved, so the absence of the standards means something.
        QVERIFY(reached.contains(rig.w->form9->methodButton(1)) && reached.contains(rig.w->form9->Command10));
        for (QWidget *w : reached)
            QVERIFY2(!rig.w->isAncestorOf(w), qPrintable(w->accessibleName() + w->objectName()));
    }
    // Typing at whatever has the focus now must not alter the third standard.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("9"));
    QCOMPARE(rig.w->txtStdConc[2]->text(), QStringLiteral("3"));

    QTest::mouseClick(rig.w->form9->Command10, Qt::LeftButton);
    QVERIFY(!rig.plotView());
    QVERIFY(rig.w->isVisible());
    // The reverse holds in the standards view: the fields can be reached again and the hidden
    // strip cannot.
    const QSet<QWidget *> reached = walk(Qt::NoModifier);
    QVERIFY(reached.contains(rig.w->txtStdConc[2]));
    for (QWidget *w : reached)
        QVERIFY(!rig.w->form9->isAncestorOf(w));
}

// The tests use widgets, focus and printing, so a full application object is required.
QTEST_MAIN(tst_stdcurve)
#include "tst_stdcurve.moc"
