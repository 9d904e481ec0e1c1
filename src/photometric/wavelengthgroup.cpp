// SPDX-License-Identifier: GPL-3.0-or-later
#include "photometric/wavelengthgroup.h"

#include "common/dialogs.h"
#include "common/entryfield.h"
#include "common/mainpanel.h"
#include "common/textformat.h"
#include "common/tophighscrollbar.h"
#include "common/twips.h"

#include <cmath>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

namespace varnoket {

// Keeps the typed wavelength, the scroll position and the main window's two wavelength texts in
// step. OK and Enter check the range and move the scroll bar, whose change signal rewrites the
// field and copies it to the main window. Leaving the field only checks the text and commits
// nothing. takeMainWavelength runs the other way, from the main window's readout into the group,
// with the bar's signal blocked.
WavelengthGroup::WavelengthGroup(MainPanel &main, Dialogs &dialogs, Settings settings, QWidget *parent)
    : QWidget(parent), m_main(main), m_dialogs(dialogs), m_settings(std::move(settings))
{
    auto *caption = new QLabel(tr("WL Setup:"), this);
    caption->setGeometry(twipsRect(0, 60, 1000, 300));
    txtWL = new EntryField(this, EntryField::Kind::Digits, true);
    txtWL->setGeometry(twipsRect(1020, 0, 780, 390));
    txtWL->setAlignment(Qt::AlignCenter);
    txtWL->setAccessibleName(tr("WL Setup:"));
    if (m_settings.lengthLimit > 0)
        txtWL->setMaxLength(m_settings.lengthLimit);
    caption->setBuddy(txtWL);

    VScroll1 = new TopHighScrollBar(this);
    VScroll1->setGeometry(twipsRect(1800, 0, 255, 390));
    VScroll1->setRange(Lowest, Highest);
    VScroll1->setSingleStep(1);
    VScroll1->setPageStep(1);
    VScroll1->setAccessibleName(tr("Wavelength"));

    cmdWL = new QPushButton(tr("OK"), this);
    cmdWL->setGeometry(twipsRect(2130, 0, 600, 390));

    setFixedSize(twips(2760, 420));
    // Connected after setRange, which can move the bar's value up to 325; an earlier connection
    // would write that into the main window during construction.
    connect(VScroll1, &QScrollBar::valueChanged, this, &WavelengthGroup::VScroll1_Change);
    connect(cmdWL, &QPushButton::clicked, this, &WavelengthGroup::cmdWL_Click);
    connect(txtWL, &EntryField::enterPressed, this, &WavelengthGroup::cmdWL_Click);
    txtWL->setLeaveCheck([this] { return txtWL_Validate(); });
    // The scroll bar takes no focus, so using it would never leave the field.
    VScroll1->installEventFilter(this);
}

// Using the scroll bar while the field still holds an unchecked value runs
// the field's leave check first; a refused check refuses the scroll.
bool WavelengthGroup::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type t = event->type();
    // leaveAllowed() stands last because the check behind it can put up a message box; the tests
    // before it keep other events, or a focus elsewhere, from setting it off.
    if (watched == VScroll1 && VScroll1->isEnabled() &&
        (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick || t == QEvent::Wheel) &&
        txtWL->window()->focusWidget() == txtWL && !txtWL->leaveAllowed())
        return true;
    return QWidget::eventFilter(watched, event);
}

void WavelengthGroup::cmdWL_Click()
{
    const double w = TextValue(txtWL->text());
    // Both ends are accepted, and the test comes before rounding: 1000.4 is refused although it
    // would round to 1000.
    if (w < Lowest || w > Highest) {
        m_dialogs.message(tr("Invalid Wavelength"), Icon::Warning, Buttons::Ok, tr("Wrong"));
        txtWL->setFocus();
        return;
    }
    VScroll1->setValue(int(std::lround(w))); // rewrites the field when the position moves
    // Needed although VScroll1_Change copies too: setValue sends no signal when the position stays
    // the same. With the bar at 546 and 546 typed, only this call reaches the main window.
    copyToMain();
}

void WavelengthGroup::VScroll1_Change()
{
    txtWL->setText(QString::number(VScroll1->value()));
    copyToMain();
}

bool WavelengthGroup::txtWL_Validate()
{
    const QString text = txtWL->text();
    // The number test comes first, so the range test has a real value to compare. The lower limit
    // is the window's own leaveLow, while OK uses Lowest.
    if (!IsNumeric(text)) {
        m_dialogs.message(tr("Are you kidding me?"), Icon::Warning, Buttons::Ok, tr("Wrong"));
    } else if (const double w = TextValue(text); w < m_settings.leaveLow || w > Highest) {
        m_dialogs.message(m_settings.rangeMessage, Icon::Information, Buttons::Ok, tr("Wrong"));
    } else {
        return true;
    }
    txtWL->setFocus();
    return false;
}

void WavelengthGroup::takeMainWavelength()
{
    const QString wl = m_main.wavelengthReadout();
    txtWL->setText(wl);
    m_main.txtWL->setText(wl);
    const QSignalBlocker quiet(VScroll1); // the field already holds the main window's text
    // The bar holds whole nanometres within its range, so a readout of 546.5 puts it at 547 while
    // the field keeps 546.5. An unblocked signal would overwrite the field with 547.
    VScroll1->setValue(int(std::lround(TextValue(wl))));
}

void WavelengthGroup::setEnabledAll(bool on)
{
    txtWL->setEnabled(on);
    VScroll1->setEnabled(on);
    cmdWL->setEnabled(on);
}

void WavelengthGroup::copyToMain()
{
    // Both texts come from the field, not the bar, so the field must be current before this call;
    // VScroll1_Change sets it first.
    m_main.Text1->setText(txtWL->text());
    m_main.txtWL->setText(txtWL->text());
}

} // namespace varnoket
