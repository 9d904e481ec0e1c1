// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "WL Setup:" group every measurement window carries: wavelength field,
// scroll bar (1000 nm at the top, 325 nm at the bottom) and "OK". Setting the
// wavelength only records it: the main window's readout and report show it.
#include <QWidget>

class QPushButton;
class QScrollBar;

namespace varnoket {

class Dialogs;
class EntryField;
class MainPanel;

class WavelengthGroup : public QWidget {
    Q_OBJECT
public:
    struct Settings {
        int lengthLimit;      // 0: none
        int leaveLow;         // lowest wavelength accepted when the field is left
        QString rangeMessage; // shown when the field is left out of range
    };
    static constexpr int Lowest = 325;
    static constexpr int Highest = 1000;

    WavelengthGroup(MainPanel &main, Dialogs &dialogs, Settings settings, QWidget *parent = nullptr);

    EntryField *txtWL;
    QScrollBar *VScroll1;
    QPushButton *cmdWL;

    // "OK" or Enter in the field.
    void cmdWL_Click();
    // The scroll position changed, by the operator or the program.
    void VScroll1_Change();
    // Runs when the focus would leave the field; false keeps it there.
    bool txtWL_Validate();
    // Field, scroll bar and report field take the wavelength the main window shows.
    void takeMainWavelength();
    void setEnabledAll(bool on);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void copyToMain();

    MainPanel &m_main;
    Dialogs &m_dialogs;
    Settings m_settings;
};

} // namespace varnoket
