// SPDX-License-Identifier: GPL-3.0-or-later
// Every window on a small screen: 1600 x 1200 pixels at a scale factor of 2,
// an 800 x 600 desktop for the program. Each one opens inside the screen's
// free area, the guide and History included.
#include "app/simulatorpanel.h"
#include "apprig.h"
#include "common/qtdialogs.h"
#include "help/helpkey.h"
#include "help/helpwindow.h"
#include "history/historywindow.h"
#include "shell/frmappsetup.h"

#include <QDialog>
#include <QFile>
#include <QPrinter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

using namespace varnoket;

namespace {

// The window's frame lies inside its screen's free area.
bool fits(QWidget *w)
{
    // A null window counts as not fitting, so callers can pass a pointer straight from a call such
    // as historyWindow(). The wait comes before measuring because the frame's final place and size
    // are known only once the window is shown.
    if (!w || !QTest::qWaitForWindowExposed(w))
        return false;
    const QRect free = w->screen()->availableGeometry();
    // Both rectangles are in device-independent pixels. Touching the edge is allowed: in a free
    // area of 800 x 600 at 0,0 a frame 800 wide fits at x = 0 but not at x = 1.
    const bool inside = free.contains(w->frameGeometry());
    if (!inside)
        qWarning() << w->metaObject()->className() << w->frameGeometry() << "outside" << free;
    return inside;
}

} // namespace

class tst_screens : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Guards the set-up made in main(): with another screen size or scale, the checks below
        // would measure against the wrong desktop.
        QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(800, 600));
        QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0);
    }

    void everyWindowFitsTheScreen()
    {
        AppRig rig;
        QVERIFY(fits(&rig.startup->splash));
        SimulatorPanel panel(*rig.instrument);
        panel.show();
        QVERIFY(fits(&panel));
        QVERIFY(rig.connectAndCalibrate());
        mdiform1 &m = rig.main();
        QVERIFY(fits(&m));
        m.cmdChoose_Click();
        QVERIFY(fits(&m.appSetup()));
        m.appSetup().cmdCancel_Click();
        m.cmdHistory_Click();
        QVERIFY(fits(m.historyWindow()));
        HelpKey help(QStringLiteral(VARNOKET_GUIDE_DIR));
        QVERIFY(fits(help.show({QStringLiteral("index.md"), {}, {}})));
    }

    // The program's file and printer dialogs, and a message box.
    void dialogsFitTheScreen()
    {
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QtDialogs dialogs;
        QStringList outside;
        const auto checkThenClose = [&](const char *what) {
            // The dialog calls below block in their own event loop, so the check is queued first
            // and runs inside that loop. It must therefore be armed anew before each dialog.
            QTimer::singleShot(0, this, [&outside, what] {
                QWidget *d = nullptr;
                if (!QTest::qWaitFor([&] { return (d = QApplication::activeModalWidget()) != nullptr; },
                                     5000) ||
                    !fits(d))
                    outside << QString::fromLatin1(what);
                // Rejecting ends the blocking call, which is why the file dialogs are expected to
                // return empty and the printer dialog 0. After a timeout d is null and the cast
                // gives null too.
                if (auto *dialog = qobject_cast<QDialog *>(d))
                    dialog->reject();
            });
        };
        checkThenClose("open");
        QVERIFY(
            dialogs
                .openFile(
                    {QStringLiteral("Open"), QDir::tempPath(), {}, {}, QStringLiteral("Data Files (*.tst)")})
                .isEmpty());
        checkThenClose("save");
        QVERIFY(dialogs
                    .saveFile({QStringLiteral("Save"),
                               QDir::tempPath(),
                               QStringLiteral("a.tst"),
                               QStringLiteral("tst"),
                               {}})
                    .isEmpty());
        checkThenClose("printer");
        QPrinter printer;
        QCOMPARE(dialogs.choosePrinter(printer), 0);
        checkThenClose("message");
        dialogs.message(QStringLiteral("Save data or not?"), Icon::Question, Buttons::YesNoCancel);
        // Failures are gathered by name and compared here, since a QVERIFY inside the lambda would
        // leave only the lambda and not this test.
        QCOMPARE(outside, QStringList());
    }
};

int main(int argc, char *argv[])
{
    // The screen before the application: a 1600 x 1200 display at twice the size.
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    QFile f(config);
    if (!f.open(QIODevice::WriteOnly))
        return 1;
    // The display itself has a ratio of 1; the doubling comes from QT_SCALE_FACTOR, giving 1600 /
    // 2 = 800 by 1200 / 2 = 600.
    f.write(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 1600, "height": 1200,
                              "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    // Closing flushes the text to disk before the platform plugin reads it.
    f.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    qputenv("QT_SCALE_FACTOR", "2");
    // The plugin and the scale factor are read during construction, so both variables must be set
    // by now.
    QApplication app(argc, argv);
    tst_screens test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screens.moc"
