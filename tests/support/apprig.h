// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole program on the simulated instrument: a fresh session, scripted
// message boxes and the start-up sequence, ready to press "&Connect".
#include "archive/sender.h"
#include "archive/store.h"
#include "archive/writer.h"
#include "common/session.h"
#include "kinetics/form14.h"
#include "kinetics/frmtimefm5.h"
#include "photometric/measurementwindow.h"
#include "scripteddialogs.h"
#include "shell/calibrator.h"
#include "shell/frmappsetup.h"
#include "shell/mdiform1.h"
#include "shell/startup.h"
#include "simulator.h"

#include <functional>
#include <limits>
#include <memory>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace varnoket {

struct AppRig {
    static inline const QString absent = QStringLiteral("/dev/varnoket-no-such-port");

    // The user's data folder (where unsaved results are kept safe and the
    // archive is kept): a fresh one for each rig unless it is given, so no
    // run sees another's results.
    QTemporaryDir ownDataHome;
    std::unique_ptr<sim::InstrumentSimulator> instrument = std::make_unique<sim::InstrumentSimulator>();
    Session session;
    ScriptedDialogs dialogs;
    // Forwards the archive to the lab's server when the rig is given one; it
    // outlives the writer, whose thread wakes it.
    std::unique_ptr<archive::Sender> sender;
    // The results archive, as main() keeps it: it outlives the windows.
    std::unique_ptr<archive::Writer> writer;
    std::unique_ptr<Startup> startup;

    explicit AppRig(bool withInstrument = true, const QString &dataHome = QString(),
                    const std::optional<archive::Server> &server = std::nullopt)
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.isEmpty() ? ownDataHome.path() : dataHome));
        QString port1 = absent;
        if (withInstrument) {
            if (!instrument->start())
                qFatal("simulator: %s", qPrintable(instrument->errorString()));
            instrument->setAckPause(60);
            port1 = instrument->devicePath();
        }
        writer = std::make_unique<archive::Writer>(archive::defaultArchivePath());
        if (server) {
            sender = std::make_unique<archive::Sender>(writer->path(), *server);
            sender->follow(*writer);
        }
        startup =
            std::make_unique<Startup>(session, dialogs, PortMap{port1, absent}, writer.get(), sender.get());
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

// Chooses a mode in the mode dialog: 0 photometric, 1 standard curve, 2 time scan.
inline void chooseMode(AppRig &rig, int option)
{
    frmAppSetup &setup = rig.main().appSetup();
    setup.optMode[size_t(option)]->setChecked(true);
    QTest::mouseClick(setup.Command1, Qt::LeftButton);
}

// A finished run of five samples at 0.500, back in the setup view; a factor
// of 3 gives each its concentration.
inline frmTimefm5 &runFiveSamples(AppRig &rig)
{
    chooseMode(rig, 2);
    frmTimefm5 &w = rig.main().timeWindow();
    rig.instrument->setSample(0.5);
    const bool reading =
        QTest::qWaitFor([&] { return rig.main().Picture1->Text2->text() == QStringLiteral("0.500"); }, 3000);
    if (!reading)
        qWarning("no reading of 0.500");
    w.Text8->setText(QStringLiteral("3"));
    w.txtTestTime[1]->setText(QStringLiteral("0"));
    w.txtTestTime[2]->setText(QStringLiteral("5"));
    QTest::mouseClick(w.cmdRun, Qt::LeftButton);
    // The run's seconds are ticked by the test.
    w.form14->Timer2.setInterval(3600 * 1000);
    QTest::mouseClick(w.form14->Command2, Qt::LeftButton);
    for (int i = 0; i < 5; ++i)
        w.form14->Timer2_Timer();
    QTest::mouseClick(w.form14->Command4, Qt::LeftButton);
    return w;
}

// Puts a sample of absorbance `a` into the cell and presses `test` once the readout shows it.
[[nodiscard]] inline bool measure(AppRig &rig, QPushButton *test, double a)
{
    rig.instrument->setSample(a);
    const QString shown = QString::number(a, 'f', 3);
    if (!QTest::qWaitFor([&] { return rig.main().Picture1->Text2->text() == shown; }, 5000))
        return false;
    QTest::mouseClick(test, Qt::LeftButton);
    return true;
}

// The texts of one grid column, row 0 (the headers) first.
inline QStringList column(const MeasurementWindow &w, int c)
{
    QStringList cells;
    for (int r = 0; r < w.Grid1->Rows(); ++r)
        cells << w.Grid1->TextMatrix(r, c);
    return cells;
}

// Every record of the archive at `path`, each chain in its order.
inline QList<archive::Record> archivedRecords(const QString &path)
{
    archive::Store store(path, archive::Store::Access::ReadOnly);
    QList<archive::Record> records;
    for (const archive::Store::Chain &c : store.chains())
        records += store.recordsAfter(c.chain, 0, std::numeric_limits<int>::max());
    return records;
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

// Presses the main window's "Open" or "Quit", or for "App. -> <caption>"
// chooses that mode in the mode dialog.
inline void pressMain(AppRig &rig, const QString &action)
{
    MainPanel &p = *rig.main().Picture1;
    if (action == QLatin1String("Open")) {
        QTest::mouseClick(p.cmdOpen, Qt::LeftButton);
    } else if (action == QLatin1String("Quit")) {
        QTest::mouseClick(p.cmdExit, Qt::LeftButton);
    } else {
        QTest::mouseClick(p.cmdChoose, Qt::LeftButton);
        frmAppSetup &setup = rig.main().appSetup();
        for (QRadioButton *o : setup.optMode)
            o->setChecked(o->text() == action.section(QStringLiteral(" -> "), 1));
        QTest::mouseClick(setup.Command1, Qt::LeftButton);
    }
}

// How the operator leaves "Save data or not?" with nothing saved: Yes and
// then the save dialog cancelled, Yes and a folder that does not exist, or Esc.
enum class NothingSaved { SaveCancelled, SaveFailed, Esc };

// `act` asks "Save data or not?", which the operator leaves `how` says. The
// question ends there as its Cancel would: nothing else is asked or opened,
// the program runs on, and the `results` results still wait to be saved and
// are still kept safe.
inline void keptAtTheQuestion(AppRig &rig, NothingSaved how, int results, const std::function<void()> &act)
{
    QTemporaryDir dir;
    rig.dialogs.messages.clear();
    const qsizetype fileDialogs = rig.dialogs.fileRequests.size();
    const bool fails = how == NothingSaved::SaveFailed;
    if (how == NothingSaved::Esc) {
        rig.dialogs.expectEscape();
    } else {
        rig.dialogs.expect(Answer::Yes);
        rig.dialogs.expectFile(fails ? dir.filePath(QStringLiteral("gone/R.tst")) : QString());
    }
    if (fails)
        rig.dialogs.expect(Answer::Ok); // the report that nothing was written
    QSignalSpy ended(&rig.main(), &mdiform1::programEnded);
    act();
    QVERIFY(rig.dialogs.allAnswersUsed());
    QCOMPARE(rig.dialogs.texts().value(0), QStringLiteral("Save data or not?"));
    QCOMPARE(rig.dialogs.messages.size(), fails ? 2 : 1);
    // The save dialog alone, and none after Esc.
    QCOMPARE(rig.dialogs.fileRequests.size(), fileDialogs + (how == NothingSaved::Esc ? 0 : 1));
    QCOMPARE(ended.size(), 0);
    QVERIFY(rig.main().isVisible());
    QVERIFY(!rig.session.DataSaved);
    QCOMPARE(rig.main().journal.results(), results);
    QVERIFY(QFile::exists(rig.main().journal.path()));
}

inline void yesButNothingSaved(AppRig &rig, bool fails, int results, const std::function<void()> &act)
{
    keptAtTheQuestion(rig, fails ? NothingSaved::SaveFailed : NothingSaved::SaveCancelled, results, act);
}

} // namespace varnoket
