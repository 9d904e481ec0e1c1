// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A time-scan run set up in the main window as an operator sets it up, with
// the archive wired when a writer is given; its sample ticks come from the
// benchmark alone. Ends cleanly: nothing asked, the recovery journal removed.
#include "common/qtdialogs.h"
#include "common/session.h"
#include "kinetics/form14.h"
#include "kinetics/frmtimefm5.h"
#include "link/seriallink.h"
#include "shell/mdiform1.h"

namespace varnoket::bench {

struct MainWindowRun {
    Session session;
    QtDialogs dialogs;
    SerialLink link{PortMap{QStringLiteral("/dev/null-none"), QStringLiteral("/dev/null-none")}};
    mdiform1 main;
    frmTimefm5 &w;
    Form14 &strip;

    MainWindowRun(archive::Writer *writer, int seconds)
        : main(session, dialogs, link, writer), w(main.timeWindow()), strip(*startRun(seconds))
    {
        strip.Timer2.setInterval(3600 * 1000); // ticks come from the benchmark only
    }
    ~MainWindowRun()
    {
        strip.Command3_Click();
        session.DataSaved = true;
        main.journal.discard();
    }
    void reading(const QString &text) { main.Picture1->Text2->setText(text); }

private:
    Form14 *startRun(int seconds)
    {
        main.show();
        w.show();
        w.txtTestTime[0]->setText(QString::number(seconds / 3600));
        w.txtTestTime[1]->setText(QString::number(seconds / 60 % 60));
        w.txtTestTime[2]->setText(QString::number(seconds % 60));
        reading(QStringLiteral("0.301"));
        w.cmdRun_Click();
        return w.form14;
    }
};

} // namespace varnoket::bench
