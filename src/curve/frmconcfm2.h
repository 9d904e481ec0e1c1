#pragma once
// The standard-curve window ("Std. Curve").
#include "measurementwindow.h"

namespace varnoket {

class frmConcfm2 : public MeasurementWindow {
    Q_OBJECT
public:
    frmConcfm2(Session &session, Dialogs &dialogs, MainPanel &main, QWidget *parent);
    [[nodiscard]] int mode() const override { return 2; }
    void Form_Load() override;
};

} // namespace varnoket
