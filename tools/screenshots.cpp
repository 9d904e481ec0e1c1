// SPDX-License-Identifier: GPL-3.0-or-later
// Walks the program on the simulated instrument, as an operator would, and
// saves a PNG of each window and message box that the operator's guide
// (docs/guide) shows, under the names its pages use. The build runs it, so
// no picture is older than the program:
//   QT_QPA_PLATFORM=offscreen build/tools/screenshots [--lang CODE] OUTDIR
// With --lang the program is in that language, as `varnoket --lang CODE`,
// for the guide's pages in it (docs/guide/CODE/images).
// Files are saved to and opened from a folder of its own; printing is not
// sent anywhere. Ends with status 1 when a step does not come about in time.
#include "app/simulatorpanel.h"
#include "archive/store.h"
#include "archive/writer.h"
#include "common/language.h"
#include "common/qtdialogs.h"
#include "common/resultgrid.h"
#include "common/session.h"
#include "common/textformat.h"
#include "common/twips.h"
#include "curve/frmconcfm2.h"
#include "curve/frmksetup.h"
#include "curve/plotview.h"
#include "files/recoveryjournal.h"
#include "history/historymodel.h"
#include "history/historywindow.h"
#include "kinetics/form14.h"
#include "kinetics/frmtimefm5.h"
#include "photometric/frmabsfm1.h"
#include "shell/frmappsetup.h"
#include "shell/mdiform1.h"
#include "shell/startup.h"
#include "shell/testreport.h"
#include "simulator.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFont>
#include <QHash>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageSize>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <thread>
#include <vector>

using namespace varnoket;

namespace {

// Real message boxes; files go to the folder each file dialog starts in (the
// walk's own documents folder) without a dialog, and the printer dialog is
// cancelled.
class WalkDialogs : public QtDialogs {
public:
    QString nextFile; // the name the next file dialog answers with
    QString openFile(const FileRequest &r) override { return r.initialDir + QLatin1Char('/') + nextFile; }
    QString saveFile(const FileRequest &r) override
    {
        if (r.defaultSuffix == QLatin1String("bmp"))
            return r.initialDir + QStringLiteral("/kinetics.bmp");
        return r.initialDir + QLatin1Char('/') + nextFile;
    }
    int choosePrinter(QPrinter &) override { return 0; }
};

// One stage of the walk. The timer at the end of main asks `ready` about ten times a second, so it
// has to return at once; when it holds, `act` runs a single time. `what` names the stage in the
// message printed when the wait runs out. The functions refer to main's local objects, which have
// to outlive the event loop.
struct Step {
    const char *what;
    std::function<bool()> ready;
    std::function<void()> act;
};

// A box the walk expects: the picture's name and the button it presses.
struct Box {
    // Compared with the start of the box's text, so a box whose text goes on with changing details
    // still matches. `answer` is the button pressed if the box has it.
    const char *startsWith;
    const char *picture;
    QMessageBox::StandardButton answer;
};

// The lookup goes through the whole table without stopping, so if two beginnings fitted one box,
// the later entry would decide. Keep the beginnings distinct. A box that fits none is still
// photographed and answered, with OK where it has that button.
const Box boxes[] = {
    {"Insert occluder into cell holder", "box-insert-occluder", QMessageBox::Ok},
    {"Successful!", "box-dark-successful", QMessageBox::Ok},
    {"The program did not end properly", "box-restore", QMessageBox::Yes},
    {"Save data or not?", "box-save-data-or-not", QMessageBox::No},
    {"Ready to Test", "box-ready-to-test", QMessageBox::Ok},
    {"Print image or not?", "box-print-image", QMessageBox::No},
    {"Axis value invalid", "box-axis-value-invalid", QMessageBox::Ok},
};

// Remembers the English text of each text the program's translation gives,
// so that a box in another language is known by the English text it shows.
class SourceTexts : public QTranslator {
public:
    explicit SourceTexts(QObject *parent) : QTranslator(parent) {}
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *disambiguation,
                      int n) const override
    {
        for (const QTranslator *own : parent()->findChildren<QTranslator *>(QStringLiteral("varnoket"))) {
            QString t = own->translate(context, source, disambiguation, n);
            if (!t.isEmpty()) {
                m_english.insert(t, QString::fromUtf8(source));
                return t;
            }
        }
        return {};
    }
    // The English of `shown`, a text as a box shows it, the program's filling-in included.
    // A box shows a CR LF as a line break alone. The longest fixed beginning
    // wins: once translated, two texts may begin alike ("Sucessful!\r\n%1" and
    // "Successful!\r\nPlease insert ...").
    QString english(const QString &shown) const
    {
        static const QRegularExpression filled(QStringLiteral("%\\d"));
        QString found = shown;
        qsizetype longest = 2;
        for (auto it = m_english.cbegin(); it != m_english.cend(); ++it) {
            QString fixed = it.key().section(filled, 0, 0);
            fixed.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            if (fixed.size() > longest && shown.startsWith(fixed)) {
                found = it.value();
                longest = fixed.size();
            }
        }
        return found;
    }

private:
    mutable QHash<QString, QString> m_english;
};

// Results an earlier run left unsaved, for the restore question after the calibrations.
void leaveUnsavedResults()
{
    PhotometricFile f;
    f.testMode = f.reportTestMode = QStringLiteral("Abs");
    f.rowCounter = QStringLiteral("3");
    f.sampleNumber = QStringLiteral("3");
    f.wavelength = QStringLiteral("546");
    f.operatorName = QStringLiteral("A. Operator");
    f.sampleName = QStringLiteral("Tap water");
    f.header = QStringList{QStringLiteral("No."), QStringLiteral("ID"), QStringLiteral("Abs."), QString()};
    // The higher number comes first: sample 002 stands above 001.
    f.rows = {{QStringLiteral("2"), QStringLiteral("002"), QStringLiteral("0.412"), QString()},
              {QStringLiteral("1"), QStringLiteral("001"), QStringLiteral("0.409"), QString()}};
    RecoveryJournal journal;
    // The result is an error text, empty on success. A failure is reported and the walk goes on;
    // the step "restored" then waits for rows that this journal was to supply.
    const QString failed = journal.start(DataFile{f});
    if (!failed.isEmpty())
        std::fprintf(stderr, "screenshots: %s\n", qPrintable(failed));
    // The results have to be on disk before the program starts in this same process and looks for
    // them.
    journal.waitForDisk();
}

// The first page of the test report of `window`, with its plot, as it comes
// out of the printer: printed into a PDF file and read back as a picture.
QImage reportPicture(const MainPanel &main, MeasurementWindow &window, Mode mode, const QString &folder)
{
    ReportInput in = reportInput(main, window, mode);
    const QImage plot = window.plotImage();
    in.pictureTwips = twipsOf(plot.deviceIndependentSize());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    const QString pdf = folder + QStringLiteral("/report.pdf");
    printer.setOutputFileName(pdf);
    if (PrintTestReport(printer, in, plot, 1).outcome != PrintOutcome::Printed)
        return {};
    const QString base = folder + QStringLiteral("/report");
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                       QStringLiteral("-singlefile"), pdf, base});
    return QImage(base + QStringLiteral(".png"));
}

} // namespace

int main(int argc, char *argv[])
{
    // A home of its own, named as an operator's: the walk's files and unsaved
    // results never meet the user's, and the "File:" field shows a path like
    // an operator's.
    QTemporaryDir root;
    const QString home = root.filePath(QStringLiteral("home/ann"));
    QDir().mkpath(home + QStringLiteral("/Documents"));
    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/.config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home + QStringLiteral("/.local/share")));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Varnoket"));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
    QStringList args = QApplication::arguments().mid(1);
    QString language;
    if (args.size() >= 2 && args.first() == QLatin1String("--lang")) {
        language = args[1];
        args = args.mid(2);
    }
    // As the program installs it, so the pictures show what an operator in that language sees.
    if (!language.isEmpty() && !installTranslations(app, languageLocale(language))) {
        std::fprintf(stderr, "screenshots: no translation for \"%s\"\n", qPrintable(language));
        return 1;
    }
    auto *sources = new SourceTexts(&app);
    QCoreApplication::installTranslator(sources);
    const QString out = args.isEmpty() ? QStringLiteral("shots") : args.first();
    QDir().mkpath(out);
    const auto savePicture = [&](const QImage &image, const QString &name) {
        const QString path = out + QLatin1Char('/') + name + QStringLiteral(".png");
        // The first of a kind is the one the guide shows.
        if (QFile::exists(path))
            return;
        if (!image.save(path)) {
            std::fprintf(stderr, "screenshots: cannot write %s\n", qPrintable(path));
            std::exit(1);
        }
        std::printf("%s\n", qPrintable(path));
    };
    const auto save = [&](QWidget *w, const QString &name) { savePicture(w->grab().toImage(), name); };

    leaveUnsavedResults();
    sim::InstrumentSimulator instrument;
    if (!instrument.start())
        return 1;
    Session session;
    WalkDialogs dialogs;
    // The walk's own archive: History shows what the walk did.
    archive::Writer writer(archive::defaultArchivePath());
    Startup startup(session, dialogs, PortMap{instrument.devicePath(), QStringLiteral("/dev/null-port")},
                    &writer);
    startup.start();
    SimulatorPanel panel(instrument);
    panel.show();

    auto m = [&] { return startup.mainWindow(); };
    auto p = [&] { return m()->Picture1; };
    // The live absorbance readout shows `a` (give or take the last digit).
    auto reads = [&](double a) {
        return [&, a] {
            const QString t = m() ? p()->Text2->text() : QString();
            return IsNumeric(t) && std::abs(TextValue(t) - a) < 0.0025;
        };
    };
    auto always = [] { return true; };
    auto live = [&] { return IsNumeric(p()->Text2->text()); };
    auto unsaved = [&] { return !session.DataSaved; };
    // Called when the box with this picture name is open, before it is answered.
    std::function<void(const QString &)> whileBoxOpen = [](const QString &) {};

    std::vector<Step> steps;
    // A sample of each absorbance in turn, the first already in the cell: Test once the readout shows it.
    const auto testSamples = [&](const char *what, std::function<QPushButton *()> test,
                                 const QList<double> &samples) {
        for (qsizetype i = 0; i < samples.size(); ++i) {
            const double next = i + 1 < samples.size() ? samples[i + 1] : -1;
            steps.push_back({what, reads(samples[i]), [&, test, next] {
                                 test()->click();
                                 if (next >= 0)
                                     instrument.setSample(next);
                             }});
        }
    };
    // Start and connect.
    steps.push_back({"splash", always, [&] {
                         save(&startup.splash, QStringLiteral("start-splash"));
                         save(&panel, QStringLiteral("start-simulator-panel"));
                         startup.splash.Command1->click();
                     }});
    steps.push_back({"main window", [&] { return m() && m()->isVisible(); },
                     [&] { save(m(), QStringLiteral("start-main-window")); }});
    // The two calibrations.
    steps.push_back({"0%T", always, [&] {
                         instrument.setOccluder();
                         p()->Command4->click();
                     }});
    steps.push_back({"0%T done", [&] { return session.DarkDone; },
                     [&] {
                         save(m(), QStringLiteral("calibration-dark-done"));
                         instrument.setReference();
                         // The live readout comes up behind the restore question.
                         whileBoxOpen = [&](const QString &box) {
                             if (box != QLatin1String("box-restore"))
                                 return;
                             QElapsedTimer t;
                             t.start();
                             while (!reads(0.0)() && t.elapsed() < 10000)
                                 QApplication::processEvents(QEventLoop::AllEvents, 50);
                             save(m(), QStringLiteral("calibration-done"));
                         };
                         p()->Command3->click();
                     }});
    // Unsaved results of an earlier run, put back, and the live readout going on.
    steps.push_back({"restored",
                     [&] { return session.ReferenceDone && m()->absWindow().Grid1->Rows() > 1 && live(); },
                     [&] { save(m(), QStringLiteral("crash-restored")); }});
    // Photometric tests.
    steps.push_back({"Abs.", always, [&] {
                         instrument.setSample(0.5);
                         // Another test mode drops the restored results, after the question.
                         m()->absWindow().optMethod[1]->click();
                         m()->absWindow().optMethod[0]->click();
                     }});
    steps.push_back({"sample 0.5", reads(0.5), [&] {
                         save(m(), QStringLiteral("photometric-abs"));
                         m()->absWindow().cmdConfirm->click();
                     }});
    testSamples("Abs. tests", [&] { return m()->absWindow().cmdTest; }, {0.5, 0.503, 0.498});
    steps.push_back({"three results", always, [&] {
                         save(m(), QStringLiteral("photometric-abs-results"));
                         ResultGrid *grid = m()->absWindow().Grid1;
                         for (int row : {0, 1})
                             grid->selectionModel()->select(grid->model()->index(row, 0),
                                                            QItemSelectionModel::Select |
                                                                QItemSelectionModel::Rows);
                     }});
    steps.push_back({"two selected", always, [&] {
                         save(m(), QStringLiteral("photometric-selected"));
                         instrument.setSample(0.333);
                         m()->absWindow().optMethod[2]->click();
                     }});
    steps.push_back({"C./Std.", reads(0.333), [&] {
                         frmAbsfm1 &w = m()->absWindow();
                         w.Text4->setText(QStringLiteral("10"));
                         w.txtUnit->setText(QStringLiteral("mg/L"));
                         save(m(), QStringLiteral("photometric-cstd"));
                         w.cmdConfirm->click();
                         instrument.setSample(0.5);
                     }});
    testSamples("C./Std. tests", [&] { return m()->absWindow().cmdTest; }, {0.5, 0.25});
    steps.push_back({"C./Std. results", always, [&] {
                         save(m(), QStringLiteral("photometric-cstd-results"));
                         m()->absWindow().optMethod[3]->click();
                     }});
    steps.push_back({"F./Std.", always, [&] {
                         frmAbsfm1 &w = m()->absWindow();
                         w.Text5->setText(QStringLiteral("20"));
                         w.txtUnit->setText(QStringLiteral("mg/L"));
                         w.cmdConfirm->click();
                         w.cmdTest->click();
                         save(m(), QStringLiteral("photometric-fstd"));
                     }});
    // Saving and opening the results.
    steps.push_back({"save", unsaved, [&] {
                         dialogs.nextFile = QStringLiteral("tap-water.tst");
                         p()->cmdSave->click();
                     }});
    steps.push_back(
        {"saved", [&] { return session.DataSaved; }, [&] { save(m(), QStringLiteral("files-saved")); }});
    // The mode dialog, and the standard curve.
    steps.push_back({"mode dialog", always, [&] { p()->cmdChoose->click(); }});
    steps.push_back({"Std. Curve", [&] { return m()->appSetup().isVisible(); },
                     [&] {
                         save(&m()->appSetup(), QStringLiteral("start-mode-dialog"));
                         m()->appSetup().optMode[1]->setChecked(true);
                         m()->appSetup().Command1->click();
                     }});
    steps.push_back({"standards", [&] { return session.CurrentMode == Mode::StdCurve; },
                     [&] {
                         save(m(), QStringLiteral("curve-window"));
                         frmConcfm2 &c = m()->concWindow();
                         c.txtNum->setText(QStringLiteral("3"));
                         c.txtUnit->setText(QStringLiteral("mg/L"));
                         for (int i = 0; i < 3; ++i)
                             c.txtStdConc[i]->setText(QString::number(i + 1));
                         instrument.setSample(0.15);
                     }});
    // Each standard's absorbance from the live reading.
    for (int i = 0; i < 3; ++i)
        steps.push_back({"standard", reads(0.15 + 0.1 * i), [&, i] {
                             m()->concWindow().txtAbs_DblClick(i);
                             instrument.setSample(0.15 + 0.1 * (i + 1));
                         }});
    steps.push_back({"Draw/Exchange", always, [&] {
                         save(m(), QStringLiteral("curve-standards"));
                         m()->concWindow().cmdCurve->click();
                     }});
    static const char *const methods[] = {"curve-thru-zero", "curve-linear-squares", "curve-second-order",
                                          "curve-segmented"};
    for (int k = 1; k <= 4; ++k)
        steps.push_back({"method", always, [&, k] {
                             if (k == 1)
                                 save(m(), QStringLiteral("curve-plot-view"));
                             else
                                 save(m(), QLatin1String(methods[k - 2]));
                             m()->concWindow().form9->methodButton(k)->click();
                         }});
    steps.push_back({"Slope Intercept", always, [&] {
                         save(m(), QLatin1String(methods[3]));
                         m()->concWindow().form9->Command6->click();
                     }});
    steps.push_back({"slope/intercept dialog",
                     [&] { return m()->concWindow().kSetup && m()->concWindow().kSetup->isVisible(); },
                     [&] {
                         frmKSetup *d = m()->concWindow().kSetup;
                         d->Text1->setText(QStringLiteral("0.1"));
                         d->Text2->setText(QStringLiteral("0.05"));
                         save(d, QStringLiteral("curve-slope-intercept-dialog"));
                         d->Command1->click();
                     }});
    steps.push_back({"Linear square again", always, [&] {
                         save(m(), QStringLiteral("curve-slope-intercept"));
                         m()->concWindow().form9->methodButton(2)->click();
                     }});
    steps.push_back({"Return/ Test", always, [&] {
                         m()->concWindow().form9->Command10->click();
                         instrument.setSample(0.3);
                     }});
    testSamples("curve tests", [&] { return m()->concWindow().cmdTest; }, {0.3, 0.42});
    steps.push_back({"curve results", always, [&] {
                         save(m(), QStringLiteral("curve-results"));
                         p()->txtOperator->setText(QStringLiteral("A. Operator"));
                         p()->txtSName->setText(QStringLiteral("Nitrate, river"));
                         dialogs.nextFile = QStringLiteral("nitrate.tst");
                         p()->cmdSave->click();
                     }});
    // The printed report: the question about the plot, and the first page as it comes out.
    steps.push_back({"print", [&] { return session.DataSaved; },
                     [&] {
                         p()->cmdPrint->click();
                         savePicture(reportPicture(*p(), m()->concWindow(), Mode::StdCurve, root.path()),
                                     QStringLiteral("printing-report"));
                     }});
    steps.push_back({"open", always, [&] {
                         m()->concWindow().cmdReset->click();
                         p()->cmdOpen->click();
                     }});
    // The opened file's curve drawn again, in force.
    steps.push_back({"opened", [&] { return m()->concWindow().Grid1->Rows() > 1; },
                     [&] {
                         save(m(), QStringLiteral("files-opened"));
                         m()->concWindow().form9->Command10->click();
                     }});
    // The time scan.
    steps.push_back({"Time VS Abs.", always, [&] {
                         m()->appSetup().optMode[2]->setChecked(true);
                         m()->appSetup().Command1->click();
                     }});
    steps.push_back({"time-scan setup", [&] { return session.CurrentMode == Mode::TimeScan; },
                     [&] {
                         save(m(), QStringLiteral("time-setup"));
                         frmTimefm5 &w = m()->timeWindow();
                         w.txtTestTime[1]->setText(QStringLiteral("0"));
                         w.txtTestTime[2]->setText(QStringLiteral("20"));
                         w.Text14->setText(QStringLiteral("1.5"));
                         w.Text8->setText(QStringLiteral("2"));
                         w.Text18->setText(QStringLiteral("mmol/L"));
                         // A reacting sample: absorbance 0.2 rising 2.4 a minute.
                         instrument.setKinetic(0.2, 2.4);
                     }});
    steps.push_back({"Start", live, [&] {
                         save(m(), QStringLiteral("time-setup-filled"));
                         m()->timeWindow().cmdRun->click();
                     }});
    steps.push_back({"Run", [&] { return m()->timeWindow().form14->isVisible(); },
                     [&] {
                         save(m(), QStringLiteral("time-ready"));
                         m()->timeWindow().form14->Command2->click();
                     }});
    steps.push_back({"running", [&] { return m()->timeWindow().Grid1->Rows() > 9; },
                     [&] {
                         save(m(), QStringLiteral("time-running"));
                         // The reaction slows down: a quarter of the rate from now on.
                         instrument.setKinetic(instrument.absorbanceNow(), 0.6);
                     }});
    steps.push_back({"finished", [&] { return m()->timeWindow().form14->Command2->isEnabled(); },
                     [&] {
                         save(m(), QStringLiteral("time-finished"));
                         Form14 &strip = *m()->timeWindow().form14;
                         strip.txtRateFrom->setText(QStringLiteral("1"));
                         strip.txtRateTo->setText(QStringLiteral("8"));
                     }});
    steps.push_back({"rate window", always, [&] {
                         save(m()->timeWindow().form14, QStringLiteral("time-rate-window"));
                         m()->timeWindow().form14->Command4->click();
                     }});
    steps.push_back({"after the run", always, [&] {
                         save(m(), QStringLiteral("time-after-run"));
                         // Out of the plot range: a new run cannot start.
                         m()->timeWindow().Text14->setText(QStringLiteral("0.5"));
                         m()->timeWindow().cmdRun->click();
                     }});
    // The run saved, opened again, and its plot shown once more.
    steps.push_back({"save the run", always, [&] {
                         m()->timeWindow().Text14->setText(QStringLiteral("1.5"));
                         dialogs.nextFile = QStringLiteral("kinetics.tst");
                         p()->cmdSave->click();
                     }});
    steps.push_back({"open the run", [&] { return session.DataSaved; },
                     [&] {
                         m()->timeWindow().cmdReset->click();
                         p()->cmdOpen->click();
                     }});
    steps.push_back({"run opened", [&] { return m()->timeWindow().Command1->isEnabled(); },
                     [&] { m()->timeWindow().Command1->click(); }});
    steps.push_back({"opened plot", [&] { return m()->timeWindow().form14->isVisible(); },
                     [&] {
                         save(m(), QStringLiteral("time-opened"));
                         m()->timeWindow().form14->Command4->click();
                     }});
    // History: what the walk did, newest first; a result's whole context.
    const auto history = [&] { return m()->historyWindow(); };
    // Makes the first record of `kind` the current one; false when none is listed.
    const auto selectFirst = [&](const QString &kind) {
        HistoryModel &model = *history()->model;
        for (int row = 0; row < model.rowCount(); ++row) {
            if (model.record(row).kind == kind) {
                history()->grid->setCurrentIndex(model.index(row, 0));
                return true;
            }
        }
        return false;
    };
    steps.push_back({"History", [&] { return writer.flush(std::chrono::seconds(0)); },
                     [&] { m()->cmdHistory->click(); }});
    steps.push_back({"History shown",
                     [&] { return history() && history()->isVisible() && !history()->model->reading(); },
                     [&] {
                         selectFirst(QStringLiteral("result"));
                         // The result's own data in sight.
                         history()->txtDetails->moveCursor(QTextCursor::End);
                         save(history(), QStringLiteral("history-window"));
                         // The standard curve's records alone.
                         history()->cboMode->setCurrentIndex(history()->cboMode->findData(2));
                         history()->search();
                     }});
    steps.push_back({"History filtered", [&] { return selectFirst(QStringLiteral("result")); },
                     [&] {
                         save(history(), QStringLiteral("history-filtered"));
                         // The run's samples are not saved: the save question comes first.
                         history()->reopen();
                     }});
    steps.push_back({"reopened", [&] { return session.CurrentMode == Mode::StdCurve; },
                     [&] { save(m(), QStringLiteral("history-reopened")); }});
    steps.push_back({"end", always, [&] { app.quit(); }});

    // Boxes are photographed and answered as they come; a step runs once it is ready.
    size_t next = 0;
    bool busy = false;
    int unknown = 0;
    QElapsedTimer waiting;
    waiting.start();
    QTimer runner;
    QObject::connect(&runner, &QTimer::timeout, &runner, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            if (box->property("walked").toBool())
                return;
            box->setProperty("walked", true);
            QString picture = QStringLiteral("box-%1").arg(++unknown);
            QMessageBox::StandardButton answer = QMessageBox::Ok;
            const QString english = sources->english(box->text());
            for (const Box &b : boxes) {
                if (english.startsWith(QLatin1String(b.startsWith))) {
                    picture = QLatin1String(b.picture);
                    answer = b.answer;
                }
            }
            whileBoxOpen(picture);
            save(box, picture);
            QAbstractButton *button = box->button(answer) ? box->button(answer) : box->buttons().constFirst();
            QMetaObject::invokeMethod(button, "click", Qt::QueuedConnection);
            return;
        }
        if (busy || next >= steps.size())
            return;
        if (!steps[next].ready()) {
            if (waiting.elapsed() > 30000) {
                std::fprintf(stderr, "screenshots: \"%s\" did not come about\n", steps[next].what);
                app.exit(1);
            }
            return;
        }
        // Queued, so that this timer goes on answering the boxes the step opens.
        busy = true;
        QTimer::singleShot(0, &app, [&, i = next++] {
            steps[i].act();
            busy = false;
            waiting.restart();
        });
    });
    runner.start(100);
    // Whatever goes wrong, the build that runs this is never held up for good.
    std::thread([] {
        std::this_thread::sleep_for(std::chrono::minutes(5));
        std::fprintf(stderr, "screenshots: the walk took more than five minutes\n");
        std::_Exit(1);
    }).detach();
    return app.exec();
}
