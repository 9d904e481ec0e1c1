// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The splash window: "&Connect" looks for the instrument, "&Exit" leaves.
#include <QWidget>

class QLabel;
class QPushButton;

namespace varnoket {

class frmStart : public QWidget {
    Q_OBJECT
public:
    explicit frmStart(QWidget *parent = nullptr);

    QLabel *Label1;        // program version, major.minor.revision
    QPushButton *Command1; // "&Connect"
    QPushButton *Command2; // "&Exit"

    void Command1_Click();
    void Command2_Click();

signals:
    void connectRequested();
    void exitRequested();

protected:
    // Closing the splash by its title bar leaves as "&Exit" does: no window
    // would be left to end the program from.
    void closeEvent(QCloseEvent *event) override;
};

} // namespace varnoket
