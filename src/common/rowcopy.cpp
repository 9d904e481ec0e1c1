// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/rowcopy.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTableView>

#include <algorithm>
#include <vector>

namespace varnoket {

// The rows are settled before the columns, because a column without a header is kept only if one
// of the copied rows has text in it.
QString selectedRowsText(const QTableView &view)
{
    const QAbstractItemModel *model = view.model();
    if (!model || model->rowCount() == 0)
        return {};
    // By the ranges of the selection: a whole time scan is 100 000 rows.
    std::vector<bool> picked(size_t(model->rowCount()));
    // One flag per row merges overlapping ranges and puts the rows in order: ranges 5-6 and 2-5
    // give 2, 3, 4, 5, 6.
    for (const QItemSelectionRange &range : view.selectionModel()->selection())
        for (int r = range.top(); r <= range.bottom(); ++r)
            picked[size_t(r)] = true;
    QList<int> rows;
    for (size_t r = 0; r < picked.size(); ++r)
        if (picked[r])
            rows.append(int(r));
    if (rows.isEmpty() && view.currentIndex().isValid())
        rows.append(view.currentIndex().row());
    if (rows.isEmpty())
        return {};

    // data() without a role reads the display text, so a copy holds what the view shows, such as a
    // result grid's translated flags, not the stored text.
    const auto cell = [model](int row, int col) { return model->index(row, col).data().toString(); };
    QList<int> cols;
    for (int c = 0; c < model->columnCount(); ++c) {
        // The header is tested first, so the rows are searched only in columns without one, and
        // only up to the first text found.
        const bool used =
            !model->headerData(c, Qt::Horizontal).toString().isEmpty() ||
            std::any_of(rows.cbegin(), rows.cend(), [&](int r) { return !cell(r, c).isEmpty(); });
        if (used && !view.isColumnHidden(c))
            cols.append(c);
    }
    // Tabs and line ends inside a cell would split it.
    const auto clean = [](QString t) {
        return t.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    };
    QStringList lines;
    QStringList header;
    for (int c : std::as_const(cols))
        header.append(clean(model->headerData(c, Qt::Horizontal).toString()));
    lines.append(header.join(QLatin1Char('\t')));
    for (int r : std::as_const(rows)) {
        QStringList cells;
        for (int c : std::as_const(cols))
            cells.append(clean(cell(r, c)));
        lines.append(cells.join(QLatin1Char('\t')));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

namespace {

class RowCopy : public QObject {
public:
    // The view is also the parent and deletes this filter with itself, so m_view stays valid and
    // nobody else has to keep the object.
    explicit RowCopy(QTableView *view) : QObject(view), m_view(view) { view->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_view || event->type() != QEvent::KeyPress ||
            !static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy))
            return false;
        const QString text = selectedRowsText(*m_view);
        if (!text.isEmpty())
            QApplication::clipboard()->setText(text);
        // The key is consumed even when there was no text: the clipboard then keeps its content,
        // and the view's own copying of the current cell does not run.
        return true;
    }

private:
    QTableView *m_view;
};

} // namespace

void copyRowsOnCopyKey(QTableView *view)
{
    new RowCopy(view);
}

} // namespace varnoket
