// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/plotcanvas.h"

#include "common/twips.h"

#include <cmath>
#include <QFontMetricsF>
#include <QPainter>
#include <QPaintEvent>

namespace varnoket {

// Turns plot operations given in user units into pixels of one persistent image, which
// paintEvent() copies to the window. draw() paints onto that image, records the same operations in
// m_drawn and asks for a repaint of the touched area, so image and record stay in step until
// clear() empties both. The font in force is kept between calls, so a Font operation also governs
// the texts of later draw() calls.
PlotCanvas::PlotCanvas(int widthTwips, int heightTwips, QWidget *parent)
    : QWidget(parent), m_image(twips(widthTwips, heightTwips), QImage::Format_RGB32)
{
    setFixedSize(m_image.size());
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_font = QFont(fontFamily());
    m_font.setPointSizeF(8.25);
    m_image.fill(Qt::white);
}

void PlotCanvas::clear()
{
    m_image.fill(Qt::white);
    m_drawn.clear();
    // Without this, the size and weight last set by the erased plot would carry over to the next
    // one.
    m_font = QFont(fontFamily());
    m_font.setPointSizeF(8.25);
    update();
}

QPointF PlotCanvas::toPixels(double x, double y) const
{
    // User y grows upwards but pixel y downwards, hence the subtraction. On an image of 600 by 400
    // pixels, (4500, 6700) gives (300, 0) and (4500, 0) gives (300, 400).
    return {x * m_image.width() / PlotOps::Width, (PlotOps::Height - y) * m_image.height() / PlotOps::Height};
}

double PlotCanvas::tabWidth(const QFont &font)
{
    return 14 * QFontMetricsF(font).averageCharWidth();
}

void PlotCanvas::draw(const PlotOps &ops)
{
    QPainter p(&m_image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 1));
    QRectF dirty;
    const auto grow = [&dirty](const QRectF &r) { dirty = dirty.isNull() ? r : dirty.united(r); };
    for (const PlotOp &op : ops.ops()) {
        switch (op.kind) {
        case PlotOp::Kind::Font:
            m_font.setPointSizeF(op.size);
            m_font.setBold(op.bold);
            break;
        case PlotOp::Kind::Text: {
            // Texts are placed by hand: the top-left corner of the line sits at the point.
            p.setFont(m_font);
            const QFontMetricsF fm(m_font);
            const QPointF at = toPixels(op.x1, op.y1);
            double x = at.x();
            const double baseline = at.y() + fm.ascent();
            const double tab = tabWidth(m_font);
            const QStringList parts = op.text.split(QLatin1Char('\t'));
            for (int i = 0; i < parts.size(); ++i) {
                // Stops are counted from the image's left edge, not from the start of the text, so
                // columns of different texts line up. With stops 70 pixels apart, x = 100 moves to
                // 140, and x = 140 moves on to 210.
                if (i > 0)
                    x = (std::floor(x / tab) + 1) * tab;
                p.drawText(QPointF(x, baseline), parts[i]);
                x += fm.horizontalAdvance(parts[i]);
            }
            grow(QRectF(at, QPointF(x, at.y() + fm.height())));
            break;
        }
        case PlotOp::Kind::Line: {
            const QPointF a = toPixels(op.x1, op.y1), b = toPixels(op.x2, op.y2);
            p.drawLine(a, b);
            // A horizontal or vertical line spans a rectangle without height or width; the extra
            // pixel on each side gives it an area to repaint.
            grow(QRectF(a, b).normalized().adjusted(-1, -1, 1, 1));
            break;
        }
        case PlotOp::Kind::Dot: {
            const QPointF c = toPixels(op.x1, op.y1);
            const double rx = PlotOps::DotRadius * m_image.width() / PlotOps::Width;
            const double ry = PlotOps::DotRadius * m_image.height() / PlotOps::Height;
            p.setBrush(Qt::black);
            p.drawEllipse(c, rx, ry);
            p.setBrush(Qt::NoBrush);
            grow(QRectF(c.x() - rx - 1, c.y() - ry - 1, 2 * rx + 2, 2 * ry + 2));
            break;
        }
        }
    }
    p.end();
    m_drawn.append(ops);
    if (!dirty.isNull())
        update(dirty.toAlignedRect());
}

void PlotCanvas::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    p.drawImage(event->rect(), m_image, event->rect());
}

} // namespace varnoket
