#pragma once
// The "WL Setup:" group every measurement window carries: wavelength field,
// scroll bar (1000 nm at the top, 325 nm at the bottom) and "OK".
#include <QWidget>

class QPushButton;
class QScrollBar;

namespace varnoket {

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

    WavelengthGroup(MainPanel &main, Settings settings, QWidget *parent = nullptr);

    EntryField *txtWL;
    QScrollBar *VScroll1;
    QPushButton *cmdWL;

    // Scroll bar moved (by the operator or the program).
    void VScroll1_Change();
    // Field, scroll bar and report field take the wavelength the main window shows.
    void takeMainWavelength();
    void setEnabledAll(bool on);

private:
    void copyToMain();

    MainPanel &m_main;
    Settings m_settings;
};

} // namespace varnoket
