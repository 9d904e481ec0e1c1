// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: report header, live readout and command buttons on top,
// the window of the current mode below, the archive's state and History at
// the bottom; it owns the clock, the 500 ms tick counter and the reading poll.
#include "archive/archive.h"
#include "common/mainpanel.h"
#include "files/recoveryjournal.h"
#include "link/readingpoll.h"
#include "photometric/measurementwindow.h"
#include "shell/calibrator.h"

#include <memory>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class QLabel;
class QPushButton;

namespace varnoket {

namespace archive {
class Sender;
}
namespace sign {
class SigningService;
}

struct Session;
class Dialogs;
class SerialLink;
class frmAbsfm1;
class frmConcfm2;
class frmTimefm5;
class frmAppSetup;
class HistoryWindow;
struct ReopenRequest;

class mdiform1 : public QWidget {
    Q_OBJECT
public:
    static constexpr int WidthTwips = 9570;
    // The strip at the bottom: the archive's state and the History button.
    static constexpr int ArchiveBarTwips = 360;
    // Tall enough for the panel, a whole measurement window below it and the strip.
    static constexpr int HeightTwips =
        MainPanel::FullHeightTwips + MeasurementWindow::HeightTwips + ArchiveBarTwips;

    // `writer` keeps the results archive (none: nothing is archived) and
    // `sender` forwards it to the lab's server (none: there is none); both
    // outlive this window.
    mdiform1(Session &session, Dialogs &dialogs, SerialLink &comm, archive::Writer *writer = nullptr,
             archive::Sender *sender = nullptr, QWidget *parent = nullptr);
    ~mdiform1() override;

    MainPanel *Picture1;
    QTimer Timer1;         // clock, 100 ms
    QTimer tmrAdd;         // TickCount, 500 ms
    QTimer tmrDataGetShow; // reading poll, 100 ms, off until both calibrations
    ReadingPoll poll;
    Calibrator calibrator;
    // The results on screen that are not saved yet, kept safe from a crash.
    RecoveryJournal journal;
    // What happens, for the results archive.
    archive::Archive archive;
    // The archive's state, empty while all is well, and the History button (Ctrl+H).
    QLabel *lblArchive;
    QPushButton *cmdHistory;
    // Signs the results on screen once they are saved (Alt+G).
    QPushButton *cmdSign;
    // Beside it, without a box: the wavelength no longer is the one of the
    // reference ("Wavelength changed: set 0A/100%T again"); empty while it is.
    QLabel *lblReference;

    [[nodiscard]] Session &session() const { return m_session; }

    void Form_Load();
    void Form_Resize();
    void Timer1_Timer();
    void tmrAdd_Timer();
    void tmrDataGetShow_Timer();
    void cmdExit_Click();
    void cmdSave_Click();
    void cmdOpen_Click();
    void cmdChoose_Click();
    void cmdPrint_Click();
    // Shows the History window (one, not modal).
    void cmdHistory_Click();
    // Opens the sign window for the saved results on screen.
    void cmdSign_Click();
    // The result set of the results on screen once they are saved, or empty.
    [[nodiscard]] QString signableSet() const;
    [[nodiscard]] HistoryWindow *historyWindow() const;
    // Puts a result set from History into its mode's window, as opening a file does.
    void reopen(const ReopenRequest &request);
    // The mode dialog, created on first use.
    frmAppSetup &appSetup();

    // Measurement windows, created and loaded on first reference.
    frmAbsfm1 &absWindow();
    frmConcfm2 &concWindow();
    frmTimefm5 &timeWindow();
    // The loaded window of a mode, or nullptr.
    [[nodiscard]] MeasurementWindow *loadedWindow(Mode mode) const;
    void unloadWindow(Mode mode);
    // Loads (if needed) and shows the window of a mode.
    void showWindow(Mode mode);

signals:
    // tmrAdd has advanced TickCount.
    void ticked();
    // The operator closed the main window: the program ends.
    void programEnded();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    template <typename W> W &load(QPointer<W> &slot);
    void instrumentLost();
    void showReadouts(const Readouts &r);
    void keepSafe(MeasurementWindow &window, MeasurementWindow::Results what);
    void showArchiveState();
    // The signing service, made on first use; none without an archive.
    sign::SigningService *signing();
    void showReferenceState();
    void placeArchiveState();
    // At a clean end: whether to end although records could not be written.
    // `closing`: the records the end itself adds (a run stopped, results dropped).
    [[nodiscard]] bool archiveLetsEnd(int closing);

    Session &m_session;
    Dialogs &m_dialogs;
    SerialLink &m_comm;
    QWidget *m_client;
    // Owned as Qt children; unloading deletes them.
    QPointer<frmAbsfm1> m_abs;
    QPointer<frmConcfm2> m_conc;
    QPointer<frmTimefm5> m_time;
    QPointer<frmAppSetup> m_appSetup;
    archive::Writer *m_writer;
    archive::Sender *m_sender;
    QPointer<HistoryWindow> m_history;
    // Signs result sets from History and the main window; made on first use.
    std::unique_ptr<sign::SigningService> m_signing;
    // The operator has been told that the journal cannot be written.
    bool m_journalWarned = false;
};

} // namespace varnoket
