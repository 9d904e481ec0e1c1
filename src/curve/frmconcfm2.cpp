#include "frmconcfm2.h"

#include "twips.h"

namespace varnoket {

frmConcfm2::frmConcfm2(Session &session, Dialogs &dialogs, MainPanel &main, QWidget *parent)
    : MeasurementWindow(session, dialogs, main, {4, 325, QStringLiteral("WL. range 325~1000nm")}, parent)
{
    setObjectName(QStringLiteral("frmConcfm2"));
    wavelength->move(twips(4800), twips(180));
}

void frmConcfm2::Form_Load()
{
    wavelength->takeMainWavelength();
}

} // namespace varnoket
