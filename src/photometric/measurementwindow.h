// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the three measurement windows share: their place and size in the main
// window, the wavelength group, the result grid, the hidden row counter, Save,
// the question before results are dropped, and what the archive hears of them.
#include "archive/archive.h"
#include "common/dialogs.h"
#include "common/entryfield.h"
#include "common/printcopies.h"
#include "common/resultgrid.h"
#include "files/recoveryjournal.h"
#include "files/savefiles.h"
#include "photometric/wavelengthgroup.h"

#include <functional>
#include <QImage>
#include <QLineEdit>
#include <QWidget>

class QLabel;

namespace varnoket {

struct Session;
class Dialogs;
class MainPanel;
class ReplicateStatsLine;

class MeasurementWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int WidthTwips = 9425;
    static constexpr int HeightTwips = 5750;

    MeasurementWindow(Session &session, Dialogs &dialogs, MainPanel &main,
                      WavelengthGroup::Settings wavelength, QWidget *parent);

    // The mode this window measures in.
    [[nodiscard]] virtual Mode mode() const = 0;
    // Runs once when the window is loaded (first reference).
    virtual void Form_Load() = 0;
    // Switches the controls that must rest while the instrument is busy (a
    // calibration, a run): off before, on after.
    virtual void setControlsEnabled(bool on) = 0;
    // Both calibrations have succeeded: the controls that waited for them.
    virtual void calibrationsDone() {}
    // The 0A/100%T calibration begins: the live readout this window shows meanwhile.
    virtual void referenceStarting() {}
    // Refills the window from a data file of its mode; the report header
    // comes after, then opened().
    virtual void refillFrom(const DataFile &file) = 0;
    virtual void opened() {}
    // The results were saved before a file is opened over them: the window
    // starts afresh.
    virtual void restartForOpening() {}
    // Writes the window's results: asks for the file, writes it and its
    // companion; leaves Session::SaveFinished true only when results were written.
    void Save();
    // Whether the window shows results that a save would write.
    [[nodiscard]] bool hasResults() const;
    // What became of the results when the operator was asked before they go.
    enum class SaveOutcome {
        Saved,    // written to a file
        NotSaved, // the operator answered No, or no results waited to be saved
        Kept,     // Cancel or Esc, or the save was cancelled or failed: the caller stops
    };
    // Asks "Save data or not?" (question icon, `buttons`, `title`) when
    // unsaved results exist, and saves them on Yes. With `untilSaved` a Yes
    // whose save did not come about asks again.
    [[nodiscard]] SaveOutcome offerSave(Buttons buttons, const QString &title, bool untilSaved = false);
    // Drops the results on screen for `reason`: the grid emptied, the
    // numbering from 1 again, nothing waiting to be saved.
    void discardResults(archive::DiscardReason reason);
    // The data file of what the window shows, as Save writes it; without
    // its result rows when `results` is false.
    [[nodiscard]] virtual DataFile dataFile(bool results) const = 0;
    // The plot picture of this window for the report and image save, or a null image when no
    // plot exists.
    [[nodiscard]] virtual QImage plotImage() const { return {}; }
    // Figures the report prints under its header (the kinetic rate of a run).
    [[nodiscard]] virtual QStringList reportFigures() const { return {}; }

    // Set by the main window: open the serial port if it is closed, and
    // switch the reading poll on.
    std::function<void()> openPort;
    std::function<void()> startPoll;
    // Set by the main window, which keeps unsaved results safe from a crash:
    // a result has just gone in as grid row 1 (Added), or the results on
    // screen were written to a file or dropped (Settled).
    enum class Results { Added, Settled };
    std::function<void(Results)> resultsChanged;
    void tell(Results what)
    {
        if (what == Results::Added)
            m_unsaved = true;
        if (resultsChanged)
            resultsChanged(what);
    }

    // The reading behind the newest result when the result records another
    // value (a time-scan reading beyond the plot range, recorded as the
    // limit); empty when the result is the reading. The archive keeps it.
    QString newestReading;

    // The results archive, set by the main window (none for a window built
    // alone), and the result set of the results on screen.
    archive::Archive *archive = nullptr;
    archive::ResultSet resultSet;
    // The results on screen leave it for `reason`: recorded as dropped when
    // some are in no saved file; either way their result set ends.
    void resultsLeave(archive::DiscardReason reason);
    // Whether resultsLeave() would record results as dropped.
    [[nodiscard]] bool leavesUnsaved() const { return m_unsaved && hasResults(); }
    // The window was refilled: from a data file read from `path`, from a
    // result set of the archive, or with unsaved results put back from the
    // recovery journal at `journal`.
    void recordOpened(const QString &path, const QByteArray &bytes, const DataFile &file);
    void recordReopened(const QString &fromSet, const DataFile &file);
    void recordRestored(const QString &journal, const DataFile &file);
    // A file of these results written (an image too), or the report or plot printed.
    void recordFile(archive::FileAction action, const FileContent &file);
    void recordPrint(const Printout &printout);

    WavelengthGroup *wavelength;
    EntryField *txtWL;
    QScrollBar *VScroll1;
    QPushButton *cmdWL;
    ResultGrid *Grid1;
    // Number the next result gets; "1" means no results.
    QLineEdit *Text6;
    // The window's sample number ("Sample ID"), restarted with the results.
    QLineEdit *sampleNumber = nullptr;

protected:
    // The hooks of Save. Whether there is anything to save (a time scan
    // stops its run first); the save dialog's filter; whether writing `file`
    // saved results.
    [[nodiscard]] virtual bool readyToSave() { return true; }
    [[nodiscard]] virtual QString saveFilter() const { return tr("Data Files (*.tst)"); }
    [[nodiscard]] virtual bool savesResults(const DataFile &file) const { return !rowsOf(file).isEmpty(); }

    // Asks for the data file to write; empty when the operator cancelled.
    [[nodiscard]] QString askSavePath(const QString &filter);
    // Writes the data file and its companion (if any); false after telling
    // the operator why they could not be written.
    [[nodiscard]] bool writeResults(const QString &path, const QByteArray &data, const QByteArray *companion);

    // The grid of an opened file: 5 columns, the header row, then the rows
    // (four cells each) as the file lists them.
    void fillGrid(const QStringList &header, const QList<QStringList> &rows);

    // A field with its caption beside it: the caption is its buddy and its
    // accessible name. Geometry in twips.
    EntryField *addField(const QString &caption, QRect captionTwips, QRect fieldTwips, EntryField::Kind kind,
                         bool selectAll, int maxLength = 0, QLabel **captionOut = nullptr);
    QLabel *addLabel(const QString &text, QRect twipsGeometry);
    QPushButton *addButton(const QString &caption, QRect twipsGeometry);
    // The replicate statistics of grid column `column()` on a line under the
    // grid, which is shortened to make room for it.
    ReplicateStatsLine *addStatisticsLine(std::function<int()> column);

    Session &m_session;
    Dialogs &m_dialogs;
    MainPanel &m_main;

private:
    // Results went in since the last save that no file holds.
    bool m_unsaved = false;
};

} // namespace varnoket
