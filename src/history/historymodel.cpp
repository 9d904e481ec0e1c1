// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/historymodel.h"

#include "archive/archive.h"

namespace varnoket {

namespace {

// The kinds a record is of, as History shows them; the record keeps the English.
const char *const KindTexts[] = {QT_TRANSLATE_NOOP("varnoket::HistoryModel", "result"),
                                 QT_TRANSLATE_NOOP("varnoket::HistoryModel", "result set"),
                                 QT_TRANSLATE_NOOP("varnoket::HistoryModel", "calibration"),
                                 QT_TRANSLATE_NOOP("varnoket::HistoryModel", "curve"),
                                 QT_TRANSLATE_NOOP("varnoket::HistoryModel", "time scan run"),
                                 QT_TRANSLATE_NOOP("varnoket::HistoryModel", "file"),
                                 QT_TRANSLATE_NOOP("varnoket::HistoryModel", "discard"),
                                 QT_TRANSLATE_NOOP("varnoket::HistoryModel", "restore"),
                                 QT_TRANSLATE_NOOP("varnoket::HistoryModel", "signature"),
                                 QT_TRANSLATE_NOOP("varnoket::HistoryModel", "signing refused")};

QString kindText(const QString &kind)
{
    // The table's texts are only marked for translation, so the lookup in tr() happens at each
    // call, in the language installed by then. The match is exact, case included.
    for (const char *k : KindTexts)
        if (kind == QLatin1String(k))
            return HistoryModel::tr(k);
    return kind; // of a later version: as it stands
}

} // namespace

QString localTimeText(const QString &utc)
{
    // The Z at the end of a stored time makes it UTC, which toLocalTime() then shifts:
    // 2026-03-02T08:00:10.000Z shows as 2026-03-02 09:00:10 on a PC one hour ahead. A text that
    // does not parse is shown unchanged.
    const QDateTime t = QDateTime::fromString(utc, Qt::ISODateWithMs);
    return t.isValid() ? t.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : utc;
}

HistoryModel::HistoryModel(QString archivePath, std::optional<archive::Server> server, QObject *parent)
    : QAbstractTableModel(parent), m_reader(std::move(archivePath), std::move(server))
{
    // Requests are numbered and m_reading holds the newest: when search 5 is asked while 4 is
    // still being read, the page of 4 is dropped here. take() runs before searched(), whose
    // listeners ask the model for its rows and error.
    connect(&m_reader, &HistoryReader::found, this, [this](const HistoryPage &page) {
        if (page.request != m_reading)
            return; // a search since asked for other records
        take(page);
        emit searched(page);
    });
    connect(&m_reader, &HistoryReader::paged, this, [this](const HistoryPage &page) {
        if (page.request == m_reading)
            take(page);
    });
}

void HistoryModel::search(const archive::Filter &filter, SignedFilter signedAs)
{
    beginResetModel();
    m_rows.clear();
    m_signatures.clear();
    m_last.reset();
    m_error.clear();
    // Nothing to fetch until the first page arrives, as there is no last record to go on from yet.
    // The new request number also shuts out a page still on its way for the old list.
    m_atEnd = true;
    m_reading = m_reader.search(filter, signedAs);
    endResetModel();
}

void HistoryModel::take(const HistoryPage &page)
{
    // State first, rows last: endInsertRows() makes its listeners ask at once for the signatures
    // and whether more can be fetched.
    m_reading = 0;
    m_error = page.error;
    // A failed read comes with atEnd set, so scrolling does not repeat it; a new search does.
    m_atEnd = page.atEnd;
    if (page.last)
        m_last = page.last;
    m_signatures.insert(page.signatures);
    if (page.rows.isEmpty())
        return;
    // The last index is inclusive: 200 rows arriving after 200 listed are 200 to 399. An empty
    // page has no such range, hence the return above.
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size() + page.rows.size() - 1));
    m_rows.append(page.rows);
    endInsertRows();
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
    case Mode: return modeCaption(modeFromNumber(r.mode));
    case Sample: return r.sample;
    case Event: return kindText(r.kind);
    case Details: return archive::shownSummary(r);
    case Wavelength: return r.wavelength;
    case Station: return r.station;
    case Signed: {
        // Looked up by result set, so all rows of one set show the same signatures. A record
        // without a set finds none, since the reader skips empty set names.
        const QList<sign::Signature> inForce = m_signatures.value(r.resultSet);
        if (role == Qt::DisplayRole)
            return signedText(inForce, localTimeText, sign::shownStateText);
        // Every signature in force, each with its signer's name and comment.
        QStringList lines;
        for (const sign::Signature &s : inForce)
            lines << QStringLiteral("%1 %2%3, %4%5")
                         .arg(sign::shownMeaning(s.meaning), s.account,
                              s.fullName.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(s.fullName),
                              localTimeText(s.timeUtc),
                              s.comment.isEmpty() ? QString() : QStringLiteral(": ") + s.comment);
        return lines.join(QLatin1Char('\n'));
    }
    default: return {};
    }
}

QVariant HistoryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // Indexed by Column, so the names must keep the enum's order.
    static const char *const names[ColumnCount] = {
        QT_TR_NOOP("Time"),       QT_TR_NOOP("Operator"), QT_TR_NOOP("Mode"),
        QT_TR_NOOP("Sample"),     QT_TR_NOOP("Event"),    QT_TR_NOOP("Details"),
        QT_TR_NOOP("Wavelength"), QT_TR_NOOP("Station"),  QT_TR_NOOP("Signed")};
    return section >= 0 && section < ColumnCount ? tr(names[section]) : QVariant();
}

bool HistoryModel::canFetchMore(const QModelIndex &parent) const
{
    // Stays true while a page is awaited, so the status line can still say that more is below;
    // fetchMore() holds back the second request.
    return !parent.isValid() && !m_atEnd;
}

void HistoryModel::fetchMore(const QModelIndex &parent)
{
    // Once: the view asks again as it scrolls, while the page is on its way.
    if (parent.isValid() || m_atEnd || reading() || !m_last)
        return;
    m_reading = m_reader.more(*m_last);
}

} // namespace varnoket
