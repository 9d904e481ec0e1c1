// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/plotops.h"

#include <QStringList>

namespace varnoket {

// Builds the list by adding one record per call, so the order of calls is the order of drawing.
// Coordinates are stored as given, without scaling or range checks, and the fields a kind does not
// use keep their defaults, so that comparing whole records stays meaningful.
void PlotOps::font(double pointSize, bool bold)
{
    PlotOp op;
    op.kind = PlotOp::Kind::Font;
    op.size = pointSize;
    op.bold = bold;
    m_ops.push_back(op);
}

void PlotOps::text(double x, double y, const QString &t)
{
    PlotOp op;
    op.kind = PlotOp::Kind::Text;
    op.x1 = x;
    op.y1 = y;
    op.text = t;
    m_ops.push_back(op);
}

void PlotOps::line(double x1, double y1, double x2, double y2)
{
    PlotOp op;
    op.kind = PlotOp::Kind::Line;
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    m_ops.push_back(op);
}

void PlotOps::dot(double x, double y)
{
    PlotOp op;
    op.kind = PlotOp::Kind::Dot;
    op.x1 = x;
    op.y1 = y;
    m_ops.push_back(op);
}

void PlotOps::append(const PlotOps &other)
{
    m_ops.insert(m_ops.end(), other.m_ops.begin(), other.m_ops.end());
}

QStringList PlotOps::texts() const
{
    QStringList out;
    for (const PlotOp &op : m_ops)
        if (op.kind == PlotOp::Kind::Text)
            out << op.text;
    return out;
}

// The pointer leads into m_ops: adding operations or clearing the list can leave it dangling.
const PlotOp *PlotOps::findText(const QString &t) const
{
    for (const PlotOp &op : m_ops)
        if (op.kind == PlotOp::Kind::Text && op.text == t)
            return &op;
    return nullptr;
}

} // namespace varnoket
