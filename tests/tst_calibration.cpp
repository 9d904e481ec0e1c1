// SPDX-License-Identifier: GPL-3.0-or-later
// The 0%T and 0A/100%T calibrations with the simulated instrument on a real
// pseudo-terminal: either order, every failure, long replies, and the poll
// stopped and restarted around a repeated calibration.
#include "apprig.h"
#include "link/calibration.h"
#include "photometric/frmabsfm1.h"

#include <QRadioButton>
#include <QScrollBar>

using namespace varnoket;

namespace {
// Serves two cases: after a reference-first success it follows "Sucessful!" in the message, and
// when the instrument answers the dark command with L it is the whole warning.
const QString occluderHint =
    QStringLiteral("Insert occluder into cell holder, and then set 0%T by pressing 0%T button");
const QString referenceHint =
    QStringLiteral("Successful!\r\nPlease insert the reference-sample, and press the 0A button");

// Mode choice, file opening and the photometric controls: off until both succeeded.
bool functionsEnabled(mdiform1 &m)
{
    frmAbsfm1 &abs = m.absWindow();
    // The result is an AND over all these controls, so true proves every one is on, while false
    // proves only that at least one is off.
    bool on = m.Picture1->cmdChoose->isEnabled() && m.Picture1->cmdOpen->isEnabled() &&
              abs.cmdConfirm->isEnabled() && abs.txtWL->isEnabled() && abs.VScroll1->isEnabled() &&
              abs.cmdWL->isEnabled();
    for (QRadioButton *o : abs.optMethod)
        on = on && o->isEnabled();
    return on;
}
} // namespace

// Every test function builds its own AppRig, so counts, done flags and queued dialog answers never
// carry over from one data row to the next.
class tst_calibration : public QObject {
    Q_OBJECT
private slots:
    void eitherOrder_data();
    void eitherOrder();
    void failures_data();
    void failures();
    void failedReferenceStillAskedForAfterDark();
    void countReplies_data();
    void countReplies();
    void silentInstrumentIsBounded();
    void repeatedCalibrationPausesThePoll();
    void blankStaysAfterAWaitingPollCycle_data();
    void blankStaysAfterAWaitingPollCycle();
};

void tst_calibration::eitherOrder_data()
{
    QTest::addColumn<bool>("darkFirst");
    QTest::newRow("0%T first") << true;
    QTest::newRow("0A/100%T first") << false;
}

// Runs one calibration, checks the half-calibrated state, then runs the other and checks that
// everything opens up. The first press must give one message naming the next step; the second must
// give none.
void tst_calibration::eitherOrder()
{
    QFETCH(bool, darkFirst);
    AppRig rig;
    QVERIFY(rig.connect());
    mdiform1 &m = rig.main();
    MainPanel &p = *m.Picture1;
    // Cleared so that the size check after the press counts the calibration's own message and
    // nothing left from connecting.
    rig.dialogs.messages.clear();
    rig.instrument->setFixedCount(darkFirst ? 1200 : 58000);
    if (darkFirst)
        rig.instrument->setOccluder();
    // The answer is queued before the press because the message comes up while the press is being
    // handled.
    rig.dialogs.expect(Answer::Ok);
    QVERIFY(rig.press(darkFirst ? p.Command4 : p.Command3));

    QCOMPARE(rig.dialogs.messages.size(), 1);
    const Message &first = rig.dialogs.messages[0];
    QCOMPARE(first.text, darkFirst ? referenceHint : QStringLiteral("Sucessful!\r\n") + occluderHint);
    QCOMPARE(first.icon, Icon::Information);
    QCOMPARE(first.title, QStringLiteral("Test"));
    QCOMPARE(p.Text2->text(), darkFirst ? QStringLiteral("0%T") : QStringLiteral("BLANK"));
    QCOMPARE(p.Text3->text(), darkFirst ? QStringLiteral("0%T") : QStringLiteral("BLANK"));
    // Counts are kept as text, so the dark count 1200 is compared as "01200" with its leading
    // zero. The side not yet calibrated must still hold its starting value, 1000 for dark or 60000
    // for reference.
    QCOMPARE(rig.session.DarkCount, darkFirst ? QStringLiteral("01200") : QStringLiteral("1000"));
    QCOMPARE(rig.session.ReferenceCount, darkFirst ? QStringLiteral("60000") : QStringLiteral("58000"));
    // One success is not enough: the functions and the poll stay off, yet both calibration buttons
    // and Exit must be usable or the operator could not go on.
    QVERIFY(!functionsEnabled(m));
    QVERIFY(!m.tmrDataGetShow.isActive());
    QVERIFY(p.Command3->isEnabled() && p.Command4->isEnabled() && p.cmdExit->isEnabled());

    rig.instrument->setFixedCount(darkFirst ? 58000 : 1200);
    rig.instrument->setOccluder();
    if (darkFirst)
        rig.instrument->setReference();
    QVERIFY(rig.press(darkFirst ? p.Command3 : p.Command4));
    QCOMPARE(rig.dialogs.messages.size(), 1); // the second says nothing
    QCOMPARE(rig.session.DarkCount, QStringLiteral("01200"));
    QCOMPARE(rig.session.ReferenceCount, QStringLiteral("58000"));
    QVERIFY(functionsEnabled(m));
    QVERIFY(m.tmrDataGetShow.isActive());
    // The live readout now follows the cell with the new counts.
    rig.instrument->setFixedCount(29600);
    // With dark 1200 and reference 58000, a count of 29600 gives (29600 - 1200) / (58000 - 1200) =
    // 28400 / 56800 = 0.5, shown as 50.0. The wait is needed because the value arrives with a
    // later poll cycle.
    QTRY_COMPARE(p.Text3->text(), QStringLiteral("50.0"));
    // Absorbance of the same reading: -log10(0.5) = 0.301. It is compared without waiting, so both
    // fields have to be filled by the time 50.0 is seen.
    QCOMPARE(p.Text2->text(), QStringLiteral("0.301"));
}

// G is the command behind the 0A button and T the one behind 0%T. The texts and icons differ from
// row to row, down to the space after the comma, and are compared exactly.
void tst_calibration::failures_data()
{
    QTest::addColumn<bool>("reference");
    QTest::addColumn<QString>("fault"); // "noack", "light"
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("icon");
    QTest::newRow("G without its letter") << true << "noack"
                                          << "Adjust 0A failed,please try again" << int(Icon::Warning);
    QTest::newRow("T without its letter") << false << "noack"
                                          << "Adjust 0T failed, please try again" << int(Icon::Information);
    QTest::newRow("T answered with L") << false << "light" << occluderHint << int(Icon::Warning);
}

// Whatever goes wrong, the starting counts and both done flags must be left as they were, and the
// operator must be able to try again.
void tst_calibration::failures()
{
    QFETCH(bool, reference);
    QFETCH(QString, fault);
    QFETCH(QString, text);
    QFETCH(int, icon);
    AppRig rig;
    QVERIFY(rig.connect());
    MainPanel &p = *rig.main().Picture1;
    rig.dialogs.messages.clear();
    rig.instrument->setOccluder();
    rig.instrument->setMissingAck(fault == QLatin1String("noack"));
    rig.instrument->setLightLeak(fault == QLatin1String("light"));
    // A factor typed before the press lets the later check tell a refreshed ConcFactor from an old
    // one.
    p.txtFactor->setText(QStringLiteral("3"));
    rig.dialogs.expect(Answer::Ok);
    QVERIFY(rig.press(reference ? p.Command3 : p.Command4));

    QCOMPARE(rig.dialogs.messages.size(), 1);
    QCOMPARE(rig.dialogs.messages[0].text, text);
    QCOMPARE(int(rig.dialogs.messages[0].icon), icon);
    QCOMPARE(rig.dialogs.messages[0].title, QStringLiteral("Wrong"));
    QCOMPARE(rig.session.DarkCount, QStringLiteral("1000"));
    QCOMPARE(rig.session.ReferenceCount, QStringLiteral("60000"));
    QVERIFY(!rig.session.DarkDone && !rig.session.ReferenceDone);
    QCOMPARE(rig.session.ConcFactor, QStringLiteral("3")); // refreshed whatever the outcome
    // Controls come back as after a success.
    QVERIFY(p.Command3->isEnabled() && p.Command4->isEnabled() && p.cmdExit->isEnabled());
    // Neither calibration has succeeded, so the mode choice remains off even though the
    // calibration buttons are back.
    QVERIFY(!p.cmdChoose->isEnabled());
}

// A failed 0A must not count as done. If it did, the dark success that follows would stay silent
// instead of asking for the reference sample.
void tst_calibration::failedReferenceStillAskedForAfterDark()
{
    AppRig rig;
    QVERIFY(rig.connect());
    MainPanel &p = *rig.main().Picture1;
    rig.dialogs.messages.clear();
    rig.instrument->setMissingAck(true);
    rig.dialogs.expect(Answer::Ok);
    QVERIFY(rig.press(p.Command3));
    rig.instrument->setMissingAck(false);
    rig.instrument->setOccluder();
    rig.dialogs.expect(Answer::Ok);
    QVERIFY(rig.press(p.Command4));
    QCOMPARE(rig.dialogs.texts(),
             (QStringList{QStringLiteral("Adjust 0A failed,please try again"), referenceHint}));
}

// The whole text after "G" is the reference count; only the last five
// characters after "T" are the dark count. A reply with anything but digits
// and blanks is no count (line noise, NULs); the count kept is its digits.
void tst_calibration::countReplies_data()
{
    QTest::addColumn<bool>("reference");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("count"); // empty: refused, the old count kept
    // An empty count string marks a reply that must be refused; countReplies branches on that, so
    // a new accepted row needs a non-empty count.
    const auto row = [](const char *name, bool reference, QByteArray reply, const char *count) {
        QTest::newRow(name) << reference << reply << QString::fromLatin1(count);
    };
    row("T long: its last five", false, "0012345", "12345");
    row("G long: whole", true, "6000012", "6000012");
    // The length is passed because a QByteArray built from a plain C string would stop at the
    // first NUL.
    row("T digits then NULs", false, QByteArray("01\0\0\0", 5), "");
    row("G digits then NULs", true, QByteArray("600\0\0", 5), "");
    // The last five characters, 01200, are digits only, yet the reply is refused: the check covers
    // the whole reply, not just the part that is kept. The literal is split because \x would
    // otherwise take the following digits into the same escape. The length 7 is 1, NUL and five
    // digits.
    row("T NUL before the last five", false,
        QByteArray("1\x00"
                   "01200",
                   7),
        "");
    // The last five characters are the blank and 1200, and the blank is dropped from the stored
    // count.
    row("T blanks around", false, " 1200", "1200");
    row("G blanks inside", true, "58 000", "58000");
    row("G letters", true, "5800x", "");
    // Blanks are allowed characters, but with no digit among them there is no count to keep.
    row("T blanks only", false, "     ", "");
    row("G sign", true, "-5800", "");
}

// Sends one raw reply through the chosen button and checks the stored count, the done flag and,
// for a refused reply, the message.
void tst_calibration::countReplies()
{
    QFETCH(bool, reference);
    QFETCH(QByteArray, reply);
    QFETCH(QString, count);
    AppRig rig;
    QVERIFY(rig.connect());
    MainPanel &p = *rig.main().Picture1;
    rig.dialogs.messages.clear();
    rig.instrument->setOccluder();
    rig.instrument->setPaced(true); // the count comes a character at a time
    rig.instrument->setRawCalibrationReply(reply);
    rig.dialogs.expect(Answer::Ok);
    QVERIFY(rig.press(reference ? p.Command3 : p.Command4));
    const QString &kept = reference ? rig.session.ReferenceCount : rig.session.DarkCount;
    // A refused reply must leave the starting value, 60000 or 1000, and not an empty or partly
    // read count.
    QCOMPARE(kept, count.isEmpty() ? QString::fromLatin1(reference ? "60000" : "1000") : count);
    QCOMPARE(reference ? rig.session.ReferenceDone : rig.session.DarkDone, !count.isEmpty());
    // A refused count is reported with the same text as a missing acknowledgement.
    if (count.isEmpty())
        QCOMPARE(rig.dialogs.texts(),
                 QStringList{reference ? QStringLiteral("Adjust 0A failed,please try again")
                                       : QStringLiteral("Adjust 0T failed, please try again")});
    QVERIFY(!rig.session.LastReading.contains(QChar(0)));
}

void tst_calibration::silentInstrumentIsBounded()
{
    AppRig rig;
    QVERIFY(rig.connect());
    MainPanel &p = *rig.main().Picture1;
    rig.dialogs.messages.clear();
    rig.instrument->setSilent(true);
    // The spy has to exist before the click, or an early end of the exchange would be missed.
    QSignalSpy ended(&rig.main().calibrator, &Calibrator::calibrationEnded);
    rig.dialogs.expect(Answer::Ok);
    // A direct click instead of rig.press, so the disabled button can be checked while the
    // exchange is still waiting for its reply.
    QTest::mouseClick(p.Command4, Qt::LeftButton);
    QVERIFY(!p.Command4->isEnabled()); // waiting, buttons off, interface alive
    // The exchange must give up by itself within its own limit; the extra 3000 ms is only slack
    // for a slow machine.
    QVERIFY(ended.wait(CalibrationExchange::WaitLimitMs + 3000));
    QCOMPARE(rig.dialogs.texts(), QStringList{QStringLiteral("Adjust 0T failed, please try again")});
    QVERIFY(p.Command4->isEnabled());
}

void tst_calibration::repeatedCalibrationPausesThePoll()
{
    AppRig rig;
    QVERIFY(rig.connectAndCalibrate());
    mdiform1 &m = rig.main();
    // Waits for a real reading to replace BLANK, which shows that the poll is running before it is
    // interrupted.
    QTRY_VERIFY(m.Picture1->Text2->text() != QStringLiteral("BLANK"));
    rig.instrument->setOccluder();
    QSignalSpy ended(&m.calibrator, &Calibrator::calibrationEnded);
    // Starts as false, so the test also fails if the T command never arrives.
    bool pollOffWhenSent = false;
    connect(rig.instrument.get(), &sim::InstrumentSimulator::commandReceived, this, [&](char c) {
        if (c == 'T')
            pollOffWhenSent = !m.tmrDataGetShow.isActive() && !m.poll.waiting();
    });
    rig.instrument->clearReceived();
    QTest::mouseClick(m.Picture1->Command4, Qt::LeftButton);
    QVERIFY(ended.wait(5000));
    QVERIFY(pollOffWhenSent);
    // Nothing else went down the line during the exchange.
    const QByteArray sent = rig.instrument->received();
    // A poll command before T is allowed, as a cycle may have been under way: "PT" passes, while
    // "TP" and "PTPT" fail.
    QVERIFY2(sent.endsWith('T') && !sent.mid(sent.indexOf('T')).contains('P'), sent.constData());
    QVERIFY(m.tmrDataGetShow.isActive());
    // The occluder is still in place, so the restarted poll must settle on 2.500.
    QTRY_COMPARE(m.Picture1->Text2->text(), QStringLiteral("2.500"));
}

void tst_calibration::blankStaysAfterAWaitingPollCycle_data()
{
    QTest::addColumn<bool>("concentration");
    QTest::newRow("Abs.") << false;
    QTest::newRow("C./Std. confirmed") << true;
}

// 0A/100%T pressed while a reading is on its way: the reading lands first,
// then the calibration's words, which the instrument then sees on screen.
void tst_calibration::blankStaysAfterAWaitingPollCycle()
{
    QFETCH(bool, concentration);
    AppRig rig;
    QVERIFY(rig.connectAndCalibrate());
    mdiform1 &m = rig.main();
    MainPanel &p = *m.Picture1;
    rig.instrument->setSample(0.25);
    QTRY_COMPARE(p.Text2->text(), QStringLiteral("0.250"));
    frmAbsfm1 &abs = m.absWindow();
    // The standard is confirmed as 10 at absorbance 0.250, so a sample of 0.500 reads 10 * 0.5 /
    // 0.25 = 20.000.
    if (concentration) {
        abs.optMethod[int(frmAbsfm1::Method::StdConc)]->click();
        abs.Text4->setText(QStringLiteral("10"));
        rig.dialogs.expect(Answer::Ok); // "Ready to Test"
        abs.cmdConfirm->click();
        rig.instrument->setSample(0.5);
        QTRY_COMPARE(p.Text4->text(), QStringLiteral("20.000"));
    }
    // The delay keeps a poll cycle waiting long enough for the click to fall in the middle of it.
    rig.instrument->setReplyDelay(40);
    QStringList shownWhenSent;
    connect(rig.instrument.get(), &sim::InstrumentSimulator::commandReceived, this, [&](char c) {
        // Takes the two fields at the moment G reaches the instrument. Looking only after the end
        // would not show whether a late reading had overwritten the calibration's words.
        if (c == 'G')
            shownWhenSent = {p.Text2->text(), concentration ? p.Text4->text() : p.Text3->text()};
    });
    QVERIFY(QTest::qWaitFor([&] { return m.poll.waiting(); }, 2000));
    QSignalSpy ended(&m.calibrator, &Calibrator::calibrationEnded);
    QTest::mouseClick(p.Command3, Qt::LeftButton);
    QVERIFY(ended.wait(5000));
    // In the concentration case the fourth field goes back to the standard's own value, 10, and
    // must not keep the 20.000 of the last reading.
    QCOMPARE(shownWhenSent, (QStringList{QStringLiteral("BLANK"),
                                         concentration ? QStringLiteral("10") : QStringLiteral("BLANK")}));
}

// QTEST_MAIN supplies the application object the widgets need. The moc output is included below
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(tst_calibration)
#include "tst_calibration.moc"
