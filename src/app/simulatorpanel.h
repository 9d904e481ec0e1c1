// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small window that lets a new user or a trainee choose what stands in the
// cell holder of the built-in simulated instrument.
#include <QWidget>

namespace varnoket::sim {
class InstrumentSimulator;
}

namespace varnoket {

class SimulatorPanel : public QWidget {
    Q_OBJECT
public:
    explicit SimulatorPanel(sim::InstrumentSimulator &simulator, QWidget *parent = nullptr);
};

} // namespace varnoket
