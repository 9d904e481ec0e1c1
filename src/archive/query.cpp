#include "query.h"

#include "archive.h"
#include "store.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimeZone>
#include <QUuid>

namespace varnoket::archive {

namespace {

// Up to this many records found by an index are read and sorted by time;
// more are found by walking the time index.
constexpr int FewMatches = 4000;

// What separates words for the search index: all but letters, digits and the
// point, which keeps a number such as 0.123 one word.
const QRegularExpression &wordBreak()
{
    static const QRegularExpression breaks(QStringLiteral("[^\\p{L}\\p{N}\\p{M}.]+"));
    return breaks;
}

QString utcOf(const QDate &day)
{
    return utcText(QDateTime(day, QTime(0, 0), QTimeZone::systemTimeZone()));
}

QString phrase(const QString &text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString likePattern(const QString &text)
{
    QString escaped = text;
    for (const char *special : {"\\", "%", "_"})
        escaped.replace(QLatin1String(special), QLatin1String("\\") + QLatin1String(special));
    return QLatin1Char('%') + escaped + QLatin1Char('%');
}

QString csvField(const QString &value)
{
    static const QString special = QStringLiteral(",\"\r\n");
    for (const QChar c : value)
        if (special.contains(c)) {
            QString quoted = value;
            quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
            return QLatin1Char('"') + quoted + QLatin1Char('"');
        }
    return value;
}

} // namespace

QString page(Store &store, const Filter &f, const Row *after, int limit, QList<Row> &rows)
{
    // Every condition a record must meet, and the ways to find the few that
    // might: each way is an index, and the one that yields the fewest leads.
    QStringList where;
    QVariantList binds;
    struct Way {
        QString from;  // the records as this way finds them
        QString count; // how many it finds, counted no further than FewMatches + 1
        QVariantList countBinds;
    };
    QList<Way> ways;
    const auto beginsWith = [&](const QString &column, const QString &text) {
        if (text.isEmpty())
            return;
        const QString condition =
            QStringLiteral("r.%1 >= ? COLLATE NOCASE AND r.%1 < ? COLLATE NOCASE").arg(column);
        const QVariantList range{text, text + QChar(0xDBFF) + QChar(0xDFFF)};
        where << condition;
        binds << range;
        const QString index = QStringLiteral("archive_record r INDEXED BY archive_record_%1").arg(column);
        ways.append({index, QStringLiteral("SELECT 1 FROM %1 WHERE %2").arg(index, condition), range});
    };
    beginsWith(QStringLiteral("operator"), f.operatorName);
    beginsWith(QStringLiteral("sample"), f.sample);

    QString words; // the search index's query: every word typed, as the beginning of a word
    if (const QUuid id = QUuid::fromString(f.text); !id.isNull()) {
        // An id of a record, its result set or its chain: each has an index of its own.
        where << QStringLiteral("(r.id = ? OR r.result_set = ? OR r.chain = ?)");
        binds << QVariantList(3, id.toString(QUuid::WithoutBraces));
        ways.append({QStringLiteral("archive_record r"), QString(), {}});
    } else {
        for (const QString &word : f.text.split(wordBreak(), Qt::SkipEmptyParts)) {
            if (store.hasSearchIndex()) {
                words +=
                    (words.isEmpty() ? QString() : QStringLiteral(" AND ")) + phrase(word) + QLatin1Char('*');
                continue;
            }
            // No search index: every record is read.
            QStringList any;
            for (const char *c :
                 {"operator", "sample", "station", "os_user", "kind", "port", "wavelength", "data"}) {
                any << QStringLiteral("r.%1 LIKE ? ESCAPE '\\'").arg(QLatin1String(c));
                binds << likePattern(word);
            }
            where << QLatin1Char('(') + any.join(QStringLiteral(" OR ")) + QLatin1Char(')');
        }
        if (!words.isEmpty())
            ways.append({QStringLiteral("archive_search s CROSS JOIN archive_record r ON r.rowid = s.rowid"),
                         QStringLiteral("SELECT rowid FROM archive_search WHERE archive_search MATCH ?"),
                         {words}});
    }
    if (f.from.isValid()) {
        where << QStringLiteral("r.time_utc >= ?");
        binds << utcOf(f.from);
    }
    if (f.to.isValid()) {
        where << QStringLiteral("r.time_utc < ?");
        binds << utcOf(f.to.addDays(1));
    }
    if (f.mode >= 0) {
        where << QStringLiteral("r.mode = ?");
        binds << f.mode;
    }
    if (after) {
        where << QStringLiteral("(r.time_utc, r.rowid) < (?, ?)");
        binds << after->record.timeUtc << after->position;
    }

    // The way with the fewest records, if few enough to sort: read them all and
    // sort them by time. Otherwise the time index is walked from the newest
    // (within the mode's part of it when a mode is chosen), each record checked,
    // which fills a page soon since many match.
    const Way *best = nullptr;
    int fewest = FewMatches + 1;
    for (const Way &w : ways) {
        int n = 0;
        if (!w.count.isEmpty()) {
            QSqlQuery count(store.database());
            count.prepare(
                QStringLiteral("SELECT COUNT(*) FROM (%1 LIMIT %2)").arg(w.count).arg(FewMatches + 1));
            for (const QVariant &v : w.countBinds)
                count.addBindValue(v);
            if (!count.exec() || !count.next())
                return count.lastError().text();
            n = count.value(0).toInt();
        }
        if (n < fewest) {
            fewest = n;
            best = &w;
        }
    }
    QString from;
    QVariantList all;
    if (best) {
        from = best->from;
    } else {
        from = QStringLiteral("archive_record r INDEXED BY archive_record_%1")
                   .arg(f.mode >= 0 ? QStringLiteral("mode") : QStringLiteral("time"));
    }
    if (!words.isEmpty()) {
        where.prepend(
            best && best->from.startsWith(QLatin1String("archive_search"))
                ? QStringLiteral("archive_search MATCH ?")
                : QStringLiteral(
                      "+r.rowid IN (SELECT rowid FROM archive_search WHERE archive_search MATCH ?)"));
        all << words;
    }
    all << binds << limit;
    const QString sql =
        QStringLiteral("SELECT r.rowid, r.%1 FROM %2%3 ORDER BY r.time_utc DESC, r.rowid DESC LIMIT ?")
            .arg(recordColumns().join(QStringLiteral(", r.")), from,
                 where.isEmpty() ? QString()
                                 : QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND ")));
    QSqlQuery q(store.database());
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        return q.lastError().text();
    for (const QVariant &v : all)
        q.addBindValue(v);
    if (!q.exec())
        return q.lastError().text();
    while (q.next()) {
        QVariantList values;
        for (int i = 1; i <= recordColumns().size(); ++i)
            values << q.value(i);
        rows.append({q.value(0).toLongLong(), Record::fromValues(values)});
    }
    return q.lastError().isValid() ? q.lastError().text() : QString();
}

QByteArray csvOf(const QList<Record> &records)
{
    QString out = QStringList(recordColumns()).join(QLatin1Char(',')) + QStringLiteral(",summary\r\n");
    for (const Record &r : records) {
        QStringList fields;
        for (const QVariant &v : r.values())
            fields << csvField(v.toString());
        fields << csvField(summary(r));
        out += fields.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    }
    return QByteArray("\xEF\xBB\xBF") + out.toUtf8();
}

} // namespace varnoket::archive
