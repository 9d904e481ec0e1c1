#include "opendatafile.h"

#include "dialogs.h"
#include "frmabsfm1.h"
#include "frmtimefm5.h"
#include "mdiform1.h"
#include "photometricfile.h"
#include "session.h"
#include "timescanfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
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
MeasurementWindow &switchTo(mdiform1 &main, Session &session, int mode, const QString &title)
{
    if (session.CurrentMode != mode) {
        main.unloadWindow(session.CurrentMode);
        main.showWindow(mode);
        main.setWindowTitle(title);
    }
    return *main.loadedWindow(mode);
}

// The report header fields every data file carries.
struct ReportFields {
    QString wavelength, sampleName, operatorName, testMode, unit, factor;
};

// What every opened file sets in the main window.
void commonEnd(mdiform1 &main, Session &session, const ReportFields &f, const QString &path)
{
    MainPanel &p = *main.Picture1;
    p.txtWL->setText(f.wavelength);
    p.txtSName->setText(f.sampleName);
    p.txtOperator->setText(f.operatorName);
    p.txtTestMode->setText(f.testMode);
    p.txtCUnit->setText(f.unit);
    p.txtFactor->setText(f.factor);
    p.cmdPrint->setEnabled(true);
    p.txtFName->setText(QDir::toNativeSeparators(path));
    session.DataSaved = true;
    session.PlotAvailable = false;
}

} // namespace

void OpenDataFile(mdiform1 &main, Session &session, Dialogs &dialogs)
{
    MeasurementWindow *current = main.loadedWindow(session.CurrentMode);
    session.ActiveWindow = current;
    if (current && current->Grid1->Rows() > 0 && !session.DataSaved) {
        const Answer a = dialogs.message(QStringLiteral("Save data or not?"), Icon::Question,
                                         Buttons::YesNoCancel, QStringLiteral("Save"));
        if (a == Answer::Cancel)
            return;
        if (a == Answer::Yes) {
            current->Save();
            if (!session.SaveFinished)
                return;
            current->Grid1->empty();
            current->Text6->setText(QStringLiteral("1"));
            if (session.CurrentMode == 5)
                static_cast<frmTimefm5 *>(current)->cmdReset_Click();
        } else {
            session.DataSaved = true;
        }
    }

    const QString path =
        dialogs.openFile(FileRequest{QStringLiteral("Open"), QCoreApplication::applicationDirPath(),
                                     QString(), QString(), QStringLiteral(" Data Files (*.tst)")});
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
    const QString kind = firstField(bytes);
    QString error;
    if (kind == PhotometricFile::Tag) {
        const std::optional<PhotometricFile> f = PhotometricFile::parse(bytes, &error);
        if (!f) {
            openFailed(dialogs, error);
            return;
        }
        auto &abs = static_cast<frmAbsfm1 &>(switchTo(main, session, 1, QStringLiteral("A/T/C")));
        abs.refill(*f);
        commonEnd(main, session,
                  {f->wavelength, f->sampleName, f->operatorName, f->reportTestMode, f->unit, f->factor}, path);
        return;
    }
    if (kind == TimeScanFile::Tag) {
        const std::optional<TimeScanFile> f = TimeScanFile::parse(bytes, &error);
        if (!f) {
            openFailed(dialogs, error);
            return;
        }
        auto &time = static_cast<frmTimefm5 &>(switchTo(main, session, 5, QStringLiteral("Time VS Abs.")));
        time.refill(*f);
        commonEnd(main, session, {f->wavelength, f->sampleName, f->operatorName, f->testMode, f->unit, f->factor},
                  path);
        return;
    }
    if (kind == QLatin1String("Varnoket2") || kind == QLatin1String("Varnoket7")) {
        dialogs.message(QStringLiteral("This is a %1 data file. This version of the program opens "
                                       "photometric (A/%T/C) data files only.")
                            .arg(kind == QLatin1String("Varnoket2") ? QStringLiteral("standard-curve")
                                                                    : QStringLiteral("time-scan")),
                        Icon::Warning, Buttons::Ok);
        return;
    }
    openFailed(dialogs, kind.isEmpty() ? QString() : QStringLiteral("not a data file of this program"));
}

} // namespace varnoket
