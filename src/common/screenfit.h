// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows that open larger than a small screen (or a large scale factor)
// leaves room for.
#include <QSize>

class QWidget;

namespace varnoket {

// The size for a window that would open at `wanted`: no larger than its
// screen's free area, less room for the frame the window manager adds.
[[nodiscard]] QSize sizeOnScreen(const QWidget &window, QSize wanted);

} // namespace varnoket
