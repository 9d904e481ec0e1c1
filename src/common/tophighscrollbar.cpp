// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/tophighscrollbar.h"

#include <QWheelEvent>

namespace varnoket {

TopHighScrollBar::TopHighScrollBar(QWidget *parent) : QScrollBar(Qt::Vertical, parent)
{
    setInvertedAppearance(true);
    // Every step action reaches us before the value moves: turn it round.
    connect(this, &QAbstractSlider::actionTriggered, this, [this](int action) {
        const int v = value();
        switch (action) {
        case SliderSingleStepAdd: setSliderPosition(v - singleStep()); break;
        case SliderSingleStepSub: setSliderPosition(v + singleStep()); break;
        case SliderPageStepAdd: setSliderPosition(v - pageStep()); break;
        case SliderPageStepSub: setSliderPosition(v + pageStep()); break;
        default: break;
        }
    });
}

// The wheel moves the value directly, not through a step action.
void TopHighScrollBar::wheelEvent(QWheelEvent *event)
{
    QWheelEvent turned(event->position(), event->globalPosition(), -event->pixelDelta(), -event->angleDelta(),
                       event->buttons(), event->modifiers(), event->phase(), event->inverted(),
                       event->source(), event->pointingDevice());
    QScrollBar::wheelEvent(&turned);
    event->setAccepted(turned.isAccepted());
}

} // namespace varnoket
