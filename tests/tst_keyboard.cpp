// SPDX-License-Identifier: GPL-3.0-or-later
// Keys as the operator presses them: Esc in Qt's own message boxes, the
// main window's Alt letters and shortcuts, copying from a grid. CTest runs
// it twice: headless with Qt's synthetic key events, and on an X server
// (Xvfb) where xdotool types the keys as the keyboard does.
#include "accessibletext.h"
#include "apprig.h"
#include "common/entryfield.h"
#include "common/mainpanel.h"
#include "common/qtdialogs.h"
#include "common/resultgrid.h"
#include "common/textformat.h"
#include "history/historywindow.h"
#include "kinetics/form14.h"
#include "kinetics/frmtimefm5.h"
#include "shell/frmappsetup.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

using namespace varnoket;

namespace {

bool onX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// Presses `keys` ("Escape", "alt+a", "ctrl+c") in the active window: on X11
// through the X server as the keyboard does, else as a Qt key event.
bool press(const QString &keys)
{
    QWidget *window = QApplication::activeWindow();
    QWidget *target = window && window->focusWidget() ? window->focusWidget() : window;
    if (!target) {
        qWarning("no active window to press %s in", qPrintable(keys));
        return false;
    }
    if (onX11())
        return QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), keys}) == 0;
    QTest::keySequence(
        target, QKeySequence::fromString(keys == QLatin1String("Escape") ? QStringLiteral("Esc") : keys));
    return true;
}

// Runs `act` once the next modal box is up and active, while it waits.
void whenBoxUp(const std::function<void(QMessageBox &)> &act)
{
    QTimer::singleShot(0, qApp, [act] {
        QMessageBox *box = nullptr;
        if (QTest::qWaitFor(
                [&] {
                    box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                    return box && box->isActiveWindow();
                },
                5000))
            act(*box);
    });
}

} // namespace

class tst_keyboard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (onX11())
            QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(),
                     "xdotool is missing: run scripts/install-deps.sh");
    }

    // Esc, and the frame's close button, choose what changes nothing: Cancel,
    // also in a box that shows Yes and No only (Qt's own box would answer No).
    void escAndCloseInAMessageBox_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<bool>("byEsc");
        QTest::addColumn<int>("answer");
        const std::pair<Buttons, Answer> cases[] = {{Buttons::YesNo, Answer::Cancel},
                                                    {Buttons::YesNoCancel, Answer::Cancel},
                                                    {Buttons::OkCancel, Answer::Cancel},
                                                    {Buttons::Ok, Answer::Ok}};
        const char *names[] = {"Yes/No", "Yes/No/Cancel", "Ok/Cancel", "Ok"};
        for (int i = 0; i < 4; ++i) {
            QTest::addRow("%s, Esc", names[i]) << int(cases[i].first) << true << int(cases[i].second);
            QTest::addRow("%s, closed", names[i]) << int(cases[i].first) << false << int(cases[i].second);
        }
    }

    void escAndCloseInAMessageBox()
    {
        QFETCH(int, buttons);
        QFETCH(bool, byEsc);
        QFETCH(int, answer);
        QWidget window;
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QtDialogs dialogs;
        bool pressed = false;
        whenBoxUp([&](QMessageBox &box) { pressed = byEsc ? press(QStringLiteral("Escape")) : box.close(); });
        const Answer a = dialogs.message(QStringLiteral("Save data or not?"), Icon::Question,
                                         Buttons(buttons), QStringLiteral("Save"));
        QVERIFY(pressed);
        QCOMPARE(int(a), answer);
        QCOMPARE(a, escapeAnswer(Buttons(buttons)));
    }

    // Every button of the main window's panel by its Alt letter, the picture
    // buttons also by Ctrl, typed in a field; a disabled button takes no key.
    // A screen reader reads the caption, or the picture's name.
    void mainPanelKeys_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("button"); // its accessible name
        QTest::addColumn<bool>("enabled");
        const std::pair<const char *, const char *> keys[] = {
            {"alt+1", "0A / 100%T"}, {"alt+0", "0%T"},   {"alt+a", "App."}, {"alt+q", "Quit"},
            {"alt+o", "Open"},       {"ctrl+o", "Open"}, {"alt+s", "Save"}, {"ctrl+s", "Save"},
            {"alt+p", "Print"},      {"ctrl+p", "Print"}};
        for (const auto &[k, b] : keys)
            QTest::addRow("%s", k) << k << b << true;
        QTest::newRow("ctrl+s, disabled") << "ctrl+s"
                                          << "Save" << false;
        QTest::newRow("alt+p, disabled") << "alt+p"
                                         << "Print" << false;
    }

    void mainPanelKeys()
    {
        QFETCH(QString, keys);
        QFETCH(QString, button);
        QFETCH(bool, enabled);
        QWidget window;
        auto *panel = new MainPanel(&window);
        window.resize(panel->sizeHint().expandedTo(QSize(640, 160)));
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QPushButton *target = nullptr;
        for (QPushButton *b : {panel->Command3, panel->Command4, panel->cmdChoose, panel->cmdOpen,
                               panel->cmdSave, panel->cmdPrint, panel->cmdExit})
            if (accessibleText(b) == button)
                target = b;
        QVERIFY2(target, qPrintable(button));
        target->setEnabled(enabled);
        panel->txtOperator->setFocus();
        QTest::keyClicks(panel->txtOperator, QStringLiteral("Ann"));
        QSignalSpy clicked(target, &QPushButton::clicked);
        QVERIFY(press(keys));
        if (enabled)
            QTRY_COMPARE(clicked.size(), 1);
        QTest::qWait(150);
        QCOMPARE(clicked.size(), enabled ? 1 : 0);
        QCOMPARE(panel->txtOperator->text(), QStringLiteral("Ann"));
    }

    // The keys on the whole program: Ctrl+O asks for a file to open, Alt+A
    // shows the mode dialog, Alt+H the History window.
    void mainWindowKeys()
    {
        AppRig rig;
        QVERIFY(rig.connectAndCalibrate());
        mdiform1 &m = rig.main();
        m.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&m));
        m.Picture1->txtSName->setFocus();
        const qsizetype asked = rig.dialogs.fileRequests.size();
        QVERIFY(press(QStringLiteral("ctrl+o")));
        QTRY_COMPARE(rig.dialogs.fileRequests.size(), asked + 1);
        QCOMPARE(rig.dialogs.fileRequests.constLast().title, QStringLiteral("Open"));
        QVERIFY(press(QStringLiteral("alt+a")));
        QTRY_VERIFY(m.appSetup().isVisible());
        m.appSetup().cmdCancel_Click();
        m.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &m);
        QCOMPARE(accessibleText(m.cmdHistory), QStringLiteral("History"));
        QVERIFY(press(QStringLiteral("alt+h")));
        QTRY_VERIFY(m.historyWindow() && m.historyWindow()->isVisible());
        m.historyWindow()->close();

        // In a plot view the buttons are folded out of sight; their keys still
        // work. Start enables Print before the run has taken a reading.
        m.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &m);
        pressMain(rig, QStringLiteral("App. -> Time VS Abs."));
        QTRY_VERIFY(IsNumeric(m.Picture1->Text2->text()));
        QTest::mouseClick(m.timeWindow().cmdRun, Qt::LeftButton);
        QVERIFY(m.timeWindow().form14->isVisible() && m.Picture1->Frame1->isHidden());
        rig.dialogs.messages.clear();
        rig.dialogs.expect(Answer::Ok);
        QVERIFY(press(QStringLiteral("ctrl+p")));
        QTRY_COMPARE(rig.dialogs.texts(), QStringList{QStringLiteral("No data for print")});
    }

    // Ctrl+C in a result grid copies the rows picked with Shift and Ctrl,
    // top to bottom, under their headers, with tabs between the cells: a
    // spreadsheet pastes them as columns. The empty fifth column stays out.
    void copyRowsFromAGrid_data()
    {
        QTest::addColumn<QStringList>("keys"); // after the grid took the focus on its newest row
        QTest::addColumn<QString>("copied");
        const QString header = QStringLiteral("No.\tSec.\tAbs.\n");
        QTest::newRow("the current row") << QStringList{} << header + QStringLiteral("3\t3\t0.498\n");
        QTest::newRow("three rows by Shift")
            << QStringList{QStringLiteral("shift+Down"), QStringLiteral("shift+Down")}
            << header + QStringLiteral("3\t3\t0.498\n2\t2\t0.503\n1\t1\t0.500\n");
        QTest::newRow("every row") << QStringList{QStringLiteral("ctrl+a")}
                                   << header + QStringLiteral("3\t3\t0.498\n2\t2\t0.503\n1\t1\t0.500\n");
    }

    void copyRowsFromAGrid()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, copied);
        ResultGrid grid;
        grid.setCols(5);
        grid.setRows(1);
        const QStringList header{QStringLiteral("No."), QStringLiteral("Sec."), QStringLiteral("Abs.")};
        for (int c = 0; c < header.size(); ++c)
            grid.setTextMatrix(0, c, header[c]);
        for (const char *row : {"1\t1\t0.500", "2\t2\t0.503", "3\t3\t0.498"})
            QVERIFY(grid.AddItem(QString::fromLatin1(row), 1));
        grid.resize(400, 200);
        grid.show();
        grid.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&grid));
        grid.setFocus();
        grid.setCurrentIndex(grid.model()->index(0, 1));
        QApplication::clipboard()->setText(QStringLiteral("before"));
        for (const QString &k : keys)
            QVERIFY(press(k));
        QVERIFY(press(QStringLiteral("ctrl+c")));
        QTRY_COMPARE(QApplication::clipboard()->text(), copied);
    }
};

QTEST_MAIN(tst_keyboard)
#include "tst_keyboard.moc"
