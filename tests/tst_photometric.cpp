// The wavelength group and the entry-field rules, as the operator types and
// clicks, and the photometric window as it first appears.
#include "entryfield.h"
#include "frmabsfm1.h"
#include "mainpanel.h"
#include "scripteddialogs.h"
#include "session.h"
#include "wavelengthgroup.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

using namespace varnoket;

namespace {

// A main panel and one wavelength group with a neighbouring field to move to.
struct GroupRig {
    QWidget host;
    MainPanel *main = new MainPanel(&host);
    ScriptedDialogs dialogs;
    WavelengthGroup *group;
    EntryField *other = new EntryField(&host);
    explicit GroupRig(WavelengthGroup::Settings s)
    {
        group = new WavelengthGroup(*main, dialogs, std::move(s), &host);
        auto *layout = new QVBoxLayout(&host);
        layout->addWidget(main);
        layout->addWidget(group);
        layout->addWidget(other);
        host.show();
        host.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&host));
        group->VScroll1->setValue(546);
    }
    void type(const QString &text)
    {
        group->txtWL->setFocus();
        group->txtWL->selectAll();
        if (text.isEmpty())
            QTest::keyClick(group->txtWL, Qt::Key_Backspace);
        else
            QTest::keyClicks(group->txtWL, text);
    }
    // Clicks the scroll bar's upper (true) or lower arrow.
    void clickArrow(bool upper)
    {
        QScrollBar *bar = group->VScroll1;
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, upper ? 2 : bar->height() - 3));
    }
    // Clicks a widget the way the operator does, through its window.
    void click(QWidget *w)
    {
        QTest::mouseClick(host.windowHandle(), Qt::LeftButton, {}, w->mapTo(&host, w->rect().center()));
    }
};

const WavelengthGroup::Settings photometric{0, 350, QStringLiteral("WL. range 350~1000nm")};
const WavelengthGroup::Settings curve{4, 325, QStringLiteral("WL. range 325~1000nm")};

} // namespace

class tst_photometric : public QObject {
    Q_OBJECT
private slots:
    void enterSetsWavelength_data();
    void enterSetsWavelength();
    void leavingChecksTheRange_data();
    void leavingChecksTheRange();
    void scrollArrowsStopAtTheEnds_data();
    void scrollArrowsStopAtTheEnds();
    void keyFilters_data();
    void keyFilters();
    void lengthLimitAndSelectAll();
    void photometricWindowFirstAppearance();
};

void tst_photometric::enterSetsWavelength_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("readout"); // main WL. readout afterwards
    QTest::addColumn<QString>("message");
    QTest::newRow("546") << "546" << "546" << "";
    QTest::newRow("325 lowest") << "325" << "325" << "";
    QTest::newRow("1000 highest") << "1000" << "1000" << "";
    QTest::newRow("1200 refused") << "1200" << "546" << "Invalid Wavelength";
    QTest::newRow("324 refused") << "324" << "546" << "Invalid Wavelength";
    QTest::newRow("empty refused") << "" << "546" << "Invalid Wavelength";
}

void tst_photometric::enterSetsWavelength()
{
    QFETCH(QString, typed);
    QFETCH(QString, readout);
    QFETCH(QString, message);
    GroupRig rig(photometric);
    if (!message.isEmpty())
        rig.dialogs.expect(Answer::Ok);
    rig.type(typed);
    QTest::keyClick(rig.group->txtWL, Qt::Key_Return);
    QCOMPARE(rig.main->Text1->text(), readout);
    QCOMPARE(rig.main->txtWL->text(), readout);
    QCOMPARE(rig.group->VScroll1->value(), readout.toInt());
    if (message.isEmpty()) {
        QVERIFY(rig.dialogs.messages.isEmpty());
    } else {
        QCOMPARE(rig.dialogs.messages.size(), 1);
        QCOMPARE(rig.dialogs.messages[0].text, message);
        QCOMPARE(rig.dialogs.messages[0].icon, Icon::Warning);
        QCOMPARE(rig.dialogs.messages[0].title, QStringLiteral("Wrong"));
        QVERIFY(rig.group->txtWL->hasFocus());
    }
}

void tst_photometric::leavingChecksTheRange_data()
{
    QTest::addColumn<bool>("photometricWindow");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byTab");
    QTest::addColumn<QString>("message");
    QTest::newRow("340 refused in the photometric window") << true << "340" << false << "WL. range 350~1000nm";
    QTest::newRow("340 refused by Tab too") << true << "340" << true << "WL. range 350~1000nm";
    QTest::newRow("340 accepted in the curve window") << false << "340" << false << "";
    QTest::newRow("350 accepted") << true << "350" << false << "";
    QTest::newRow("1001 refused") << false << "1001" << false << "WL. range 325~1000nm";
    QTest::newRow("empty is not a number") << true << "" << false << "Are you kidding me?";
}

// Leaving the field only checks; it sets nothing.
void tst_photometric::leavingChecksTheRange()
{
    QFETCH(bool, photometricWindow);
    QFETCH(QString, typed);
    QFETCH(bool, byTab);
    QFETCH(QString, message);
    GroupRig rig(photometricWindow ? photometric : curve);
    if (!message.isEmpty())
        rig.dialogs.expect(Answer::Ok);
    rig.type(typed);
    if (byTab)
        QTest::keyClick(rig.group->txtWL, Qt::Key_Tab);
    else
        rig.click(rig.other);
    QCOMPARE(rig.main->Text1->text(), QStringLiteral("546"));
    if (message.isEmpty()) {
        QVERIFY(rig.dialogs.messages.isEmpty());
        QTRY_VERIFY(rig.other->hasFocus());
        return;
    }
    QCOMPARE(rig.dialogs.messages.size(), 1);
    const Message &m = rig.dialogs.messages[0];
    QCOMPARE(m.text, message);
    QCOMPARE(m.icon, message.startsWith(QLatin1String("WL.")) ? Icon::Information : Icon::Warning);
    QCOMPARE(m.title, QStringLiteral("Wrong"));
    QVERIFY(rig.group->txtWL->hasFocus());
    QVERIFY(!rig.other->hasFocus());
}

void tst_photometric::scrollArrowsStopAtTheEnds_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("expected");
    QTest::newRow("upper arrow raises") << 546 << "upper" << 547;
    QTest::newRow("lower arrow lowers") << 546 << "lower" << 545;
    QTest::newRow("upper arrow at 1000") << 1000 << "upper" << 1000;
    QTest::newRow("lower arrow at 325") << 325 << "lower" << 325;
    QTest::newRow("Up key raises") << 546 << "key" << 547;
    QTest::newRow("wheel turned up raises") << 546 << "wheel" << 547;
}

void tst_photometric::scrollArrowsStopAtTheEnds()
{
    QFETCH(int, start);
    QFETCH(QString, action);
    QFETCH(int, expected);
    GroupRig rig(curve);
    QScrollBar *bar = rig.group->VScroll1;
    bar->setValue(start);
    if (action == QLatin1String("key")) {
        QTest::keyClick(bar, Qt::Key_Up);
    } else if (action == QLatin1String("wheel")) {
        const QPointF at(bar->width() / 2.0, bar->height() / 2.0);
        QWheelEvent up(at, bar->mapToGlobal(at), {}, QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
        QApplication::sendEvent(bar, &up);
    } else {
        rig.clickArrow(action == QLatin1String("upper"));
    }
    QCOMPARE(rig.group->VScroll1->value(), expected);
    QCOMPARE(rig.group->txtWL->text(), QString::number(expected));
    QCOMPARE(rig.main->Text1->text(), QString::number(expected));
    QCOMPARE(rig.main->txtWL->text(), QString::number(expected));
}

void tst_photometric::keyFilters_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    const int digits = int(EntryField::Kind::Digits), decimal = int(EntryField::Kind::Decimal),
              signedDecimal = int(EntryField::Kind::SignedDecimal), freeText = int(EntryField::Kind::Free);
    QTest::newRow("digits drop letters, blanks, point, minus") << digits << "5a 4.-6" << "546";
    QTest::newRow("decimal takes one point") << decimal << "1.2.3" << "1.23";
    QTest::newRow("decimal drops minus") << decimal << "-0.5" << "0.5";
    QTest::newRow("signed decimal takes minus anywhere") << signedDecimal << "1-2--.5" << "1-2--.5";
    QTest::newRow("free takes everything") << freeText << "mg/L 1.5-x" << "mg/L 1.5-x";
}

void tst_photometric::keyFilters()
{
    QFETCH(int, kind);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    EntryField field(nullptr, EntryField::Kind(kind));
    QTest::keyClicks(&field, typed);
    QCOMPARE(field.text(), shown);
    QTest::keyClick(&field, Qt::Key_Backspace);
    QCOMPARE(field.text(), shown.chopped(1));
    // Text the program writes is not filtered.
    field.setText(QStringLiteral("------"));
    QCOMPARE(field.text(), QStringLiteral("------"));
}

void tst_photometric::lengthLimitAndSelectAll()
{
    {
        GroupRig limited(curve);
        limited.type(QStringLiteral("12345"));
        QCOMPARE(limited.group->txtWL->text(), QStringLiteral("1234"));

        limited.group->txtWL->setText(QStringLiteral("546"));
        limited.other->setFocus();
        limited.click(limited.group->txtWL);
        QTRY_COMPARE(limited.group->txtWL->selectedText(), QStringLiteral("546"));
    }
    GroupRig unlimited(photometric);
    unlimited.type(QStringLiteral("12345"));
    QCOMPARE(unlimited.group->txtWL->text(), QStringLiteral("12345"));
}

void tst_photometric::photometricWindowFirstAppearance()
{
    Session session;
    ScriptedDialogs dialogs;
    QWidget host;
    MainPanel main(&host);
    main.Text1->setText(QStringLiteral("600"));
    frmAbsfm1 w(session, dialogs, main, &host);
    w.Form_Load();
    QCOMPARE(session.CurrentMode, 1);
    QCOMPARE(host.windowTitle(), QStringLiteral("Abs."));
    QCOMPARE(w.txtWL->text(), QStringLiteral("600"));
    QCOMPARE(w.VScroll1->value(), 600);
    QCOMPARE(main.txtWL->text(), QStringLiteral("600"));
    QCOMPARE(main.txtTestMode->text(), QStringLiteral("Abs"));
    QCOMPARE(main.Label9->text(), QStringLiteral("Trans."));
    QVERIFY(!main.cmdSave->isEnabled());
    QVERIFY(main.cmdOpen->isEnabled());
    QVERIFY(w.optMethod[frmAbsfm1::Abs]->isChecked());
    QVERIFY(w.Text4->isHidden() && w.Text5->isHidden() && w.txtUnit->isHidden());
    QCOMPARE(w.Text4->toolTip(), QStringLiteral("C = K * A"));
    QVERIFY(!w.txtNo->isEnabled());
    QVERIFY(!w.cmdTest->isEnabled());
    QCOMPARE(w.Text6->text(), QStringLiteral("1"));
    QCOMPARE(w.txtNo->accessibleName(), QStringLiteral("Sample ID"));
    QCOMPARE(w.size(), QSize(628, 383));
}

QTEST_MAIN(tst_photometric)
#include "tst_photometric.moc"
