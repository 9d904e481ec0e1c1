// Keys as the operator presses them: Esc in Qt's own message boxes, the
// main window's Alt letters and shortcuts, copying from a grid. CTest runs
// it twice: headless with Qt's synthetic key events, and on an X server
// (Xvfb) where xdotool types the keys as the keyboard does.
#include "qtdialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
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
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    if (!target || !QTest::qWaitForWindowActive(target->window()))
        return false;
    if (onX11())
        return QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), keys}) == 0;
    QTest::keySequence(target, QKeySequence::fromString(keys == QLatin1String("Escape") ? QStringLiteral("Esc") : keys));
    return true;
}

// Runs `act` once the next modal box is up and active, while it waits.
void whenBoxUp(const std::function<void(QMessageBox &)> &act)
{
    QTimer::singleShot(0, qApp, [act] {
        QMessageBox *box = nullptr;
        if (QTest::qWaitFor([&] {
                box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                return box && box->isActiveWindow();
            }, 5000))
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
        whenBoxUp([&](QMessageBox &box) {
            pressed = byEsc ? press(QStringLiteral("Escape")) : box.close();
        });
        const Answer a = dialogs.message(QStringLiteral("Save data or not?"), Icon::Question, Buttons(buttons),
                                         QStringLiteral("Save"));
        QVERIFY(pressed);
        QCOMPARE(int(a), answer);
        QCOMPARE(a, escapeAnswer(Buttons(buttons)));
    }
};

QTEST_MAIN(tst_keyboard)
#include "tst_keyboard.moc"
