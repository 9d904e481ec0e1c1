// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frmappsetup.h"

#include "common/dialogs.h"
#include "common/session.h"
#include "common/twips.h"
#include "curve/frmconcfm2.h"
#include "shell/mdiform1.h"

#include <QPushButton>
#include <QRadioButton>

namespace varnoket {

// Lets the operator choose one of three measurement modes and carries out the switch. Its OK
// handler first settles the results of the current window, then unloads the windows of the other
// modes, shows the chosen one and resets the session's flags. The order matters, because the
// results must be recorded while the session and panel still describe the old mode. Backing out at
// the save question leaves everything as it was.
frmAppSetup::frmAppSetup(mdiform1 &main, Session &session, Dialogs &dialogs)
    : QDialog(&main, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint),
      m_main(main), m_session(session), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("frmAppSetup"));
    setWindowTitle(tr("Application"));
    setModal(false);
    setFixedSize(twips(3600, 2400));
    // Button i stands for MeasurementModes[i], which Command1_Click relies on. The rows start at
    // 240, 660 and 1080 twips, so the last ends at 1440, above the buttons at 1680.
    for (int i = 0; i < 3; ++i) {
        optMode[i] = new QRadioButton(modeCaption(MeasurementModes[i]), this);
        optMode[i]->setGeometry(twipsRect(360, 240 + i * 420, 2700, 360));
    }
    optMode[0]->setChecked(true);
    Command1 = new QPushButton(tr("OK"), this);
    Command1->setGeometry(twipsRect(360, 1680, 1260, 450));
    Command1->setDefault(true);
    cmdCancel = new QPushButton(tr("Cancel"), this);
    cmdCancel->setGeometry(twipsRect(1980, 1680, 1260, 450));
    connect(Command1, &QPushButton::clicked, this, &frmAppSetup::Command1_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmAppSetup::cmdCancel_Click);
}

void frmAppSetup::present()
{
    move(m_main.geometry().center() - rect().center());
    show();
    raise();
    activateWindow();
}

void frmAppSetup::cmdCancel_Click()
{
    // The radio buttons are not set back, so a cancelled choice is still checked at the next
    // present().
    hide();
}

void frmAppSetup::Command1_Click()
{
    if (MeasurementWindow *w = m_main.loadedWindow(m_session.CurrentMode)) {
        // Results not saved after all stay, with their window and mode; the dialog stays open.
        const MeasurementWindow::SaveOutcome saved = w->offerSave(Buttons::YesNoCancel, tr("Save"));
        if (saved == MeasurementWindow::SaveOutcome::Kept)
            return;
        // Recorded while "Operator:" and "Sample:" still say whose results they were.
        w->resultsLeave(archive::DiscardReason::ModeChange);
        if (saved == MeasurementWindow::SaveOutcome::Saved)
            w->discardResults(archive::DiscardReason::ModeChange);
    }

    MainPanel &p = *m_main.Picture1;
    p.clearReport(MainPanel::ResultsHeader);

    // The first mode is the fallback, so the loop can start at 1.
    Mode mode = MeasurementModes[0];
    for (int i = 1; i < 3; ++i)
        if (optMode[i]->isChecked())
            mode = MeasurementModes[i];
    for (Mode other : MeasurementModes)
        if (other != mode)
            m_main.unloadWindow(other);
    // Set only after the old windows have gone, since the archive's context reads CurrentMode for
    // its records.
    m_session.CurrentMode = mode;
    m_main.showWindow(mode);
    hide();
    m_main.setWindowTitle(modeTitle(mode));
    if (mode == Mode::StdCurve) {
        m_main.concWindow().clearStandards();
        m_session.FitMethod = CurveMethod::None; // no curve is fitted
    }

    m_session.PlotAvailable = false;
    // While this is true, SetModeControls leaves the save button alone.
    m_session.DataSaved = true;
    p.setResultCommands(false);
}

} // namespace varnoket
