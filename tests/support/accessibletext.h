// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader gets from a widget: the texts of its accessible
// interface, not the widget's own text.
#include <QAccessible>
#include <QWidget>

namespace varnoket {

inline QString accessibleText(QWidget *widget, QAccessible::Text which = QAccessible::Name)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(which) : QString();
}

} // namespace varnoket
