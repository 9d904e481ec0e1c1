#pragma once
// The whole program on the simulated instrument: a fresh session, scripted
// message boxes and the start-up sequence, ready to press "&Connect".
#include "calibrator.h"
#include "mdiform1.h"
#include "measurementwindow.h"
#include "scripteddialogs.h"
#include "session.h"
#include "simulator.h"
#include "startup.h"

#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace varnoket {

struct AppRig {
    static inline const QString absent = QStringLiteral("/dev/varnoket-no-such-port");

    // The user's data folder (where unsaved results are kept safe): a fresh
    // one for each rig unless it is given, so no run sees another's results.
    QTemporaryDir ownDataHome;
    std::unique_ptr<sim::InstrumentSimulator> instrument = std::make_unique<sim::InstrumentSimulator>();
    Session session;
    ScriptedDialogs dialogs;
    std::unique_ptr<Startup> startup;

    explicit AppRig(bool withInstrument = true, const QString &dataHome = QString())
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.isEmpty() ? ownDataHome.path() : dataHome));
        QString port1 = absent;
        if (withInstrument) {
            if (!instrument->start())
                qFatal("simulator: %s", qPrintable(instrument->errorString()));
            instrument->setAckPause(60);
            port1 = instrument->devicePath();
        }
        startup = std::make_unique<Startup>(session, dialogs, PortMap{port1, absent});
        startup->start();
    }
    mdiform1 &main() const { return *startup->mainWindow(); }

    // Presses "&Connect" and waits for the operator's first instruction.
    [[nodiscard]] bool connect()
    {
        dialogs.expect(Answer::Ok);
        QTest::mouseClick(startup->splash.Command1, Qt::LeftButton);
        return QTest::qWaitFor([this] { return dialogs.allAnswersUsed(); }, 5000) && startup->mainWindow();
    }

    // Presses a calibration button and waits until the calibration has ended.
    [[nodiscard]] bool press(QPushButton *button)
    {
        QSignalSpy ended(&main().calibrator, &Calibrator::calibrationEnded);
        QTest::mouseClick(button, Qt::LeftButton);
        return ended.wait(8000);
    }

    // Connected, 0%T with the occluder and 0A/100%T with the reference done.
    [[nodiscard]] bool connectAndCalibrate()
    {
        if (!connect())
            return false;
        instrument->setOccluder();
        dialogs.expect(Answer::Ok);
        if (!press(main().Picture1->Command4))
            return false;
        instrument->setReference();
        return press(main().Picture1->Command3) && session.DarkDone && session.ReferenceDone;
    }
};

// The texts of one grid column, row 0 (the headers) first.
inline QStringList column(const MeasurementWindow &w, int c)
{
    QStringList cells;
    for (int r = 0; r < w.Grid1->Rows(); ++r)
        cells << w.Grid1->TextMatrix(r, c);
    return cells;
}

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Opens `path` through the main window's open button.
inline void open(AppRig &rig, const QString &path)
{
    rig.dialogs.expectFile(path);
    QTest::mouseClick(rig.main().Picture1->cmdOpen, Qt::LeftButton);
}

} // namespace varnoket
