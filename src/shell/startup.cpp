#include "startup.h"

#include "controlstates.h"
#include "dialogs.h"
#include "frmabsfm1.h"
#include "frmconcfm2.h"
#include "frmtimefm5.h"
#include "mdiform1.h"
#include "session.h"

#include "entryfield.h"
#include <QApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>

namespace varnoket {

Startup::Startup(Session &session, Dialogs &dialogs, PortMap ports, QObject *parent)
    : QObject(parent), form4(std::move(ports), dialogs), m_session(session), m_dialogs(dialogs)
{
    connect(&splash, &frmStart::connectRequested, &form4, &Form4::Form_Load);
    connect(&splash, &frmStart::exitRequested, this, [this] { emit finished(0); });
    connect(&form4, &Form4::connected, this, &Startup::connected);
    connect(&form4, &Form4::cancelled, this, [this] { emit finished(0); });
}

Startup::~Startup() = default;

void Startup::start()
{
    splash.show();
}

mdiform1 &Startup::main()
{
    if (!m_main) {
        m_main = std::make_unique<mdiform1>(m_session, m_dialogs, form4.Comm1);
        connect(m_main.get(), &mdiform1::ticked, this, &Startup::firstTick);
        connect(m_main.get(), &mdiform1::programEnded, this, [this] { emit finished(0); });
    }
    return *m_main;
}

void Startup::connected()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    PostConnectSetup();
    // The operator's first instruction waits for one tick of the 500 ms timer.
    m_session.TickCount = 0;
    m_awaitingTick = true;
}

void Startup::PostConnectSetup()
{
    mdiform1 &m = main();
    m.Picture1->Text1->setText(QStringLiteral("546"));
    // Loading order matters: the photometric window's load comes last and sets
    // the mode and the main window's captions.
    for (MeasurementWindow *w : {static_cast<MeasurementWindow *>(&m.timeWindow()),
                                 static_cast<MeasurementWindow *>(&m.concWindow()),
                                 static_cast<MeasurementWindow *>(&m.absWindow())}) {
        w->txtWL->setText(QStringLiteral("546"));
        w->VScroll1->setValue(546);
    }
    QApplication::restoreOverrideCursor();
    m.unloadWindow(2);
    m.unloadWindow(5);

    splash.hide();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        m.move(screen->availableGeometry().center() - m.rect().center());
    m.show();
    frmAbsfm1 &abs = m.absWindow();
    abs.show();
    m_session.CurrentMode = 1;

    m.Picture1->cmdChoose->setEnabled(false);
    m.Picture1->cmdOpen->setEnabled(false);
    DisableWavelengthControls(&abs);
    for (int i = 3; i >= 0; --i)
        abs.optMethod[i]->setEnabled(false);
    abs.cmdConfirm->setEnabled(false);
}

void Startup::firstTick()
{
    if (!m_awaitingTick || m_session.TickCount <= 0)
        return;
    m_awaitingTick = false;
    Message m{QStringLiteral("Insert occluder into cell holder, and then set 0%T by pressing 0%T button"),
              Icon::Information, Buttons::Ok, QStringLiteral("Operator"), true};
    m_dialogs.message(m);
}

} // namespace varnoket
