// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a check of a window's entries refuses: the message box to show and the
// field to put the focus in. The checks are plain functions of the entries'
// texts; the window shows the message and moves the focus.
#include "common/dialogs.h"

#include <optional>
#include <QString>

namespace varnoket {

template <typename Field> struct Problem {
    QString text; // empty: no message, the focus only moves
    Icon icon = Icon::None;
    QString title; // empty: the application's
    std::optional<Field> focus;
};

} // namespace varnoket
