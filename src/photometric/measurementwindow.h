#pragma once
// What the three measurement windows share: their place and size in the main
// window, the wavelength group, the hidden row counter and Save.
#include "wavelengthgroup.h"

#include <QLineEdit>

#include <QWidget>

namespace varnoket {

struct Session;
class Dialogs;
class EntryField;
class MainPanel;

class MeasurementWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int WidthTwips = 9425;
    static constexpr int HeightTwips = 5750;

    MeasurementWindow(Session &session, Dialogs &dialogs, MainPanel &main,
                      WavelengthGroup::Settings wavelength, QWidget *parent);

    // The mode number this window belongs to (1, 2 or 5).
    [[nodiscard]] virtual int mode() const = 0;
    // Runs once when the window is loaded (first reference).
    virtual void Form_Load() = 0;
    // Writes the window's results; leaves Session::SaveFinished.
    virtual void Save();

    WavelengthGroup *wavelength;
    EntryField *txtWL;
    QScrollBar *VScroll1;
    QPushButton *cmdWL;
    // Number the next result gets; "1" means no results.
    QLineEdit *Text6;

protected:
    Session &m_session;
    Dialogs &m_dialogs;
    MainPanel &m_main;
};

} // namespace varnoket
