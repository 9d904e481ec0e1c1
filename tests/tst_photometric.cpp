// SPDX-License-Identifier: GPL-3.0-or-later
// The wavelength group and the entry-field rules, as the operator types and
// clicks, and the photometric window as it first appears.
#include "accessibletext.h"
#include "common/entryfield.h"
#include "common/mainpanel.h"
#include "common/replicatestatsline.h"
#include "common/session.h"
#include "photometric/frmabsfm1.h"
#include "photometric/wavelengthgroup.h"
#include "scripteddialogs.h"
#include "windowrig.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <linux/fs.h>
#include <memory>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace varnoket;

namespace {

// A main panel and one wavelength group with a neighbouring field to move to.
struct GroupRig {
    // Declared first because main and other are constructed with it as their parent. It owns those
    // widgets and the group, which is why the raw pointers are deleted nowhere in the rig.
    QWidget host;
    MainPanel *main = new MainPanel(&host);
    ScriptedDialogs dialogs;
    WavelengthGroup *group;
    EntryField *other = new EntryField(&host);
    // Builds the group in the body, not in a member initializer, and brings the window up
    // completely, so a test can type and click as soon as the rig exists.
    explicit GroupRig(WavelengthGroup::Settings s)
    {
        group = new WavelengthGroup(*main, dialogs, std::move(s), &host);
        auto *layout = new QVBoxLayout(&host);
        layout->addWidget(main);
        layout->addWidget(group);
        layout->addWidget(other);
        host.show();
        host.activateWindow();
        // Focus and the leave checks that hang on it work just in an active window, so the rig
        // waits for activation before anything is typed.
        QVERIFY(QTest::qWaitForWindowActive(&host));
        // The common starting point. Moving the scroll bar also writes the field and the main
        // panel's readouts, so a test that finds 546 there afterwards knows that nothing was set.
        group->VScroll1->setValue(546);
    }
    void type(const QString &text)
    {
        group->txtWL->setFocus();
        // With the old text selected, the first key typed replaces it. An empty text has no keys
        // to send, so Backspace has to remove the selection instead.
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
        // Two pixels from the top edge, or two from the bottom one, at half the width: inside the
        // arrow buttons and clear of the slider between them.
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, upper ? 2 : bar->height() - 3));
    }
    // Clicks a widget the way the operator does, through its window.
    void click(QWidget *w)
    {
        // The event goes to the host's window, so the widget's centre is first translated into
        // host coordinates; Qt then finds the widget under that point and moves the focus as for a
        // real click.
        QTest::mouseClick(host.windowHandle(), Qt::LeftButton, {}, w->mapTo(&host, w->rect().center()));
    }
};

// The first value limits the length of the field, with 0 for no limit, as lengthLimitAndSelectAll
// shows. The second is the lowest wavelength that the leave check accepts, and the text is the
// message shown when it refuses.
const WavelengthGroup::Settings photometric{0, 350, QStringLiteral("WL. range 350~1000nm")};
const WavelengthGroup::Settings curve{4, 325, QStringLiteral("WL. range 325~1000nm")};

} // namespace

// Each test builds a rig of its own, so widgets, scripted answers and session start afresh for
// every row, and the tests do not depend on their order.
class tst_photometric : public QObject {
    Q_OBJECT
private slots:
    void enterSetsWavelength_data();
    void enterSetsWavelength();
    void leavingChecksTheRange_data();
    void leavingChecksTheRange();
    void scrollArrowsStopAtTheEnds_data();
    void scrollArrowsStopAtTheEnds();
    void scrollBarRunsTheLeaveCheckFirst_data();
    void scrollBarRunsTheLeaveCheckFirst();
    void keyFilters_data();
    void keyFilters();
    void editingKeysReachFilteredFields_data();
    void editingKeysReachFilteredFields();
    void pastedTextObeysTheFilter_data();
    void pastedTextObeysTheFilter();
    void lengthLimitAndSelectAll();
    void photometricWindowFirstAppearance();

    void standardGivesFactorRoundedDown();
    void testsAreNumberedNewestFirst_data();
    void testsAreNumberedNewestFirst();
    void readoutWordsPassIntoTheGrid_data();
    void readoutWordsPassIntoTheGrid();
    void confirmRestartsNumberingWithoutAsking();
    void refusedConfirmKeepsResultsAndTheirNumbers();
    void gridRefusesARowWiderThanItsColumns();
    void gridKeepsEveryCellAsWritten();
    void zeroStandardAbsorbanceIsRefused();
    void factorFieldShowsThreeDecimals();
    void parametersWithoutAUsableNumberAreRefused_data();
    void parametersWithoutAUsableNumberAreRefused();
    void resultBeyondTheDoubleRangeShowsNoValue();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void standardMethodReadoutAfterTheFieldsEmptied_data();
    void standardMethodReadoutAfterTheFieldsEmptied();
    void methodChangeAsksUntilSavedOrNo();
    void methodChangeEscKeepsResultsAndMethod_data();
    void methodChangeEscKeepsResultsAndMethod();
    void saveWritesDataAndCompanion();
    void failedSaveIsReportedAndNothingCountsAsSaved();
    void saveFaultsKeepOldFilesAndResults_data();
    void saveFaultsKeepOldFilesAndResults();
    void replicateStatisticsFollowRowsAndSelection();
};

// Enter accepts 325 to 1000. The rows run in the photometric window, whose leave check starts at
// 350, so the accepted 325 shows that the two checks have different lower limits.
void tst_photometric::enterSetsWavelength_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("readout"); // main WL. readout afterwards
    QTest::addColumn<QString>("message");
    QTest::newRow("546") << "546"
                         << "546"
                         << "";
    QTest::newRow("325 lowest") << "325"
                                << "325"
                                << "";
    QTest::newRow("1000 highest") << "1000"
                                  << "1000"
                                  << "";
    QTest::newRow("1200 refused") << "1200"
                                  << "546"
                                  << "Invalid Wavelength";
    QTest::newRow("324 refused") << "324"
                                 << "546"
                                 << "Invalid Wavelength";
    QTest::newRow("empty refused") << ""
                                   << "546"
                                   << "Invalid Wavelength";
}

void tst_photometric::enterSetsWavelength()
{
    QFETCH(QString, typed);
    QFETCH(QString, readout);
    QFETCH(QString, message);
    GroupRig rig(photometric);
    // The answer must be queued before the key is sent, because the message box comes up while the
    // key is still being handled.
    if (!message.isEmpty())
        rig.dialogs.expect(Answer::Ok);
    rig.type(typed);
    QTest::keyClick(rig.group->txtWL, Qt::Key_Return);
    // The two readouts and the scroll bar have to agree after an accepted value as well as after a
    // refused one, where they all stay at 546.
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
        // A refusal leaves the operator in the field, ready to correct the entry.
        QVERIFY(rig.group->txtWL->hasFocus());
    }
}

// The same 340 is refused in the photometric window and accepted in the curve window, which ties
// the limit and its message to the settings given to the group. The upper limit of 1000 is tried
// in the curve window.
void tst_photometric::leavingChecksTheRange_data()
{
    QTest::addColumn<bool>("photometricWindow");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byTab");
    QTest::addColumn<QString>("message");
    QTest::newRow("340 refused in the photometric window")
        << true << "340" << false << "WL. range 350~1000nm";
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
    // Tab and a click on a neighbour are two routes out of the field, and the check has to catch
    // both.
    if (byTab)
        QTest::keyClick(rig.group->txtWL, Qt::Key_Tab);
    else
        rig.click(rig.other);
    // Holds for accepted values too: a 350 that passes the check is not taken over, since Enter
    // was not pressed.
    QCOMPARE(rig.main->Text1->text(), QStringLiteral("546"));
    if (message.isEmpty()) {
        QVERIFY(rig.dialogs.messages.isEmpty());
        // The focus may arrive a little later through the event loop, so this is tried repeatedly
        // rather than checked once.
        QTRY_VERIFY(rig.other->hasFocus());
        return;
    }
    QCOMPARE(rig.dialogs.messages.size(), 1);
    const Message &m = rig.dialogs.messages[0];
    QCOMPARE(m.text, message);
    // The range message starts with "WL." and comes as information; the message for an entry that
    // is no number comes as a warning.
    QCOMPARE(m.icon, message.startsWith(QLatin1String("WL.")) ? Icon::Information : Icon::Warning);
    QCOMPARE(m.title, QStringLiteral("Wrong"));
    QVERIFY(rig.group->txtWL->hasFocus());
    QVERIFY(!rig.other->hasFocus());
}

// The upper arrow, the Up key and a wheel turned up all raise the value, the reverse of a plain
// vertical QScrollBar, where moving up lowers it. The two rows at 1000 and 325 check that a
// further step has no effect there.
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
    // Also brings the field and the readouts to the starting value, so in the two end rows the
    // texts checked below come from this call and not from the click.
    bar->setValue(start);
    if (action == QLatin1String("key")) {
        // The key is sent straight to the bar, which does not have to own the focus for that.
        QTest::keyClick(bar, Qt::Key_Up);
    } else if (action == QLatin1String("wheel")) {
        const QPointF at(bar->width() / 2.0, bar->height() / 2.0);
        // An angle of 120 is one notch of an ordinary wheel. It has to move the value by a single
        // step, 546 to 547, not by the several lines that a notch usually scrolls.
        QWheelEvent up(at, bar->mapToGlobal(at), {}, QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
        QApplication::sendEvent(bar, &up);
    } else {
        rig.clickArrow(action == QLatin1String("upper"));
    }
    QCOMPARE(rig.group->VScroll1->value(), expected);
    // Whichever way the bar was moved, the field and both readouts of the main panel must follow
    // it.
    QCOMPARE(rig.group->txtWL->text(), QString::number(expected));
    QCOMPARE(rig.main->Text1->text(), QString::number(expected));
    QCOMPARE(rig.main->txtWL->text(), QString::number(expected));
}

// The check comes before the step, so a refused entry leaves the bar where it was. In the last row
// 600 is typed without Enter: it passes the check, but the bar steps from its own position, 546 to
// 545, and the typed value is lost.
void tst_photometric::scrollBarRunsTheLeaveCheckFirst_data()
{
    QTest::addColumn<bool>("photometricWindow");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("enter");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("position"); // scroll position afterwards
    // Enter takes 340 because its own range starts at 325, and the bar moves there. The leave
    // check then refuses the same 340, so the arrow may not move it on to 341.
    QTest::newRow("340 set by Enter, then the arrow") << true << "340" << true << "upper"
                                                      << "WL. range 350~1000nm" << 340;
    QTest::newRow("emptied, then the arrow") << true << "" << false << "upper"
                                             << "Are you kidding me?" << 546;
    QTest::newRow("emptied, then the wheel") << false << "" << false << "wheel"
                                             << "Are you kidding me?" << 546;
    QTest::newRow("a value that passes the check") << false << "600" << false << "lower"
                                                   << "" << 545;
}

// The scroll bar takes no focus, yet using it leaves the field as a click elsewhere does.
void tst_photometric::scrollBarRunsTheLeaveCheckFirst()
{
    QFETCH(bool, photometricWindow);
    QFETCH(QString, typed);
    QFETCH(bool, enter);
    QFETCH(QString, action);
    QFETCH(QString, message);
    QFETCH(int, position);
    GroupRig rig(photometricWindow ? photometric : curve);
    rig.type(typed);
    if (enter)
        QTest::keyClick(rig.group->txtWL, Qt::Key_Return);
    // Taken before the bar is touched, so the comparison at the end shows that a refusal does not
    // rewrite the field.
    const QString shown = rig.group->txtWL->text();
    if (!message.isEmpty())
        rig.dialogs.expect(Answer::Ok);
    QScrollBar *bar = rig.group->VScroll1;
    if (action == QLatin1String("wheel")) {
        const QPointF at(bar->width() / 2.0, bar->height() / 2.0);
        QWheelEvent up(at, bar->mapToGlobal(at), {}, QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
        QApplication::sendEvent(bar, &up);
    } else {
        rig.clickArrow(action == QLatin1String("upper"));
    }
    QCOMPARE(bar->value(), position);
    if (message.isEmpty()) {
        QVERIFY(rig.dialogs.messages.isEmpty());
        QCOMPARE(rig.group->txtWL->text(), QString::number(position));
        QCOMPARE(rig.main->Text1->text(), QString::number(position));
        return;
    }
    QCOMPARE(rig.dialogs.texts(), QStringList{message});
    QCOMPARE(rig.dialogs.messages[0].title, QStringLiteral("Wrong"));
    QCOMPARE(rig.group->txtWL->text(), shown);
    // If Enter had set the value before, the readout keeps it; text that was merely typed never
    // reached the readout, which still says 546.
    QCOMPARE(rig.main->Text1->text(), enter ? typed : QStringLiteral("546"));
    QVERIFY(rig.group->txtWL->hasFocus());
}

// Typing is filtered key by key: a character that is not allowed is dropped and the ones after it
// still go in, so "1.2.3" becomes "1.23".
void tst_photometric::keyFilters_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    const int digits = int(EntryField::Kind::Digits), decimal = int(EntryField::Kind::Decimal),
              signedDecimal = int(EntryField::Kind::SignedDecimal), freeText = int(EntryField::Kind::Free);
    QTest::newRow("digits drop letters, blanks, point, minus") << digits << "5a 4.-6"
                                                               << "546";
    QTest::newRow("decimal takes one point") << decimal << "1.2.3"
                                             << "1.23";
    QTest::newRow("decimal drops minus") << decimal << "-0.5"
                                         << "0.5";
    // The filter looks at single characters, not at the number they form. This field can therefore
    // hold text that no conversion accepts, and code reading it has to allow for that.
    QTest::newRow("signed decimal takes minus anywhere") << signedDecimal << "1-2--.5"
                                                         << "1-2--.5";
    QTest::newRow("free takes everything") << freeText << "mg/L 1.5-x"
                                           << "mg/L 1.5-x";
}

void tst_photometric::keyFilters()
{
    QFETCH(int, kind);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    // The kind travels through the table as an int and is cast back here.
    EntryField field(nullptr, EntryField::Kind(kind));
    QTest::keyClicks(&field, typed);
    QCOMPARE(field.text(), shown);
    QTest::keyClick(&field, Qt::Key_Backspace);
    // Backspace must get past the filter and remove one character, also in fields whose filter
    // would refuse the character that the key carries.
    QCOMPARE(field.text(), shown.chopped(1));
    // Text the program writes is not filtered.
    field.setText(QStringLiteral("------"));
    QCOMPARE(field.text(), QStringLiteral("------"));
}

// The free kind is left out because the test is about keys getting past a filter; the three kinds
// listed each have one.
void tst_photometric::editingKeysReachFilteredFields_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("digits") << int(EntryField::Kind::Digits);
    QTest::newRow("decimal") << int(EntryField::Kind::Decimal);
    QTest::newRow("signed decimal") << int(EntryField::Kind::SignedDecimal);
}

// Editing keys with the texts X11 gives them, not only as QTest types them.
void tst_photometric::editingKeysReachFilteredFields()
{
    QFETCH(int, kind);
    EntryField field(nullptr, EntryField::Kind(kind));
    // Sends a press and release with a chosen text. Control characters such as "\x7f" are no
    // digits, so a filter that judged keys by their text alone would swallow them.
    auto key = [&field](Qt::Key k, const char *text, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::sendKeyEvent(QTest::Click, &field, k, QString::fromLatin1(text), mods);
    };
    field.setText(QStringLiteral("546"));
    field.setCursorPosition(0);
    // The cursor stands before the 5, so Delete leaves "46". End then puts the cursor at 2, and
    // Backspace removes the 6.
    key(Qt::Key_Delete, "\x7f");
    QCOMPARE(field.text(), QStringLiteral("46"));
    key(Qt::Key_End, "");
    QCOMPARE(field.cursorPosition(), 2);
    key(Qt::Key_Backspace, "\b");
    QCOMPARE(field.text(), QStringLiteral("4"));

    field.setText(QStringLiteral("546"));
    key(Qt::Key_Home, "");
    key(Qt::Key_End, "", Qt::ShiftModifier);
    QCOMPARE(field.selectedText(), QStringLiteral("546"));
    key(Qt::Key_Left, "");
    QVERIFY(!field.hasSelectedText());
    key(Qt::Key_A, "\x01", Qt::ControlModifier);
    QCOMPARE(field.selectedText(), QStringLiteral("546"));
    // The steps build on each other: the cut fills the clipboard with 546, the paste below brings
    // that text back, and the undo removes it again.
    key(Qt::Key_X, "\x18", Qt::ControlModifier);
    QCOMPARE(field.text(), QString());
    key(Qt::Key_V, "\x16", Qt::ControlModifier);
    QCOMPARE(field.text(), QStringLiteral("546"));
    key(Qt::Key_Z, "\x1a", Qt::ControlModifier);
    QCOMPARE(field.text(), QString());
}

// Unlike typing, where an unwanted character is dropped and the rest stays, text that comes in at
// once is judged as a whole. So "1 000" leaves the field empty instead of giving 1000.
void tst_photometric::pastedTextObeysTheFilter_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("selected"); // the whole text selected first
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("after");
    const int digits = int(EntryField::Kind::Digits), decimal = int(EntryField::Kind::Decimal),
              signedDecimal = int(EntryField::Kind::SignedDecimal), freeText = int(EntryField::Kind::Free);
    QTest::newRow("exponent refused") << decimal << "" << false << "1e999"
                                      << "";
    // The pasted ".2" would be fine in an empty field. It is refused because the text already
    // there has a point, so the check must look at the combined result.
    QTest::newRow("second point refused") << decimal << "1.5" << false << ".2"
                                          << "1.5";
    // The selected 1.5 goes away with the paste, so its point must not count. A check of old and
    // new text together would find two points and wrongly refuse.
    QTest::newRow("point replacing the selected one") << decimal << "1.5" << true << "2.5"
                                                      << "2.5";
    QTest::newRow("minus refused by decimal") << decimal << "" << false << "-1"
                                              << "";
    QTest::newRow("blank inside refused") << decimal << "" << false << "1 000"
                                          << "";
    // Cells copied from a spreadsheet often end in a line break. It is cut off first, so it does
    // not make the whole paste fail.
    QTest::newRow("line end of a copied cell") << decimal << "" << false << "0.75\r\n"
                                               << "0.75";
    QTest::newRow("digits added") << digits << "5" << false << "46"
                                  << "546";
    QTest::newRow("point refused by digits") << digits << "12" << false << ".5"
                                             << "12";
    QTest::newRow("signed decimal takes minus") << signedDecimal << "" << false << "-0.25"
                                                << "-0.25";
    QTest::newRow("free takes everything") << freeText << "" << false << "1e999"
                                           << "1e999";
}

// Every way text comes in at once obeys the field's filter as typing does:
// all of it goes in, or none of it.
void tst_photometric::pastedTextObeysTheFilter()
{
    QFETCH(int, kind);
    QFETCH(QString, before);
    QFETCH(bool, selected);
    QFETCH(QString, pasted);
    QFETCH(QString, after);
    QWidget host;
    auto *field = new EntryField(&host, EntryField::Kind(kind), false);
    host.show();
    host.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&host));
    field->setFocus();
    QClipboard *clipboard = QGuiApplication::clipboard();
    // A drop or an input method brings no line end.
    const QString bare = pasted.trimmed();
    // The right edge at half height, beyond the end of the text. A drop or middle click there
    // appends: "5" and "46" give "546", where the left edge would give "465".
    const QPoint end(field->width() - 2, field->height() / 2);

    // One way for text to enter the field. run does it, name identifies it in a failure message,
    // and the two flags tell where the way cannot be tried.
    struct Path {
        const char *name;
        bool available;
        // False for ways that insert at the pointer instead of over the selection; rows that start
        // with selected text skip them.
        bool replacesSelection;
        std::function<void()> run;
    };
    const Path paths[] = {
        {"Ctrl+V", true, true,
         [&] {
             clipboard->setText(pasted);
             QTest::keySequence(field, QKeySequence::Paste);
         }},
        {"Shift+Insert", true, true,
         [&] {
             clipboard->setText(pasted);
             QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
         }},
        {"context menu", true, true,
         [&] {
             clipboard->setText(pasted);
             QContextMenuEvent request(QContextMenuEvent::Mouse, end, field->mapToGlobal(end));
             QApplication::sendEvent(field, &request);
             // The menu is looked up as a child of the field after the event has opened it. It is
             // deleted by hand below, so no popup stays open to catch the events of the next way.
             auto *menu = field->findChild<QMenu *>();
             QVERIFY(menu);
             const QList<QAction *> actions = menu->actions();
             // The action's text goes on after the word with its shortcut, so just the beginning
             // is compared.
             const auto paste = std::find_if(actions.begin(), actions.end(), [](QAction *a) {
                 return a->text().startsWith(QLatin1String("&Paste"));
             });
             QVERIFY(paste != actions.end());
             (*paste)->trigger();
             delete menu;
         }},
        {"input method", true, true,
         [&] {
             QInputMethodEvent commit;
             commit.setCommitString(bare);
             QApplication::sendEvent(field, &commit);
         }},
        {"drop", true, false,
         [&] {
             QMimeData data;
             data.setText(bare);
             // A drop follows a drag that has entered the widget, so both events are sent, in that
             // order.
             QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(field, &enter);
             QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(field, &drop);
         }},
        // X11's selection; platforms without one have no middle-button paste.
        {"middle button", clipboard->supportsSelection(), false,
         [&] {
             clipboard->setText(pasted, QClipboard::Selection);
             QTest::mouseClick(field, Qt::MiddleButton, {}, end);
         }},
    };
    for (const Path &path : paths) {
        if (!path.available || (selected && !path.replacesSelection))
            continue;
        // Puts the same start before each way. setText is not filtered, drops any selection and
        // leaves the cursor at the end, which is where the keyboard ways then insert.
        field->setText(before);
        if (selected)
            field->selectAll();
        path.run();
        // QVERIFY2 instead of QCOMPARE, because the message has to say which way failed; the row
        // name tells just the kind and the text.
        QVERIFY2(field->text() == after,
                 qPrintable(QStringLiteral("%1 gave '%2'").arg(QLatin1String(path.name), field->text())));
    }
}

void tst_photometric::lengthLimitAndSelectAll()
{
    {
        // The inner block destroys this rig before the next one opens, so two windows do not
        // compete for activation.
        GroupRig limited(curve);
        limited.type(QStringLiteral("12345"));
        QCOMPARE(limited.group->txtWL->text(), QStringLiteral("1234"));

        limited.group->txtWL->setText(QStringLiteral("546"));
        // The focus has to be elsewhere first, since it is the click entering the field that
        // selects the whole text.
        limited.other->setFocus();
        limited.click(limited.group->txtWL);
        QTRY_COMPARE(limited.group->txtWL->selectedText(), QStringLiteral("546"));
    }
    GroupRig unlimited(photometric);
    unlimited.type(QStringLiteral("12345"));
    QCOMPARE(unlimited.group->txtWL->text(), QStringLiteral("12345"));
}

// Checks the window right after Form_Load, before the operator has done anything: absorbance as
// the method, nothing to save, and Test locked until a Confirm.
void tst_photometric::photometricWindowFirstAppearance()
{
    WindowRig<frmAbsfm1> rig(false);
    Session &session = rig.session;
    QWidget &host = rig.host;
    MainPanel &main = *rig.main;
    frmAbsfm1 &w = *rig.w;
    // Has to be set before Form_Load, which takes the wavelength from the main panel and passes it
    // to the field and the scroll bar.
    main.Text1->setText(QStringLiteral("600"));
    w.Form_Load();
    QCOMPARE(session.CurrentMode, Mode::Photometric);
    QCOMPARE(host.windowTitle(), QStringLiteral("Abs."));
    QCOMPARE(w.txtWL->text(), QStringLiteral("600"));
    QCOMPARE(w.VScroll1->value(), 600);
    QCOMPARE(main.txtWL->text(), QStringLiteral("600"));
    QCOMPARE(main.txtTestMode->text(), QStringLiteral("Abs"));
    QCOMPARE(main.Label9->text(), QStringLiteral("Trans."));
    QVERIFY(!main.cmdSave->isEnabled());
    QVERIFY(main.cmdOpen->isEnabled());
    QVERIFY(w.optMethod[int(frmAbsfm1::Method::Abs)]->isChecked());
    // isHidden reports a widget that was itself hidden, even while its window is not on screen;
    // isVisible would be false for every child of such a window.
    QVERIFY(w.Text4->isHidden() && w.Text5->isHidden() && w.txtUnit->isHidden());
    QCOMPARE(w.Text4->toolTip(), QStringLiteral("C = K * A"));
    QVERIFY(!w.txtNo->isEnabled());
    QVERIFY(!w.cmdTest->isEnabled());
    QCOMPARE(w.Text6->text(), QStringLiteral("1"));
    QCOMPARE(w.txtNo->accessibleName(), QStringLiteral("Sample ID"));
    QCOMPARE(w.size(), QSize(628, 383));
}

namespace {
// The photometric window in a host with the main window's panel; the tests
// write the live readouts themselves.
struct AbsRig : WindowRig<frmAbsfm1> {
    // Counts the requests to start polling, so a test can tell whether a Confirm got that far.
    int pollStarts = 0;
    AbsRig() : WindowRig(true)
    {
        // Replaces the real start, so no instrument is polled and the readouts hold what the test
        // wrote. It is set before the window is shown.
        w->startPoll = [this] { ++pollStarts; };
        QVERIFY(show());
    }
    // On the button's circle: the rest of its width does not take clicks.
    void choose(int method)
    {
        QRadioButton *o = w->optMethod[method];
        QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(8, o->height() / 2));
        // Makes this helper fit for changes that go through. A test in which the change is refused
        // has to click the button itself.
        QVERIFY(o->isChecked());
    }
    // For a Confirm that passes its checks. The message it answers stays in dialogs.messages, so
    // tests that count messages include it or clear the list first; a Confirm expected to fail is
    // clicked directly.
    void confirm()
    {
        dialogs.expect(Answer::Ok); // "Ready to Test"
        QTest::mouseClick(w->cmdConfirm, Qt::LeftButton);
    }
    // Writes both readouts, then presses Test, which copies what they show at that moment. The
    // method chosen decides which of them ends up in the grid.
    void test(const QString &absorbance, const QString &transmittance = QStringLiteral("50.0"))
    {
        main->Text2->setText(absorbance);
        main->Text3->setText(transmittance);
        QTest::mouseClick(w->cmdTest, Qt::LeftButton);
    }
    QStringList column(int c) const
    {
        QStringList cells;
        // Row 0 is the header, so the cells start at row 1, with the newest result first. A grid
        // without rows gives an empty list, a freshly confirmed one a single empty cell.
        for (int r = 1; r < w->Grid1->Rows(); ++r)
            cells << w->Grid1->TextMatrix(r, c);
        return cells;
    }
};
} // namespace

// The factor is the standard divided by its absorbance: 10 / 0.333 = 30.03003, kept as 30.03. Each
// test is then multiplied by it: 0.500 x 30.03 = 15.015.
void tst_photometric::standardGivesFactorRoundedDown()
{
    AbsRig rig;
    rig.choose(int(frmAbsfm1::Method::StdConc));
    QVERIFY(rig.w->Text4->isVisible());
    QCOMPARE(rig.main->Label9->text(), QStringLiteral("Conc."));
    QTest::keyClicks(rig.w->Text4, QStringLiteral("10"));
    QCOMPARE(rig.main->Text4->text(), QStringLiteral("10")); // the readout shows the standard as typed
    rig.w->txtUnit->setText(QStringLiteral("mg/L"));
    // The absorbance of the standard must stand in the readout before Confirm, which reads it from
    // there.
    rig.main->Text2->setText(QStringLiteral("0.333"));
    rig.confirm();
    QCOMPARE(rig.dialogs.messages.constLast().text, QStringLiteral("Ready to Test"));
    QCOMPARE(rig.dialogs.messages.constLast().title, QStringLiteral("Test"));
    QCOMPARE(rig.main->txtFactor->text(), QStringLiteral("30.03"));
    QCOMPARE(rig.main->txtStdConc->text(), QStringLiteral("10"));
    QCOMPARE(rig.main->txtCUnit->text(), QStringLiteral("mg/L"));
    QCOMPARE(rig.main->txtTestMode->text(), QStringLiteral("Conc"));
    QCOMPARE(rig.session.ConcFactor, QStringLiteral("30.03"));
    // Confirm has to start the polling once, and it is also what unlocks Test.
    QCOMPARE(rig.pollStarts, 1);
    QVERIFY(rig.w->cmdTest->isEnabled());
    rig.test(QStringLiteral("0.500"));
    QCOMPARE(rig.column(2), QStringList{QStringLiteral("0.500")});
    QCOMPARE(rig.column(3), QStringList{QStringLiteral("15.015")});
    QCOMPARE(rig.main->Text4->text(), QStringLiteral("15.015"));
    QCOMPARE(rig.w->Grid1->TextMatrix(0, 3), QStringLiteral("Conc."));
    QVERIFY(!rig.session.DataSaved);
    QVERIFY(rig.main->cmdSave->isEnabled());

    // A quotient that binary arithmetic puts a hair below a whole number.
    rig.w->Text4->setText(QStringLiteral("0.3"));
    // In double arithmetic 0.3 / 0.1 is 2.9999999999999996. Plain rounding down would cut that to
    // 2.99 or the like, so the tiny error has to be absorbed before the cut.
    rig.main->Text2->setText(QStringLiteral("0.100"));
    rig.confirm();
    QCOMPARE(rig.main->txtFactor->text(), QStringLiteral("3"));
}

// Under Abs. the entry "0.5" has to appear as "0.500", while dashes stay dashes. Under Trans. the
// column shows the transmittance, the same 45.6 for the three tests.
void tst_photometric::testsAreNumberedNewestFirst_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QStringList>("shown"); // column 2, newest first
    QTest::newRow("Abs.") << int(frmAbsfm1::Method::Abs) << "Abs." << QStringList{"0.700", "0.500", "------"};
    QTest::newRow("Trans.") << int(frmAbsfm1::Method::Trans) << "Trans."
                            << QStringList{"45.6", "45.6", "45.6"};
}

// With Abs. and Trans. the readout is passed on as text, so a word gets into the cell unchanged.
// With a factor a number is needed, and the word counts as 0.
void tst_photometric::readoutWordsPassIntoTheGrid_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("word"); // what the readouts show right after a calibration
    QTest::addColumn<QString>("cell");
    QTest::newRow("Abs. after 0%T") << int(frmAbsfm1::Method::Abs) << "0%T"
                                    << "0%T";
    QTest::newRow("Trans. after 0%T") << int(frmAbsfm1::Method::Trans) << "0%T"
                                      << "0%T";
    QTest::newRow("Abs. during 0A/100%T") << int(frmAbsfm1::Method::Abs) << "BLANK"
                                          << "BLANK";
    QTest::newRow("F./Std. reads the word as 0") << int(frmAbsfm1::Method::Factor) << "0%T"
                                                 << "0.000";
}

// Test pressed right after a calibration, before the poll's next reading.
void tst_photometric::readoutWordsPassIntoTheGrid()
{
    QFETCH(int, method);
    QFETCH(QString, word);
    QFETCH(QString, cell);
    AbsRig rig;
    // Abs. is already chosen when the window opens, so there is nothing to change for it.
    if (method != int(frmAbsfm1::Method::Abs))
        rig.choose(method);
    // Without a factor Confirm would stop at its own check, and the answer queued for "Ready to
    // Test" would go to another message.
    if (method == int(frmAbsfm1::Method::Factor))
        rig.w->Text5->setText(QStringLiteral("2"));
    rig.confirm();
    // The same word stands in both readouts, so the rows need not care which of them the method
    // reads.
    rig.test(word, word);
    QCOMPARE(rig.column(2), QStringList{cell});
}

void tst_photometric::testsAreNumberedNewestFirst()
{
    QFETCH(int, method);
    QFETCH(QString, header);
    QFETCH(QStringList, shown);
    AbsRig rig;
    if (method != int(frmAbsfm1::Method::Abs))
        rig.choose(method);
    rig.confirm();
    rig.test(QStringLiteral("------"), QStringLiteral("45.6")); // before the first reading
    rig.test(QStringLiteral("0.5"), QStringLiteral("45.6"));
    rig.test(QStringLiteral("0.700"), QStringLiteral("45.6"));
    // Column 0 holds the running number, column 1 the sample ID, padded to three digits. New
    // results go in at the top, so both count down.
    QCOMPARE(rig.column(0), (QStringList{"3", "2", "1"}));
    QCOMPARE(rig.column(1), (QStringList{"003", "002", "001"}));
    QCOMPARE(rig.column(2), shown);
    QCOMPARE(rig.w->Grid1->TextMatrix(0, 2), header);
    // The number field and the sample ID move on together to the next test, here the fourth.
    QCOMPARE(rig.w->Text6->text(), QStringLiteral("4"));
    QCOMPARE(rig.w->txtNo->text(), QStringLiteral("4"));
}

void tst_photometric::confirmRestartsNumberingWithoutAsking()
{
    AbsRig rig;
    rig.confirm();
    rig.test(QStringLiteral("0.100"));
    rig.test(QStringLiteral("0.200"));
    rig.confirm(); // no save question, results dropped
    // The two messages are the two "Ready to Test" boxes; a question about saving would make a
    // third.
    QCOMPARE(rig.dialogs.messages.size(), 2);
    // A header and one blank row. The next test fills that row instead of adding one, which is why
    // the ID column below holds a single entry.
    QCOMPARE(rig.w->Grid1->Rows(), 2);
    QCOMPARE(rig.column(0), QStringList{QString()});
    QCOMPARE(rig.w->Text6->text(), QStringLiteral("1"));
    rig.test(QStringLiteral("0.300"));
    QCOMPARE(rig.column(1), QStringList{QStringLiteral("001")});
}

// A Confirm that stops at a check leaves the results and their numbering:
// the next test goes on top as number 3, not over the newest result.
void tst_photometric::refusedConfirmKeepsResultsAndTheirNumbers()
{
    AbsRig rig;
    rig.choose(int(frmAbsfm1::Method::Factor));
    rig.w->Text5->setText(QStringLiteral("2"));
    rig.confirm();
    rig.test(QStringLiteral("0.100"));
    rig.test(QStringLiteral("0.200"));
    // Emptying the factor after two tests makes the next Confirm fail its parameter check. The
    // click is made directly, because confirm() is meant for a Confirm that succeeds.
    rig.w->Text5->clear();
    rig.dialogs.expect(Answer::Ok);
    QTest::mouseClick(rig.w->cmdConfirm, Qt::LeftButton);
    QCOMPARE(rig.dialogs.texts().last(), QStringLiteral("Please input whole parameter"));
    QCOMPARE(rig.w->Text6->text(), QStringLiteral("3"));
    // The refused Confirm must not mark the old results as saved either, or they could later be
    // dropped without a question.
    QVERIFY(!rig.session.DataSaved);
    rig.test(QStringLiteral("0.300"));
    QCOMPARE(rig.column(0), (QStringList{"3", "2", "1"}));
    QCOMPARE(rig.column(1), (QStringList{"003", "002", "001"}));
    QCOMPARE(rig.column(2), (QStringList{"0.300", "0.200", "0.100"}));
}

// A row wider than the grid is refused whole, never cut to fit; a shorter
// one is padded with empty cells.
void tst_photometric::gridRefusesARowWiderThanItsColumns()
{
#ifndef QT_NO_DEBUG
    // Without QT_NO_DEBUG the assertion would end the whole program, so the refusal can be watched
    // just in a release build.
    QSKIP("a debug build stops at the refusal's assertion");
#endif
    ResultGrid grid;
    // Has to be announced before the call. Qt Test also fails the test if the warning does not
    // come, so this line checks the message as well as allowing it.
    QTest::ignoreMessage(QtWarningMsg, "ResultGrid: a row of 4 cells does not fit 0 columns; it was refused");
    grid.AddItem(QStringLiteral("1\t001\t0.100\t2.000"), 1);
    QCOMPARE(grid.Rows(), 0);

    // Row 0 becomes the header, and AddItem inserts at row 1 below it. The refused row must leave
    // the count at 1, and the short one raises it to 2.
    grid.setCols(3);
    grid.setRows(1);
    QTest::ignoreMessage(QtWarningMsg, "ResultGrid: a row of 4 cells does not fit 3 columns; it was refused");
    grid.AddItem(QStringLiteral("1\t001\t0.100\t2.000"), 1);
    QCOMPARE(grid.Rows(), 1);
    grid.AddItem(QStringLiteral("1\t001"), 1);
    QCOMPARE(grid.Rows(), 2);
    QCOMPARE(grid.TextMatrix(1, 1), QStringLiteral("001"));
    QCOMPARE(grid.TextMatrix(1, 2), QString());
}

// Each cell comes back as it went in, whatever it holds and wherever the
// empty ones are, through every change of the grid's shape.
void tst_photometric::gridKeepsEveryCellAsWritten()
{
    // Works on a bare grid without a window. The two rows added have their empty cells in
    // different places, so a grid that skipped or merged empty cells would shift the values after
    // them.
    ResultGrid grid;
    grid.setCols(4);
    grid.setRows(1);
    grid.AddItem(QStringLiteral("1\t\t0.100"), 1);
    // Inserted at row 1 again, which pushes the first row down to row 2; the writes below use
    // these new positions.
    grid.AddItem(QStringLiteral("2\t002\t\t9"), 1);
    // A tab separates cells in AddItem, but written to a single cell it is ordinary content and
    // must not split it, not even when the grid changes its shape.
    const QString tabbed = QStringLiteral("a\tb");
    const QString long_(70000, QLatin1Char('x')); // longer than one character can count
    grid.setTextMatrix(2, 1, tabbed);
    grid.setTextMatrix(1, 2, long_);
    grid.setTextMatrix(1, 3, QString());
    const auto rows = [&] {
        QList<QStringList> out;
        for (int r = 1; r < grid.Rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < grid.Cols(); ++c)
                cells << grid.TextMatrix(r, c);
            out << cells;
        }
        return out;
    };
    using Rows = QList<QStringList>;
    QCOMPARE(rows(), (Rows{{"2", "002", long_, ""}, {"1", tabbed, "0.100", ""}}));
    // Going down to two columns discards the cells beyond them for good. Going back to four brings
    // empty cells, not the old long text.
    grid.setCols(2);
    grid.setCols(4);
    QCOMPARE(rows(), (Rows{{"2", "002", "", ""}, {"1", tabbed, "", ""}}));
    // The count includes the header, so 4 means three rows below it; the missing one is added
    // empty at the end.
    grid.setRows(4);
    QCOMPARE(rows(), (Rows{{"2", "002", "", ""}, {"1", tabbed, "", ""}, {"", "", "", ""}}));
    // Clear empties the cells but keeps the shape, so three blank rows of four cells remain.
    grid.Clear();
    QCOMPARE(rows(), (Rows{{"", "", "", ""}, {"", "", "", ""}, {"", "", "", ""}}));
}

// The factor would be 10 / 0, so Confirm must stop before it computes one: Test stays locked and
// no polling starts.
void tst_photometric::zeroStandardAbsorbanceIsRefused()
{
    AbsRig rig;
    rig.choose(int(frmAbsfm1::Method::StdConc));
    rig.w->Text4->setText(QStringLiteral("10"));
    rig.main->Text2->setText(QStringLiteral("0.000"));
    rig.dialogs.expect(Answer::Ok);
    QTest::mouseClick(rig.w->cmdConfirm, Qt::LeftButton);
    QCOMPARE(rig.dialogs.texts(), QStringList{QStringLiteral("Please insert the right samples")});
    QCOMPARE(rig.dialogs.messages[0].icon, Icon::Warning);
    QVERIFY(!rig.w->cmdTest->isEnabled());
    QCOMPARE(rig.pollStarts, 0);

    // Enter in the unit field stops at its own check and never reaches Confirm.
    rig.dialogs.messages.clear();
    rig.dialogs.expect(Answer::Ok);
    rig.w->txtUnit->setFocus();
    QTest::keyClick(rig.w->txtUnit, Qt::Key_Return);
    QCOMPARE(rig.dialogs.texts(), QStringList{QStringLiteral("Invalid data")});
    QCOMPARE(rig.dialogs.messages[0].icon, Icon::None);
    QCOMPARE(rig.dialogs.messages[0].title, QStringLiteral("Wrong"));
}

// The factor takes its final form when the field is left, not while it is typed: "2" previews
// 0.250 x 2 as 0.5 and then becomes "2.000", the text that Confirm passes to the main panel.
void tst_photometric::factorFieldShowsThreeDecimals()
{
    AbsRig rig;
    rig.choose(int(frmAbsfm1::Method::Factor));
    rig.main->Text2->setText(QStringLiteral("0.250"));
    rig.w->Text5->setFocus();
    QTest::keyClicks(rig.w->Text5, QStringLiteral("2"));
    QCOMPARE(rig.main->Text4->text(), QStringLiteral("0.5")); // live preview, plain number
    // Moving the focus away is what triggers the rewriting of the factor field.
    rig.w->txtUnit->setFocus();
    QTRY_COMPARE(rig.w->Text5->text(), QStringLiteral("2.000"));
    rig.confirm();
    QCOMPARE(rig.main->txtFactor->text(), QStringLiteral("2.000"));
    QCOMPARE(rig.main->txtTestMode->text(), QStringLiteral("Fac"));
}

void tst_photometric::parametersWithoutAUsableNumberAreRefused_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("absorbance");
    QTest::newRow("standard only a point") << int(frmAbsfm1::Method::StdConc) << "."
                                           << "0.333";
    // The standard is 1e306, which a double still holds, but divided by 0.001 it gives 1e309, past
    // the largest double of about 1.8e308.
    QTest::newRow("standard too large for a factor")
        << int(frmAbsfm1::Method::StdConc) << QStringLiteral("1") + QString(306, QLatin1Char('0')) << "0.001";
    // 309 nines are just under 1e309, so here the typed number itself does not fit.
    QTest::newRow("factor beyond the double range")
        << int(frmAbsfm1::Method::Factor) << QString(309, QLatin1Char('9')) << "0.500";
}

// Typed as the filter lets it, yet no number to compute with: Confirm asks for
// the parameter, and no field or readout shows a value that is none.
void tst_photometric::parametersWithoutAUsableNumberAreRefused()
{
    QFETCH(int, method);
    QFETCH(QString, typed);
    QFETCH(QString, absorbance);
    AbsRig rig;
    rig.choose(method);
    EntryField *field = method == int(frmAbsfm1::Method::StdConc) ? rig.w->Text4 : rig.w->Text5;
    // Set before the typing, because the live preview computes with this absorbance at each key.
    rig.main->Text2->setText(absorbance);
    field->setFocus();
    QTest::keyClicks(field, typed);
    // Leaving the field would normally reformat a factor. With no number to format, the text must
    // stay as typed, which is checked after pending events have run.
    rig.w->txtUnit->setFocus();
    QCoreApplication::processEvents();
    QCOMPARE(field->text(), typed);
    QVERIFY(!rig.main->Text4->text().contains(QLatin1String("inf")));

    rig.dialogs.expect(Answer::Ok);
    QTest::mouseClick(rig.w->cmdConfirm, Qt::LeftButton);
    QCOMPARE(rig.dialogs.texts(), QStringList{QStringLiteral("Please input whole parameter")});
    QVERIFY(!rig.w->cmdTest->isEnabled());
    // Neither the panel nor the session may have received a factor from the refused Confirm.
    QVERIFY(rig.main->txtFactor->text().isEmpty());
    QVERIFY(rig.session.ConcFactor.isEmpty());
}

// A factor the double holds, times an absorbance, may not fit: the cell and
// the readout say there is no value rather than "inf".
void tst_photometric::resultBeyondTheDoubleRangeShowsNoValue()
{
    AbsRig rig;
    rig.choose(int(frmAbsfm1::Method::Factor));
    rig.main->Text2->setText(QStringLiteral("2.500"));
    rig.w->Text5->setFocus();
    // A 1 with 308 zeros is 1e308 and fits a double, but times 2.5 it gives 2.5e308, which does
    // not. So Confirm accepts the factor, and it is the product that has no value.
    QTest::keyClicks(rig.w->Text5, QStringLiteral("1") + QString(308, QLatin1Char('0')));
    QCOMPARE(rig.main->Text4->text(), QStringLiteral("-.---"));
    rig.confirm();
    QCOMPARE(rig.dialogs.texts(), QStringList{QStringLiteral("Ready to Test")});
    rig.test(QStringLiteral("2.500"));
    QCOMPARE(rig.column(3), QStringList{QStringLiteral("-.---")});
    QCOMPARE(rig.main->Text4->text(), QStringLiteral("-.---"));
}

void tst_photometric::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    // The keypad's Enter is a key code of its own and arrives with KeypadModifier, so code that
    // looks for Key_Return without modifiers would miss it.
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

// Confirm and Test by keyboard alone, as the operator goes: a key to the
// focused control, Tab to the next.
void tst_photometric::enterPressesTheFocusedButton()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    const auto k = Qt::Key(key);
    const auto mods = Qt::KeyboardModifiers(modifiers);
    AbsRig rig;
    rig.main->Text2->setText(QStringLiteral("0.500"));
    rig.w->cmdConfirm->setFocus();
    // Queued by hand, because confirm() would use the mouse.
    rig.dialogs.expect(Answer::Ok);
    // Sent to whatever has the focus, not to a named button, so the test fails if the focus is
    // lost after the message box.
    QTest::keyClick(QApplication::focusWidget(), k, mods);
    QCOMPARE(rig.dialogs.texts(), QStringList{QStringLiteral("Ready to Test")});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Tab can reach Test because Confirm has just enabled it; a disabled button is passed over.
    QCOMPARE(QApplication::focusWidget(), rig.w->cmdTest);
    QTest::keyClick(QApplication::focusWidget(), k, mods);
    QCOMPARE(rig.column(2), QStringList{QStringLiteral("0.500")});

    // Held down, the key tests once, as Space would.
    QTest::keyPress(rig.w->cmdTest, k, mods);
    // The last argument marks the event as auto-repeat, which a key held down produces between one
    // press and one release. Together they may add one result, which makes two.
    QKeyEvent repeat(QEvent::KeyPress, k, mods, QString(), true);
    QApplication::sendEvent(rig.w->cmdTest, &repeat);
    QTest::keyRelease(rig.w->cmdTest, k, mods);
    QCOMPARE(rig.column(2).size(), 2);
}

void tst_photometric::standardMethodReadoutAfterTheFieldsEmptied_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("readout"); // main concentration readout after choosing "C./Std."
    QTest::newRow("from Abs.") << int(frmAbsfm1::Method::Abs) << "";
    QTest::newRow("from F./Std. with a factor typed") << int(frmAbsfm1::Method::Factor) << "0";
}

// The readout takes the standard field first; emptying a typed factor then leaves 0 x A.
void tst_photometric::standardMethodReadoutAfterTheFieldsEmptied()
{
    QFETCH(int, from);
    QFETCH(QString, readout);
    AbsRig rig;
    rig.main->Text2->setText(QStringLiteral("0.250"));
    // Gives the run a factor to empty later; 0.250 x 2 shows 0.5 before the method changes.
    if (from == int(frmAbsfm1::Method::Factor)) {
        rig.choose(int(frmAbsfm1::Method::Factor));
        QTest::keyClicks(rig.w->Text5, QStringLiteral("2"));
        QCOMPARE(rig.main->Text4->text(), QStringLiteral("0.5"));
    }
    rig.choose(int(frmAbsfm1::Method::StdConc));
    QCOMPARE(rig.main->Text4->text(), readout);
    QVERIFY(rig.main->Text4->isVisible());
    // Checks that the change of method did empty the factor, which is where the 0 in the second
    // row comes from.
    QVERIFY(rig.w->Text5->text().isEmpty());
}

// Yes with a save that wrote nothing asks again; No then drops the results.
void tst_photometric::methodChangeAsksUntilSavedOrNo()
{
    QTemporaryDir dir;
    AbsRig rig;
    rig.confirm();
    rig.test(QStringLiteral("0.100"));
    rig.dialogs.messages.clear();
    rig.dialogs.expect(Answer::Yes);
    // The folder "gone" is never created, so the file cannot be written. The answers are used in
    // this order: Yes, the file name, Ok to the error, and No when the question returns.
    rig.dialogs.expectFile(dir.filePath(QStringLiteral("gone/RUN1.tst")));
    rig.dialogs.expect(Answer::Ok); // not written
    rig.dialogs.expect(Answer::No);
    rig.choose(int(frmAbsfm1::Method::Trans));
    // The question, the error and the question again; the file dialog is not recorded as a
    // message.
    QCOMPARE(rig.dialogs.messages.size(), 3);
    QCOMPARE(rig.dialogs.messages[0].text, QStringLiteral("Save data or not?"));
    QCOMPARE(rig.dialogs.messages[0].buttons, Buttons::YesNo);
    QCOMPARE(rig.dialogs.messages[0].title, QStringLiteral("Save"));
    QCOMPARE(rig.dialogs.messages[1].title, QStringLiteral("Save"));
    QCOMPARE(rig.dialogs.messages[2].text, QStringLiteral("Save data or not?"));
    // A change of method leaves no rows at all, not even the header that a Confirm sets up, and
    // Test is locked until the next Confirm.
    QCOMPARE(rig.w->Grid1->Rows(), 0);
    QCOMPARE(rig.main->txtTestMode->text(), QStringLiteral("Trans"));
    QVERIFY(!rig.w->cmdTest->isEnabled());
}

void tst_photometric::methodChangeEscKeepsResultsAndMethod_data()
{
    QTest::addColumn<bool>("yesFirst"); // Yes, a save that wrote nothing, and Esc at the question again
    QTest::newRow("Esc") << false;
    QTest::newRow("Yes, not written, Esc") << true;
}

// Esc at the Yes/No question keeps the results, the method they were measured
// by and the window, as a Cancel would.
void tst_photometric::methodChangeEscKeepsResultsAndMethod()
{
    QFETCH(bool, yesFirst);
    QTemporaryDir dir;
    AbsRig rig;
    rig.choose(int(frmAbsfm1::Method::StdConc));
    QTest::keyClicks(rig.w->Text4, QStringLiteral("10"));
    rig.main->Text2->setText(QStringLiteral("0.250"));
    rig.confirm();
    rig.test(QStringLiteral("0.100"));
    rig.test(QStringLiteral("0.200"));
    // Column 3 holds the computed concentrations, so comparing it later also shows that nothing
    // was recalculated by another method.
    const QStringList results = rig.column(3);
    rig.dialogs.messages.clear();
    if (yesFirst) {
        rig.dialogs.expect(Answer::Yes);
        rig.dialogs.expectFile(dir.filePath(QStringLiteral("gone/RUN1.tst")));
        rig.dialogs.expect(Answer::Ok); // not written
    }
    // Queued last, so it meets the first question in one row and the repeated question in the
    // other.
    rig.dialogs.expectEscape();
    // Clicked here and not through choose(), which would fail because the button must not end up
    // checked.
    QRadioButton *trans = rig.w->optMethod[int(frmAbsfm1::Method::Trans)];
    QTest::mouseClick(trans, Qt::LeftButton, {}, QPoint(8, trans->height() / 2));
    // An answer left over would mean that a question or the file dialog did not come up, so the
    // run had not taken the route it was meant to test.
    QVERIFY(rig.dialogs.allAnswersUsed());
    QCOMPARE(rig.dialogs.texts().constLast(), QStringLiteral("Save data or not?"));
    QCOMPARE(rig.dialogs.messages.constLast().buttons, Buttons::YesNo);
    QCOMPARE(rig.column(3), results);
    QVERIFY(rig.w->optMethod[int(frmAbsfm1::Method::StdConc)]->isChecked());
    QVERIFY(!trans->isChecked());
    QCOMPARE(rig.main->txtTestMode->text(), QStringLiteral("Conc"));
    QCOMPARE(rig.main->Label9->text(), QStringLiteral("Conc."));
    QCOMPARE(rig.w->Text4->text(), QStringLiteral("10"));
    QVERIFY(rig.w->cmdTest->isEnabled());
    QVERIFY(!rig.session.DataSaved);
    // Measuring goes on with the same method.
    rig.test(QStringLiteral("0.300"));
    QCOMPARE(rig.column(3).size(), 3);
}

// Saves three results and reads both files back. The data file has four lines ahead of the results
// and the companion one, with lines ending in CR LF: 4 + 3 = 7 and 1 + 3 = 4.
void tst_photometric::saveWritesDataAndCompanion()
{
    QTemporaryDir dir;
    AbsRig rig;
    rig.main->txtOperator->setText(QStringLiteral("Ann"));
    // The comma is there on purpose: the name has to stay one quoted value in the file and not
    // break into two.
    rig.main->txtSName->setText(QStringLiteral("Well 3, north"));
    rig.confirm();
    for (const char *a : {"0.100", "0.200", "0.300"})
        rig.test(QString::fromLatin1(a));
    const QString path = dir.filePath(QStringLiteral("RUN1.tst"));
    rig.dialogs.expectFile(path);
    rig.w->Save();
    QVERIFY(rig.session.SaveFinished);
    QVERIFY(rig.session.DataSaved);
    QCOMPARE(rig.main->txtFName->text(), QDir::toNativeSeparators(path));
    // The companion lies beside the data file, with the same base name and another extension.
    QFile data(path), companion(dir.filePath(QStringLiteral("RUN1.xls")));
    QVERIFY(data.open(QIODevice::ReadOnly) && companion.open(QIODevice::ReadOnly));
    const QByteArray d = data.readAll(), c = companion.readAll();
    QCOMPARE(d.count("\r\n"), 7);
    QCOMPARE(c.count("\r\n"), 4);
    QVERIFY(d.contains("\"Well 3, north\"\r\n"));
    // The companion begins with the grid's header and then lists the newest result first, as on
    // screen.
    QVERIFY(c.startsWith("\"No.\",\"ID\",\"Abs.\",\"\"\r\n\"3\",\"003\",\"0.300\",\"\"\r\n"));
}

void tst_photometric::failedSaveIsReportedAndNothingCountsAsSaved()
{
    QTemporaryDir dir;
    AbsRig rig;
    rig.confirm();
    rig.test(QStringLiteral("0.100"));
    rig.dialogs.messages.clear();
    // A path into a folder that does not exist, so the writing fails although the dialog itself
    // was answered.
    rig.dialogs.expectFile(dir.filePath(QStringLiteral("gone/RUN1.tst")));
    rig.dialogs.expect(Answer::Ok);
    rig.w->Save();
    QCOMPARE(rig.dialogs.messages.size(), 1);
    QCOMPARE(rig.dialogs.messages[0].icon, Icon::Critical);
    QVERIFY(rig.dialogs.messages[0].text.contains(QStringLiteral("RUN1")));
    QVERIFY(!rig.session.SaveFinished);
    QVERIFY(!rig.session.DataSaved);
    // The panel shows a file name just after a successful save, so it has to be blank here.
    QVERIFY(rig.main->txtFName->text().isEmpty());
    // The header and the one result, still in place for another attempt.
    QCOMPARE(rig.w->Grid1->Rows(), 2);
}

namespace {
// A small tmpfs over a folder for as long as it lives (root only).
struct Tmpfs {
    // Kept as encoded bytes, because the system calls below take a plain path and not a QString.
    QByteArray path;
    // Empty means mounted. The destructor relies on this and unmounts nothing if the mount failed;
    // the test uses the text to say why it is skipped.
    QString error;
    explicit Tmpfs(const QString &folder) : path(QFile::encodeName(folder))
    {
        // 64 KB is room for the old files and quick to fill up.
        if (::mount("tmpfs", path.constData(), "tmpfs", 0, "size=64k") != 0)
            error = QString::fromLocal8Bit(std::strerror(errno));
    }
    ~Tmpfs()
    {
        // MNT_DETACH takes the mount out of the folder tree at once, even if something still has a
        // file open there, so the temporary folder below it can be removed.
        if (error.isEmpty())
            ::umount2(path.constData(), MNT_DETACH);
    }
    [[nodiscard]] bool remountReadOnly() const
    {
        return ::mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    // Fills the free space to the last byte.
    void fill() const
    {
        const int fd = ::open((path + "/filler").constData(), O_WRONLY | O_CREAT, 0644);
        const QByteArray block(4096, 'x');
        // Whole blocks first, for speed. When the next one no longer fits, the single bytes of the
        // second loop use up what is left, so not even a tiny file finds room.
        while (::write(fd, block.constData(), block.size()) > 0) {
        }
        while (::write(fd, "x", 1) > 0) {
        }
        ::close(fd);
    }
};

// Sets or clears a file's immutable flag, which holds even for root.
bool setImmutable(const QString &path, bool on)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    int flags = 0;
    // The present flags are read first, so that changing one leaves the others as they are. If the
    // reading fails, ok stays false and nothing is written back.
    bool ok = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    if (fd >= 0)
        ::close(fd);
    // False also where the file system has no such flags, which the caller takes as a reason to
    // skip.
    return ok;
}

QByteArray contents(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened gives a text that matches none of the expected contents, so a
    // lost file fails the comparison readably.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}
} // namespace

void tst_photometric::saveFaultsKeepOldFilesAndResults_data()
{
    QTest::addColumn<QString>("fault");
    for (const char *fault : {"read-only folder", "full disk", "folder removed after the dialog",
                              "write-protected old file", "dialog cancelled"})
        QTest::newRow(fault) << QString::fromLatin1(fault);
}

// Whatever stops a save, the files already there stay as they were, the
// operator is told (unless they cancelled), and the results stay on screen,
// unsaved. Root ignores permission bits, so there a read-only mount and the
// immutable flag stand in for them.
void tst_photometric::saveFaultsKeepOldFilesAndResults()
{
    QFETCH(QString, fault);
    const bool root = ::geteuid() == 0;
    QTemporaryDir dir;
    // A folder inside the temporary one, so it can be mounted over, locked or removed while the
    // outer folder stays for the cleanup.
    const QString folder = dir.filePath(QStringLiteral("data"));
    QVERIFY(QDir().mkdir(folder));
    // Declared after dir and so destroyed before it: the mount is gone by the time the temporary
    // folder is deleted.
    std::unique_ptr<Tmpfs> tmpfs;
    // A full disk needs a small file system of its own for any user, a read-only folder just for
    // root. Where mounting is not permitted, the row is skipped.
    if (fault == QLatin1String("full disk") || (fault == QLatin1String("read-only folder") && root)) {
        tmpfs = std::make_unique<Tmpfs>(folder);
        if (!tmpfs->error.isEmpty())
            QSKIP(qPrintable(QStringLiteral("cannot mount a tmpfs here (%1)").arg(tmpfs->error)));
    }
    const QString data = folder + QStringLiteral("/RUN1.tst"),
                  companion = folder + QStringLiteral("/RUN1.xls");
    // Contents of an earlier run with the single value 0.900, which does not occur in the new
    // results, so an overwritten file cannot be mistaken for the old one.
    const QByteArray oldData = "\"Varnoket1\"\r\n\"Abs\",\"2\",\"2\"\r\n\"old\"\r\n"
                               "\"546\",\"\",\"\",\"\",\"\",\"Abs\"\r\n\"1\",\"001\",\"0.900\",\"\"\r\n";
    const QByteArray oldCompanion = "\"No.\",\"ID\",\"Abs.\",\"\"\r\n\"1\",\"001\",\"0.900\",\"\"\r\n";
    const bool oldFiles = fault != QLatin1String("folder removed after the dialog");
    if (oldFiles) {
        // The two files go out of scope with this block, so their contents are written and closed
        // before the fault is set up.
        QFile d(data), c(companion);
        QVERIFY(d.open(QIODevice::WriteOnly) && d.write(oldData) == oldData.size());
        QVERIFY(c.open(QIODevice::WriteOnly) && c.write(oldCompanion) == oldCompanion.size());
    }

    AbsRig rig;
    rig.confirm();
    for (const char *a : {"0.100", "0.200", "0.300"})
        rig.test(QString::fromLatin1(a));
    // A copy of all four columns before the save, compared with the grid again at the end.
    QStringList shown;
    for (int c = 0; c < 4; ++c)
        shown += rig.column(c);

    // The fault comes after the old files and the measurements are in place and before Save. Set
    // up earlier, it would stop the test's own preparation.
    if (fault == QLatin1String("read-only folder")) {
        if (root)
            QVERIFY(tmpfs->remountReadOnly());
        else
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    } else if (fault == QLatin1String("full disk")) {
        tmpfs->fill();
    } else if (fault == QLatin1String("folder removed after the dialog")) {
        // Runs once the dialog has returned its file name, so the folder still exists when it is
        // chosen and is gone when the writing starts.
        rig.dialogs.afterFileDialog = [&] { QVERIFY(QDir(folder).removeRecursively()); };
    } else if (fault == QLatin1String("write-protected old file")) {
        if (root && !setImmutable(data, true))
            QSKIP("this file system has no immutable flag");
        if (!root)
            QVERIFY(QFile::setPermissions(data, QFile::ReadOwner));
    }
    const bool cancelled = fault == QLatin1String("dialog cancelled");
    rig.dialogs.messages.clear();
    // An empty name stands for a cancelled dialog. No error box may follow then, so no answer is
    // queued for one.
    rig.dialogs.expectFile(cancelled ? QString() : data);
    if (!cancelled)
        rig.dialogs.expect(Answer::Ok);
    rig.w->Save();
    // Undone before the checks, because a failed check leaves the function at once, and the
    // temporary folder could not be deleted with the protection still on.
    if (fault == QLatin1String("write-protected old file") && root)
        setImmutable(data, false);
    if (fault == QLatin1String("read-only folder") && !root)
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    if (oldFiles) {
        QCOMPARE(contents(data), oldData);
        QCOMPARE(contents(companion), oldCompanion);
        // Exactly the two old files: a half-written or temporary file with this name left behind
        // by the save would raise the count.
        QCOMPARE(QDir(folder).entryList(QDir::Files).filter(QStringLiteral("RUN1")).size(), 2);
    } else {
        // The save must not create the removed folder again on its own.
        QVERIFY(!QFileInfo::exists(folder));
    }
    if (cancelled) {
        QVERIFY(rig.dialogs.messages.isEmpty());
    } else {
        QCOMPARE(rig.dialogs.messages.size(), 1);
        QCOMPARE(rig.dialogs.messages[0].icon, Icon::Critical);
        // It names the file that failed: the companion goes first.
        QVERIFY2(
            rig.dialogs.messages[0].text.contains(QDir::toNativeSeparators(folder + QStringLiteral("/RUN1"))),
            qPrintable(rig.dialogs.messages[0].text));
        QVERIFY(!rig.session.SaveFinished);
    }
    // Holds for the cancelled dialog too: without a written file the results still count as
    // unsaved.
    QVERIFY(!rig.session.DataSaved);
    QVERIFY(rig.main->txtFName->text().isEmpty());
    QStringList after;
    for (int c = 0; c < 4; ++c)
        after += rig.column(c);
    QCOMPARE(after, shown);
    QCOMPARE(rig.w->Grid1->Rows(), 4);
}

// Follows the statistics line through a run: no grid, an empty grid, all rows, selected rows, a
// row without a number, and another method. The line may catch up through the event loop, so its
// texts are mostly awaited.
void tst_photometric::replicateStatisticsFollowRowsAndSelection()
{
    AbsRig rig;
    ResultGrid *grid = rig.w->Grid1;
    QLabel *line = rig.w->lblStatistics;
    QCOMPARE(accessibleText(line, QAccessible::Description), QStringLiteral("Replicate statistics"));
    QVERIFY(line->textInteractionFlags() & Qt::TextSelectableByMouse);
    QCOMPARE(line->text(), QString()); // no grid yet

    rig.confirm();
    QTRY_COMPARE(line->text(), QStringLiteral("Abs. (all rows): n = 0"));
    // The deviations from the mean 0.5120 are 0, 0.003 and -0.003. The squares add up to 0.000018,
    // divided by n - 1 = 2 and rooted this gives 0.0030, and 0.0030 / 0.5120 is 0.59 %.
    for (const char *a : {"0.512", "0.515", "0.509"})
        rig.test(QString::fromLatin1(a));
    QTRY_COMPARE(line->text(),
                 QStringLiteral("Abs. (all rows): n = 3   mean = 0.5120   SD = 0.0030   CV = 0.59 %"));
    // A screen reader hears the figures, not only what they are.
    QCOMPARE(accessibleText(line),
             QStringLiteral("Abs. (all rows): n = 3   mean = 0.5120   SD = 0.0030   CV = 0.59 %"));

    // Rows 1 and 2 (0.509, 0.515) picked by click and Ctrl+click.
    const auto clickRow = [grid](int row, Qt::KeyboardModifiers keys) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, keys,
                          grid->visualRect(grid->model()->index(row - 1, 1)).center());
    };
    clickRow(1, {});
    clickRow(2, Qt::ControlModifier);
    // For 0.509 and 0.515 the SD is 0.006 / sqrt(2) = 0.0042, which is 0.83 % of the mean. The
    // larger SD at the same mean proves that the third row is left out.
    QTRY_COMPARE(line->text(),
                 QStringLiteral("Abs. (selected rows): n = 2   mean = 0.5120   SD = 0.0042   CV = 0.83 %"));

    // A test before a reading is left out and counted.
    grid->clearSelection();
    rig.test(QStringLiteral("------"));
    QTRY_COMPARE(line->text(),
                 QStringLiteral("Abs. (all rows): n = 3   mean = 0.5120   SD = 0.0030   CV = 0.59 %"
                                "   (1 not a number, left out)"));

    // With a factor the concentration column counts; a method change empties the line.
    rig.dialogs.expect(Answer::No); // "Save data or not?"
    rig.choose(int(frmAbsfm1::Method::Factor));
    QTRY_COMPARE(line->text(), QString());
    rig.w->Text5->setText(QStringLiteral("2"));
    rig.confirm();
    rig.test(QStringLiteral("0.100"));
    rig.test(QStringLiteral("0.200"));
    // The factor 2 turns 0.100 and 0.200 into 0.2 and 0.4: mean 0.3, SD 0.2 / sqrt(2) = 0.1414, CV
    // 47.14 %. From the absorbances the mean would be 0.15.
    QTRY_COMPARE(line->text(),
                 QStringLiteral("Conc. (all rows): n = 2   mean = 0.3000   SD = 0.1414   CV = 47.14 %"));
}

// Widgets, focus and the clipboard need a full QApplication, which this macro creates before it
// runs the slots.
QTEST_MAIN(tst_photometric)
#include "tst_photometric.moc"
