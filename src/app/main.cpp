// Varnoket: control and data program of a single-beam visible spectrophotometer.
#include "mdiform1.h"
#include "qtdialogs.h"
#include "session.h"
#include "simulator.h"
#include "simulatorpanel.h"
#include "startup.h"

#include <cstdio>
#include <memory>
#include <QApplication>
#include <QCommandLineParser>
#include <QFont>

using namespace varnoket;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Varnoket"));
    QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                            .arg(VARNOKET_VERSION_MAJOR)
                                            .arg(VARNOKET_VERSION_MINOR)
                                            .arg(VARNOKET_VERSION_REVISION));
    // The windows have fixed sizes; the program's own font keeps them tidy everywhere.
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
    QApplication::setQuitOnLastWindowClosed(false);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Control and data program of a single-beam visible spectrophotometer."));
    parser.addHelpOption();
    parser.addVersionOption();
    const PortMap defaults = PortMap::defaults();
    const QCommandLineOption port1(
        {QStringLiteral("port1")},
        QStringLiteral("Device of serial port 1 (default %1).").arg(defaults.port1), QStringLiteral("DEVICE"),
        defaults.port1);
    const QCommandLineOption port2(
        {QStringLiteral("port2")},
        QStringLiteral("Device of serial port 2 (default %1).").arg(defaults.port2), QStringLiteral("DEVICE"),
        defaults.port2);
    const QCommandLineOption simulator(
        {QStringLiteral("simulator")},
        QStringLiteral("Run the built-in simulated instrument on port 1 and show its panel."));
    parser.addOptions({port1, port2, simulator});
    parser.process(app);

    PortMap ports{parser.value(port1), parser.value(port2)};
    std::unique_ptr<sim::InstrumentSimulator> instrument;
    std::unique_ptr<SimulatorPanel> panel;
    if (parser.isSet(simulator)) {
        instrument = std::make_unique<sim::InstrumentSimulator>();
        if (!instrument->start()) {
            std::fprintf(stderr, "varnoket: cannot start the simulated instrument: %s\n",
                         qPrintable(instrument->errorString()));
            return 1;
        }
        ports.port1 = instrument->devicePath();
        panel = std::make_unique<SimulatorPanel>(*instrument);
    }

    Session session;
    QtDialogs dialogs;
    Startup startup(session, dialogs, ports);
    QObject::connect(&startup, &Startup::finished, &app, &QApplication::exit);
    startup.start();
    if (panel) {
        panel->move(startup.splash.frameGeometry().topRight() + QPoint(16, 0));
        panel->show();
    }
    return app.exec();
}
