// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Slope/Intercept": the line A = K * C + B typed instead of fitted. A tool
// window above all others that blocks nothing.
#include <QDialog>

class QLabel;
class QPushButton;

namespace varnoket {

class Dialogs;
class EntryField;

class frmKSetup : public QDialog {
    Q_OBJECT
public:
    frmKSetup(Dialogs &dialogs, QWidget *mainWindow);

    QLabel *Label1; // "Slope(K):"
    EntryField *Text1;
    QLabel *Label2; // "Inter.(B):"
    EntryField *Text2;
    QLabel *Label3;        // "A = K * C + B"
    QPushButton *Command1; // "OK"
    QPushButton *Command2; // "Cancel"

    // Centred on the main window, shown without blocking.
    void present();
    void Command1_Click();
    void Command2_Click();
    void reject() override;

signals:
    // The entries passed their checks; the dialog is hidden, its texts kept.
    void accepted(const QString &slope, const QString &intercept);

private:
    Dialogs &m_dialogs;
};

} // namespace varnoket
