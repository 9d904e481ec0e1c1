// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/resultgrid.h"

#include "common/rowcopy.h"

#include <QBrush>
#include <QCoreApplication>
#include <QHeaderView>
#include <QPalette>

namespace varnoket {

namespace {

// A row is kept as one string, each cell as its length (two characters) and
// its text, the empty cells at its end left out: one allocation a row rather
// than one a cell, which is most of what a long run's grid takes.
qsizetype lengthAt(const QString &row, qsizetype at)
{
    return (qsizetype(row[at].unicode()) << 16) | row[at + 1].unicode();
}

QString cellOf(const QString &row, int col)
{
    for (qsizetype at = 0; at < row.size(); --col) {
        const qsizetype n = lengthAt(row, at);
        if (col == 0)
            return row.mid(at + 2, n);
        at += 2 + n;
    }
    return {};
}

QStringList cellsOf(const QString &row, int cols)
{
    QStringList cells;
    for (qsizetype at = 0; at < row.size() && cells.size() < cols;) {
        const qsizetype n = lengthAt(row, at);
        cells << row.mid(at + 2, n);
        at += 2 + n;
    }
    cells.resize(cols);
    return cells;
}

QString rowOf(const QStringList &cells)
{
    qsizetype used = cells.size();
    while (used > 0 && cells[used - 1].isEmpty())
        --used;
    qsizetype size = 0;
    for (qsizetype i = 0; i < used; ++i)
        size += 2 + cells[i].size();
    QString row;
    row.reserve(size);
    for (qsizetype i = 0; i < used; ++i) {
        const auto n = quint32(cells[i].size());
        row += QChar(char16_t(n >> 16));
        row += QChar(char16_t(n & 0xffff));
        row += cells[i];
    }
    return row;
}

// The headers and flags the windows put into their grids. The grid keeps them
// in English, as they are saved; only what it shows is translated.
constexpr const char *StoredTexts[] = {
    QT_TRANSLATE_NOOP("varnoket::ResultGridModel", "No."),
    QT_TRANSLATE_NOOP("varnoket::ResultGridModel", "ID"),
    QT_TRANSLATE_NOOP("varnoket::ResultGridModel", "Abs."),
    QT_TRANSLATE_NOOP("varnoket::ResultGridModel", "Trans."),
    QT_TRANSLATE_NOOP("varnoket::ResultGridModel", "Trans"),
    QT_TRANSLATE_NOOP("varnoket::ResultGridModel", "Conc."),
    QT_TRANSLATE_NOOP("varnoket::ResultGridModel", "Conc"),
    QT_TRANSLATE_NOOP("varnoket::ResultGridModel", "Sec."),
    QT_TRANSLATE_NOOP("varnoket::ResultGridModel", "below range"),
    QT_TRANSLATE_NOOP("varnoket::ResultGridModel", "above range"),
    QT_TRANSLATE_NOOP("varnoket::ResultGridModel", "below Low"),
    QT_TRANSLATE_NOOP("varnoket::ResultGridModel", "above High"),
};

} // namespace

QString ResultGridModel::shown(const QString &stored)
{
    // Numbers, most of a grid, are never looked up; nor is any text a file
    // brought in (a sample's name, a header with a NUL in it): only these.
    if (stored.isEmpty() || !stored.front().isLetter())
        return stored;
    for (const char *text : StoredTexts)
        if (stored == QLatin1String(text))
            return QCoreApplication::translate("varnoket::ResultGridModel", text);
    return stored;
}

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
        m_rows.push_front(QString());
    endResetModel();
}

void ResultGridModel::setCols(int cols)
{
    beginResetModel();
    m_cols = std::max(cols, 0);
    if (m_hasHeader)
        m_header.resize(m_cols);
    for (QString &r : m_rows)
        r = rowOf(cellsOf(r, m_cols));
    endResetModel();
}

QString ResultGridModel::TextMatrix(int row, int col) const
{
    if (row < 0 || row >= Rows() || col < 0 || col >= m_cols)
        return {};
    return row == 0 ? m_header.value(col) : cellOf(m_rows[slot(row)], col);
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
    QStringList cells = cellsOf(m_rows[slot(row)], m_cols);
    cells[col] = text;
    m_rows[slot(row)] = rowOf(cells);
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
    beginInsertRows({}, position - 1, position - 1);
    m_rows.insert(m_rows.end() - (position - 1), rowOf(row));
    endInsertRows();
    return true;
}

void ResultGridModel::Clear()
{
    for (QString &h : m_header)
        h.clear();
    for (QString &r : m_rows)
        r.clear();
    if (m_hasHeader)
        emit headerDataChanged(Qt::Horizontal, 0, m_cols - 1);
    if (!m_rows.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, m_cols - 1));
}

int ResultGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

// Without a header no columns are shown, even when setCols() has already set a count.
int ResultGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_hasHeader ? 0 : m_cols;
}

QVariant ResultGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole: return shown(TextMatrix(index.row() + 1, index.column()));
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
        return shown(TextMatrix(0, section));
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

// The column is remembered, so it may be named before it exists; the next reset applies it.
void ResultGrid::fitToContents(int col)
{
    m_fitted = col;
    applyWidths();
}

void ResultGrid::applyWidths()
{
    // count() is what the header holds now, which can be 0 while the grid is empty.
    if (m_fitted >= 0 && m_fitted < horizontalHeader()->count())
        horizontalHeader()->setSectionResizeMode(m_fitted, QHeaderView::ResizeToContents);
}

} // namespace varnoket
