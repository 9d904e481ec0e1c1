// SPDX-License-Identifier: GPL-3.0-or-later
// The simulated instrument's panel as a trainee or a screen reader works it:
// whatever checks a button puts that thing in the cell holder.
#include "app/simulatorpanel.h"
#include "simulator.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QDoubleSpinBox>
#include <QRadioButton>
#include <QTest>

using namespace varnoket;
using sim::Cell;

namespace {

// Matches the beginning of the label, so the text after it may change freely. Gives null when no
// button matches, which the caller must check.
QRadioButton *button(const SimulatorPanel &panel, const QString &startsWith)
{
    for (QRadioButton *b : panel.findChildren<QRadioButton *>())
        if (b->text().startsWith(startsWith))
            return b;
    return nullptr;
}

} // namespace

class tst_SimulatorPanel : public QObject {
    Q_OBJECT
private slots:
    // Two ways of checking times three cells gives six rows. Reference is left out because it is
    // the starting state, and the cell travels as an int so that the enum needs no metatype.
    void everyWayOfCheckingChangesTheCell_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("cell");
        for (const char *how : {"click", "screen reader"}) {
            QTest::addRow("%s: occluder", how) << how << "Occluder" << int(Cell::Occluder);
            QTest::addRow("%s: sample", how) << how << "Sample" << int(Cell::Sample);
            QTest::addRow("%s: reacting sample", how) << how << "Reacting" << int(Cell::Kinetic);
        }
    }

    void everyWayOfCheckingChangesTheCell()
    {
        QFETCH(QString, how);
        QFETCH(QString, button);
        QFETCH(int, cell);
        sim::InstrumentSimulator instrument;
        SimulatorPanel panel(instrument);
        panel.show();
        // The window has to be up and laid out before the button's height and the click position
        // mean anything.
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        // Starting from Reference makes every expected cell in the table a real change.
        QCOMPARE(instrument.cell(), Cell::Reference);
        // The fetched local variable hides the helper of the same name, hence the leading colons.
        QRadioButton *b = ::button(panel, button);
        QVERIFY(b);
        if (how == QLatin1String("click")) {
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2)); // on its circle
        } else {
            // The toggle action checks the button without a mouse event, so a panel listening for
            // clicks alone would leave the cell at Reference.
            QAccessibleActionInterface *actions = QAccessible::queryAccessibleInterface(b)->actionInterface();
            QVERIFY(actions);
            QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
            actions->doAction(QAccessibleActionInterface::toggleAction());
        }
        QVERIFY(b->isChecked());
        QCOMPARE(int(instrument.cell()), cell);
    }

    // A value typed beside a button puts its sample in, and changes it while it is in.
    void aValueChangesTheSampleInTheCell()
    {
        sim::InstrumentSimulator instrument;
        SimulatorPanel panel(instrument);
        QDoubleSpinBox *absorbance = nullptr;
        // The box is found by its accessible name, which ties the test to what a screen reader
        // announces and not to the layout.
        for (QDoubleSpinBox *box : panel.findChildren<QDoubleSpinBox *>())
            if (box->accessibleName() == QLatin1String("Sample absorbance"))
                absorbance = box;
        QVERIFY(absorbance);
        absorbance->setValue(0.8);
        // No button was pressed: setting the value alone must replace the reference with the
        // sample.
        QCOMPARE(instrument.cell(), Cell::Sample);
        QCOMPARE(instrument.absorbanceNow(), 0.8);
        absorbance->setValue(1.2);
        QCOMPARE(instrument.absorbanceNow(), 1.2);
    }

    // A system whose language writes a decimal comma still sees and types a point.
    void numbersWithADecimalPointInEveryLanguage()
    {
        // The German default is in place just while the panel is built. It is put back before the
        // checks so that a failure cannot leave it to later tests.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        sim::InstrumentSimulator instrument;
        SimulatorPanel panel(instrument);
        QLocale::setDefault(QLocale::c());
        QStringList shown;
        // The common base class catches the whole-number box as well as the decimal ones.
        for (QAbstractSpinBox *box : panel.findChildren<QAbstractSpinBox *>())
            shown << box->text();
        // Sorting frees the comparison from the order of the children; "0.100" sorts ahead of
        // "0.100 A/min" because it is its prefix.
        shown.sort();
        QCOMPARE(shown, (QStringList{QStringLiteral("0.100"), QStringLiteral("0.100 A/min"),
                                     QStringLiteral("0.500"), QStringLiteral("3 counts")}));
    }
};

// Widgets need a full application object, not just an event loop.
QTEST_MAIN(tst_SimulatorPanel)
#include "tst_simulatorpanel.moc"
