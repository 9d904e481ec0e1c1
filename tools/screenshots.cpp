// Walks through start-up with the simulated instrument and saves a PNG of each
// window and message box the operator sees, to look at the program as a user
// would:   xvfb-run -a build/tools/screenshots OUTDIR
#include "frmabsfm1.h"
#include "mdiform1.h"
#include "qtdialogs.h"
#include "session.h"
#include "simulator.h"
#include "simulatorpanel.h"
#include "startup.h"

#include <cstdio>
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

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

    QTimer::singleShot(500, [&] {
        save(&startup.splash, QStringLiteral("splash"));
        save(&panel, QStringLiteral("simulator-panel"));
        startup.splash.Command1->click();
    });
    QTimer::singleShot(3000, [&] {
        mdiform1 *m = startup.mainWindow();
        if (!m)
            return app.exit(1);
        save(m, QStringLiteral("main-connected"));
        m->tmrDataGetShow.start();
        QTimer::singleShot(1000, [&, m] {
            save(m, QStringLiteral("main-polling"));
            app.quit();
        });
    });
    return app.exec();
}
