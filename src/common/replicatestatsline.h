// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The line under a result grid that tells whether replicates agree: n, mean,
// SD and CV of one column over the selected rows, or all rows when none is
// selected. It follows the grid by itself; the text can be selected and copied.
#include <functional>
#include <QLabel>
#include <QTimer>

namespace varnoket {

class ResultGrid;

class ReplicateStatsLine : public QLabel {
    Q_OBJECT
public:
    // `column` names the grid column to count, or -1 for none (line empty).
    ReplicateStatsLine(ResultGrid *grid, std::function<int()> column, QWidget *parent);

    // Recomputes at once; otherwise changes are gathered and counted once
    // the event loop runs, so filling a grid row by row costs one count.
    void refresh();

private:
    ResultGrid *m_grid;
    std::function<int()> m_column;
    QTimer m_pending;
};

} // namespace varnoket
