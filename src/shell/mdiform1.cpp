// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/mdiform1.h"

#include "archive/sender.h"
#include "archive/store.h"
#include "common/dialogs.h"
#include "common/session.h"
#include "common/textformat.h"
#include "common/twips.h"
#include "curve/frmconcfm2.h"
#include "history/historywindow.h"
#include "kinetics/form14.h"
#include "kinetics/frmtimefm5.h"
#include "link/seriallink.h"
#include "photometric/frmabsfm1.h"
#include "shell/controlstates.h"
#include "shell/frmappsetup.h"
#include "shell/opendatafile.h"
#include "shell/reportsignatures.h"
#include "shell/testreport.h"
#include "sign/signdialog.h"
#include "sign/signingservice.h"

#include <algorithm>
#include <QCloseEvent>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>
#include <QTime>

namespace varnoket {

mdiform1::mdiform1(Session &session, Dialogs &dialogs, SerialLink &comm, archive::Writer *writer,
                   archive::Sender *sender, QWidget *parent)
    : QWidget(parent), poll(session, comm), calibrator(*this, session, dialogs, comm),
      archive(
          writer,
          [this] {
              return archive::Context{Picture1->txtOperator->text(), m_session.CurrentMode,
                                      Picture1->Text1->text(), m_comm.portMap().device(m_comm.commPort()),
                                      Picture1->txtSName->text()};
          },
          [this](const QString &kind, qsizetype bytes) {
              // Shown without waiting: measuring goes on.
              m_dialogs.notify(Message{tr("A \"%1\" record of %2 bytes was too large to keep in the archive. "
                                          "The archive keeps its size and fingerprint instead; your results "
                                          "are unchanged.")
                                           .arg(kind, QString::number(bytes)),
                                       Icon::Warning, Buttons::Ok, tr("Archive")});
          }),
      m_session(session), m_dialogs(dialogs), m_comm(comm), m_writer(writer), m_sender(sender)
{
    setObjectName(QStringLiteral("mdiform1"));
    Picture1 = new MainPanel(this);
    Picture1->setGeometry(0, 0, twips(WidthTwips), twips(MainPanel::FullHeightTwips));
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    m_client->setGeometry(0, twips(MainPanel::FullHeightTwips), twips(WidthTwips),
                          twips(HeightTwips - MainPanel::FullHeightTwips - ArchiveBarTwips));
    m_client->setAutoFillBackground(true);
    m_client->setBackgroundRole(QPalette::Dark);
    setFixedSize(twips(WidthTwips, HeightTwips));
    // The client area takes whatever the top panel and the archive's strip leave free.
    connect(Picture1, &MainPanel::heightChanged, this, [this] {
        m_client->setGeometry(0, Picture1->height(), width(),
                              height() - Picture1->height() - twips(ArchiveBarTwips));
    });

    // Below the client area, so plot views leave it in sight: a state to read
    // at a glance, never a box, and History in line with "App." and "Quit".
    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("archiveBar"));
    bar->setGeometry(0, twips(HeightTwips - ArchiveBarTwips), twips(WidthTwips), twips(ArchiveBarTwips));
    lblReference = new QLabel(bar);
    lblReference->setGeometry(twipsRect(120, 0, 3960, ArchiveBarTwips));
    QFont bold = lblReference->font();
    bold.setBold(true);
    lblReference->setFont(bold);
    lblArchive = new QLabel(bar); // placed by its state (showArchiveState)
    cmdSign = new QPushButton(tr("Si&gn..."), bar);
    cmdSign->setGeometry(twipsRect(7320, 15, 1080, 330));
    cmdSign->setToolTip(tr("Sign the saved results on screen with your own account (Alt+G)"));
    cmdSign->setEnabled(false);
    cmdSign->setVisible(m_writer != nullptr);
    connect(cmdSign, &QPushButton::clicked, this, &mdiform1::cmdSign_Click);
    // No name or description of its own: a screen reader reads its words, and the reason from the tool tip.
    cmdHistory = new QPushButton(tr("&History"), bar);
    cmdHistory->setGeometry(twipsRect(8460, 15, 1080, 330));
    cmdHistory->setToolTip(tr("Every result and action kept in the archive (Alt+H, Ctrl+H)"));
    connect(cmdHistory, &QPushButton::clicked, this, &mdiform1::cmdHistory_Click);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_H), this), &QShortcut::activated, this,
            &mdiform1::cmdHistory_Click);
    connect(Picture1->Text1, &QLineEdit::textChanged, this, &mdiform1::showReferenceState);
    connect(&calibrator, &Calibrator::calibrationEnded, this, &mdiform1::showReferenceState);
    if (m_writer)
        connect(m_writer, &archive::Writer::stateChanged, this, &mdiform1::showArchiveState);
    if (m_sender)
        connect(m_sender, &archive::Sender::stateChanged, this, &mdiform1::showArchiveState);
    showArchiveState();

    Timer1.setInterval(100);
    tmrAdd.setInterval(500);
    tmrDataGetShow.setInterval(100);
    // Coarse timers may fire early; the tick counter bounds replies.
    for (QTimer *t : {&Timer1, &tmrAdd, &tmrDataGetShow})
        t->setTimerType(Qt::PreciseTimer);
    connect(&Timer1, &QTimer::timeout, this, &mdiform1::Timer1_Timer);
    connect(&tmrAdd, &QTimer::timeout, this, &mdiform1::tmrAdd_Timer);
    connect(&tmrDataGetShow, &QTimer::timeout, this, &mdiform1::tmrDataGetShow_Timer);
    connect(&poll, &ReadingPoll::readoutsReady, this, &mdiform1::showReadouts);
    connect(&comm, &SerialLink::lost, this, &mdiform1::instrumentLost);
    connect(Picture1->cmdExit, &QPushButton::clicked, this, &mdiform1::cmdExit_Click);
    connect(Picture1->cmdSave, &QPushButton::clicked, this, &mdiform1::cmdSave_Click);
    connect(Picture1->cmdOpen, &QPushButton::clicked, this, &mdiform1::cmdOpen_Click);
    connect(Picture1->cmdChoose, &QPushButton::clicked, this, &mdiform1::cmdChoose_Click);
    connect(Picture1->cmdPrint, &QPushButton::clicked, this, &mdiform1::cmdPrint_Click);
    connect(Picture1->Command3, &QPushButton::clicked, &calibrator, &Calibrator::Command3_Click);
    connect(Picture1->Command4, &QPushButton::clicked, &calibrator, &Calibrator::Command4_Click);

    Form_Load();
}

mdiform1::~mdiform1() = default;

void mdiform1::Form_Load()
{
    m_session.DataSaved = true;
    m_session.PlotAvailable = false;
    m_session.CurrentMode = Mode::None;
    m_session.DarkCount = QStringLiteral("1000");
    m_session.ReferenceCount = QStringLiteral("60000");
    Picture1->cmdSave->setEnabled(false);
    Picture1->cmdOpen->setEnabled(false);
    Picture1->cmdPrint->setEnabled(false);
    Timer1.start();
    tmrAdd.start();
    Timer1_Timer();
}

void mdiform1::Form_Resize()
{
    if (isMinimized())
        return;
    if (isMaximized()) {
        showNormal();
        return;
    }
    if (size() != twips(WidthTwips, HeightTwips))
        resize(twips(WidthTwips, HeightTwips));
}

void mdiform1::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

void mdiform1::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        Form_Resize();
}

void mdiform1::Timer1_Timer()
{
    const QLocale locale = QLocale::system();
    // The long time format shows seconds; its time-zone part is dropped.
    QString format = locale.timeFormat(QLocale::LongFormat);
    format.remove(QLatin1Char('t'));
    Picture1->txtTime->setText(locale.toString(QTime::currentTime(), format.trimmed()));
    Picture1->txtDate->setText(locale.toString(QDate::currentDate(), QLocale::ShortFormat));
    // Saves, new results, discards and mode changes all show in Sign... within a tick.
    cmdSign->setEnabled(!signableSet().isEmpty());
}

void mdiform1::tmrAdd_Timer()
{
    ++m_session.TickCount;
    poll.tickAdvanced();
    emit ticked();
}

void mdiform1::tmrDataGetShow_Timer()
{
    poll.cycle();
}

void mdiform1::showReadouts(const Readouts &r)
{
    Picture1->Text3->setText(r.transmittance);
    Picture1->Text2->setText(r.absorbance);
    if (r.hasConcentration)
        Picture1->Text4->setText(r.concentration);
}

void mdiform1::instrumentLost()
{
    tmrDataGetShow.stop();
    poll.abandon();
    // Samples of a readout that no longer changes would look like measurements.
    if (m_time)
        m_time->stopRun(QStringLiteral("instrument lost"));
    // The port's own error text after a pulled adapter is a stale errno
    // ("Resource temporarily unavailable"), so it is not shown. A calibration
    // opens the port again once the adapter is back.
    m_dialogs.message(tr("The instrument is no longer connected.\n"
                         "Readings have stopped. Your results are kept. Check the cable and "
                         "reconnect the instrument, then calibrate again (0%T, then 0A / 100%T): "
                         "readings resume."),
                      Icon::Critical, Buttons::Ok, tr("Error"));
}

void mdiform1::cmdExit_Click()
{
    close();
}

void mdiform1::cmdSave_Click()
{
    MeasurementWindow *w = loadedWindow(m_session.CurrentMode);
    if (!w)
        return;
    if (m_session.CurrentMode != Mode::StdCurve && w->Grid1->Rows() < 2)
        return;
    w->Save();
    if (m_session.CurrentMode == Mode::TimeScan && m_session.PlotAvailable && m_time)
        m_time->SavePic();
}

void mdiform1::cmdOpen_Click()
{
    if (m_session.CurrentMode == Mode::None)
        return;
    if (m_session.CurrentMode == Mode::TimeScan && m_time)
        m_time->stopRun(QStringLiteral("Open"));
    OpenDataFile(*this, m_session, m_dialogs);
}

void mdiform1::cmdPrint_Click()
{
    MeasurementWindow *w = loadedWindow(m_session.CurrentMode);
    // A signed set's report ends with its signatures: those that hold for its records as they now stand.
    const QList<ReportSignature> signatures = w && m_writer && w->resultSet.active()
                                                  ? reportSignatures(m_writer->path(), w->resultSet.id())
                                                  : QList<ReportSignature>();
    if (const auto printed = printButton(m_session, m_dialogs, *Picture1, w, signatures))
        w->recordPrint(*printed);
}

void mdiform1::cmdHistory_Click()
{
    if (!m_history) {
        HistorySource source(m_writer ? m_writer->path() : archive::defaultArchivePath(),
                             m_sender ? std::optional(m_sender->server()) : std::nullopt, m_sender);
        source.signing = signing();
        m_history = new HistoryWindow(std::move(source), m_dialogs, this);
        m_history->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_history, &HistoryWindow::reopenRequested, this, &mdiform1::reopen);
    } else {
        // What went in since it was last looked at.
        m_history->search();
    }
    m_history->show();
    m_history->raise();
    m_history->activateWindow();
}

HistoryWindow *mdiform1::historyWindow() const
{
    return m_history;
}

void mdiform1::reopen(const ReopenRequest &request)
{
    // As a file is opened: after both calibrations, and not while one runs or a time scan does.
    if (m_session.CurrentMode == Mode::None || !Picture1->cmdOpen->isEnabled()) {
        m_dialogs.message(tr("Results can be reopened when a file can be opened: after both "
                             "calibrations, and not during a calibration or a time-scan run."),
                          Icon::Information, Buttons::Ok, tr("History"));
        return;
    }
    if (!offerSaveBeforeOpening(*this, m_session))
        return;
    showDataFile(*this, m_session, request.file, QString());
    if (MeasurementWindow *w = loadedWindow(modeOf(request.file)))
        w->recordReopened(request.resultSet, request.file);
    raise();
    activateWindow();
}

sign::SigningService *mdiform1::signing()
{
    // Signing needs the archive it records into.
    if (m_writer && !m_signing)
        m_signing = std::make_unique<sign::SigningService>(
            m_writer->path(), *m_writer, m_sender ? std::optional(m_sender->server()) : std::nullopt,
            sign::systemPolicy());
    return m_signing.get();
}

QString mdiform1::signableSet() const
{
    const MeasurementWindow *w = loadedWindow(m_session.CurrentMode);
    return m_writer && w && w->resultSet.active() && !w->leavesUnsaved() ? w->resultSet.id() : QString();
}

void mdiform1::cmdSign_Click()
{
    const QString set = signableSet();
    if (set.isEmpty() || !signing())
        return;
    // Signing runs on the service's thread: measuring goes on while the window is open.
    auto *dialog =
        new sign::SignDialog(*signing(), set,
                             tr("Results of %1, sample \"%2\", operator \"%3\" (result set %4)")
                                 .arg(modeCaption(m_session.CurrentMode), Picture1->txtSName->text(),
                                      Picture1->txtOperator->text(), set),
                             archive::Station::ofThisProgram().osUser, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // History lists the new signature at its next search.
    if (m_history)
        connect(dialog, &sign::SignDialog::signedSet, m_history, &HistoryWindow::search);
    dialog->show();
}

void mdiform1::showArchiveState()
{
    const archive::WriterState local = m_writer ? m_writer->state() : archive::WriterState{};
    const archive::SenderState server = m_sender ? m_sender->state() : archive::SenderState{};
    lblArchive->setText(archive::stateText(local, server));
    lblArchive->setToolTip(archive::problemText(local, server));
    placeArchiveState();
    // A damaged archive file is told once, without waiting for an answer: measuring goes on.
    if (m_writer)
        for (const QString &text : m_writer->takeNotices())
            m_dialogs.notify(Message{text, Icon::Warning, Buttons::Ok, tr("Archive")});
}

// The archive's state in its place beside the wavelength warning; a longer
// one (a server's trouble, a long language) takes the room to its left that
// the warning leaves free, so it is read whole.
void mdiform1::placeArchiveState()
{
    const QRect place = twipsRect(4140, 0, 3120, ArchiveBarTwips);
    const int warningEnd = lblReference->text().isEmpty()
                               ? lblReference->x()
                               : lblReference->x() +
                                     std::min(lblReference->sizeHint().width(), lblReference->width()) +
                                     twips(60);
    const int left =
        std::max(warningEnd, std::min(place.left(), place.right() + 1 - lblArchive->sizeHint().width()));
    lblArchive->setGeometry(QRect(QPoint(left, place.top()), place.bottomRight()));
}

void mdiform1::showReferenceState()
{
    const QString &at = m_session.ReferenceWavelength;
    const bool moved =
        m_session.ReferenceDone && !at.isEmpty() && TextValue(Picture1->Text1->text()) != TextValue(at);
    lblReference->setText(moved ? tr("Wavelength changed: set 0A/100%T again") : QString());
    lblReference->setToolTip(moved ? tr("The reference was taken at %1 nm; readings at another "
                                        "wavelength are not absorbances against it.")
                                         .arg(at)
                                   : QString());
    placeArchiveState();
}

bool mdiform1::archiveLetsEnd(int closing)
{
    // Records go in within milliseconds; while the file cannot be written, waiting brings nothing.
    if (!m_writer || (m_writer->state().problem.isEmpty() && m_writer->flush(std::chrono::seconds(2))))
        return true;
    const archive::WriterState state = m_writer->state();
    if (state.waiting + closing == 0)
        return true;
    return m_dialogs.message(tr("The archive cannot be written at the moment:\n%1\n\nRecords "
                                "waiting to be written: %2. They are lost if the program ends "
                                "now.\n\nEnd anyway?")
                                 .arg(state.problem, QString::number(state.waiting + closing)),
                             Icon::Warning, Buttons::YesNo, tr("Exit")) == Answer::Yes;
}

void mdiform1::cmdChoose_Click()
{
    appSetup().present();
}

frmAppSetup &mdiform1::appSetup()
{
    if (!m_appSetup)
        m_appSetup = new frmAppSetup(*this, m_session, m_dialogs);
    return *m_appSetup;
}

void mdiform1::closeEvent(QCloseEvent *event)
{
    MeasurementWindow *w = loadedWindow(m_session.CurrentMode);
    if (w && w->offerSave(Buttons::YesNoCancel, tr("Exit")) == MeasurementWindow::SaveOutcome::Kept) {
        event->ignore();
        return;
    }
    // The archive hears how a run and unsaved results end with the program:
    // those records count among the ones that may not be written.
    const bool running = m_time && m_time->form14 && m_time->form14->running();
    const bool dropping = w && w->leavesUnsaved();
    if (!archiveLetsEnd(int(running) + int(dropping))) {
        event->ignore();
        return;
    }
    tmrDataGetShow.stop();
    if (m_time)
        m_time->stopRun(QStringLiteral("program ended"));
    if (w)
        w->resultsLeave(archive::DiscardReason::NoAtClose);
    // In the file before the end while it can be written; the writer's last attempt is one only.
    if (m_writer && m_writer->state().problem.isEmpty())
        (void)m_writer->flush(std::chrono::seconds(2));
    // A clean end: whatever was not saved, the operator chose to leave.
    journal.discard();
    event->accept();
    emit programEnded();
}

void mdiform1::keepSafe(MeasurementWindow &window, MeasurementWindow::Results what)
{
    if (what == MeasurementWindow::Results::Settled) {
        journal.discard();
        return;
    }
    // Results that went from the screen without a word, or that the journal
    // could not take: it starts afresh with what the window shows, and the
    // file it has stays until the new one replaces it.
    if (journal.results() != qsizetype(TextValue(window.Text6->text())) - 2)
        journal.renew();
    QStringList newest;
    QStringList columns;
    for (int c = 0; c < 4; ++c) {
        newest.append(window.Grid1->TextMatrix(1, c));
        columns.append(window.Grid1->TextMatrix(0, c));
    }
    archive.result(window.resultSet, window.dataFile(false), columns, newest, m_session.DarkCount,
                   m_session.ReferenceCount, window.Grid1->TextMatrix(1, 4), window.newestReading);
    const QString error = journal.add(newest, [&window](bool rows) { return window.dataFile(rows); });
    if (error.isEmpty()) {
        m_journalWarned = false;
        return;
    }
    // Once, not at every result: the results themselves are still all here.
    // Shown without waiting for an answer: a result may come from a time-scan
    // tick, and a tick held up by a box would stall the run.
    if (m_journalWarned)
        return;
    m_journalWarned = true;
    m_dialogs.notify(Message{tr("Unsaved results cannot be kept safe in case the program or the PC "
                                "stops:\n%1\n\nYour results are still here. Save them soon.")
                                 .arg(error),
                             Icon::Warning, Buttons::Ok, tr("Save")});
}

template <typename W> W &mdiform1::load(QPointer<W> &slot)
{
    if (!slot) {
        slot = new W(m_session, m_dialogs, *Picture1, m_client);
        slot->openPort = [this] {
            if (!m_comm.isOpen())
                (void)m_comm.open();
        };
        slot->startPoll = [this] { tmrDataGetShow.start(); };
        slot->resultsChanged = [this, w = slot.data()](MeasurementWindow::Results what) {
            keepSafe(*w, what);
        };
        slot->archive = &archive;
        slot->move(0, 0);
        slot->Form_Load();
    }
    return *slot;
}

frmAbsfm1 &mdiform1::absWindow()
{
    return load(m_abs);
}
frmConcfm2 &mdiform1::concWindow()
{
    return load(m_conc);
}
frmTimefm5 &mdiform1::timeWindow()
{
    if (!m_time) {
        load(m_time).timeScanControls = [this](bool on) {
            on ? EnableTimeScanControls(*this) : DisableTimeScanControls(*this);
        };
    }
    return *m_time;
}

MeasurementWindow *mdiform1::loadedWindow(Mode mode) const
{
    switch (mode) {
    case Mode::Photometric: return m_abs.data();
    case Mode::StdCurve: return m_conc.data();
    case Mode::TimeScan: return m_time.data();
    case Mode::None: break;
    }
    return nullptr;
}

void mdiform1::showWindow(Mode mode)
{
    MeasurementWindow *w = nullptr;
    switch (mode) {
    case Mode::Photometric: w = &absWindow(); break;
    case Mode::StdCurve: w = &concWindow(); break;
    case Mode::TimeScan: w = &timeWindow(); break;
    case Mode::None: return;
    }
    w->show();
    w->raise();
}

void mdiform1::unloadWindow(Mode mode)
{
    // Its results go with it.
    if (journal.mode() == mode)
        journal.discard();
    if (MeasurementWindow *w = loadedWindow(mode))
        w->resultsLeave(archive::DiscardReason::ModeChange);
    switch (mode) {
    case Mode::Photometric: delete m_abs; break;
    case Mode::StdCurve: delete m_conc; break;
    case Mode::TimeScan: delete m_time; break;
    case Mode::None: break;
    }
    // A plot view goes with its window.
    if (Picture1->Frame1->isHidden())
        Picture1->setPlotView(false);
}

} // namespace varnoket
