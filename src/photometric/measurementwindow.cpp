// SPDX-License-Identifier: GPL-3.0-or-later
#include "photometric/measurementwindow.h"

#include "common/replicatestatsline.h"
#include "common/session.h"
#include "common/twips.h"

#include "common/dialogs.h"
#include "common/filechoice.h"
#include "common/mainpanel.h"
#include "common/textformat.h"
#include "files/recordcodec.h"
#include "files/savefiles.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>

namespace varnoket {

// Holds what the measurement windows share, the grid, the row counter and the wavelength group,
// and guards the results until they are saved or dropped. Save takes the data from the derived
// window's dataFile and writes it, offerSave puts the question before it, and discardResults hands
// unsaved results to the archive before it empties the grid. Text6 is a hidden counter of the next
// row, so a value above 1 means there are results. m_session.SaveFinished reports the outcome of a
// save, DataSaved whether offerSave has to ask, and m_unsaved is kept for the archive.
MeasurementWindow::MeasurementWindow(Session &session, Dialogs &dialogs, MainPanel &main,
                                     WavelengthGroup::Settings wavelengthSettings, QWidget *parent)
    : QWidget(parent), m_session(session), m_dialogs(dialogs), m_main(main)
{
    setAutoFillBackground(true);
    setFixedSize(twips(WidthTwips, HeightTwips));
    wavelength = new WavelengthGroup(main, dialogs, std::move(wavelengthSettings), this);
    // Shortcuts to the group's own widgets, not a second set.
    txtWL = wavelength->txtWL;
    VScroll1 = wavelength->VScroll1;
    cmdWL = wavelength->cmdWL;
    Grid1 = new ResultGrid(this);
    Grid1->setAccessibleName(tr("Results"));
    Text6 = new QLineEdit(QStringLiteral("1"), this);
    Text6->hide();
}

void MeasurementWindow::Save()
{
    // Lowered first, so that every early return below reads as a save that did not happen.
    m_session.SaveFinished = false;
    if (!readyToSave())
        return;
    const QString path = askSavePath(saveFilter());
    // Cancelled: nothing was written, so the results stay.
    if (path.isEmpty())
        return;
    const DataFile file = dataFile(true);
    // Some data comes with a second file, which writeResults writes along with the main one.
    const std::optional<QByteArray> companion = companionOf(file);
    if (!writeResults(path, serialised(file), companion ? &*companion : nullptr))
        return;
    // Set from what was written, not merely because the write succeeded; offerSave goes by this
    // flag.
    m_session.SaveFinished = savesResults(file);
    m_main.txtFName->setText(QDir::toNativeSeparators(path));
    m_session.DataSaved = true;
    txtWL->setFocus();
}

bool MeasurementWindow::hasResults() const
{
    // Both are needed: a freshly confirmed photometric grid has two rows, header and blank, while
    // its counter still reads 1.
    return Grid1->Rows() > 1 && TextValue(Text6->text()) > 1;
}

// Asks whether to save before results are given up. Saved and NotSaved let the caller go on, the
// latter also when there was nothing to save; Kept tells it to leave the results alone. With
// untilSaved, a save that did not happen brings the question back.
MeasurementWindow::SaveOutcome MeasurementWindow::offerSave(Buttons buttons, const QString &title,
                                                            bool untilSaved)
{
    if (m_session.DataSaved || !hasResults()) {
        // Nothing is lost by going on, whatever the flag said.
        m_session.DataSaved = true;
        return SaveOutcome::NotSaved;
    }
    for (;;) {
        const Answer a = m_dialogs.message(tr("Save data or not?"), Icon::Question, buttons, title);
        // Esc answers Cancel also where the box shows Yes and No only: the results stay.
        if (a != Answer::Yes)
            return a == Answer::Cancel ? SaveOutcome::Kept : SaveOutcome::NotSaved;
        Save();
        if (m_session.SaveFinished)
            return SaveOutcome::Saved;
        // A save that was cancelled or failed wrote nothing: the results stay, as after Cancel.
        if (!untilSaved)
            return SaveOutcome::Kept;
    }
}

void MeasurementWindow::discardResults(archive::DiscardReason reason)
{
    // Has to come first: dataFile reads the rows and the counter, which the next lines reset.
    resultsLeave(reason);
    Grid1->empty();
    Text6->setText(QStringLiteral("1"));
    if (sampleNumber)
        sampleNumber->setText(QStringLiteral("1"));
    tell(Results::Settled);
    // An empty grid has nothing to lose, so offerSave will not ask about it.
    m_session.DataSaved = true;
}

void MeasurementWindow::resultsLeave(archive::DiscardReason reason)
{
    if (archive && leavesUnsaved()) {
        // Taken as with a save, so the archive gets the rows that would have been written.
        const DataFile shown = dataFile(true);
        archive->discarded(resultSet, reason, rowsOf(shown));
    }
    // Cleared after the archive has used it, so that the next results do not join the set that has
    // just left.
    resultSet = {};
    m_unsaved = false;
}

void MeasurementWindow::recordOpened(const QString &path, const QByteArray &bytes, const DataFile &file)
{
    if (archive)
        archive->opened(resultSet, path, bytes, file);
    m_unsaved = false;
}

void MeasurementWindow::recordReopened(const QString &fromSet, const DataFile &file)
{
    if (archive)
        archive->reopened(resultSet, fromSet, file);
    m_unsaved = false;
}

void MeasurementWindow::recordRestored(const QString &journal, const DataFile &file)
{
    if (archive)
        archive->restored(resultSet, journal, file);
    // Unlike opened or reopened results, restored ones still count as unsaved, until writeResults
    // succeeds or they leave the window.
    m_unsaved = true;
}

void MeasurementWindow::recordFile(archive::FileAction action, const FileContent &file)
{
    if (archive)
        archive->file(resultSet, action, file.path, file.bytes);
}

void MeasurementWindow::recordPrint(const Printout &printout)
{
    if (!archive)
        return;
    // A printer leaves no file to hash.
    QByteArray bytes;
    // An empty name means paper, and no file is opened. A file that cannot be read leaves the
    // bytes empty, yet the printout is still recorded.
    if (QFile pdf(printout.file); !printout.file.isEmpty() && pdf.open(QIODevice::ReadOnly))
        bytes = pdf.readAll();
    archive->file(resultSet, archive::FileAction::Printed,
                  printout.file.isEmpty() ? printout.printer : printout.file, bytes);
}

QString MeasurementWindow::askSavePath(const QString &filter)
{
    return chooseFile(m_session, m_dialogs, FileDialog::Save,
                      FileRequest{tr("Save"),
                                  {},
                                  suggestedName(m_main.txtSName->text()) + QStringLiteral(".tst"),
                                  QStringLiteral("tst"),
                                  filter});
}

// Writes the data and, if given, its companion. False means the operator has already been told
// why, and neither the flags nor the archive have been touched.
bool MeasurementWindow::writeResults(const QString &path, const QByteArray &data, const QByteArray *companion)
{
    QList<FileContent> files{{path, data}};
    if (companion)
        files.append({companionPath(path), *companion});
    // The error text is the result: empty means success.
    const QString error = writeFiles(files);
    if (error.isEmpty()) {
        // Recorded only after the whole write succeeded, so the archive lists no file of a failed
        // save.
        for (const FileContent &f : std::as_const(files))
            recordFile(archive::FileAction::Saved, f);
        m_unsaved = false;
        tell(Results::Settled);
        return true;
    }
    m_dialogs.message(tr("The results could not be saved:\n%1\n\nThey are still here; "
                         "choose another folder or free some space and save again.")
                          .arg(error),
                      Icon::Critical, Buttons::Ok, tr("Save"));
    return false;
}

void MeasurementWindow::fillGrid(const QStringList &header, const QList<QStringList> &rows)
{
    // Holds back repainting while the cells change one by one; it must be switched on again at the
    // end.
    Grid1->setRedraw(false);
    Grid1->Clear();
    Grid1->setCols(5);
    // One more for the header: three rows of data make four, and data row 0 goes to grid row 1.
    Grid1->setRows(int(rows.size()) + 1);
    // value() gives an empty text for a missing cell, so a short row from a file leaves blanks
    // instead of reading out of range.
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < 4; ++c)
            Grid1->setTextMatrix(r + 1, c, rows[r].value(c));
    for (int c = 0; c < 4; ++c)
        Grid1->setTextMatrix(0, c, header.value(c));
    Grid1->setRedraw(true);
}

// Makes a caption and its entry field, placed in twips and owned by the window. A maxLength of 0
// keeps the field's own limit. captionOut returns the label to callers that show and hide it
// together with the field.
EntryField *MeasurementWindow::addField(const QString &caption, QRect captionTwips, QRect fieldTwips,
                                        EntryField::Kind kind, bool selectAll, int maxLength,
                                        QLabel **captionOut)
{
    QLabel *l = addLabel(caption, captionTwips);
    auto *f = new EntryField(this, kind, selectAll);
    f->setGeometry(twipsRect(fieldTwips.x(), fieldTwips.y(), fieldTwips.width(), fieldTwips.height()));
    f->setAccessibleName(caption);
    if (maxLength > 0)
        f->setMaxLength(maxLength);
    l->setBuddy(f);
    if (captionOut)
        *captionOut = l;
    return f;
}

QLabel *MeasurementWindow::addLabel(const QString &text, QRect g)
{
    auto *l = new QLabel(text, this);
    l->setGeometry(twipsRect(g.x(), g.y(), g.width(), g.height()));
    return l;
}

QPushButton *MeasurementWindow::addButton(const QString &caption, QRect g)
{
    auto *b = new QPushButton(caption, this);
    b->setGeometry(twipsRect(g.x(), g.y(), g.width(), g.height()));
    return b;
}

// Shortens the grid to make room: it ends at 60 + 5100 = 5160 twips and the line starts at 5220.
// The column is passed as a function because it can change with the method.
ReplicateStatsLine *MeasurementWindow::addStatisticsLine(std::function<int()> column)
{
    Grid1->setGeometry(twipsRect(60, 60, 4560, 5100));
    auto *line = new ReplicateStatsLine(Grid1, std::move(column), this);
    line->setGeometry(twipsRect(60, 5220, WidthTwips - 120, 480));
    return line;
}

} // namespace varnoket
