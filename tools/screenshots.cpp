// Walks through start-up with the simulated instrument and saves a PNG of each
// window and message box the operator sees, to look at the program as a user
// would:   xvfb-run -a build/tools/screenshots OUTDIR
#include "frmabsfm1.h"
#include "frmappsetup.h"
#include "form14.h"
#include "frmconcfm2.h"
#include "frmksetup.h"
#include "frmtimefm5.h"
#include "mdiform1.h"
#include "plotview.h"
#include "qtdialogs.h"
#include "session.h"
#include "simulator.h"
#include "simulatorpanel.h"
#include "startup.h"

#include <cstdio>
#include <functional>
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>
#include <vector>

using namespace varnoket;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("shots");
    QDir().mkpath(out);
    auto save = [&](QWidget *w, const QString &name) {
        const QString path = out + QLatin1Char('/') + name + QStringLiteral(".png");
        w->grab().save(path);
        std::printf("%s\n", qPrintable(path));
    };

    sim::InstrumentSimulator instrument;
    if (!instrument.start())
        return 1;
    Session session;
    QtDialogs dialogs;
    Startup startup(session, dialogs, PortMap{instrument.devicePath(), QStringLiteral("/dev/null-port")});
    startup.start();
    SimulatorPanel panel(instrument);
    panel.show();

    int boxes = 0;
    // Every modal box that appears is photographed and accepted.
    QTimer boxWatcher;
    QObject::connect(&boxWatcher, &QTimer::timeout, [&] {
        if (QWidget *box = QApplication::activeModalWidget()) {
            save(box, QStringLiteral("box%1").arg(++boxes));
            QMetaObject::invokeMethod(box, "accept", Qt::QueuedConnection);
        }
    });
    boxWatcher.start(300);

    // Each step runs a little after the one before, boxes being accepted meanwhile.
    std::vector<std::function<void()>> steps;
    auto m = [&] { return startup.mainWindow(); };
    steps.push_back([&] {
        save(&startup.splash, QStringLiteral("splash"));
        save(&panel, QStringLiteral("simulator-panel"));
        startup.splash.Command1->click();
    });
    steps.push_back([&] { save(m(), QStringLiteral("main-connected")); });
    steps.push_back([&] {
        instrument.setOccluder();
        m()->Picture1->Command4->click();
    });
    steps.push_back([&] {
        save(m(), QStringLiteral("main-dark-done"));
        instrument.setReference();
        m()->Picture1->Command3->click();
    });
    steps.push_back([&] { instrument.setSample(0.5); });
    steps.push_back([&] {
        save(m(), QStringLiteral("main-photometric"));
        m()->absWindow().cmdConfirm->click();
    });
    steps.push_back([&] {
        m()->absWindow().cmdTest->click();
        instrument.setSample(0.503);
    });
    steps.push_back([&] {
        m()->absWindow().cmdTest->click();
        instrument.setSample(0.498);
    });
    steps.push_back([&] {
        // Three replicates of one sample: the line under the grid shows their statistics.
        m()->absWindow().cmdTest->click();
        QCoreApplication::processEvents();
        save(m(), QStringLiteral("main-three-tests"));
        ResultGrid *grid = m()->absWindow().Grid1;
        for (int row : {0, 1})
            grid->selectionModel()->select(grid->model()->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    });
    steps.push_back([&] {
        save(m(), QStringLiteral("main-two-selected"));
        m()->session().DataSaved = true;
        m()->cmdChoose_Click();
    });
    steps.push_back([&] {
        save(&m()->appSetup(), QStringLiteral("mode-dialog"));
        m()->appSetup().optMode[1]->setChecked(true);
        m()->appSetup().Command1->click();
    });
    steps.push_back([&] {
        save(m(), QStringLiteral("main-stdcurve"));
        m()->concWindow().txtNum->setText(QStringLiteral("6"));
    });
    steps.push_back([&] {
        save(m(), QStringLiteral("main-stdcurve-6"));
        frmConcfm2 &c = m()->concWindow();
        c.txtNum->setText(QStringLiteral("3"));
        c.txtUnit->setText(QStringLiteral("mg/L"));
        for (int i = 0; i < 3; ++i)
            c.txtStdConc[i]->setText(QString::number(i + 1));
        instrument.setSample(0.15);
    });
    // Each standard's absorbance from the live reading.
    for (int i = 0; i < 3; ++i)
        steps.push_back([&, i] {
            m()->concWindow().txtAbs_DblClick(i);
            instrument.setSample(0.25 + 0.1 * i);
        });
    steps.push_back([&] { m()->concWindow().cmdCurve->click(); });
    // The four methods, each photographed as the main window shows it and as its canvas image.
    static const char *const methods[] = {"plot-thru-zero", "plot-linear-squares", "plot-second-order",
                                          "plot-segmented"};
    for (int k = 1; k <= 4; ++k)
        steps.push_back([&, k] {
            if (k == 1)
                save(m(), QStringLiteral("main-plotview"));
            else
                save(m(), QLatin1String(methods[k - 2]));
            m()->concWindow().form9->methodButton(k)->click();
        });
    steps.push_back([&] {
        save(m(), QLatin1String(methods[3]));
        m()->concWindow().form11->image().save(out + QStringLiteral("/canvas-segmented.png"));
        m()->concWindow().form9->Command6->click();
    });
    steps.push_back([&] {
        frmKSetup *d = m()->concWindow().kSetup;
        d->Text1->setText(QStringLiteral("0.5"));
        d->Text2->setText(QStringLiteral("0.1"));
        save(d, QStringLiteral("slope-intercept-dialog"));
        d->Command1->click();
    });
    steps.push_back([&] {
        save(m(), QStringLiteral("plot-slope-intercept"));
        m()->concWindow().form9->Command10->click();
        instrument.setSample(0.6);
    });
    steps.push_back([&] { m()->concWindow().cmdTest->click(); });
    steps.push_back([&] {
        save(m(), QStringLiteral("main-stdcurve-tested"));
        m()->session().DataSaved = true;
        m()->appSetup().optMode[2]->setChecked(true);
        m()->appSetup().Command1->click();
    });
    steps.push_back([&] {
        save(m(), QStringLiteral("main-timescan"));
        // A reacting sample: absorbance 0.2 rising 0.1 a second, a 10-second run.
        instrument.setKinetic(0.2, 6.0);
        frmTimefm5 &w = m()->timeWindow();
        w.txtTestTime[1]->setText(QStringLiteral("0"));
        w.txtTestTime[2]->setText(QStringLiteral("10"));
        w.Text14->setText(QStringLiteral("1.5"));
        w.Text8->setText(QStringLiteral("2"));
        w.cmdRun->click();
    });
    steps.push_back([&] {
        save(m(), QStringLiteral("timescan-ready"));
        m()->timeWindow().form14->Command2->click();
    });
    steps.push_back([] {});
    steps.push_back([] {});
    steps.push_back([&] { save(m(), QStringLiteral("timescan-running")); });
    steps.push_back([] {});
    steps.push_back([] {});
    steps.push_back([] {});
    steps.push_back([&] {
        save(m(), QStringLiteral("timescan-finished"));
        m()->timeWindow().form14->Command4->click();
    });
    steps.push_back([&] {
        save(m(), QStringLiteral("timescan-setup-after-run"));
        app.quit();
    });
    for (size_t i = 0; i < steps.size(); ++i)
        QTimer::singleShot(int(800 + 1500 * i), [&, i] {
            if (!m() && i > 0)
                return app.exit(1);
            steps[i]();
        });
    return app.exec();
}
