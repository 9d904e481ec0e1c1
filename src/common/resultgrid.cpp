#include "resultgrid.h"

#include "rowcopy.h"

#include <QBrush>
#include <QHeaderView>
#include <QPalette>

namespace varnoket {

void ResultGridModel::setRows(int rows)
{
    rows = std::max(rows, 0);
    const int shown = std::max(rows - 1, 0);
    beginResetModel();
    m_hasHeader = rows > 0;
    if (!m_hasHeader)
        m_header.clear();
    else if (m_header.size() != m_cols)
        m_header.resize(m_cols);
    // Rows come and go at the bottom, where the oldest results are.
    while (int(m_rows.size()) > shown)
        m_rows.pop_front();
    while (int(m_rows.size()) < shown)
        m_rows.push_front(blankRow());
    endResetModel();
}

void ResultGridModel::setCols(int cols)
{
    beginResetModel();
    m_cols = std::max(cols, 0);
    if (m_hasHeader)
        m_header.resize(m_cols);
    for (QStringList &r : m_rows)
        r.resize(m_cols);
    endResetModel();
}

QString ResultGridModel::TextMatrix(int row, int col) const
{
    if (row < 0 || row >= Rows() || col < 0 || col >= m_cols)
        return {};
    return row == 0 ? m_header.value(col) : m_rows[slot(row)].value(col);
}

void ResultGridModel::setTextMatrix(int row, int col, const QString &text)
{
    if (row < 0 || row >= Rows() || col < 0 || col >= m_cols)
        return;
    if (row == 0) {
        m_header[col] = text;
        emit headerDataChanged(Qt::Horizontal, col, col);
        return;
    }
    m_rows[slot(row)][col] = text;
    const QModelIndex i = index(row - 1, col);
    emit dataChanged(i, i);
}

bool ResultGridModel::AddItem(const QString &cells, int position)
{
    QStringList row = cells.split(QLatin1Char('\t'));
    if (row.size() > m_cols) {
        // Cutting the row would drop measured values without a word: the
        // caller has the grid in the wrong shape, which a test must catch.
        qWarning("ResultGrid: a row of %d cells does not fit %d columns; it was refused", int(row.size()),
                 m_cols);
        Q_ASSERT_X(false, "ResultGrid::AddItem", "a row wider than the grid");
        return false;
    }
    if (!m_hasHeader)
        setRows(1);
    position = std::clamp(position, 1, Rows());
    row.resize(m_cols);
    beginInsertRows({}, position - 1, position - 1);
    m_rows.insert(m_rows.end() - (position - 1), std::move(row));
    endInsertRows();
    return true;
}

void ResultGridModel::Clear()
{
    for (QString &h : m_header)
        h.clear();
    for (QStringList &r : m_rows)
        for (QString &c : r)
            c.clear();
    if (m_hasHeader)
        emit headerDataChanged(Qt::Horizontal, 0, m_cols - 1);
    if (!m_rows.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, m_cols - 1));
}

int ResultGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ResultGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_hasHeader ? 0 : m_cols;
}

QVariant ResultGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole: return TextMatrix(index.row() + 1, index.column());
    case Qt::TextAlignmentRole: return int(Qt::AlignCenter);
    case Qt::BackgroundRole:
        // Column 0 is fixed, shaded like the header row above it.
        if (index.column() == 0)
            return QPalette().brush(QPalette::Button);
        return {};
    default: return {};
    }
}

QVariant ResultGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return TextMatrix(0, section);
    if (orientation == Qt::Vertical && role == Qt::DisplayRole)
        return section + 1;
    return {};
}

ResultGrid::ResultGrid(QWidget *parent) : QTableView(parent), m_model(this)
{
    setModel(&m_model);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    horizontalHeader()->setHighlightSections(false);
    // Whole rows, several with Shift or Ctrl: Ctrl+C copies them for a spreadsheet.
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    copyRowsOnCopyKey(this);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    // After the header has made its sections anew.
    connect(&m_model, &QAbstractItemModel::modelReset, this, &ResultGrid::applyWidths);
}

void ResultGrid::fitToContents(int col)
{
    m_fitted = col;
    applyWidths();
}

void ResultGrid::applyWidths()
{
    if (m_fitted >= 0 && m_fitted < horizontalHeader()->count())
        horizontalHeader()->setSectionResizeMode(m_fitted, QHeaderView::ResizeToContents);
}

} // namespace varnoket
