#include "historymodel.h"

#include "archive.h"
#include "store.h"

namespace varnoket {

QString localTimeText(const QString &utc)
{
    const QDateTime t = QDateTime::fromString(utc, Qt::ISODateWithMs);
    return t.isValid() ? t.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : utc;
}

HistoryModel::HistoryModel(QObject *parent) : QAbstractTableModel(parent) {}

void HistoryModel::show(archive::Store *store, const archive::Filter &filter)
{
    beginResetModel();
    m_store = store;
    m_filter = filter;
    m_rows.clear();
    m_error.clear();
    m_atEnd = store == nullptr;
    endResetModel();
    if (!m_atEnd)
        fetchMore({});
}

int HistoryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int HistoryModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant HistoryModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    const archive::Record &r = m_rows[index.row()].record;
    switch (index.column()) {
    case Time: return role == Qt::ToolTipRole ? r.timeUtc : localTimeText(r.timeUtc);
    case Operator: return r.operatorName;
    case Mode: return archive::modeName(r.mode);
    case Sample: return r.sample;
    case Event: return r.kind;
    case Details: return archive::summary(r);
    case Wavelength: return r.wavelength;
    case Station: return r.station;
    default: return {};
    }
}

QVariant HistoryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const QString names[ColumnCount] = {QStringLiteral("Time"),       QStringLiteral("Operator"),
                                               QStringLiteral("Mode"),       QStringLiteral("Sample"),
                                               QStringLiteral("Event"),      QStringLiteral("Details"),
                                               QStringLiteral("Wavelength"), QStringLiteral("Station")};
    return section >= 0 && section < ColumnCount ? names[section] : QVariant();
}

bool HistoryModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && !m_atEnd;
}

void HistoryModel::fetchMore(const QModelIndex &parent)
{
    if (parent.isValid() || m_atEnd)
        return;
    QList<archive::Row> more;
    // Keyset paging: after the oldest row shown, however far down that is. One
    // row more than a page says whether there is more.
    m_error =
        archive::page(*m_store, m_filter, m_rows.isEmpty() ? nullptr : &m_rows.last(), PageSize + 1, more);
    m_atEnd = !m_error.isEmpty() || more.size() <= PageSize;
    if (!m_atEnd)
        more.removeLast();
    if (more.isEmpty())
        return;
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size() + more.size() - 1));
    m_rows.append(std::move(more));
    endInsertRows();
}

} // namespace varnoket
