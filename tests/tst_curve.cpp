// SPDX-License-Identifier: GPL-3.0-or-later
// The standards window as the operator meets it: what loading sets up, the
// number of standards, taking a standard's absorbance and walking the
// standards with Enter.
#include "common/mainpanel.h"
#include "curve/frmconcfm2.h"
#include "windowrig.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

using namespace varnoket;

namespace {

// The tests call Form_Load themselves, which lets one of them fill the window and the main panel
// with leftovers first.
struct Rig : WindowRig<frmConcfm2> {
    Rig() : WindowRig(false) {}
    // Counts the rows on show and returns -1 when a row has only one of its two fields visible, a
    // value no expected count can match. It asks isVisibleTo, so it also works while the window
    // itself has not been shown.
    [[nodiscard]] int shownRows() const
    {
        int n = 0;
        for (int i = 0; i < frmConcfm2::MaxStandards; ++i) {
            // A row is its two fields, shown and hidden together.
            if (w->txtStdConc[i]->isVisibleTo(w) != w->txtAbs[i]->isVisibleTo(w))
                return -1;
            n += w->txtStdConc[i]->isVisibleTo(w) ? 1 : 0;
        }
        return n;
    }
    // "conc3", "abs7", "curve": the controls a focus can move to.
    [[nodiscard]] QWidget *control(const QString &name) const
    {
        if (name == QLatin1String("curve"))
            return w->cmdCurve;
        // The last character is the zero-based row, so "conc3" is the fourth standard. A name
        // other than "curve" must end in a digit from 0 to 7, since digitValue gives -1 for
        // anything else and that would index outside the arrays.
        const int i = name.back().digitValue();
        return name.startsWith(QLatin1String("conc")) ? w->txtStdConc[i] : w->txtAbs[i];
    }
};

} // namespace

// The data rows name controls and actions as text, and the test functions turn them into widgets
// and events, so a new case usually needs only a new row.
class tst_curve : public QObject {
    Q_OBJECT
private slots:
    void loadSetsUpWindowAndMainPanel();
    void countIsClampedAndRowsFollow_data();
    void countIsClampedAndRowsFollow();
    void fewerStandardsEmptyTheDroppedRows();
    void scrollBarSetsTheCount_data();
    void scrollBarSetsTheCount();
    void absorbanceTakesTheReadout_data();
    void absorbanceTakesTheReadout();
    void disabledAbsorbanceIgnoresDoubleClick();
    void enterWalksTheStandards_data();
    void enterWalksTheStandards();
    void typingRules_data();
    void typingRules();
};

// Puts every field and control into a state that loading must change, calls Form_Load, then checks
// the result. A value left at its default beforehand would prove nothing.
void tst_curve::loadSetsUpWindowAndMainPanel()
{
    Rig rig;
    MainPanel &m = *rig.main;
    // Leftovers of another mode and of an earlier visit to this one.
    m.Text1->setText(QStringLiteral("610"));
    // The casts give the braced list a single element type, without which the range-for could not
    // deduce it; the uncast members already are QLineEdit pointers.
    for (QLineEdit *f : {static_cast<QLineEdit *>(m.txtSName), m.txtFName, m.txtDate, m.txtCUnit,
                         m.txtStdConc, static_cast<QLineEdit *>(m.txtOperator), m.txtFactor})
        f->setText(QStringLiteral("old"));
    m.txtTestMode->setText(QStringLiteral("T%"));
    // Hidden here so that the later visibility checks prove that loading shows them again.
    m.Label11->hide();
    m.txtStdConc->hide();
    // Switches the panel to its concentration display, so loading has to bring back Text3 and the
    // "Trans." label and hide Text4.
    m.showConcentration(true);
    m.cmdSave->setEnabled(true);
    m.cmdPrint->setEnabled(true);
    // Set against the expected outcome, like Save and Print above: loading must turn Open on and
    // the other two off.
    m.cmdOpen->setEnabled(false);
    rig.session.PlotMethod = 3;
    rig.w->txtNum->setText(QStringLiteral("6"));
    for (int i = 0; i < 6; ++i) {
        rig.w->txtStdConc[i]->setText(QStringLiteral("1"));
        rig.w->txtAbs[i]->setText(QStringLiteral("0.1"));
    }
    rig.w->txtNo->setText(QStringLiteral("4"));
    rig.w->Text6->setText(QStringLiteral("4"));
    rig.w->cmdTest->setEnabled(true);

    rig.w->Form_Load();

    QCOMPARE(rig.session.CurrentMode, Mode::StdCurve);
    // The cast matches the type of PlotMethod, as QCOMPARE needs the same type on both sides.
    QCOMPARE(rig.session.PlotMethod, qint16(0));
    QCOMPARE(rig.host.windowTitle(), QStringLiteral("Std. Curve"));
    QCOMPARE(m.Label11->text(), QStringLiteral("Intercept:"));
    QCOMPARE(m.Label13->text(), QStringLiteral("Slope:"));
    // The host is not shown in this test, so isVisible would be false for everything; isVisibleTo
    // asks whether the control would appear along with the host.
    QVERIFY(m.Label11->isVisibleTo(&rig.host) && m.Label13->isVisibleTo(&rig.host));
    QVERIFY(m.txtStdConc->isVisibleTo(&rig.host));
    QVERIFY(m.Text3->isVisibleTo(&rig.host) && !m.Text4->isVisibleTo(&rig.host));
    QCOMPARE(m.Label9->text(), QStringLiteral("Trans."));
    QVERIFY(!m.cmdSave->isEnabled() && !m.cmdPrint->isEnabled() && m.cmdOpen->isEnabled());
    for (QLineEdit *f : {static_cast<QLineEdit *>(m.txtSName), m.txtFName, m.txtDate, m.txtCUnit,
                         m.txtStdConc, static_cast<QLineEdit *>(m.txtOperator), m.txtFactor})
        QVERIFY2(f->text().isEmpty(), qPrintable(f->accessibleName()));
    QCOMPARE(m.txtTestMode->text(), QStringLiteral("Abs"));
    QCOMPARE(rig.w->txtWL->text(), QStringLiteral("610"));
    QCOMPARE(m.txtWL->text(), QStringLiteral("610"));

    // Two is both the starting count and the smallest one allowed; the field, the scroll bar and
    // the visible rows have to agree on it.
    QCOMPARE(rig.w->txtNum->text(), QStringLiteral("2"));
    QCOMPARE(rig.w->VScroll2->value(), 2);
    QCOMPARE(rig.shownRows(), 2);
    for (int i = 0; i < frmConcfm2::MaxStandards; ++i)
        QVERIFY(rig.w->txtStdConc[i]->text().isEmpty() && rig.w->txtAbs[i]->text().isEmpty());
    // Text7 and Text34 head the first block of rows, Text8 and Text35 the second, which is needed
    // only from five standards on.
    QVERIFY(rig.w->Text7->isVisibleTo(rig.w) && rig.w->Text34->isVisibleTo(rig.w));
    QVERIFY(!rig.w->Text8->isVisibleTo(rig.w) && !rig.w->Text35->isVisibleTo(rig.w));
    QCOMPARE(rig.w->Text7->text(), QStringLiteral("Conc."));
    QCOMPARE(rig.w->Text34->text(), QStringLiteral("Abs."));
    QVERIFY(!rig.w->Text7->isEnabled());
    QCOMPARE(rig.w->txtNo->text(), QStringLiteral("1"));
    QVERIFY(!rig.w->txtNo->isEnabled());
    QCOMPARE(rig.w->Text6->text(), QStringLiteral("1"));
    QVERIFY(!rig.w->cmdTest->isEnabled());
    QVERIFY(!rig.w->Command8->isVisibleTo(rig.w) && !rig.w->Command9->isVisibleTo(rig.w));
    // Loading must not ask the operator anything, even with filled fields about to be emptied.
    QVERIFY(rig.dialogs.messages.isEmpty());
}

// The allowed range is 2 to 8. The rows try both ends, values just outside them, and 4 and 5,
// between which the second pair of headings appears.
void tst_curve::countIsClampedAndRowsFollow_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("count");

    // Typed keys: the field changes with every key, so "12" passes through "1" -> "2" -> "22".
    QTest::newRow("12") << "12"
                        << "8";
    QTest::newRow("1") << "1"
                       << "2";
    QTest::newRow("0") << "0"
                       << "2";
    QTest::newRow("9") << "9"
                       << "8";
    QTest::newRow("4") << "4"
                       << "4";
    QTest::newRow("5") << "5"
                       << "5";
    QTest::newRow("8") << "8"
                       << "8";
    // "\b": Backspace on the selected text.
    QTest::newRow("emptied") << "\b"
                             << "2";
}

// Types into the count field as an operator would and checks that the field, standardCount, the
// scroll bar, the rows and the headings all follow.
void tst_curve::countIsClampedAndRowsFollow()
{
    QFETCH(QString, typed);
    QFETCH(QString, count);
    Rig rig;
    rig.w->Form_Load();
    QVERIFY(rig.show());
    // A known count to be replaced. Were it not selected when the key arrives, typing 4 would make
    // "34", which is clamped to 8, and the row would fail.
    rig.w->txtNum->setText(QStringLiteral("3"));
    rig.w->txtNum->setFocus();
    QCoreApplication::processEvents(); // select-all runs once the focus has settled
    if (typed == QLatin1String("\b"))
        QTest::keyClick(rig.w->txtNum, Qt::Key_Backspace);
    else
        QTest::keyClicks(rig.w->txtNum, typed);

    QCOMPARE(rig.w->txtNum->text(), count);
    const int n = count.toInt();
    QCOMPARE(rig.w->standardCount(), n);
    QCOMPARE(rig.w->VScroll2->value(), n);
    QCOMPARE(rig.shownRows(), n);
    QVERIFY(rig.w->Text7->isVisible() && rig.w->Text34->isVisible());
    // Five is the first count that reaches into the second block: at 4 its headings are hidden, at
    // 5 they are shown.
    QCOMPARE(rig.w->Text8->isVisible(), n >= 5);
    QCOMPARE(rig.w->Text35->isVisible(), n >= 5);
}

// Lowering the count must empty the rows it hides, or old values would come back unnoticed when
// the count is raised again.
void tst_curve::fewerStandardsEmptyTheDroppedRows()
{
    Rig rig;
    rig.w->Form_Load();
    rig.w->txtNum->setText(QStringLiteral("6"));
    for (int i = 0; i < 6; ++i) {
        rig.w->txtStdConc[i]->setText(QString::number(i + 1));
        rig.w->txtAbs[i]->setText(QStringLiteral("0.%1").arg(i + 1));
    }
    // Going from six to three drops the rows with index 3 to 5; index 0 to 2 must keep what was
    // typed.
    rig.w->txtNum->setText(QStringLiteral("3"));
    QCOMPARE(rig.shownRows(), 3);
    QVERIFY(!rig.w->Text8->isVisibleTo(rig.w));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(rig.w->txtStdConc[i]->text(), QString::number(i + 1));
    // Back to six: the dropped rows come back empty.
    rig.w->txtNum->setText(QStringLiteral("6"));
    QCOMPARE(rig.shownRows(), 6);
    for (int i = 3; i < 6; ++i)
        QVERIFY(rig.w->txtStdConc[i]->text().isEmpty() && rig.w->txtAbs[i]->text().isEmpty());
    // The third row has been through both changes of the count and still holds 0.3.
    QCOMPARE(rig.w->txtAbs[2]->text(), QStringLiteral("0.3"));
}

void tst_curve::scrollBarSetsTheCount_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("count");

    // Eight is at the top: everything pointing up adds a standard.
    QTest::newRow("upper arrow") << 5 << "upper arrow" << 6;
    // At either end of the range the arrow must leave the count alone, here at 8 and further down
    // at 2.
    QTest::newRow("upper arrow at 8") << 8 << "upper arrow" << 8;
    QTest::newRow("lower arrow") << 5 << "lower arrow" << 4;
    QTest::newRow("lower arrow at 2") << 2 << "lower arrow" << 2;
    // A click on the track moves by one standard, as an arrow does, so 2 becomes 3 and not a
    // larger step.
    QTest::newRow("track above the handle") << 2 << "top of track" << 3;
    QTest::newRow("Up key") << 7 << "Up" << 8;
    QTest::newRow("Down key") << 3 << "Down" << 2;
}

// Works the bar with real mouse and key events, because the direction in which it counts is part
// of what is tested; setValue alone would not show it.
void tst_curve::scrollBarSetsTheCount()
{
    QFETCH(int, start);
    QFETCH(QString, action);
    QFETCH(int, count);
    Rig rig;
    rig.w->Form_Load();
    QVERIFY(rig.show());
    QScrollBar *bar = rig.w->VScroll2;
    // Setting the bar must already carry the count over to the field, which the next line checks
    // before the action itself is tried.
    bar->setValue(start);
    QCOMPARE(rig.w->txtNum->text(), QString::number(start));

    // The height of an arrow button is taken as half the bar's width, so a click at arrow + 2
    // lands just below the upper arrow. With a count of 2 the handle is at the lower end, which
    // leaves that spot on the free track.
    const int x = bar->width() / 2, arrow = bar->width() / 2;
    if (action == QLatin1String("upper arrow"))
        QTest::mouseClick(bar, Qt::LeftButton, {}, {x, 2});
    else if (action == QLatin1String("lower arrow"))
        QTest::mouseClick(bar, Qt::LeftButton, {}, {x, bar->height() - 3});
    else if (action == QLatin1String("top of track"))
        QTest::mouseClick(bar, Qt::LeftButton, {}, {x, arrow + 2});
    else
        QTest::keyClick(bar, action == QLatin1String("Up") ? Qt::Key_Up : Qt::Key_Down);

    // Bar, field and visible rows are checked together, since a change that reached only one of
    // them would leave the window contradicting itself.
    QCOMPARE(bar->value(), count);
    QCOMPARE(rig.w->txtNum->text(), QString::number(count));
    QCOMPARE(rig.shownRows(), count);
    QCOMPARE(rig.w->Text35->isVisible(), count >= 5);
}

// A double-click overwrites what is in the field, while Enter takes the readout only into an empty
// one. Neither checks the text, so the dashes shown before a first reading are copied too.
void tst_curve::absorbanceTakesTheReadout_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("byEnter");
    QTest::addColumn<QString>("readout");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    QTest::newRow("double-click replaces") << 0 << false << "0.523"
                                           << "0.1"
                                           << "0.523";
    QTest::newRow("double-click before first reading") << 6 << false << "------"
                                                       << ""
                                                       << "------";
    QTest::newRow("Enter fills an empty field") << 3 << true << "1.250"
                                                << ""
                                                << "1.250";
    QTest::newRow("Enter keeps a typed value") << 1 << true << "1.250"
                                               << "0.4"
                                               << "0.4";
    QTest::newRow("Enter copies unchecked") << 7 << true << "------"
                                            << ""
                                            << "------";
}

// Uses one row per case, from the first to the last, and checks both the field and the readout it
// was taken from.
void tst_curve::absorbanceTakesTheReadout()
{
    QFETCH(int, row);
    QFETCH(bool, byEnter);
    QFETCH(QString, readout);
    QFETCH(QString, before);
    QFETCH(QString, after);
    Rig rig;
    rig.w->Form_Load();
    // All eight rows are needed, because the data goes up to index 7 and a hidden field could not
    // take focus or a click.
    rig.w->txtNum->setText(QStringLiteral("8"));
    QVERIFY(rig.show());
    rig.main->Text2->setText(readout);
    EntryField *field = rig.w->txtAbs[row];
    field->setText(before);
    if (byEnter) {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Return);
    } else {
        QTest::mouseDClick(field, Qt::LeftButton);
    }
    QCOMPARE(field->text(), after);
    // The readout is copied, not moved: it must still show its value afterwards.
    QCOMPARE(rig.main->Text2->text(), readout);
}

// A disabled field keeps its 0.2 although the readout offers 0.700. Without this a double-click
// could alter a standard that is meant to be locked.
void tst_curve::disabledAbsorbanceIgnoresDoubleClick()
{
    Rig rig;
    rig.w->Form_Load();
    QVERIFY(rig.show());
    rig.main->Text2->setText(QStringLiteral("0.700"));
    rig.w->txtAbs[0]->setText(QStringLiteral("0.2"));
    rig.w->txtAbs[0]->setEnabled(false);
    QTest::mouseDClick(rig.w->txtAbs[0], Qt::LeftButton);
    QCOMPARE(rig.w->txtAbs[0]->text(), QStringLiteral("0.2"));
}

// Enter goes down the concentrations, from the last one to the first absorbance, down the
// absorbances, and from the last one to the curve button. "Last" depends on the count: conc1 leads
// to abs0 with two standards, but conc4 does so with five.
void tst_curve::enterWalksTheStandards_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");

    QTest::newRow("2: conc0") << 2 << "conc0"
                              << "conc1";
    QTest::newRow("2: last conc") << 2 << "conc1"
                                  << "abs0";
    QTest::newRow("2: abs0") << 2 << "abs0"
                             << "abs1";
    QTest::newRow("2: last abs") << 2 << "abs1"
                                 << "curve";
    QTest::newRow("5: into second pair") << 5 << "conc3"
                                         << "conc4";
    QTest::newRow("5: last conc") << 5 << "conc4"
                                  << "abs0";
    QTest::newRow("5: abs3") << 5 << "abs3"
                             << "abs4";
    QTest::newRow("5: last abs") << 5 << "abs4"
                                 << "curve";
    QTest::newRow("8: conc6") << 8 << "conc6"
                              << "conc7";
    QTest::newRow("8: conc7") << 8 << "conc7"
                              << "abs0";
    QTest::newRow("8: abs6") << 8 << "abs6"
                             << "abs7";
    QTest::newRow("8: abs7") << 8 << "abs7"
                             << "curve";
}

// Presses Enter once in the starting control and checks where the focus lands; each data row is a
// single step of the walk.
void tst_curve::enterWalksTheStandards()
{
    QFETCH(int, count);
    QFETCH(QString, from);
    QFETCH(QString, to);
    Rig rig;
    rig.w->Form_Load();
    rig.w->txtNum->setText(QString::number(count));
    QVERIFY(rig.show());
    // Enter in an empty absorbance field takes the readout, so a value is put there for the rows
    // that start from one.
    rig.main->Text2->setText(QStringLiteral("0.321"));
    QWidget *start = rig.control(from);
    start->setFocus();
    // This is the keypad's Enter; absorbanceTakesTheReadout uses Key_Return, so both keys are
    // exercised between the two tests.
    QTest::keyClick(start, Qt::Key_Enter);
    QCOMPARE(QApplication::focusWidget(), rig.control(to));
}

void tst_curve::typingRules_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");

    // Standards keep their text on focus, so typing goes on at the end.
    QTest::newRow("conc appends") << "conc2"
                                  << "0.5"
                                  << "1"
                                  << "0.51";
    // The second point is dropped and the 5 is kept, so "1.2" followed by ".5" ends as "1.25".
    QTest::newRow("conc second point") << "conc0"
                                       << "1.2"
                                       << ".5"
                                       << "1.25";
    // The same rule within a single entry: of "0.1.2" the second point is lost, which leaves
    // "0.12".
    QTest::newRow("abs one point only") << "abs1"
                                        << ""
                                        << "0.1.2"
                                        << "0.12";
    // Refused characters are skipped one by one and do not spoil the entry: the minus sign and the
    // a vanish, and 0.3 stays.
    QTest::newRow("abs no sign or letters") << "abs0"
                                            << ""
                                            << "-a0.3"
                                            << "0.3";
    // The unit selects all on focus: typing replaces it.
    QTest::newRow("unit replaced") << "unit"
                                   << "mg/L"
                                   << "ug/L"
                                   << "ug/L";
}

void tst_curve::typingRules()
{
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    Rig rig;
    rig.w->Form_Load();
    // Three standards bring the row of conc2 on show, so that it can take the focus.
    rig.w->txtNum->setText(QStringLiteral("3"));
    QVERIFY(rig.show());
    // control returns a plain QWidget, so the cast is needed to reach the text. It would give null
    // for "curve", which is a button and must not be used as a field name here.
    auto *f = qobject_cast<QLineEdit *>(field == QLatin1String("unit") ? rig.w->txtUnit : rig.control(field));
    f->setText(before);
    f->setFocus();
    // Lets the delayed select-all of the unit field run before the keys arrive. Without it "ug/L"
    // would be added to "mg/L" instead of replacing it.
    QCoreApplication::processEvents();
    QTest::keyClicks(f, typed);
    QCOMPARE(f->text(), after);
}

QTEST_MAIN(tst_curve)
#include "tst_curve.moc"
