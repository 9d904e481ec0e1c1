// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/startup.h"

#include "common/dialogs.h"
#include "common/privatefiles.h"
#include "common/session.h"
#include "curve/frmconcfm2.h"
#include "kinetics/frmtimefm5.h"
#include "photometric/frmabsfm1.h"
#include "shell/controlstates.h"
#include "shell/mdiform1.h"
#include "shell/opendatafile.h"

#include "common/entryfield.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>

namespace varnoket {

Startup::Startup(Session &session, Dialogs &dialogs, PortMap ports, archive::Writer *writer,
                 archive::Sender *sender, QObject *parent)
    : QObject(parent), form4(std::move(ports), dialogs), m_session(session), m_dialogs(dialogs),
      m_writer(writer), m_sender(sender)
{
    connect(&splash, &frmStart::connectRequested, &form4, &Form4::Form_Load);
    connect(&splash, &frmStart::exitRequested, this, [this] { emit finished(0); });
    connect(&form4, &Form4::connected, this, &Startup::connected);
    connect(&form4, &Form4::cancelled, this, [this] { emit finished(0); });
    // The splash comes before any entry field: Enter on "&Exit" must work too.
    pressButtonsOnEnter();
}

Startup::~Startup() = default;

void Startup::start()
{
    splash.show();
}

mdiform1 &Startup::main()
{
    if (!m_main) {
        m_main = std::make_unique<mdiform1>(m_session, m_dialogs, form4.Comm1, m_writer, m_sender);
        connect(m_main.get(), &mdiform1::ticked, this, &Startup::firstTick);
        connect(m_main.get(), &mdiform1::programEnded, this, [this] { emit finished(0); });
        connect(&m_main->calibrator, &Calibrator::calibrationEnded, this, &Startup::offerRecovery);
    }
    return *m_main;
}

void Startup::connected()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    PostConnectSetup();
    // The operator's first instruction waits for one tick of the 500 ms timer.
    m_session.TickCount = 0;
    m_awaitingTick = true;
}

void Startup::PostConnectSetup()
{
    mdiform1 &m = main();
    m.Picture1->Text1->setText(QStringLiteral("546"));
    // Loading order matters: the photometric window's load comes last and sets
    // the mode and the main window's captions.
    for (MeasurementWindow *w : {static_cast<MeasurementWindow *>(&m.timeWindow()),
                                 static_cast<MeasurementWindow *>(&m.concWindow()),
                                 static_cast<MeasurementWindow *>(&m.absWindow())}) {
        w->txtWL->setText(QStringLiteral("546"));
        w->VScroll1->setValue(546);
    }
    QApplication::restoreOverrideCursor();
    m.unloadWindow(Mode::StdCurve);
    m.unloadWindow(Mode::TimeScan);

    splash.hide();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        m.move(screen->availableGeometry().center() - m.rect().center());
    m.show();
    frmAbsfm1 &abs = m.absWindow();
    abs.show();
    m_session.CurrentMode = Mode::Photometric;

    m.Picture1->cmdChoose->setEnabled(false);
    m.Picture1->cmdOpen->setEnabled(false);
    DisableWavelengthControls(&abs);
    for (int i = 3; i >= 0; --i)
        abs.optMethod[i]->setEnabled(false);
    abs.cmdConfirm->setEnabled(false);
}

void Startup::firstTick()
{
    if (!m_awaitingTick || m_session.TickCount <= 0)
        return;
    m_awaitingTick = false;
    Message m{tr("Insert occluder into cell holder, and then set 0%T by pressing 0%T button"),
              Icon::Information, Buttons::Ok, tr("Operator"), true};
    m_dialogs.message(m);
}

// Results an unclean end left unsaved are offered once both calibrations have
// succeeded: from then on opening a file is allowed, and restoring is opening
// the results as a file, with every window control in its usual state.
void Startup::offerRecovery()
{
    if (m_recoveryOffered || !m_session.DarkDone || !m_session.ReferenceDone)
        return;
    m_recoveryOffered = true;
    mdiform1 &m = main();
    const QString path = m.journal.path();
    if (!QFile::exists(path))
        return;
    QString error;
    const std::optional<DataFile> file = RecoveryJournal::read(path, &error);
    if (!file) {
        // Kept aside for a closer look, and not asked about at every start.
        // What the operator loses here stays on record, with a fingerprint of what was there.
        QByteArray bytes;
        if (QFile f(path); f.size() <= RecoveryJournal::MaxBytes && f.open(QIODevice::ReadOnly))
            bytes = f.readAll();
        QString aside = setAside(path);
        if (aside.isEmpty())
            aside = path;
        archive::ResultSet none;
        m.archive.file(none, archive::FileAction::SetAside, aside, bytes);
        m_dialogs.message(tr("The program did not end properly last time, and the results it "
                             "had not saved could not be read (%1).\nThe file is kept as %2.")
                              .arg(error, QDir::toNativeSeparators(aside)),
                          Icon::Warning, Buttons::Ok, tr("Restore"));
        return;
    }
    const qsizetype count = rowsOf(*file).size();
    const Answer a = m_dialogs.message(
        tr("The program did not end properly last time: %1 of \"%2\" %3 not saved.\n\n"
           "Restore them? Yes puts them back in their window, ready to be saved; "
           "No deletes them.",
           "%1 is \"1 result\" or \"n results\", %2 the mode, %3 \"was\" or \"were\"")
            .arg(count == 1 ? tr("1 result") : tr("%1 results").arg(count), modeCaption(modeOf(*file)),
                 count == 1 ? tr("was", "1 result was not saved") : tr("were", "n results were not saved")),
        Icon::Question, Buttons::YesNo, tr("Restore"));
    // Only a plain No deletes them: Esc or closing the box keeps them, back in their window.
    if (a == Answer::No) {
        archive::ResultSet declined;
        m.archive.discarded(declined, archive::DiscardReason::RestoreDeclined, rowsOf(*file));
        QFile::remove(path);
        return;
    }
    showDataFile(m, m_session, *file, QString());
    if (MeasurementWindow *w = m.loadedWindow(modeOf(*file)))
        w->recordRestored(path, *file);
    // Shown as from a file, but still to be saved, and still kept safe.
    m_session.DataSaved = false;
    m.Picture1->cmdSave->setEnabled(true);
    const QString failed = m.journal.start(*file);
    if (!failed.isEmpty())
        m_dialogs.message(tr("The restored results cannot be kept safe in case the program or "
                             "the PC stops:\n%1\n\nSave them soon.")
                              .arg(failed),
                          Icon::Warning, Buttons::Ok, tr("Save"));
}

} // namespace varnoket
