// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/calibrator.h"

#include "common/dialogs.h"
#include "common/session.h"
#include "shell/controlstates.h"
#include "shell/mdiform1.h"

#include <optional>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace varnoket {

namespace {
// The calibration's record keeps what was said in English; the box says it in the operator's language.
const char *const occluderHint = QT_TRANSLATE_NOOP(
    "varnoket::Calibrator", "Insert occluder into cell holder, and then set 0%T by pressing 0%T button");
const char *const referenceFailed =
    QT_TRANSLATE_NOOP("varnoket::Calibrator", "Adjust 0A failed,please try again");
const char *const darkFailed =
    QT_TRANSLATE_NOOP("varnoket::Calibrator", "Adjust 0T failed, please try again");
//: %1 is the next instruction: put the occluder in and set 0%T
const char *const referenceDone = QT_TRANSLATE_NOOP("varnoket::Calibrator", "Sucessful!\r\n%1");
const char *const darkDone = QT_TRANSLATE_NOOP(
    "varnoket::Calibrator", "Successful!\r\nPlease insert the reference-sample, and press the 0A button");
} // namespace

// A calibration passes through three steps: start() rests the controls, exchange() hands over to
// m_exchange, and the finished signal connected here brings the outcome to exchangeFinished().
// m_kind carries which calibration it is from the first step to the last.
Calibrator::Calibrator(mdiform1 &main, Session &session, Dialogs &dialogs, SerialLink &link)
    : QObject(&main), m_main(main), m_session(session), m_dialogs(dialogs), m_link(link),
      m_exchange(session, link)
{
    connect(&m_exchange, &CalibrationExchange::finished, this, &Calibrator::exchangeFinished);
}

MeasurementWindow *Calibrator::activeWindow() const
{
    // Null when the recorded window is missing or not a measurement window, so the code here tests
    // the result before reading its field.
    return qobject_cast<MeasurementWindow *>(m_session.ActiveWindow);
}

bool Calibrator::bothDone() const
{
    return m_session.ReferenceDone && m_session.DarkDone;
}

void Calibrator::Command3_Click()
{
    start(Kind::Reference);
}

void Calibrator::Command4_Click()
{
    start(Kind::Dark);
}

void Calibrator::start(Kind kind)
{
    // A press during a running calibration is dropped; otherwise it would overwrite m_kind, and
    // the outcome would be credited to the wrong calibration.
    if (busy())
        return;
    m_kind = kind;
    // Must precede activeWindow(), which reads this entry. exchangeFinished() reads it again to
    // find the window whose wavelength controls it switches back on.
    m_session.ActiveWindow = m_main.loadedWindow(m_session.CurrentMode);
    if (bothDone())
        m_main.tmrDataGetShow.stop();

    MeasurementWindow *active = activeWindow();
    DisableWavelengthControls(active);
    SetModeControls(m_main, m_session.CurrentMode, false);

    // A reading still on its way would be taken for the acknowledgement.
    if (m_main.poll.waiting())
        connect(&m_main.poll, &ReadingPoll::cycleEnded, this, &Calibrator::exchange,
                Qt::SingleShotConnection);
    else
        exchange();
}

// After any waiting poll cycle has written its readouts, so these words stay.
void Calibrator::exchange()
{
    m_main.poll.abandon();
    if (m_kind == Kind::Reference) {
        MainPanel &p = *m_main.Picture1;
        if (MeasurementWindow *active = activeWindow())
            p.Text1->setText(active->txtWL->text());
        p.Text2->setText(QStringLiteral("BLANK"));
        p.Text3->setText(QStringLiteral("BLANK"));
        // Looked up again by mode, since this can run later than start(), once a waiting poll
        // cycle has ended.
        if (MeasurementWindow *shown = m_main.loadedWindow(m_session.CurrentMode))
            shown->referenceStarting();
        m_exchange.reference();
    } else {
        m_exchange.dark();
    }
}

void Calibrator::exchangeFinished(CalibrationOutcome outcome)
{
    // Copied because m_kind is cleared partway down, while the kind is still needed for the flags
    // and messages after that.
    const Kind kind = m_kind;
    const bool reference = kind == Kind::Reference;
    MainPanel &p = *m_main.Picture1;
    bool failed = outcome != CalibrationOutcome::Stored;
    const QString wrong = tr("Wrong");
    std::optional<Message> problem;
    QString recorded; // the problem in English
    const auto english = [](const char *text) { return QString::fromUtf8(text); };
    switch (outcome) {
    case CalibrationOutcome::Stored:
        // Only the dark calibration writes readouts here; after a stored reference the "BLANK" set
        // by exchange() stays.
        if (!reference) {
            p.Text2->setText(QStringLiteral("0%T"));
            p.Text3->setText(QStringLiteral("0%T"));
        }
        break;
    case CalibrationOutcome::LightLeak:
        problem = Message{tr(occluderHint), Icon::Warning, Buttons::Ok, wrong};
        recorded = english(occluderHint);
        break;
    case CalibrationOutcome::NoAck:
    case CalibrationOutcome::Timeout:
    case CalibrationOutcome::BadCount:
        problem = reference ? Message{tr(referenceFailed), Icon::Warning, Buttons::Ok, wrong}
                            : Message{tr(darkFailed), Icon::Information, Buttons::Ok, wrong};
        recorded = english(reference ? referenceFailed : darkFailed);
        break;
    // With no problem set, no box appears here and the archive gets a failure with an empty text.
    case CalibrationOutcome::Lost: break; // the main window has said the line is gone
    case CalibrationOutcome::NoPort:      // the adapter is still out, or another program took the port
        problem = Message{m_link.openFailureText(), Icon::Warning, Buttons::Ok, wrong};
        recorded = m_link.openFailureText(SerialLink::Language::English);
        break;
    }
    // Said after a success while the other calibration is still to do.
    const Message next{reference ? tr(referenceDone).arg(tr(occluderHint)) : tr(darkDone), Icon::Information,
                       Buttons::Ok, tr("Test")};
    const QString nextRecorded =
        reference ? english(referenceDone).arg(english(occluderHint)) : english(darkDone);
    // Looks at the other calibration's flag, because this one's is set only further down. If the
    // dark is done and the reference has just been stored, the pair is complete and no next
    // instruction is due.
    const bool completes = reference ? m_session.DarkDone : m_session.ReferenceDone;
    // Recorded before any box is shown. A failure keeps what the exchange received, a success the
    // stored count. The text is the problem if there is one, empty for a lost line or a completed
    // pair, and otherwise the next instruction.
    m_main.archive.calibration(reference ? archive::Calibration::Reference : archive::Calibration::Dark,
                               failed      ? m_exchange.received()
                               : reference ? m_session.ReferenceCount
                                           : m_session.DarkCount,
                               !failed,
                               problem               ? recorded
                               : failed || completes ? QString()
                                                     : nextRecorded);
    if (problem)
        m_dialogs.message(*problem);

    MeasurementWindow *active = activeWindow();
    m_session.ConcFactor = p.txtFactor->text();
    EnableWavelengthControls(active);
    if (reference && active)
        p.Text1->setText(active->txtWL->text());
    // Runs before this calibration's flag is set, so in photometric mode the run that completes
    // the pair still takes the waiting branch. The controls that waited are switched on at the
    // end, by cmdChoose, cmdOpen and calibrationsDone().
    restoreControls();
    m_kind = Kind::None;

    // True here only when both flags were already up, as in a repeated calibration. Polling,
    // stopped by start() under the same condition, then resumes even if the repeat failed. A first
    // completion starts it at the end of this method instead.
    if (bothDone())
        m_main.tmrDataGetShow.start();
    if (failed) {
        // Each way out of this method emits this once, as its last act, with the controls restored
        // and m_kind cleared.
        emit calibrationEnded();
        return;
    }
    // A reference, so the assignment reaches the session's own flag. A failed repeat has returned
    // above and leaves an earlier success standing.
    bool &done = reference ? m_session.ReferenceDone : m_session.DarkDone;
    done = true;
    // Text1 was refilled from the active window's field above; without such a window this records
    // what Text1 already held.
    if (reference)
        m_session.ReferenceWavelength = p.Text1->text();
    if (!bothDone()) {
        m_dialogs.message(next);
        emit calibrationEnded();
        return;
    }
    p.cmdChoose->setEnabled(true);
    p.cmdOpen->setEnabled(true);
    // Only loaded windows: touching one must not load it in another mode.
    for (Mode m : MeasurementModes)
        if (MeasurementWindow *w = m_main.loadedWindow(m))
            w->calibrationsDone();
    m_main.tmrDataGetShow.start();
    emit calibrationEnded();
}

// The controls as after any exchange, by mode.
void Calibrator::restoreControls()
{
    // Other modes get their controls back even while a calibration is outstanding.
    if (m_session.CurrentMode == Mode::Photometric && !bothDone()) {
        // The photometric controls wait for both calibrations.
        MainPanel &p = *m_main.Picture1;
        for (QPushButton *b : {p.Command3, p.Command4, p.cmdExit})
            b->setEnabled(true);
        // Takes back the EnableWavelengthControls call that exchangeFinished() made just before.
        DisableWavelengthControls(activeWindow());
        return;
    }
    SetModeControls(m_main, m_session.CurrentMode, true);
}

} // namespace varnoket
