#pragma once
// The time-scan setup window ("Time VS Abs.").
#include "measurementwindow.h"

namespace varnoket {

class frmTimefm5 : public MeasurementWindow {
    Q_OBJECT
public:
    frmTimefm5(Session &session, Dialogs &dialogs, MainPanel &main, QWidget *parent);
    [[nodiscard]] int mode() const override { return 5; }
    void Form_Load() override;
};

} // namespace varnoket
