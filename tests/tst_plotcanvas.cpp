// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas maps user units (y upwards) onto its image, places texts by
// their top-left corner, keeps what was drawn, and clears to white.
#include "common/plotcanvas.h"

#include <QtTest>

using namespace varnoket;

namespace {

bool isInk(const QImage &img, int x, int y)
{
    return qGray(img.pixel(x, y)) < 128;
}

// Rows of the image that hold any ink.
std::pair<int, int> inkRows(const QImage &img)
{
    int top = img.height(), bottom = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (isInk(img, x, y)) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return {top, bottom};
}

} // namespace

class TestPlotCanvas : public QObject {
    Q_OBJECT
private slots:
    void userUnitsRunUpwards()
    {
        PlotCanvas canvas(8200, 6000);
        QCOMPARE(canvas.image().size(), QSize(547, 400));
        PlotOps ops;
        ops.lineRight(0, 1000, 9000); // a horizontal line low on the canvas
        canvas.draw(ops);
        const QPointF p = canvas.toPixels(4500, 1000);
        QVERIFY(p.y() > canvas.height() * 0.8);
        QVERIFY(isInk(canvas.image(), int(p.x()), int(std::lround(p.y()))));
        QCOMPARE(canvas.toPixels(0, 6700), QPointF(0, 0));
    }

    void textHangsBelowItsPointAndIsUpright()
    {
        PlotCanvas canvas(8200, 6000);
        PlotOps ops;
        ops.font(20, true);
        ops.text(1000, 5000, QStringLiteral("T"));
        canvas.draw(ops);
        const auto [top, bottom] = inkRows(canvas.image());
        const int pointRow = int(canvas.toPixels(1000, 5000).y());
        QVERIFY2(top >= pointRow - 1 && bottom > top + 10, "text must extend below its point");
        // An upright "T" has its bar at the top: the top ink row is wider than the bottom one.
        const auto inkIn = [&](int y) {
            int n = 0;
            for (int x = 0; x < canvas.width(); ++x)
                n += isInk(canvas.image(), x, y);
            return n;
        };
        QVERIFY(inkIn(top + 1) > 2 * inkIn(bottom - 1));
    }

    void drawingAccumulatesUntilCleared()
    {
        PlotCanvas canvas(8200, 6000);
        PlotOps first, second;
        first.dot(4500, 3350);
        second.lineUp(100, 0, 6700);
        canvas.draw(first);
        canvas.draw(second);
        QCOMPARE(canvas.drawn().size(), size_t(2));
        const QPointF c = canvas.toPixels(4500, 3350);
        QVERIFY(isInk(canvas.image(), int(c.x()), int(c.y())));
        QVERIFY(isInk(canvas.image(), int(canvas.toPixels(100, 3000).x()), 200));

        canvas.clear();
        QVERIFY(canvas.drawn().empty());
        QCOMPARE(inkRows(canvas.image()).second, -1);
    }
};

QTEST_MAIN(TestPlotCanvas)
#include "tst_plotcanvas.moc"
