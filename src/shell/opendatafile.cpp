#include "opendatafile.h"

#include "dialogs.h"
#include "filechoice.h"
#include "frmabsfm1.h"
#include "frmconcfm2.h"
#include "frmtimefm5.h"
#include "mdiform1.h"
#include "session.h"

#include <array>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

namespace varnoket {

namespace {

void openFailed(Dialogs &dialogs, const QString &why)
{
    QString text = QStringLiteral("Open file failed");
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
void commonEnd(mdiform1 &main, Session &session, const QString &path, const std::array<QString, 6> &report)
{
    MainPanel &p = *main.Picture1;
    const std::array<QLineEdit *, 6> fields{p.txtWL,       p.txtSName, p.txtOperator,
                                            p.txtTestMode, p.txtCUnit, p.txtFactor};
    for (size_t i = 0; i < fields.size(); ++i)
        fields[i]->setText(report[i]);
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
    switch (current->offerSave(Buttons::YesNoCancel, QStringLiteral("Save"))) {
    case MeasurementWindow::SaveOutcome::Kept: return false;
    case MeasurementWindow::SaveOutcome::Saved:
        current->discardResults(archive::DiscardReason::OpenOver);
        if (auto *conc = qobject_cast<frmConcfm2 *>(current))
            conc->cmdReset_Click();
        if (auto *time = qobject_cast<frmTimefm5 *>(current))
            time->cmdReset_Click();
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
                   FileRequest{QStringLiteral("Open"), {}, {}, {}, QStringLiteral(" Data Files (*.tst)")});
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
    if (const auto *f = std::get_if<PhotometricFile>(&file)) {
        auto &abs =
            static_cast<frmAbsfm1 &>(switchTo(main, session, Mode::Photometric, QStringLiteral("A/T/C")));
        abs.refill(*f);
        commonEnd(main, session, path,
                  {f->wavelength, f->sampleName, f->operatorName, f->reportTestMode, f->unit, f->factor});
    } else if (const auto *f = std::get_if<TimeScanFile>(&file)) {
        auto &time =
            static_cast<frmTimefm5 &>(switchTo(main, session, Mode::TimeScan, modeTitle(Mode::TimeScan)));
        time.refill(*f);
        commonEnd(main, session, path,
                  {f->wavelength, f->sampleName, f->operatorName, f->testMode, f->unit, f->factor});
    } else if (const auto *f = std::get_if<CurveFile>(&file)) {
        auto &conc =
            static_cast<frmConcfm2 &>(switchTo(main, session, Mode::StdCurve, modeTitle(Mode::StdCurve)));
        conc.refill(*f);
        commonEnd(main, session, path,
                  {f->wavelength, f->sampleName, f->operatorName, f->testMode, f->unit, f->factor});
        // The file's curve is in force now, under the file's operator and sample.
        conc.recordCurve();
        conc.redrawStoredCurve();
    }
}

} // namespace varnoket
