// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Window geometry is given in twips (1440 to the inch); Qt works in
// device-independent pixels, 96 to the inch.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QSizeF>

namespace varnoket {

constexpr int twips(int t)
{
    return (t + 7) / 15;
}
inline QSize twips(int w, int h)
{
    return {twips(w), twips(h)};
}
inline QRect twipsRect(int left, int top, int width, int height)
{
    return {twips(left), twips(top), twips(width), twips(height)};
}

} // namespace varnoket

namespace varnoket {

// Device-independent pixels (a picture's own size) back to twips.
inline QSizeF twipsOf(QSizeF pixels)
{
    return pixels * 15.0;
}

} // namespace varnoket
