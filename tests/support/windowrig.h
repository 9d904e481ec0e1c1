// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One measurement window below a main panel, as in the main window, with a
// fresh session and scripted message boxes.
#include "common/mainpanel.h"
#include "common/session.h"
#include "scripteddialogs.h"

#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

namespace varnoket {

template <typename Window> struct WindowRig {
    Session session;
    ScriptedDialogs dialogs;
    QWidget host;
    MainPanel *main = new MainPanel(&host);
    Window *w = new Window(session, dialogs, *main, &host);

    // `load`: run the window's load as the main window does on first use.
    explicit WindowRig(bool load)
    {
        auto *layout = new QVBoxLayout(&host);
        layout->addWidget(main);
        layout->addWidget(w);
        if (load)
            w->Form_Load();
    }
    // Shown and active, so that focus moves as for the operator.
    [[nodiscard]] bool show()
    {
        host.show();
        host.activateWindow();
        return QTest::qWaitForWindowActive(&host);
    }
};

} // namespace varnoket
