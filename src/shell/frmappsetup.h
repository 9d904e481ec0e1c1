// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mode dialog "Application": shown without blocking the main window,
// hidden rather than closed, so it keeps the last choice.
#include <array>
#include <QDialog>

class QPushButton;
class QRadioButton;

namespace varnoket {

struct Session;
class Dialogs;
class mdiform1;

class frmAppSetup : public QDialog {
    Q_OBJECT
public:
    frmAppSetup(mdiform1 &main, Session &session, Dialogs &dialogs);

    std::array<QRadioButton *, 3> optMode; // "A/%T/C", "Std. Curve", "Time VS Abs."
    QPushButton *Command1;                 // "OK"
    QPushButton *cmdCancel;                // "Cancel"

    // Shows the dialog centred on the main window.
    void present();
    void Command1_Click();
    void cmdCancel_Click();

private:
    mdiform1 &m_main;
    Session &m_session;
    Dialogs &m_dialogs;
};

} // namespace varnoket
