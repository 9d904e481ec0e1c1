// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/archive.h"

#include "archive/reader.h"
#include "archive/record.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUuid>

#include <cmath>

namespace varnoket::archive {

namespace {

// Turns events of a measuring session into JSON records for the archive, rebuilds a data file from
// such records, and describes a record in one line. The recording methods build an object and pass
// it to append(), which adds the time and the current context and hands it to the writer. A
// ResultSet carries state between calls: its identifier, the key of the header last recorded, and
// the rows it is to start from. It gets its identifier with the first result, or at once when
// restored, and is reset when its rows are replaced or discarded. Rebuilding replays the set's
// header and result records in chain order, after checking that the chain is unbroken over them.
struct ArchiveText {
    Q_DECLARE_TR_FUNCTIONS(ArchiveText)
};

constexpr int Cells = 4;

QString text(const QByteArray &utf8)
{
    return QString::fromUtf8(utf8);
}

// The sample ID counter, which every Test moves on: each result carries it,
// so the header is recorded again only when something else in it changed.
QString *sampleNumberOf(DataFile &file)
{
    // A time scan file has no sample number, and the branch must be decided at compile time
    // because the other one would not compile for that type.
    return std::visit(
        [](auto &f) -> QString * {
            if constexpr (std::is_same_v<std::decay_t<decltype(f)>, TimeScanFile>)
                return nullptr;
            else
                return &f.sampleNumber;
        },
        file);
}

// Gives a null string for a time scan, which lets result() leave the field out instead of storing
// an empty one.
QString sampleNumberOf(const DataFile &file)
{
    return std::visit(
        [](const auto &f) {
            if constexpr (std::is_same_v<std::decay_t<decltype(f)>, TimeScanFile>)
                return QString();
            else
                return f.sampleNumber;
        },
        file);
}

// What tells whether the header changed between two results.
QByteArray headKeyOf(const DataFile &file)
{
    // Works on a copy so that the caller's file keeps its number. Two headers that differ only in
    // sample number, say 7 and 8, then give the same key.
    DataFile copy = file;
    if (QString *n = sampleNumberOf(copy))
        n->clear();
    return headOf(copy);
}

QJsonValue secondsSince(const QElapsedTimer &t)
{
    // The timer is invalid until the first successful calibration; null in the record tells that
    // apart from an age of zero.
    if (!t.isValid())
        return QJsonValue(QJsonValue::Null);
    // Rounds to tenths of a second: 12345 ms becomes 123.45, then 123, then 12.3.
    return std::round(double(t.elapsed()) / 100.0) / 10.0;
}

QJsonArray rowsJson(const QList<QStringList> &rows)
{
    QJsonArray out;
    for (const QStringList &row : rows)
        out.append(QJsonArray::fromStringList(row));
    return out;
}

QJsonObject dataOf(const Record &r)
{
    // Text that is not a JSON object gives an empty object, so later lookups yield defaults
    // instead of failing.
    return QJsonDocument::fromJson(r.data.toUtf8()).object();
}

QStringList strings(const QJsonValue &v)
{
    // A missing value or one that is not an array gives an empty list, and an element that is not
    // a string becomes an empty string, which keeps the positions of the others.
    QStringList out;
    for (const QJsonValue &e : v.toArray())
        out << e.toString();
    return out;
}

} // namespace

Archive::Archive(Writer *writer, std::function<Context()> context, Refused refused)
    : m_writer(writer), m_context(std::move(context)), m_refused(std::move(refused))
{}

void Archive::append(const QString &kind, const QString &set, QJsonObject data)
{
    // Without a writer nothing is recorded, and neither callback is called.
    if (!m_writer)
        return;
    if (const QByteArray json = QJsonDocument(data).toJson(QJsonDocument::Compact);
        json.size() > MaxDataBytes) {
        // Data over the limit is replaced by its size and hash, both taken from the JSON already
        // made. The record is still written under its own kind, so the event keeps its place in
        // the archive; m_refused only reports what happened.
        data = {{QStringLiteral("too_large"), json.size()},
                {QStringLiteral("sha256"),
                 QString::fromLatin1(QCryptographicHash::hash(json, QCryptographicHash::Sha256).toHex())}};
        if (m_refused)
            m_refused(kind, json.size());
    }
    // The context is asked for at each append, so the record shows the operator, mode, wavelength
    // and port in force now, not those at the start of the set.
    const Context c = m_context ? m_context() : Context{};
    m_writer->append(Event{kind, QDateTime::currentDateTimeUtc(), c.operatorName, modeNumber(c.mode),
                           c.wavelength, c.port, c.sample, set, std::move(data)});
}

void Archive::calibration(Calibration which, const QString &count, bool succeeded, const QString &message)
{
    // Only a success restarts the timer. After a failed calibration, results go on reporting the
    // age of the last good one.
    if (succeeded)
        (which == Calibration::Dark ? m_darkAt : m_referenceAt).start();
    // The set is empty because a calibration belongs to no single result set.
    append(kind::Calibration, QString(),
           {{QStringLiteral("calibration"),
             which == Calibration::Dark ? QStringLiteral("0%T") : QStringLiteral("0A / 100%T")},
            {QStringLiteral("count"), count},
            {QStringLiteral("outcome"), succeeded ? QStringLiteral("succeeded") : QStringLiteral("failed")},
            {QStringLiteral("message"), message}});
}

// Records one measured row, preceded by a header record when the set is new or its header has
// changed. rebuildResultSet() relies on that order: it skips results that come before any header.
void Archive::result(ResultSet &set, const DataFile &header, const QStringList &columns,
                     const QStringList &cells, const QString &darkCount, const QString &referenceCount,
                     const QString &mark, const QString &reading)
{
    if (!m_writer)
        return;
    QByteArray key = headKeyOf(header);
    if (!set.active()) {
        const QByteArray head = headOf(header);
        // The identifier is made only here, with the first result, so a set that was opened or
        // started but never measured into leaves no header record.
        set.m_id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        QJsonObject begins{{QStringLiteral("origin"), QStringLiteral("measured")},
                           {QStringLiteral("rows"), 0},
                           {QStringLiteral("file"), text(head)}};
        if (set.m_base && !rowsOf(*set.m_base).isEmpty()) {
            // The rows it started from, under the header now in force.
            const QList<QStringList> &base = rowsOf(*set.m_base);
            // The row count tells the rebuild to take its starting rows from this file. With 3
            // rows opened and 2 measured, the archive holds one header record with 3 rows and two
            // result records. A base without rows is recorded as a plain measured set instead.
            begins = {{QStringLiteral("origin"), set.m_origin},
                      {QStringLiteral("from"), set.m_from},
                      {QStringLiteral("rows"), base.size()},
                      {QStringLiteral("file"), text(serialised(withRows(header, base)))}};
        }
        append(kind::ResultSet, set.m_id, begins);
        // The starting rows are now in the archive and must not be recorded a second time.
        set.m_base.reset();
        set.m_head = std::move(key);
    } else if (key != set.m_head) {
        // Only the header matters here: the row count is 0 because the rows so far are already in
        // earlier records, and the set keeps its identifier.
        append(kind::ResultSet, set.m_id,
               {{QStringLiteral("origin"), QStringLiteral("header changed")},
                {QStringLiteral("rows"), 0},
                {QStringLiteral("file"), text(headOf(header))}});
        set.m_head = std::move(key);
    }
    QJsonObject data{{QStringLiteral("columns"), QJsonArray::fromStringList(columns)},
                     {QStringLiteral("cells"), QJsonArray::fromStringList(cells)},
                     {QStringLiteral("dark"), darkCount},
                     {QStringLiteral("reference"), referenceCount},
                     {QStringLiteral("dark_age_s"), secondsSince(m_darkAt)},
                     {QStringLiteral("reference_age_s"), secondsSince(m_referenceAt)}};
    // The number is stored with the row because a change in it alone writes no new header; the
    // rebuild takes the counter from the last result.
    if (const QString n = sampleNumberOf(header); !n.isNull())
        data.insert(QStringLiteral("sample_number"), n);
    // Mark and reading are left out when empty, so readers must treat a missing key as none.
    if (!mark.isEmpty())
        data.insert(QStringLiteral("mark"), mark);
    if (!reading.isEmpty())
        data.insert(QStringLiteral("reading"), reading);
    append(kind::Result, set.m_id, data);
}

void Archive::curve(const ResultSet &set, const CurveInForce &curve)
{
    QJsonArray standards;
    // The standards are stored with the fitted values, so the record shows what the curve was made
    // from.
    for (const auto &[conc, abs] : curve.standards)
        standards.append(QJsonObject{{QStringLiteral("conc"), conc}, {QStringLiteral("abs"), abs}});
    append(kind::Curve, set.id(),
           {{QStringLiteral("method"), curve.method},
            {QStringLiteral("method_name"), curve.methodName},
            {QStringLiteral("standards"), standards},
            {QStringLiteral("k"), curve.k},
            {QStringLiteral("b"), curve.b},
            {QStringLiteral("r"), curve.r}});
}

void Archive::timeScanRun(const ResultSet &set, const TimeScanRun &run)
{
    // A start or stop time that was not set is stored as an empty string, not as an invalid date.
    append(kind::TimeScanRun, set.id(),
           {{QStringLiteral("test_time"), QJsonArray::fromStringList(run.testTime)},
            {QStringLiteral("interval"), QJsonArray::fromStringList(run.interval)},
            {QStringLiteral("delay"), QJsonArray::fromStringList(run.delayTime)},
            {QStringLiteral("factor"), run.factor},
            {QStringLiteral("unit"), run.unit},
            {QStringLiteral("high"), run.high},
            {QStringLiteral("low"), run.low},
            {QStringLiteral("start"), run.started.isValid() ? utcText(run.started) : QString()},
            {QStringLiteral("stop"), run.stopped.isValid() ? utcText(run.stopped) : QString()},
            {QStringLiteral("end"), run.end},
            {QStringLiteral("samples"), run.samples},
            {QStringLiteral("rate_per_min"), run.rate.perMin},
            {QStringLiteral("rate_r2"), run.rate.rSquared},
            {QStringLiteral("conc_per_min"), run.rate.concPerMin},
            {QStringLiteral("rate_from_s"), run.rate.fromSec},
            {QStringLiteral("rate_to_s"), run.rate.toSec}});
}

void Archive::file(const ResultSet &set, FileAction action, const QString &path, const QByteArray &bytes)
{
    // Indexed by the enumerator's value, so the texts must stay in the order of FileAction, and a
    // new action needs its text at the matching position. These words are stored in the archive
    // and compared by readers, so they are not translated.
    static const QString actions[] = {QStringLiteral("saved"), QStringLiteral("opened"),
                                      QStringLiteral("printed"), QStringLiteral("image saved"),
                                      QStringLiteral("set aside")};
    QJsonObject data{{QStringLiteral("action"), actions[int(action)]},
                     {QStringLiteral("path"), QDir::toNativeSeparators(path)}};
    // Null means that no contents were given. An empty file that is not null is still recorded,
    // with 0 bytes and its hash.
    if (!bytes.isNull()) {
        data.insert(QStringLiteral("bytes"), bytes.size());
        data.insert(QStringLiteral("sha256"),
                    QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()));
    }
    append(kind::File, set.id(), data);
}

void Archive::replace(ResultSet &set, const QString &origin, const QString &from, const DataFile &file)
{
    // Clears the identifier and the header key first, so the next result starts a new set. Nothing
    // is recorded here; the file waits in m_base until result() writes it.
    set = ResultSet();
    set.m_base = file;
    set.m_origin = origin;
    set.m_from = from;
}

void Archive::opened(ResultSet &set, const QString &path, const QByteArray &bytes, const DataFile &file)
{
    // Logged under an empty set, because the opened rows get their identifier only with the next
    // result. The explicit this is needed: the parameter named file hides the method.
    this->file(ResultSet(), FileAction::Opened, path, bytes);
    replace(set, QStringLiteral("opened"), QDir::toNativeSeparators(path), file);
}

void Archive::reopened(ResultSet &set, const QString &fromSet, const DataFile &file)
{
    // Names the earlier set by its identifier, which replace() also keeps as the origin, so the
    // new set can be traced back to it.
    append(kind::File, QString(),
           {{QStringLiteral("action"), QStringLiteral("reopened")},
            {QStringLiteral("from_result_set"), fromSet},
            {QStringLiteral("rows"), rowsOf(file).size()}});
    replace(set, QStringLiteral("reopened"), fromSet, file);
}

void Archive::discarded(ResultSet &set, DiscardReason reason, const QList<QStringList> &rows)
{
    // Indexed by the enumerator's value: the order must match DiscardReason, with one text for
    // each reason.
    static const QString reasons[] = {QStringLiteral("Reset"),
                                      QStringLiteral("mode change"),
                                      QStringLiteral("file opened over them"),
                                      QStringLiteral("No at close"),
                                      QStringLiteral("restore declined"),
                                      QStringLiteral("method change"),
                                      QStringLiteral("Confirm"),
                                      QStringLiteral("new run")};
    // The dropped rows themselves go into the record. It must be written before the set is reset
    // below, which loses the identifier it is filed under.
    append(kind::Discard, set.id(),
           {{QStringLiteral("reason"), reasons[int(reason)]},
            {QStringLiteral("count"), rows.size()},
            {QStringLiteral("rows"), rowsJson(rows)}});
    set = ResultSet();
}

void Archive::restored(ResultSet &set, const QString &journal, const DataFile &file)
{
    set = ResultSet();
    if (!m_writer)
        return;
    // Unlike an opened file, a restored one gets its identifier and header record at once, without
    // waiting for a new result, so its rows are in the archive even if nothing more is measured.
    set.m_id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString from = QDir::toNativeSeparators(journal);
    append(kind::Restore, set.m_id,
           {{QStringLiteral("journal"), from}, {QStringLiteral("count"), rowsOf(file).size()}});
    append(kind::ResultSet, set.m_id,
           {{QStringLiteral("origin"), QStringLiteral("restored")},
            {QStringLiteral("from"), from},
            {QStringLiteral("rows"), rowsOf(file).size()},
            {QStringLiteral("file"), text(serialised(file))}});
    // With the key set, the next result under the same header adds only its own record and no
    // header change.
    set.m_head = headKeyOf(file);
}

// Finds the part of the chain that holds the set, verifies each record the walk visits there, then
// replays the set's own records into a data file. A failure at any stage returns no file and puts
// the reason in error, if given; a partly rebuilt file is not returned.
std::optional<DataFile> rebuildResultSet(Reader &store, const QString &set, QString *error)
{
    const auto failed = [error](const QString &why) -> std::optional<DataFile> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    // Only the chain that holds the set's first record, unbroken from there
    // to its last: records of the set anywhere else are not its own.
    const std::optional<Reader::Span> span = store.resultSetSpan(set);
    // An empty store error means that the search worked but found nothing; otherwise the store's
    // own error is passed on.
    if (!span)
        return failed(store.error().isEmpty()
                          ? ArchiveText::tr("the archive holds no data file for the result set %1").arg(set)
                          : store.error());
    QList<Record> records;
    QString problem;
    // Null until the first record has passed: its predecessor lies outside the walk, so there is
    // no hash to compare its link with.
    QString previous;
    qint64 expected = span->first;
    const bool read = store.walkChain(
        span->chain,
        [&](const QVariantList &v) {
            const Record r = Record::fromValues(v.mid(0, ColumnCount));
            // Sequence numbers must rise by one. If the span is 5 to 9 and record 7 is gone,
            // record 8 arrives while 7 is expected, and 7 is reported. The gap is tested first,
            // since a missing record would also break the link check.
            if (r.seq != expected)
                problem = ArchiveText::tr("record %1 of its chain is missing").arg(expected);
            else if (recordHash(v) != r.hash)
                problem = ArchiveText::tr("record %1 (%2) was edited").arg(r.seq).arg(r.id);
            else if (!previous.isNull() && r.prevHash != previous)
                problem = ArchiveText::tr("record %1 (%2) is not chained to the record before it")
                              .arg(r.seq)
                              .arg(r.id);
            // The record after its last is looked at too: a last result taken away leaves a gap there.
            if (!problem.isEmpty() || r.seq > span->last)
                return false;
            previous = r.hash;
            ++expected;
            // Records of other sets and calibrations may lie between those of this set. They are
            // verified as links of the chain but not replayed.
            if (r.resultSet == set)
                records << r;
            return true;
        },
        span->first);
    if (!read)
        return failed(store.error());
    // Catches a chain that stops early, where no later record shows the gap: if the last is 9 and
    // the walk ends after 8, expected is still 9. After a full walk it is 10.
    if (problem.isEmpty() && expected <= span->last)
        problem = ArchiveText::tr("record %1 of its chain is missing").arg(expected);
    if (!problem.isEmpty())
        return failed(ArchiveText::tr("its records in the archive do not verify: %1").arg(problem));
    std::optional<DataFile> header;
    QList<QStringList> rows; // newest first
    QString sampleNumber;    // the counter after the newest result
    for (const Record &r : records) {
        if (r.kind == kind::ResultSet) {
            const QJsonObject data = dataOf(r);
            QString why;
            std::optional<DataFile> file =
                parseDataFile(data.value(QStringLiteral("file")).toString().toUtf8(), &why);
            if (!file)
                return failed(ArchiveText::tr("its data file in record %1 does not read: %2").arg(r.id, why));
            // The rows it started from come first, under every result measured after.
            if (!header && data.value(QStringLiteral("rows")).toInt() > 0)
                rows = rowsOf(*file);
            // The newest header wins, while the rows gathered so far stay. Only the first header
            // may bring rows; taking them from a later one would drop results already replayed.
            header = std::move(file);
        } else if (r.kind == kind::Result && header) {
            const QJsonObject data = dataOf(r);
            QStringList cells = strings(data.value(QStringLiteral("cells")));
            // Pads a short row with empty cells and cuts a long one, so each result gives exactly
            // four.
            cells.resize(Cells);
            // Records run from oldest to newest but the file lists the newest first. Starting rows
            // B, A followed by results C and D give D, C, B, A.
            rows.prepend(cells);
            sampleNumber = data.value(QStringLiteral("sample_number")).toString();
        }
    }
    if (!header)
        return failed(ArchiveText::tr("the archive holds no data file for the result set %1").arg(set));
    DataFile file = withRows(*header, rows);
    // The recorded header may hold an older counter. If it was written at number 1 and the last
    // result carries 5, the file must show 5. Time scans have no counter and are left alone.
    if (QString *n = sampleNumberOf(file); n && !sampleNumber.isEmpty())
        *n = sampleNumber;
    return file;
}

namespace {

// A line about a record, in the words `text` gives: English for the export,
// the operator's language for History. The record's own values (a reason,
// an action, a calibration's outcome) are as it stores them.
QString summaryIn(const Record &r, QString (*text)(const char *source))
{
    // Kept before data had a bound: not read whole again for a line about it.
    if (r.data.size() > Archive::MaxDataBytes)
        return text(QT_TRANSLATE_NOOP("ArchiveText", "%1 characters of data")).arg(r.data.size());
    const QJsonObject d = dataOf(r);
    // Going through a variant makes text of numbers as well as strings, so a stored count of 12
    // reads "12"; a missing key gives an empty string.
    const auto s = [&d](const char *key) { return d.value(QLatin1String(key)).toVariant().toString(); };
    // Has to come before the tests by kind: a shortened record keeps its kind but has none of the
    // fields that kind's line is made from.
    if (d.contains(QLatin1String("too_large")))
        return text(QT_TRANSLATE_NOOP("ArchiveText", "too large to keep: %1 bytes, SHA-256 %2"))
            .arg(s("too_large"), s("sha256"));
    if (r.data == OversizedData)
        return text(QT_TRANSLATE_NOOP("ArchiveText", "data larger than any the program writes: not read"));
    if (r.kind == kind::Result) {
        const QStringList columns = strings(d.value(QStringLiteral("columns")));
        const QStringList cells = strings(d.value(QStringLiteral("cells")));
        QStringList parts;
        // Pairs each filled cell with its column title. Columns "No." and "Abs" with cells "1" and
        // "0.512" give "No. 1, Abs 0.512"; a cell without a title stands alone.
        for (qsizetype i = 0; i < cells.size(); ++i)
            if (!cells[i].isEmpty())
                parts << (i < columns.size() && !columns[i].isEmpty() ? columns[i] + QLatin1Char(' ')
                                                                      : QString()) +
                             cells[i];
        return parts.join(QStringLiteral(", "));
    }
    if (r.kind == kind::ResultSet) {
        const QString origin = s("origin");
        if (origin == QLatin1String("header changed"))
            return text(QT_TRANSLATE_NOOP("ArchiveText", "header changed"));
        // A set measured from nothing has no source to name, so it gets the shorter wording.
        return s("from").isEmpty() ? text(QT_TRANSLATE_NOOP("ArchiveText", "results begin (%1)")).arg(origin)
                                   : text(QT_TRANSLATE_NOOP("ArchiveText", "results begin (%1 from %2)"))
                                         .arg(origin, s("from"));
    }
    // The values go into one arg() call, which fills all places in a single pass. In chained
    // calls, a message containing "%4" would itself be taken for a place to fill.
    if (r.kind == kind::Calibration)
        return text(QT_TRANSLATE_NOOP("ArchiveText", "%1 %2, count %3%4"))
            .arg(s("calibration"), s("outcome"), s("count"),
                 s("message").isEmpty() ? QString() : QStringLiteral(": ") + s("message"));
    if (r.kind == kind::Curve)
        return QStringLiteral("%1: K %2, B %3%4")
            .arg(s("method_name"), s("k"), s("b"),
                 s("r").isEmpty() ? QString() : QStringLiteral(", r ") + s("r"));
    if (r.kind == kind::TimeScanRun)
        return text(QT_TRANSLATE_NOOP("ArchiveText", "T %1, I %2, D %3: %4 samples, %5"))
            .arg(strings(d.value(QStringLiteral("test_time"))).join(QLatin1Char(':')),
                 strings(d.value(QStringLiteral("interval"))).join(QLatin1Char(':')),
                 strings(d.value(QStringLiteral("delay"))).join(QLatin1Char(':')), s("samples"), s("end"));
    if (r.kind == kind::File) {
        // A reopened record stores a set identifier and a row count but no path, so it needs its
        // own wording.
        if (s("action") == QLatin1String("reopened"))
            return text(QT_TRANSLATE_NOOP("ArchiveText", "reopened %1 results of %2"))
                .arg(s("rows"), s("from_result_set"));
        return QStringLiteral("%1 %2").arg(s("action"), s("path"));
    }
    if (r.kind == kind::Discard)
        return text(QT_TRANSLATE_NOOP("ArchiveText", "%1 unsaved results dropped (%2)"))
            .arg(s("count"), s("reason"));
    if (r.kind == kind::Restore)
        return text(QT_TRANSLATE_NOOP("ArchiveText", "%1 unsaved results restored")).arg(s("count"));
    // A kind not handled above is shown by its bare name.
    return r.kind;
}

} // namespace

QString summary(const Record &r)
{
    // Uses the source text as it stands, so exported lines do not depend on the language of the
    // windows.
    return summaryIn(r, [](const char *source) { return QString::fromUtf8(source); });
}

QString shownSummary(const Record &r)
{
    // Looks the text up under the context ArchiveText, the same name as in the QT_TRANSLATE_NOOP
    // marks; renaming the struct alone would leave these lines in English.
    return summaryIn(r, [](const char *source) { return ArchiveText::tr(source); });
}

} // namespace varnoket::archive
