// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/opendatafile.h"

#include "common/dialogs.h"
#include "common/filechoice.h"
#include "common/mainpanel.h"
#include "common/session.h"
#include "shell/mdiform1.h"

#include <array>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

namespace varnoket {

namespace {

struct Opening {
    Q_DECLARE_TR_FUNCTIONS(Opening)
};

void openFailed(Dialogs &dialogs, const QString &why)
{
    QString text = Opening::tr("Open file failed");
    if (!why.isEmpty())
        text += QStringLiteral("\n(") + why + QLatin1Char(')');
    dialogs.message(text, Icon::Warning, Buttons::Ok);
}

// The window of the file's mode: the current one refilled in place, or the
// current one unloaded and the file's one shown.
MeasurementWindow &switchTo(mdiform1 &main, Session &session, Mode mode, const QString &title)
{
    if (session.CurrentMode != mode) {
        main.unloadWindow(session.CurrentMode);
        main.showWindow(mode);
        main.setWindowTitle(title);
    }
    return *main.loadedWindow(mode);
}

// The report header fields every data file refills, in this order: wavelength,
// sample name, operator, test mode, unit, factor.
void commonEnd(mdiform1 &main, Session &session, const QString &path, const ReportHeader &report)
{
    MainPanel &p = *main.Picture1;
    const std::pair<QLineEdit *, QString> fields[] = {{p.txtWL, report.wavelength},
                                                      {p.txtSName, report.sampleName},
                                                      {p.txtOperator, report.operatorName},
                                                      {p.txtTestMode, report.testMode},
                                                      {p.txtCUnit, report.unit},
                                                      {p.txtFactor, report.factor}};
    for (const auto &[field, text] : fields)
        field->setText(text);
    p.cmdPrint->setEnabled(true);
    p.txtFName->setText(QDir::toNativeSeparators(path));
    session.DataSaved = true;
    session.PlotAvailable = false;
    // The results on screen are the file's now.
    main.journal.discard();
}

} // namespace

bool offerSaveBeforeOpening(mdiform1 &main, Session &session)
{
    MeasurementWindow *current = main.loadedWindow(session.CurrentMode);
    session.ActiveWindow = current;
    if (!current)
        return true;
    switch (current->offerSave(Buttons::YesNoCancel, Opening::tr("Save"))) {
    case MeasurementWindow::SaveOutcome::Kept: return false;
    case MeasurementWindow::SaveOutcome::Saved:
        current->discardResults(archive::DiscardReason::OpenOver);
        current->restartForOpening();
        break;
    case MeasurementWindow::SaveOutcome::NotSaved: session.DataSaved = true; break;
    }
    return true;
}

void OpenDataFile(mdiform1 &main, Session &session, Dialogs &dialogs)
{
    if (!offerSaveBeforeOpening(main, session))
        return;

    const QString path =
        chooseFile(session, dialogs, FileDialog::Open,
                   FileRequest{Opening::tr("Open"), {}, {}, {}, Opening::tr(" Data Files (*.tst)")});
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        openFailed(dialogs, file.errorString());
        return;
    }
    const QByteArray bytes = file.readAll();
    file.close();

    // Every check is made before the first control changes.
    QString error;
    const std::optional<DataFile> f = parseDataFile(bytes, &error);
    if (!f) {
        openFailed(dialogs, error);
        return;
    }
    showDataFile(main, session, *f, path);
    if (MeasurementWindow *shown = main.loadedWindow(modeOf(*f)))
        shown->recordOpened(path, bytes, *f);
}

void showDataFile(mdiform1 &main, Session &session, const DataFile &file, const QString &path)
{
    // Results still unsaved after the question (its "No") go now.
    if (MeasurementWindow *current = main.loadedWindow(session.CurrentMode))
        current->resultsLeave(archive::DiscardReason::OpenOver);
    const Mode mode = modeOf(file);
    // An opened photometric file names its mode in the title as the report does.
    MeasurementWindow &w =
        switchTo(main, session, mode, mode == Mode::Photometric ? QStringLiteral("A/T/C") : modeTitle(mode));
    w.refillFrom(file);
    commonEnd(main, session, path, reportHeaderOf(file));
    w.opened();
}

} // namespace varnoket
