// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Copying from a table as a spreadsheet pastes it: the selected rows, one
// line each, their cells parted by tabs, under a line of the column headers.
#include <QString>

class QTableView;

namespace varnoket {

// The selected rows of `view` (the current one when none is selected), top
// to bottom, under the headers; columns without a header or a text in any of
// these rows are left out. Empty when the view holds no row.
[[nodiscard]] QString selectedRowsText(const QTableView &view);

// Ctrl+C (the platform's Copy key) in `view` puts selectedRowsText() on the
// clipboard, instead of the current cell alone.
void copyRowsOnCopyKey(QTableView *view);

} // namespace varnoket
