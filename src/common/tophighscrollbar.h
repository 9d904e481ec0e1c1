// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A vertical scroll bar whose larger value is at the top: the upper arrow,
// a click above the handle, the Up key and the wheel turned up all raise it.
// (Qt's inverted appearance alone moves the handle but leaves the arrows
// lowering the value from the top.)
#include <QScrollBar>

namespace varnoket {

class TopHighScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit TopHighScrollBar(QWidget *parent = nullptr);

protected:
    void wheelEvent(QWheelEvent *event) override;
};

} // namespace varnoket
