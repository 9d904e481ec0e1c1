// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/screenfit.h"

#include <QScreen>
#include <QWidget>

namespace varnoket {

namespace {
// A title bar and the borders around a window, in the program's pixels.
constexpr QSize FrameAllowance(16, 40);
} // namespace

QSize sizeOnScreen(const QWidget &window, QSize wanted)
{
    const QScreen *screen = window.screen();
    if (!screen)
        return wanted;
    return wanted.boundedTo(screen->availableGeometry().size() - FrameAllowance);
}

} // namespace varnoket
