// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plot view of the standard-curve mode: the canvas Form11 on the left and
// the method strip Form9 on its right.
#include "common/plotcanvas.h"

#include <QPushButton>
#include <QWidget>

class QLabel;
class QLineEdit;

namespace varnoket {

// A button whose caption wraps inside it, blanks kept.
class WrapButton : public QPushButton {
    Q_OBJECT
public:
    WrapButton(const QString &caption, double pointSize, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

class Form11 : public PlotCanvas {
    Q_OBJECT
public:
    explicit Form11(QWidget *parent);

    QLabel *Label1;   // "Status:"
    QLineEdit *Text1; // free text, read by nothing

    void showStatus(bool show);
};

class Form9 : public QWidget {
    Q_OBJECT
public:
    static constexpr int LeftTwips = PlotCanvas::WidthTwips;
    static constexpr int WidthTwips = PlotCanvas::StripWidthTwips;
    static constexpr int HeightTwips = PlotCanvas::HeightTwips;
    explicit Form9(QWidget *parent);

    QPushButton *Command2;     // method 1
    QPushButton *Command3;     // method 2
    QPushButton *Command4;     // method 3
    QPushButton *cmdSegmented; // method 4
    QPushButton *Command6;     // slope/intercept dialog
    QPushButton *Command10;    // "Return/ Test"
    QPushButton *cmdSave;      // the plot image to a file
    QPushButton *cmdPrint;     // the plot image to the printer

    // The button of method 1..4.
    [[nodiscard]] QPushButton *methodButton(int k) const;
    // The name of method 1..5 as the archive records it: its button's words in
    // English, whatever the language shows.
    [[nodiscard]] static QString methodName(int k);
};

} // namespace varnoket
