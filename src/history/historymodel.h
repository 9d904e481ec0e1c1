#pragma once
// The records History lists, newest first, fetched a page at a time as the
// view scrolls towards the end of what it has.
#include "query.h"

#include <QAbstractTableModel>

namespace varnoket {

namespace archive {
class Store;
}

class HistoryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int PageSize = 200;
    enum Column { Time, Operator, Mode, Sample, Event, Details, Wavelength, Station, ColumnCount };

    explicit HistoryModel(QObject *parent = nullptr);

    // Lists the records of `store` (null: none) that match `filter`, from the newest.
    void show(archive::Store *store, const archive::Filter &filter);
    [[nodiscard]] const archive::Record &record(int row) const { return m_rows[row].record; }
    // Why the last read failed, or empty.
    [[nodiscard]] const QString &error() const { return m_error; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

private:
    archive::Store *m_store = nullptr;
    archive::Filter m_filter;
    QList<archive::Row> m_rows;
    bool m_atEnd = true;
    QString m_error;
};

// A record's time as History shows it: the local date and time.
[[nodiscard]] QString localTimeText(const QString &utc);

} // namespace varnoket
