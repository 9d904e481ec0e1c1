// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/query.h"

#include "archive/archive.h"
#include "archive/server.h"
#include "archive/serverstore.h"
#include "archive/store.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>
#include <optional>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimeZone>
#include <QUuid>

namespace varnoket::archive {

namespace {

// Up to this many records found by an index are always read and sorted by
// time; up to Counted, when walking the time index would pass more.
constexpr int FewMatches = 4000;
constexpr int Counted = 50000;

// What separates words for the search index: all but letters, digits and the
// point, which keeps a number such as 0.123 one word.
const QRegularExpression &wordBreak()
{
    static const QRegularExpression breaks(QStringLiteral("[^\\p{L}\\p{N}\\p{M}.]+"));
    return breaks;
}

// The words of a free-text filter, the same for the file and the server, each
// to begin a word of the record. A word without a letter or digit ("." or
// "-") begins none and is left out, as the server's parser leaves it.
QStringList searchWords(const QString &text)
{
    static const QRegularExpression letterOrDigit(QStringLiteral("[\\p{L}\\p{N}]"));
    QStringList words;
    for (const QString &word : text.split(wordBreak(), Qt::SkipEmptyParts))
        if (word.contains(letterOrDigit))
            words << word;
    return words;
}

// The letter case of A to Z aside, the same on the server as in the file's
// NOCASE indexes (the server's lower() would fold other letters too, and by its locale).
QString asciiLower(const QString &sql)
{
    return QStringLiteral("translate(%1, 'ABCDEFGHIJKLMNOPQRSTUVWXYZ', 'abcdefghijklmnopqrstuvwxyz')")
        .arg(sql);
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

// A LIKE pattern for the texts that begin with `text`.
QString prefixPattern(const QString &text)
{
    QString escaped = text;
    for (const char *special : {"\\", "%", "_"})
        escaped.replace(QLatin1String(special), QLatin1String("\\") + QLatin1String(special));
    return escaped + QLatin1Char('%');
}

QString likePattern(const QString &text)
{
    return QLatin1Char('%') + prefixPattern(text);
}

// The record data of a signature of `meaning`, as a LIKE pattern: records
// keep their data as compact JSON, so the pair stands in it as written here.
QString signaturePattern(const QString &meaning)
{
    return likePattern(QStringLiteral("\"meaning\":\"%1\"").arg(meaning));
}

// Records of the sets that hold a signature whose data is like the bound
// pattern. The kind is written out, not bound, so that the partial index of
// signatures finds those sets (a few) without reading the other records.
QString holdingSignature()
{
    return QStringLiteral(
               "r.result_set IN (SELECT s.result_set FROM archive_record s WHERE s.kind = '%1' AND "
               "s.data LIKE ? ESCAPE '\\')")
        .arg(kind::Signature);
}

// Whether a spreadsheet would read the field as a formula.
bool formulaLike(const QString &value)
{
    static const QString starts = QStringLiteral("=+-@\t\r");
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)([eE][+-]?\\d+)?$"));
    return !value.isEmpty() && starts.contains(value.front()) && !number.match(value).hasMatch();
}

// Characters of a field written at a time: a field of megabytes is never copied whole.
constexpr qsizetype CsvPiece = 1 << 16;

} // namespace

namespace {

// A condition with the values bound to its placeholders, in order.
struct Condition {
    QString sql;
    QVariantList binds;
};

// An index that finds the records meeting one filter.
struct Way {
    QString from;     // the records, read through this index
    Condition lead;   // the filter, as the index reads it when it leads
    Condition member; // the filter, as a set of rowids that another way checks each record against
    QString counted;  // the records it finds, to be counted; empty: very few
    double count = 0; // how many, as far as they were counted
};

// A filter by how a column begins, whatever the case of A to Z; its index
// holds the column and the time, so checking it never reads a record.
Way beginsWith(const QString &column, const QString &text)
{
    const QString index = QStringLiteral("archive_record INDEXED BY archive_record_%1").arg(column);
    const auto range = [&column](const char *table) {
        return QStringLiteral("%1%2 >= ? COLLATE NOCASE AND %1%2 < ? COLLATE NOCASE")
            .arg(QLatin1String(table), column);
    };
    const QVariantList binds{text, text + QChar(0xDBFF) + QChar(0xDFFF)};
    return {QStringLiteral("archive_record r INDEXED BY archive_record_%1").arg(column),
            {range("r."), binds},
            {QStringLiteral("+r.rowid IN (SELECT rowid FROM %1 WHERE %2)").arg(index, range("")), binds},
            QStringLiteral("SELECT 1 FROM %1 WHERE %2").arg(index, range(""))};
}

} // namespace

namespace {

// Runs a page's SELECT (the row's position, then the record's columns) and
// appends what it finds; the error when it failed.
QSqlError readRows(const QSqlDatabase &db, const QString &sql, const QVariantList &binds, QList<Row> &rows)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        return q.lastError();
    for (const QVariant &v : binds)
        q.addBindValue(v);
    if (!q.exec())
        return q.lastError();
    while (q.next())
        rows.append({q.value(0).toLongLong(), recordAt(q, 1)});
    return q.lastError();
}

QString whereClause(const QStringList &conditions)
{
    return conditions.isEmpty() ? QString()
                                : QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
}

// An id of a record, its result set or its chain: each has an index of its own.
Condition idCondition(const QUuid &id)
{
    return {QStringLiteral("(r.id = ? OR r.result_set = ? OR r.chain = ?)"),
            QVariantList(3, id.toString(QUuid::WithoutBraces))};
}

} // namespace

// The server's reads: its planner picks among its indexes (time, mode, the
// operator with the sample and mode, the sample, the station, the words) by
// its own statistics, so one query serves every filter.
QString ServerStore::page(const Filter &f, const SignedCandidates &bySigning, const Row *after, int limit,
                          QList<Row> &rows)
{
    QStringList where;
    QVariantList binds;
    const auto beginsWith = [&](const char *column, const QString &text) {
        if (text.isEmpty())
            return;
        // One condition, on the expression the server's index holds: a second
        // one would make its planner take the filter for a far rarer one.
        where << QStringLiteral("%1 LIKE %2 ESCAPE '\\'")
                     .arg(asciiLower(QStringLiteral("r.") + QLatin1String(column)),
                          asciiLower(QStringLiteral("?")));
        binds << prefixPattern(text);
    };
    beginsWith("operator", f.operatorName);
    beginsWith("sample", f.sample);
    beginsWith("station", f.station);
    if (const QUuid id = QUuid::fromString(f.text); !id.isNull()) {
        const Condition any = idCondition(id);
        where << any.sql;
        binds << any.binds;
    } else {
        // Every word typed, as the beginning of a word of the record. Only the
        // rarest word is looked up in the search index, and only when it is
        // rare: the index lists every record holding a common word ("Sample"
        // is in each), which costs more than reading the newest records in
        // time order. Each record found is checked for every word all the same.
        QStringList words;
        QString rarest;
        double rarestShare = 1;
        for (const QString &word : searchWords(f.text)) {
            const QString term = QLatin1Char('\'') + searchFold(word) + QStringLiteral("':*");
            words << term;
            if (const double share = wordShare(word); share < rarestShare)
                rarest = term, rarestShare = share;
        }
        constexpr double CommonWord = 0.01;
        const bool indexed = rarestShare < CommonWord;
        if (indexed) {
            where << QStringLiteral("r.search @@ to_tsquery('public.varnoket_words', ?)");
            binds << rarest;
        }
        if (!words.isEmpty() && (!indexed || words.size() > 1)) {
            // IS TRUE keeps the server's planner from taking it to the index.
            where << QStringLiteral("(r.search @@ to_tsquery('public.varnoket_words', ?)) IS TRUE");
            binds << words.join(QStringLiteral(" & "));
        }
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
    if (bySigning.inResultSet)
        where << QStringLiteral("r.result_set <> ''");
    if (!bySigning.meaning.isEmpty()) {
        where << holdingSignature();
        binds << signaturePattern(bySigning.meaning);
    }
    if (after) {
        where << QStringLiteral("(r.time_utc, r.position) < (?, ?)");
        binds << after->record.timeUtc << after->position;
    }
    binds << limit;
    const QSqlError error = readRows(
        m_db,
        QStringLiteral(
            "SELECT r.position, %1 FROM archive_record r%2 ORDER BY r.time_utc DESC, r.position DESC "
            "LIMIT ?")
            .arg(readColumns(QStringLiteral("r.")), whereClause(where)),
        binds, rows);
    return error.isValid() ? serverProblem(m_path, error) : QString();
}

double ServerStore::wordShare(const QString &word)
{
    if (!m_commonWords) {
        // Without statistics (not yet gathered, or not readable by this login)
        // every word counts as rare, and the index is asked as it always was.
        // The table's schema is the one its unqualified name finds, as every read here.
        m_commonWords.emplace();
        QSqlQuery q(m_db);
        q.setForwardOnly(true);
        if (q.exec(QStringLiteral(
                "SELECT u.word, u.share FROM pg_stats s, "
                "unnest(s.most_common_elems::text::text[], s.most_common_elem_freqs) AS u(word, share) "
                "WHERE s.schemaname = (SELECT n.nspname FROM pg_class c JOIN pg_namespace n ON n.oid = "
                "c.relnamespace "
                "WHERE c.oid = 'archive_record'::regclass) AND s.tablename = 'archive_record' "
                "AND s.attname = 'search' AND u.word IS NOT NULL")))
            while (q.next())
                m_commonWords->insert(q.value(0).toString(), q.value(1).toDouble());
    }
    // The words as the index keeps them: folded and in lower case.
    const QString begins = searchFold(word).toLower();
    double share = 0;
    for (auto it = m_commonWords->cbegin(); it != m_commonWords->cend(); ++it)
        if (it.key().startsWith(begins))
            share += it.value();
    return std::min(share, 1.0);
}

namespace {

// Every word typed, as the beginning of a word of the record, found by the
// search index; none when no word is left.
std::optional<Way> wordsWay(const QString &text)
{
    QStringList words;
    for (const QString &word : searchWords(text)) {
        // A record indexed before ß and the ligatures were spelled out has them as they were.
        const QString plain = searchFold(word);
        words << (plain == word ? phrase(word) + QLatin1Char('*')
                                : QStringLiteral("(%1* OR %2*)").arg(phrase(plain), phrase(word)));
    }
    if (words.isEmpty())
        return std::nullopt;
    const QVariantList terms{words.join(QStringLiteral(" AND "))};
    return Way{QStringLiteral("archive_search s CROSS JOIN archive_record r ON r.rowid = s.rowid"),
               {QStringLiteral("archive_search MATCH ?"), terms},
               {QStringLiteral("+r.rowid IN (SELECT rowid FROM archive_search WHERE archive_search "
                               "MATCH ?)"),
                terms},
               QStringLiteral("SELECT rowid FROM archive_search WHERE archive_search MATCH ?")};
}

// Without a search index every record is read: each word, in any of its texts.
QList<Condition> wordConditions(const QString &text)
{
    QList<Condition> where;
    for (const QString &word : searchWords(text)) {
        Condition any;
        QStringList columns;
        for (const char *c :
             {"operator", "sample", "station", "os_user", "kind", "port", "wavelength", "data"}) {
            columns << QStringLiteral("r.%1 LIKE ? ESCAPE '\\'").arg(QLatin1String(c));
            any.binds << likePattern(word);
        }
        any.sql = QLatin1Char('(') + columns.join(QStringLiteral(" OR ")) + QLatin1Char(')');
        where << any;
    }
    return where;
}

// The ways to find the records each filter wants, by their indexes; what
// the free text asks without an index goes to `where`.
QList<Way> waysOf(const Filter &f, bool searchIndex, QList<Condition> &where)
{
    QList<Way> ways;
    if (!f.operatorName.isEmpty())
        ways << beginsWith(QStringLiteral("operator"), f.operatorName);
    if (!f.sample.isEmpty())
        ways << beginsWith(QStringLiteral("sample"), f.sample);
    if (const QUuid id = QUuid::fromString(f.text); !id.isNull()) {
        const Condition any = idCondition(id);
        ways << Way{QStringLiteral("archive_record r"), any, any, QString()};
    } else if (!searchIndex) {
        where << wordConditions(f.text);
    } else if (std::optional<Way> words = wordsWay(f.text)) {
        ways << *words;
    }
    return ways;
}

// The conditions every record must meet besides the ways: days, mode, signing, station, and the page before.
QList<Condition> checksOf(const Filter &f, const SignedCandidates &bySigning, const Row *after)
{
    QList<Condition> where;
    if (f.from.isValid())
        where << Condition{QStringLiteral("r.time_utc >= ?"), {utcOf(f.from)}};
    if (f.to.isValid())
        where << Condition{QStringLiteral("r.time_utc < ?"), {utcOf(f.to.addDays(1))}};
    if (f.mode >= 0)
        where << Condition{QStringLiteral("r.mode = ?"), {f.mode}};
    if (bySigning.inResultSet)
        where << Condition{QStringLiteral("r.result_set <> ''"), {}};
    if (!bySigning.meaning.isEmpty())
        where << Condition{holdingSignature(), {signaturePattern(bySigning.meaning)}};
    // A file holds one station's records, or a few: no index of its own.
    if (!f.station.isEmpty())
        where << Condition{QStringLiteral("r.station LIKE ? ESCAPE '\\'"), {prefixPattern(f.station)}};
    if (after)
        where << Condition{QStringLiteral("(r.time_utc, r.rowid) < (?, ?)"),
                           {after->record.timeUtc, after->position}};
    return where;
}

// Two ways to read. Lead with the index that finds the fewest records, read
// them all and sort them by time; or walk the time index from the newest
// (within the mode's part of it when a mode is chosen), checking each
// record, until the page is full. Each costs about a record read per
// record it passes: the first its count, the second the page divided by
// the share of records that match, taking the filters as independent.
// Counts each way's records as far as it needs; `lead` the way to lead
// with, or null to walk the time index. The error when a count failed.
QString chooseLead(const QSqlDatabase &db, QList<Way> &ways, int limit, Way *&lead)
{
    lead = nullptr;
    if (ways.isEmpty())
        return {};
    QSqlQuery last(db);
    if (!last.exec(QStringLiteral("SELECT MAX(rowid) FROM archive_record")) || !last.next())
        return last.lastError().text();
    const double records = std::max(1.0, last.value(0).toDouble());
    double share = 1;
    for (Way &w : ways) {
        if (!w.counted.isEmpty()) {
            QSqlQuery count(db);
            count.prepare(
                QStringLiteral("SELECT COUNT(*) FROM (%1 LIMIT %2)").arg(w.counted).arg(Counted + 1));
            for (const QVariant &v : w.lead.binds)
                count.addBindValue(v);
            if (!count.exec() || !count.next())
                return count.lastError().text();
            w.count = count.value(0).toDouble();
        }
        share *= w.count / records;
        if (!lead || w.count < lead->count)
            lead = &w;
    }
    if (lead->count > FewMatches && (lead->count > Counted || lead->count > limit / std::max(share, 1e-9)))
        lead = nullptr;
    return {};
}

// The lead's condition first; the other filters with few enough records are
// checked as sets of rowids, from their indexes alone, so a record is read
// only once it passed them; then the checks.
QList<Condition> conditionsOf(const QList<Way> &ways, const Way *lead, const QList<Condition> &checks)
{
    QList<Condition> conditions;
    for (const Way &w : ways) {
        if (&w == lead)
            conditions.prepend(w.lead);
        else
            conditions << (w.count <= Counted || w.from.startsWith(QLatin1String("archive_search")) ? w.member
                                                                                                    : w.lead);
    }
    conditions << checks;
    return conditions;
}

} // namespace

QString Store::page(const Filter &f, const SignedCandidates &bySigning, const Row *after, int limit,
                    QList<Row> &rows)
{
    QList<Condition> checks;
    QList<Way> ways = waysOf(f, m_searchIndex, checks);
    checks << checksOf(f, bySigning, after);
    Way *lead = nullptr;
    if (QString error = chooseLead(m_db, ways, limit, lead); !error.isEmpty())
        return error;
    const QString from = lead ? lead->from
                              : QStringLiteral("archive_record r INDEXED BY archive_record_%1")
                                    .arg(f.mode >= 0 ? QStringLiteral("mode") : QStringLiteral("time"));
    QStringList sql;
    QVariantList binds;
    for (const Condition &c : conditionsOf(ways, lead, checks)) {
        sql << c.sql;
        binds << c.binds;
    }
    binds << limit;
    const QSqlError error =
        readRows(m_db,
                 QStringLiteral("SELECT r.rowid, %1 FROM %2%3 ORDER BY r.time_utc DESC, r.rowid DESC LIMIT ?")
                     .arg(readColumns(QStringLiteral("r.")), from, whereClause(sql)),
                 binds, rows);
    return error.isValid() ? error.text() : QString();
}

QString page(Reader &store, const Filter &f, const Row *after, int limit, QList<Row> &rows,
             const SignedCandidates &bySigning)
{
    return store.page(f, bySigning, after, limit, rows);
}

CsvExport::CsvExport(const QString &path) : m_file(path)
{
    if (!m_file.open(QIODevice::WriteOnly))
        return;
    m_file.write("\xEF\xBB\xBF");
    m_file.write(recordColumns().join(QLatin1Char(',')).toUtf8() + ",summary,signed\r\n");
}

void CsvExport::write(const QString &field, char after)
{
    static const QString special = QStringLiteral(",\"\r\n");
    const bool quoted =
        std::any_of(field.cbegin(), field.cend(), [](QChar c) { return special.contains(c); });
    if (quoted)
        m_file.putChar('"');
    if (formulaLike(field))
        m_file.putChar('\'');
    for (QStringView rest(field); !rest.isEmpty();) {
        qsizetype n = std::min(rest.size(), CsvPiece);
        if (n < rest.size() && rest[n - 1].isHighSurrogate())
            --n; // a pair stays whole
        if (quoted)
            m_file.write(rest.first(n).toString().replace(QLatin1Char('"'), QStringLiteral("\"\"")).toUtf8());
        else
            m_file.write(rest.first(n).toUtf8());
        rest = rest.sliced(n);
    }
    if (quoted)
        m_file.putChar('"');
    m_file.putChar(after);
}

void CsvExport::add(const Record &record, const QString &signedState)
{
    if (!m_file.isOpen())
        return;
    for (const QVariant &v : record.values())
        write(v.toString(), ',');
    write(summary(record), ',');
    write(signedState, '\r');
    m_file.putChar('\n');
    ++m_count;
}

QString CsvExport::finish()
{
    if (m_file.isOpen() && m_file.commit())
        return QString();
    return m_file.errorString();
}

} // namespace varnoket::archive
