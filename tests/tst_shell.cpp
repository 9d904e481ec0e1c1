// Start-up, main window and reading poll as the operator meets them, with the
// simulated instrument on a real pseudo-terminal and scripted message boxes.
#include "entryfield.h"
#include "frmabsfm1.h"
#include "mdiform1.h"
#include "apprig.h"
#include "scripteddialogs.h"
#include "session.h"
#include "simulator.h"
#include "startup.h"
#include "twips.h"

#include <memory>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace varnoket;
using sim::InstrumentSimulator;

using Rig = AppRig;

class tst_shell : public QObject {
    Q_OBJECT
private slots:
    void splashShowsVersionAndExits();
    void connectShowsMainWindowAndAsksForOccluder();
    void noInstrumentCancelEndsProgram();
    void mainWindowKeepsItsSize();
    void closeAsksOnlyWithUnsavedData_data();
    void closeAsksOnlyWithUnsavedData();
    void pollShowsLiveReadings();
    void vanishedInstrumentStopsPollOnceAndQuitStillWorks();
};

void tst_shell::splashShowsVersionAndExits()
{
    Rig rig(false);
    QVERIFY(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$"))
                .match(rig.startup->splash.Label1->text())
                .hasMatch());
    QVERIFY(rig.startup->splash.Label1->isVisible());
    QSignalSpy finished(rig.startup.get(), &Startup::finished);
    QTest::mouseClick(rig.startup->splash.Command2, Qt::LeftButton);
    QCOMPARE(finished.size(), 1);
    QVERIFY(!rig.startup->mainWindow());
}

void tst_shell::connectShowsMainWindowAndAsksForOccluder()
{
    Rig rig;
    QVERIFY(rig.connect());
    mdiform1 &m = rig.main();
    const Message &hint = rig.dialogs.messages.constLast();
    QCOMPARE(hint.text,
             QStringLiteral("Insert occluder into cell holder, and then set 0%T by pressing 0%T button"));
    QCOMPARE(hint.icon, Icon::Information);
    QCOMPARE(hint.title, QStringLiteral("Operator"));
    QVERIFY(hint.systemModal);
    QCOMPARE(rig.dialogs.messages.size(), 1);

    QVERIFY(!rig.startup->splash.isVisible());
    QVERIFY(!rig.startup->splash.Command1->isEnabled());
    QVERIFY(m.isVisible());
    QCOMPARE(m.windowTitle(), QStringLiteral("Abs."));
    QCOMPARE(rig.session.CurrentMode, 1);
    QCOMPARE(rig.session.DarkCount, QStringLiteral("1000"));
    QCOMPARE(rig.session.ReferenceCount, QStringLiteral("60000"));
    MainPanel &p = *m.Picture1;
    QCOMPARE(p.Text1->text(), QStringLiteral("546"));
    QCOMPARE(p.txtWL->text(), QStringLiteral("546"));
    QCOMPARE(p.txtTestMode->text(), QStringLiteral("Abs"));
    QCOMPARE(p.Text2->text(), QStringLiteral("------"));
    QCOMPARE(p.Text3->text(), QStringLiteral("------"));
    QVERIFY(p.Text3->isVisible());
    QVERIFY(!p.Text4->isVisible());
    QCOMPARE(p.Label9->text(), QStringLiteral("Trans."));
    QVERIFY(!p.txtDate->text().isEmpty());
    QVERIFY(!p.txtTime->text().isEmpty());
    for (QPushButton *on : {p.Command3, p.Command4, p.cmdExit})
        QVERIFY2(on->isEnabled(), qPrintable(on->text()));
    for (QPushButton *off : {p.cmdChoose, p.cmdOpen, p.cmdSave, p.cmdPrint})
        QVERIFY2(!off->isEnabled(), qPrintable(off->accessibleName() + off->text()));
    QVERIFY(!m.tmrDataGetShow.isActive());

    frmAbsfm1 &abs = m.absWindow();
    QVERIFY(abs.isVisible());
    QCOMPARE(abs.pos(), QPoint(0, 0));
    QCOMPARE(abs.txtWL->text(), QStringLiteral("546"));
    QCOMPARE(abs.VScroll1->value(), 546);
    for (QWidget *off : {static_cast<QWidget *>(abs.txtWL), static_cast<QWidget *>(abs.VScroll1),
                         static_cast<QWidget *>(abs.cmdWL), static_cast<QWidget *>(abs.cmdConfirm),
                         static_cast<QWidget *>(abs.cmdTest)})
        QVERIFY(!off->isEnabled());
    for (QRadioButton *o : abs.optMethod)
        QVERIFY(!o->isEnabled());
    QVERIFY(abs.optMethod[0]->isChecked());
    QVERIFY(!m.loadedWindow(2));
    QVERIFY(!m.loadedWindow(5));
}

void tst_shell::noInstrumentCancelEndsProgram()
{
    Rig rig(false);
    QSignalSpy finished(rig.startup.get(), &Startup::finished);
    rig.dialogs.expect(Answer::Cancel);
    QTest::mouseClick(rig.startup->splash.Command1, Qt::LeftButton);
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(rig.dialogs.texts(),
             QStringList{QStringLiteral("No Ports for using,please check and try later...")});
    QVERIFY(!rig.startup->form4.Comm1.isOpen());
    QVERIFY(!rig.startup->mainWindow());
}

void tst_shell::mainWindowKeepsItsSize()
{
    Rig rig;
    QVERIFY(rig.connect());
    mdiform1 &m = rig.main();
    const QSize fixed = twips(mdiform1::WidthTwips, mdiform1::HeightTwips);
    QCOMPARE(m.size(), fixed);
    m.resize(fixed + QSize(200, 100));
    QCOMPARE(m.size(), fixed);
    m.showMaximized();
    QTRY_VERIFY(!m.isMaximized());
    QCOMPARE(m.size(), fixed);
    m.showMinimized();
    QVERIFY(m.isMinimized()); // minimising is allowed
}

void tst_shell::closeAsksOnlyWithUnsavedData_data()
{
    QTest::addColumn<bool>("saved");
    QTest::addColumn<int>("answer"); // -1: no question expected
    QTest::addColumn<bool>("ends");
    QTest::newRow("saved: no question") << true << -1 << true;
    QTest::newRow("unsaved, Cancel keeps running") << false << int(Answer::Cancel) << false;
    QTest::newRow("unsaved, No ends") << false << int(Answer::No) << true;
    QTest::newRow("unsaved, Yes saves and ends") << false << int(Answer::Yes) << true;
}

void tst_shell::closeAsksOnlyWithUnsavedData()
{
    QFETCH(bool, saved);
    QFETCH(int, answer);
    QFETCH(bool, ends);
    Rig rig;
    QVERIFY(rig.connect());
    mdiform1 &m = rig.main();
    rig.dialogs.messages.clear();
    rig.session.DataSaved = saved;
    if (answer >= 0)
        rig.dialogs.expect(Answer(answer));
    QSignalSpy ended(&m, &mdiform1::programEnded);
    m.Picture1->cmdExit->setEnabled(true);
    QTest::mouseClick(m.Picture1->cmdExit, Qt::LeftButton);
    QCOMPARE(ended.size(), ends ? 1 : 0);
    QCOMPARE(m.isVisible(), !ends);
    if (answer >= 0) {
        QCOMPARE(rig.dialogs.messages.size(), 1);
        const Message &q = rig.dialogs.messages.first();
        QCOMPARE(q.text, QStringLiteral("Save data or not?"));
        QCOMPARE(q.icon, Icon::Question);
        QCOMPARE(q.buttons, Buttons::YesNoCancel);
        QCOMPARE(q.title, QStringLiteral("Exit"));
    } else {
        QVERIFY(rig.dialogs.messages.isEmpty());
    }
}

void tst_shell::pollShowsLiveReadings()
{
    Rig rig;
    QVERIFY(rig.connect());
    mdiform1 &m = rig.main();
    rig.instrument->setFixedCount(30500);
    rig.session.ConcFactor = QStringLiteral("2");
    m.tmrDataGetShow.start();
    QTRY_COMPARE(m.Picture1->Text2->text(), QStringLiteral("0.301"));
    QCOMPARE(m.Picture1->Text3->text(), QStringLiteral("50.0"));
    QCOMPARE(m.Picture1->Text4->text(), QStringLiteral("0.602"));
    rig.instrument->setFixedCount(21000);
    QTRY_COMPARE(m.Picture1->Text2->text(), QStringLiteral("0.470"));
    QCOMPARE(rig.session.LastReading, QStringLiteral("21000"));
}

void tst_shell::vanishedInstrumentStopsPollOnceAndQuitStillWorks()
{
    Rig rig;
    QVERIFY(rig.connect());
    mdiform1 &m = rig.main();
    m.tmrDataGetShow.start();
    QTRY_VERIFY(m.Picture1->Text2->text() != QStringLiteral("------"));
    rig.dialogs.expect(Answer::Ok);
    rig.instrument->vanish();
    QTRY_COMPARE(rig.dialogs.messages.size(), 2);
    const Message &lost = rig.dialogs.messages.constLast();
    QCOMPARE(lost.title, QStringLiteral("Error"));
    QVERIFY(lost.text.contains(QStringLiteral("no longer connected")));
    QVERIFY(!m.tmrDataGetShow.isActive());
    QVERIFY(!rig.startup->form4.Comm1.isOpen());
    QTest::qWait(300);
    QCOMPARE(rig.dialogs.messages.size(), 2); // one message, no storm

    QSignalSpy ended(&m, &mdiform1::programEnded);
    QTest::mouseClick(m.Picture1->cmdExit, Qt::LeftButton);
    QCOMPARE(ended.size(), 1);
}

QTEST_MAIN(tst_shell)
#include "tst_shell.moc"
