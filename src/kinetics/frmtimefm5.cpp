#include "frmtimefm5.h"

#include "twips.h"

namespace varnoket {

frmTimefm5::frmTimefm5(Session &session, Dialogs &dialogs, MainPanel &main, QWidget *parent)
    : MeasurementWindow(session, dialogs, main, {4, 325, QStringLiteral("WL. range 325~1000nm")}, parent)
{
    setObjectName(QStringLiteral("frmTimefm5"));
    wavelength->move(twips(4800), twips(180));
}

void frmTimefm5::Form_Load()
{
    wavelength->takeMainWavelength();
}

} // namespace varnoket
