// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing surface of both plots: a white child window whose drawing is kept
// in a persistent image, the image that is shown, saved as a bitmap and printed.
// Drawing is incremental: each draw() adds to the image, so a live plot adds
// one segment per sample without redrawing the whole.
#include "common/plotops.h"

#include <QFont>
#include <QImage>
#include <QWidget>

namespace varnoket {

class PlotCanvas : public QWidget {
    Q_OBJECT
public:
    // Both plot views: the canvas, and the strip of buttons at its right.
    static constexpr int WidthTwips = 8200;
    static constexpr int HeightTwips = 6000;
    static constexpr int StripWidthTwips = 1205;

    // Size in twips; the image has the same size in pixels.
    PlotCanvas(int widthTwips, int heightTwips, QWidget *parent = nullptr);

    // Erases all drawing (white) and forgets the operations drawn so far.
    void clear();
    // Renders the operations onto the image, after what is already there.
    void draw(const PlotOps &ops);
    // Everything drawn since the last clear(), in order.
    [[nodiscard]] const PlotOps &drawn() const { return m_drawn; }
    [[nodiscard]] const QImage &image() const { return m_image; }

    // Pixel position of a point in user units.
    [[nodiscard]] QPointF toPixels(double x, double y) const;
    // The face every canvas text uses; the program sets only size and weight.
    static QString fontFamily() { return QStringLiteral("Arial"); }
    // Width of a tab stop: 14 average character widths of the font.
    static double tabWidth(const QFont &font);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_image;
    PlotOps m_drawn;
    QFont m_font; // font in force for the next text
};

} // namespace varnoket
