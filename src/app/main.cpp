// SPDX-License-Identifier: GPL-3.0-or-later
// Varnoket: control and data program of a single-beam visible spectrophotometer.
#include "app/simulatorpanel.h"
#include "archive/sender.h"
#include "archive/serverstore.h"
#include "archive/store.h"
#include "archive/verify.h"
#include "archive/writer.h"
#include "common/language.h"
#include "common/qtdialogs.h"
#include "common/session.h"
#include "common/version.h"
#include "help/guide.h"
#include "help/helpkey.h"
#include "help/helpwindow.h"
#include "shell/mdiform1.h"
#include "shell/startup.h"
#include "sign/signaturecheck.h"
#include "simulator.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>

using namespace varnoket;

namespace {
struct Options {
    PortMap ports;
    bool simulator = false;
    bool guide = false;
    // The results archive: the user's own unless --archive names another file.
    QString archivePath;
    // The language of the windows: the system's unless --lang names one.
    QString language;
    // The lab's server its records go to, when the administrator or --archive names one.
    std::optional<archive::Server> server;
    // Set when the command line's work is done (--verify-archive): the exit status.
    std::optional<int> exitStatus;
};

// Reads the command line before any window system is touched, so that --help
// and --version work without a display.
Options parseCommandLine(int argc, char *argv[])
{
    QCoreApplication core(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Varnoket"));
    QCoreApplication::setApplicationVersion(programVersion());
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
    const QCommandLineOption guide(
        {QStringLiteral("guide")},
        QStringLiteral("Show the operator's guide only (F1 shows it in any window)."));
    const QCommandLineOption archiveFile(
        {QStringLiteral("archive")},
        QStringLiteral("Keep the results archive in FILE (default %1), or send it to the lab's server at "
                       "postgresql://HOST[:PORT]/DATABASE as well.")
            .arg(QDir::toNativeSeparators(archive::defaultArchivePath())),
        QStringLiteral("FILE"), archive::defaultArchivePath());
    const QCommandLineOption verifyArchive(
        {QStringLiteral("verify-archive")},
        QStringLiteral("Check every chain of the results archive, print the verdict and exit "
                       "(status 0 whole, 1 broken or unreadable)."));
    const QCommandLineOption language(
        {QStringLiteral("lang")},
        QStringLiteral("Show the windows in the language CODE (de, es, fr, pt_BR, zh_CN; en for English) "
                       "instead of the system's. Files, the archive and this output stay in English."),
        QStringLiteral("CODE"));
    parser.addOptions({port1, port2, simulator, guide, archiveFile, verifyArchive, language});
    parser.process(core);
    Options options{PortMap{parser.value(port1), parser.value(port2)},
                    parser.isSet(simulator),
                    parser.isSet(guide),
                    parser.value(archiveFile),
                    parser.value(language),
                    {},
                    {}};
    if (archive::isServerUrl(options.archivePath)) {
        options.server = archive::parseServerUrl(options.archivePath);
        options.archivePath = archive::defaultArchivePath();
        if (!options.server->usable()) {
            std::fprintf(stderr, "varnoket: %s\n", qPrintable(options.server->error));
            options.exitStatus = 1;
            return options;
        }
    } else {
        options.server = archive::systemConfiguredServer();
    }
    if (parser.isSet(verifyArchive)) {
        bool whole = true;
        for (const archive::Verdict &verdict : archive::verify(options.archivePath, options.server)) {
            std::fputs(verdict.text().toLocal8Bit().constData(), stdout);
            whole = whole && verdict.whole();
        }
        // Each signature against the records it signed and the rules it was made under.
        const sign::Policy policy = sign::systemPolicy();
        const auto signatures = [&](archive::Reader &store) {
            if (!store.isOpen())
                return;
            QString error;
            for (const QString &problem : sign::checkSignatures(store, policy, &error)) {
                std::fputs((problem + QLatin1Char('\n')).toLocal8Bit().constData(), stdout);
                whole = false;
            }
            if (!error.isEmpty()) {
                std::fputs(QStringLiteral("The signatures in %1 cannot be verified: %2.\n")
                               .arg(store.path(), error)
                               .toLocal8Bit()
                               .constData(),
                           stdout);
                whole = false;
            }
        };
        if (!options.server || QFileInfo::exists(options.archivePath)) {
            archive::Store file(options.archivePath, archive::Store::Access::Verify);
            signatures(file);
        }
        if (options.server) {
            archive::ServerStore server(*options.server, std::chrono::seconds(10));
            signatures(server);
        }
        options.exitStatus = whole ? 0 : 1;
    }
    return options;
}
} // namespace

int main(int argc, char *argv[])
{
    Options options = parseCommandLine(argc, argv);
    if (options.exitStatus)
        return *options.exitStatus;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Varnoket"));
    QApplication::setApplicationVersion(programVersion());
    // The windows have fixed sizes; the program's own font keeps them tidy everywhere.
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
    QApplication::setQuitOnLastWindowClosed(false);
    // A language asked for by name that the program lacks is said; the system's
    // falls back to English without a word.
    if (!installTranslations(app, languageLocale(options.language)) && !options.language.isEmpty())
        std::fprintf(stderr, "varnoket: no translation for \"%s\"; the windows stay in English\n",
                     qPrintable(options.language));
    HelpKey help(findGuideDirectory(QCoreApplication::applicationDirPath(), systemGuideDirectories()));
    if (options.guide) {
        HelpWindow *guide = help.show({guideContentsPage(), {}, {}});
        guide->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(guide, &QObject::destroyed, &app, &QApplication::quit);
        return app.exec();
    }

    PortMap &ports = options.ports;
    std::unique_ptr<sim::InstrumentSimulator> instrument;
    std::unique_ptr<SimulatorPanel> panel;
    if (options.simulator) {
        instrument = std::make_unique<sim::InstrumentSimulator>();
        if (!instrument->start()) {
            std::fprintf(stderr, "varnoket: cannot start the simulated instrument: %s\n",
                         qPrintable(instrument->errorString()));
            return 1;
        }
        ports.port1 = instrument->devicePath();
        panel = std::make_unique<SimulatorPanel>(*instrument);
    }

    // The local archive's records go on to the lab's server when one is named.
    // Declared first so that it goes last: the writer's thread wakes it until
    // that thread has ended.
    std::unique_ptr<archive::Sender> sender;
    // Before the windows, which record into it, and gone after them.
    archive::Writer writer(options.archivePath);
    if (options.server) {
        sender = std::make_unique<archive::Sender>(options.archivePath, *options.server);
        sender->follow(writer);
    }

    Session session;
    QtDialogs dialogs;
    Startup startup(session, dialogs, ports, &writer, sender.get());
    QObject::connect(&startup, &Startup::finished, &app, &QApplication::exit);
    startup.start();
    if (panel) {
        panel->move(startup.splash.frameGeometry().topRight() + QPoint(16, 0));
        panel->show();
    }
    return app.exec();
}
