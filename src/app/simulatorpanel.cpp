// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/simulatorpanel.h"

#include "simulator.h"

#include <QButtonGroup>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

namespace varnoket {

// Builds a small tool window whose four radio buttons choose what the simulated instrument has in
// its cell holder, with number boxes for the absorbances, the rate and the noise. Changes reach
// the simulator through one lambda, apply, which reads the checked button and its boxes at that
// moment. The panel keeps only a reference to the simulator, which must outlive it. The signals
// are connected before the first button is checked, so that check also sets the simulator's
// starting state.
SimulatorPanel::SimulatorPanel(sim::InstrumentSimulator &simulator, QWidget *parent)
    : QWidget(parent, Qt::Tool)
{
    setWindowTitle(tr("Simulated instrument"));
    auto *grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("In the cell holder:")), 0, 0, 1, 3);

    auto *occluder = new QRadioButton(tr("Occluder (for 0%T)"));
    auto *reference = new QRadioButton(tr("Reference (for 0A / 100%T)"));
    auto *sample = new QRadioButton(tr("Sample of absorbance"));
    auto *kinetic = new QRadioButton(tr("Reacting sample, starting at"));
    auto *absorbance = new QDoubleSpinBox;
    // At the default levels of 1000 and 60000, absorbance 3.0 still gives 1000 + 59000 * 0.001 =
    // 1059 counts, just above dark.
    absorbance->setRange(0.0, 3.0);
    absorbance->setDecimals(3);
    absorbance->setSingleStep(0.05);
    absorbance->setValue(0.5);
    absorbance->setAccessibleName(tr("Sample absorbance"));
    auto *start = new QDoubleSpinBox;
    start->setRange(0.0, 2.5);
    start->setDecimals(3);
    start->setSingleStep(0.05);
    start->setValue(0.1);
    start->setAccessibleName(tr("Starting absorbance"));
    auto *rate = new QDoubleSpinBox;
    rate->setRange(-1.0, 1.0);
    rate->setDecimals(3);
    rate->setSingleStep(0.01);
    rate->setValue(0.1);
    rate->setSuffix(QStringLiteral(" A/min"));
    rate->setAccessibleName(tr("Change per minute"));
    auto *noise = new QSpinBox;
    noise->setRange(0, 500);
    noise->setValue(3);
    noise->setSuffix(tr(" counts"));
    noise->setAccessibleName(tr("Noise"));
    // Numbers with a decimal point, as the instrument's windows show them,
    // whatever the system's language: the panel's boxes take its locale.
    setLocale(QLocale::c());

    // The layout makes the panel the parent of these widgets, so they are deleted with it.
    grid->addWidget(occluder, 1, 0, 1, 3);
    grid->addWidget(reference, 2, 0, 1, 3);
    grid->addWidget(sample, 3, 0);
    grid->addWidget(absorbance, 3, 1);
    grid->addWidget(kinetic, 4, 0);
    grid->addWidget(start, 4, 1);
    grid->addWidget(rate, 4, 2);
    grid->addWidget(new QLabel(tr("Detector noise:")), 5, 0);
    grid->addWidget(noise, 5, 1);

    auto *group = new QButtonGroup(this);
    for (QRadioButton *b : {occluder, reference, sample, kinetic})
        group->addButton(b);

    // The widget pointers are captured by value because the constructor's locals are gone when a
    // signal arrives.
    auto apply = [=, &simulator] {
        if (occluder->isChecked())
            simulator.setOccluder();
        else if (reference->isChecked())
            simulator.setReference();
        else if (sample->isChecked())
            simulator.setSample(absorbance->value());
        else if (kinetic->isChecked())
            simulator.setKinetic(start->value(), rate->value());
    };
    // Whatever checks a button: a click, the arrow keys, or a screen reader's "Toggle".
    connect(group, &QButtonGroup::buttonToggled, this, [=](QAbstractButton *, bool on) {
        // A change of choice toggles two buttons, the old one off and the new one on; only the
        // second may apply.
        if (on)
            apply();
    });
    // A value changed puts its sample in the cell, or changes the one there.
    const auto choose = [=](QRadioButton *b) {
        // Checking a button that is already checked emits nothing, so the new value has to be
        // applied directly. For the reacting sample this also restarts its clock from the starting
        // absorbance.
        if (b->isChecked())
            apply();
        else
            b->setChecked(true);
    };
    connect(absorbance, &QDoubleSpinBox::valueChanged, this, [=] { choose(sample); });
    connect(start, &QDoubleSpinBox::valueChanged, this, [=] { choose(kinetic); });
    connect(rate, &QDoubleSpinBox::valueChanged, this, [=] { choose(kinetic); });
    connect(noise, &QSpinBox::valueChanged, this, [&simulator](int n) { simulator.setNoise(n); });

    reference->setChecked(true);
    // The box got its value before its signal was connected, so the simulator has not heard of it
    // yet.
    simulator.setNoise(noise->value());
}

} // namespace varnoket
