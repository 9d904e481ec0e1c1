// The time-scan setup window as the operator meets it: its defaults, the
// Enter walk through the parameters, the typing rules of the time parts and
// the absorbance-range check of the plot range.
#include "frmtimefm5.h"
#include "mainpanel.h"
#include "windowrig.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

using namespace varnoket;

namespace {

struct Rig : WindowRig<frmTimefm5> {
    Rig() : WindowRig(true) {}
    // "test2", "interval0", "delay1", "Text8", "Start": controls by a short name.
    [[nodiscard]] QWidget *control(const QString &name) const
    {
        const std::pair<QString, const std::array<EntryField *, 3> *> times[] = {
            {QStringLiteral("test"), &w->txtTestTime},
            {QStringLiteral("interval"), &w->txtInterval},
            {QStringLiteral("delay"), &w->txtDelayTime}};
        for (const auto &[prefix, parts] : times) {
            if (name.chopped(1) == prefix)
                return (*parts)[size_t(name.back().digitValue())];
        }
        const std::pair<QString, QWidget *> others[] = {{QStringLiteral("Text8"), w->Text8},
                                                        {QStringLiteral("Text18"), w->Text18},
                                                        {QStringLiteral("Text14"), w->Text14},
                                                        {QStringLiteral("Text2"), w->Text2},
                                                        {QStringLiteral("Start"), w->cmdRun}};
        for (const auto &[n, c] : others) {
            if (n == name)
                return c;
        }
        qFatal("no control %s", qPrintable(name));
    }
    [[nodiscard]] QStringList time(const std::array<EntryField *, 3> &parts) const
    {
        return {parts[0]->text(), parts[1]->text(), parts[2]->text()};
    }
};

} // namespace

class tst_kinetics : public QObject {
    Q_OBJECT
private slots:
    void loadSetsDefaultsAndMainPanel();
    void enterWalksTheParameters_data();
    void enterWalksTheParameters();
    void typingRules_data();
    void typingRules();
    void plotRangeIsCheckedOnLeaving_data();
    void plotRangeIsCheckedOnLeaving();
};

void tst_kinetics::loadSetsDefaultsAndMainPanel()
{
    Rig rig;
    MainPanel &m = *rig.main;
    // Leftovers of the standard-curve mode and of an earlier run.
    m.Text1->setText(QStringLiteral("490"));
    m.Label11->setText(QStringLiteral("Intercept:"));
    m.Label13->setText(QStringLiteral("Slope:"));
    m.txtStdConc->setText(QStringLiteral("0.1"));
    m.txtFactor->setText(QStringLiteral("0.5"));
    m.txtTestMode->setText(QStringLiteral("T%"));
    m.showConcentration(true);
    m.cmdSave->setEnabled(true);
    m.cmdPrint->setEnabled(true);
    m.cmdOpen->setEnabled(false);
    for (const auto &parts : {rig.w->txtTestTime, rig.w->txtInterval, rig.w->txtDelayTime})
        for (EntryField *p : parts)
            p->setText(QStringLiteral("7"));
    rig.w->Text14->setText(QStringLiteral("1"));
    rig.w->Text2->setText(QStringLiteral("0.5"));
    rig.w->Command1->setEnabled(true);

    rig.w->Form_Load();

    QCOMPARE(rig.session.CurrentMode, 5);
    QCOMPARE(rig.host.windowTitle(), QStringLiteral("Time VS Abs."));
    QCOMPARE(rig.time(rig.w->txtTestTime), QStringList({"0", "1", "0"}));
    QCOMPARE(rig.time(rig.w->txtInterval), QStringList({"0", "0", "1"}));
    QCOMPARE(rig.time(rig.w->txtDelayTime), QStringList({"0", "0", "0"}));
    QCOMPARE(rig.w->Text14->text(), QStringLiteral("2.5"));
    QCOMPARE(rig.w->Text2->text(), QStringLiteral("0.0"));
    QVERIFY(!rig.w->Command1->isEnabled());
    QVERIFY(rig.w->cmdRun->isEnabled() && rig.w->cmdReset->isEnabled());
    QCOMPARE(rig.w->txtWL->text(), QStringLiteral("490"));
    QCOMPARE(m.txtWL->text(), QStringLiteral("490"));

    QCOMPARE(m.Label11->text(), QStringLiteral("C./Std.:"));
    QCOMPARE(m.Label13->text(), QStringLiteral("F./Std.:"));
    QVERIFY(m.txtStdConc->text().isEmpty() && m.txtFactor->text().isEmpty());
    QCOMPARE(m.txtTestMode->text(), QStringLiteral("Abs"));
    QVERIFY(m.Text3->isVisibleTo(&rig.host) && !m.Text4->isVisibleTo(&rig.host));
    QCOMPARE(m.Label9->text(), QStringLiteral("Trans."));
    QVERIFY(!m.cmdSave->isEnabled() && !m.cmdPrint->isEnabled() && m.cmdOpen->isEnabled());

    const QStringList tips{"Hour", "Minute", "Second"};
    for (const auto &parts : {rig.w->txtTestTime, rig.w->txtInterval, rig.w->txtDelayTime})
        for (int i = 0; i < 3; ++i)
            QCOMPARE(parts[size_t(i)]->toolTip(), tips[i]);
    QVERIFY(!rig.w->txtNo->isVisibleTo(rig.w));
    QVERIFY(rig.dialogs.messages.isEmpty());
}

void tst_kinetics::enterWalksTheParameters_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");

    QTest::newRow("test hour") << "test0"
                               << "test1";
    QTest::newRow("test minute") << "test1"
                                 << "test2";
    QTest::newRow("test second") << "test2"
                                 << "interval0";
    QTest::newRow("interval minute") << "interval1"
                                     << "interval2";
    QTest::newRow("interval second") << "interval2"
                                     << "delay0";
    QTest::newRow("delay hour") << "delay0"
                                << "delay1";
    QTest::newRow("delay second") << "delay2"
                                  << "Text8";
    QTest::newRow("factor") << "Text8"
                            << "Text18";
    QTest::newRow("unit") << "Text18"
                          << "Text2";
    QTest::newRow("high") << "Text14"
                          << "Text2";
    QTest::newRow("low") << "Text2"
                         << "Start";
}

void tst_kinetics::enterWalksTheParameters()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    Rig rig;
    QVERIFY(rig.show());
    QWidget *start = rig.control(from);
    start->setFocus();
    QTest::keyClick(start, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), rig.control(to));
    // The defaults of the plot range pass the check on leaving.
    QTest::qWait(10);
    QVERIFY(rig.dialogs.messages.isEmpty());
}

void tst_kinetics::typingRules_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");

    // Time parts select all on focus, so typing replaces the default.
    QTest::newRow("test time takes letters") << "test1"
                                             << "ab"
                                             << "ab";
    QTest::newRow("test time two characters") << "test2"
                                              << "123"
                                              << "12";
    QTest::newRow("interval digits only") << "interval1"
                                          << "a5"
                                          << "5";
    QTest::newRow("interval two characters") << "interval2"
                                             << "999"
                                             << "99";
    QTest::newRow("delay digits only") << "delay0"
                                       << "1.-9"
                                       << "19";
    QTest::newRow("factor one point") << "Text8"
                                      << "1.2.3"
                                      << "1.23";
    QTest::newRow("unit free") << "Text18"
                               << "mg/L"
                               << "mg/L";
    QTest::newRow("high no sign") << "Text14"
                                  << "-1.5"
                                  << "1.5";
    QTest::newRow("low sign anywhere") << "Text2"
                                       << "-0-1"
                                       << "-0-1";
}

void tst_kinetics::typingRules()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    Rig rig;
    QVERIFY(rig.show());
    auto *f = qobject_cast<EntryField *>(rig.control(field));
    f->setFocus();
    QCoreApplication::processEvents(); // select-all runs once the focus has settled
    QTest::keyClicks(f, typed);
    QCOMPARE(f->text(), after);
}

void tst_kinetics::plotRangeIsCheckedOnLeaving_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("refused");

    QTest::newRow("low -0.2") << "Text2"
                              << "-0.2" << true;
    QTest::newRow("low -0.1") << "Text2"
                              << "-0.1" << false;
    QTest::newRow("low 2.5") << "Text2"
                             << "2.5" << false;
    QTest::newRow("low 2.51") << "Text2"
                              << "2.51" << true;
    QTest::newRow("high 2.5") << "Text14"
                              << "2.5" << false;
    QTest::newRow("high 3") << "Text14"
                            << "3" << true;
    QTest::newRow("high empty reads 0") << "Text14"
                                        << "" << false;
}

void tst_kinetics::plotRangeIsCheckedOnLeaving()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(bool, refused);
    Rig rig;
    QVERIFY(rig.show());
    auto *f = qobject_cast<EntryField *>(rig.control(field));
    f->setFocus();
    f->setText(value);
    if (refused)
        rig.dialogs.expect(Answer::Ok);
    // Leaving by a click on another field, as the operator would.
    QTest::mouseClick(rig.w->Text8, Qt::LeftButton);
    QTest::qWait(20);

    if (refused) {
        QCOMPARE(rig.dialogs.messages.size(), 1);
        const Message &m = rig.dialogs.messages.first();
        QCOMPARE(m.text, QStringLiteral("the Abs. range -0.1 ~ 2.5"));
        QCOMPARE(m.icon, Icon::Information);
        QVERIFY(m.title.isEmpty());
        QCOMPARE(QApplication::focusWidget(), f);
    } else {
        QVERIFY(rig.dialogs.messages.isEmpty());
        QCOMPARE(QApplication::focusWidget(), rig.w->Text8);
    }
    QCOMPARE(f->text(), value);
}

QTEST_MAIN(tst_kinetics)
#include "tst_kinetics.moc"
