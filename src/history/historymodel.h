// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The records History lists, newest first, fetched a page at a time as the
// view scrolls towards the end of what it has. Each page comes from the
// reader's thread: the list grows when it arrives.
#include "history/historyreader.h"

#include <QAbstractTableModel>

namespace varnoket {

class HistoryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int PageSize = HistoryReader::PageSize;
    enum Column { Time, Operator, Mode, Sample, Event, Details, Wavelength, Station, Signed, ColumnCount };

    // Reads this PC's archive file, or the lab's server first when there is one.
    HistoryModel(QString archivePath, std::optional<archive::Server> server, QObject *parent = nullptr);

    // Empties the list and asks for the records that match `filter`, from the
    // newest; searched() tells when they came.
    void search(const archive::Filter &filter, SignedFilter signedAs = SignedFilter::Any);
    // Whether a search or a page is awaited.
    [[nodiscard]] bool reading() const { return m_reading != 0; }
    [[nodiscard]] HistoryReader &reader() { return m_reader; }
    [[nodiscard]] const archive::Record &record(int row) const { return m_rows[row].record; }
    // The signatures in force for the result set of a row's record.
    [[nodiscard]] QList<sign::Signature> signatures(int row) const
    {
        return m_signatures.value(m_rows[row].record.resultSet);
    }
    // Why the last read failed, or empty.
    [[nodiscard]] const QString &error() const { return m_error; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

signals:
    // The last search's first page is listed; `page` also says where it came from.
    void searched(const varnoket::HistoryPage &page);

private:
    void take(const HistoryPage &page);

    HistoryReader m_reader;
    quint64 m_reading = 0; // the request awaited, or 0
    QList<archive::Row> m_rows;
    QHash<QString, QList<sign::Signature>> m_signatures; // of the listed sets that have any
    std::optional<archive::Row> m_last;                  // the last record read
    bool m_atEnd = true;
    QString m_error;
};

// A record's time as History shows it: the local date and time.
[[nodiscard]] QString localTimeText(const QString &utc);

} // namespace varnoket
