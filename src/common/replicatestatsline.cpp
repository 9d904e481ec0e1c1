// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/replicatestatsline.h"

#include "common/analysis.h"
#include "common/resultgrid.h"

#include <QItemSelectionModel>
#include <set>

namespace varnoket {

ReplicateStatsLine::ReplicateStatsLine(ResultGrid *grid, std::function<int()> column, QWidget *parent)
    : QLabel(parent), m_grid(grid), m_column(std::move(column))
{
    // The figures are the accessible name (a label's text is, unless a name
    // of its own hides it); the description says what they are.
    setAccessibleDescription(tr("Replicate statistics"));
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Replicates are picked by selecting their rows (Shift or Ctrl for several).
    grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);

    m_pending.setSingleShot(true);
    m_pending.setInterval(0);
    connect(&m_pending, &QTimer::timeout, this, &ReplicateStatsLine::refresh);
    const auto later = [this] { m_pending.start(); };
    QAbstractItemModel *model = grid->model();
    connect(model, &QAbstractItemModel::modelReset, this, later);
    connect(model, &QAbstractItemModel::rowsInserted, this, later);
    connect(model, &QAbstractItemModel::rowsRemoved, this, later);
    connect(model, &QAbstractItemModel::dataChanged, this, later);
    connect(model, &QAbstractItemModel::headerDataChanged, this, later);
    connect(grid->selectionModel(), &QItemSelectionModel::selectionChanged, this, later);
    refresh();
}

void ReplicateStatsLine::refresh()
{
    m_pending.stop();
    const int column = m_column();
    if (column < 0 || column >= m_grid->Cols() || m_grid->Rows() < 1) {
        clear();
        return;
    }
    // Grid row r is model row r - 1 (row 0 is the header).
    std::set<int> rows;
    for (const QModelIndex &i : m_grid->selectionModel()->selectedIndexes())
        rows.insert(i.row() + 1);
    const bool selected = !rows.empty();
    QStringList cells;
    if (selected) {
        for (int r : rows)
            cells.append(m_grid->TextMatrix(r, column));
    } else {
        for (int r = 1; r < m_grid->Rows(); ++r)
            cells.append(m_grid->TextMatrix(r, column));
    }
    setText(replicateStatsText(ResultGridModel::shown(m_grid->TextMatrix(0, column)), selected, cells));
}

} // namespace varnoket
