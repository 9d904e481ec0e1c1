// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The result table of every measurement window: row 0 holds the headers,
// column 0 the running number, and results are added as row 1 so the newest
// is on top. Rows are kept oldest-first and shown reversed, so adding a row on
// top costs the same at 100 000 rows as at 10.
#include <deque>
#include <QAbstractTableModel>
#include <QStringList>
#include <QTableView>

namespace varnoket {

class ResultGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    [[nodiscard]] int Rows() const { return m_hasHeader ? int(m_rows.size()) + 1 : 0; }
    [[nodiscard]] int Cols() const { return m_cols; }
    void setRows(int rows);
    void setCols(int cols);
    // What a cell or header holds is what is saved; shown(), what the grid shows.
    [[nodiscard]] QString TextMatrix(int row, int col) const;
    [[nodiscard]] static QString shown(const QString &stored);
    void setTextMatrix(int row, int col, const QString &text);
    // Inserts a row of tab-separated cells so that it becomes row `position`;
    // a row with more cells than the grid has columns is refused (false).
    bool AddItem(const QString &cells, int position);
    // Empties every cell; the size stays.
    void Clear();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    // Storage index of shown row `row` (1 = newest).
    [[nodiscard]] size_t slot(int row) const { return m_rows.size() - size_t(row); }

    bool m_hasHeader = false;
    int m_cols = 0;
    QStringList m_header;
    std::deque<QString> m_rows; // oldest first, each row's cells in one string
};

class ResultGrid : public QTableView {
    Q_OBJECT
public:
    explicit ResultGrid(QWidget *parent = nullptr);

    [[nodiscard]] int Rows() const { return m_model.Rows(); }
    [[nodiscard]] int Cols() const { return m_model.Cols(); }
    void setRows(int rows) { m_model.setRows(rows); }
    void setCols(int cols) { m_model.setCols(cols); }
    [[nodiscard]] QString TextMatrix(int row, int col) const { return m_model.TextMatrix(row, col); }
    void setTextMatrix(int row, int col, const QString &text) { m_model.setTextMatrix(row, col, text); }
    bool AddItem(const QString &cells, int position) { return m_model.AddItem(cells, position); }
    void Clear() { m_model.Clear(); }
    // Redraw off while a window fills many rows, on again afterwards.
    void setRedraw(bool on) { setUpdatesEnabled(on); }
    // Empty the grid completely: 0 rows, 0 columns.
    void empty()
    {
        setRedraw(true);
        setRows(0);
        setCols(0);
    }
    // Column `col` as wide as its longest text (a column of flags), the
    // others sharing the rest.
    void fitToContents(int col);

private:
    void applyWidths();

    ResultGridModel m_model;
    int m_fitted = -1;
};

} // namespace varnoket
