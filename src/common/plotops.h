// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A plot as a list of drawing operations in the canvas's user units (x 0..9000
// left to right, y 0..6700 bottom to top). Plots are made as such lists by
// pure functions, so their texts and positions can be checked without pixels;
// PlotCanvas renders them.
#include <QString>
#include <vector>

namespace varnoket {

struct PlotOp {
    enum class Kind { Font, Text, Line, Dot };
    Kind kind = Kind::Line;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double size = 0; // Font: point size
    bool bold = false;
    QString text; // Text: may hold tab characters (next tab stop)

    bool operator==(const PlotOp &o) const
    {
        return kind == o.kind && x1 == o.x1 && y1 == o.y1 && x2 == o.x2 && y2 == o.y2 && size == o.size &&
               bold == o.bold && text == o.text;
    }
};

class PlotOps {
public:
    static constexpr double Width = 9000;
    static constexpr double Height = 6700;
    static constexpr double DotRadius = 35;

    // Font of the texts that follow.
    void font(double pointSize, bool bold);
    // The text's top-left corner at (x, y); it extends right and downwards.
    void text(double x, double y, const QString &t);
    void line(double x1, double y1, double x2, double y2);
    void lineRight(double x, double y, double d) { line(x, y, x + d, y); }
    void lineUp(double x, double y, double d) { line(x, y, x, y + d); }
    // A filled black circle of radius DotRadius.
    void dot(double x, double y);
    void append(const PlotOps &other);
    void clear() { m_ops.clear(); }

    [[nodiscard]] const std::vector<PlotOp> &ops() const { return m_ops; }
    [[nodiscard]] bool empty() const { return m_ops.empty(); }
    [[nodiscard]] size_t size() const { return m_ops.size(); }
    // Texts in drawing order (convenient for tests).
    [[nodiscard]] QStringList texts() const;
    // The first text op whose text equals t, or nullptr.
    [[nodiscard]] const PlotOp *findText(const QString &t) const;

private:
    std::vector<PlotOp> m_ops;
};

} // namespace varnoket
