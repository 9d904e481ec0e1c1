#include "measurementwindow.h"

#include "session.h"
#include "twips.h"

#include <QLineEdit>

namespace varnoket {

MeasurementWindow::MeasurementWindow(Session &session, Dialogs &dialogs, MainPanel &main,
                                     WavelengthGroup::Settings wavelengthSettings, QWidget *parent)
    : QWidget(parent), m_session(session), m_dialogs(dialogs), m_main(main)
{
    setAutoFillBackground(true);
    setFixedSize(twips(WidthTwips, HeightTwips));
    wavelength = new WavelengthGroup(main, std::move(wavelengthSettings), this);
    txtWL = wavelength->txtWL;
    VScroll1 = wavelength->VScroll1;
    cmdWL = wavelength->cmdWL;
    Text6 = new QLineEdit(QStringLiteral("1"), this);
    Text6->hide();
}

void MeasurementWindow::Save()
{
    // A window that keeps no results has nothing to lose.
    m_session.SaveFinished = true;
    m_session.DataSaved = true;
}

} // namespace varnoket
