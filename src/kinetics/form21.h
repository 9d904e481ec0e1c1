// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The time-scan canvas: the absorbance-against-time plot, with a date label in
// its upper right part.
#include "common/plotcanvas.h"

class QLabel;

namespace varnoket {

class Form21 : public PlotCanvas {
    Q_OBJECT
public:
    explicit Form21(QWidget *parent);
    void Form_Load();

    QLabel *Label1; // date, or date and time of the last "Start"
};

// The current date and time as the system writes them: short date, then the time with seconds.
[[nodiscard]] QString generalDateNow();

} // namespace varnoket
