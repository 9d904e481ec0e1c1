// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/record.h"

#include "common/textformat.h"

#include <QCryptographicHash>
#include <QJsonArray>

#include <iterator>

namespace varnoket::archive {

namespace {
// Converts records to and from lists of column values, and hashes such a list with SHA-256 over a
// fixed byte layout. The column order of recordColumns() runs through all of it: values() fills
// it, fromValues() reads it and canonicalBytes() pairs names with values by index. The hash covers
// prev_hash but not itself, which links a record to the one before it. Changing the header below,
// a column name or the order changes the hash of every record.
constexpr char Head[] = "varnoket-archive-record 1\n";

// An empty text as a text: Qt SQL binds a null QString as SQL NULL.
QVariant text(const QString &s)
{
    return s.isNull() ? QVariant(QStringLiteral("")) : QVariant(s);
}

} // namespace

const QStringList &recordColumns()
{
    static const char *const names[] = {
        "id",         "chain",  "seq",        "station",         "time_utc", "os_user",
        "operator",   "mode",   "wavelength", "program_version", "port",     "kind",
        "result_set", "sample", "data",       "prev_hash",       "hash"};
    // This checks the number of names, not their order, which must be kept in step with Column by
    // hand.
    static_assert(std::size(names) == ColumnCount);
    static const QStringList columns = [] {
        QStringList list;
        for (const char *name : names)
            list << QLatin1String(name);
        return list;
    }();
    return columns;
}

QVariantList Record::values() const
{
    QVariantList v(ColumnCount);
    v[int(Column::Id)] = text(id);
    v[int(Column::Chain)] = text(chain);
    v[int(Column::Seq)] = seq;
    v[int(Column::Station)] = text(station);
    v[int(Column::TimeUtc)] = text(timeUtc);
    v[int(Column::OsUser)] = text(osUser);
    v[int(Column::Operator)] = text(operatorName);
    v[int(Column::Mode)] = mode;
    v[int(Column::Wavelength)] = text(wavelength);
    v[int(Column::ProgramVersion)] = text(programVersion);
    v[int(Column::Port)] = text(port);
    v[int(Column::Kind)] = text(kind);
    v[int(Column::ResultSet)] = text(resultSet);
    v[int(Column::Sample)] = text(sample);
    v[int(Column::Data)] = text(data);
    v[int(Column::PrevHash)] = text(prevHash);
    v[int(Column::Hash)] = text(hash);
    return v;
}

// A list of any other length gives a default record, so the extra inserter value from walkChain()
// must be taken off first. Null texts become empty ones, so hashing the values() of the result can
// differ from hashing the list that was read.
Record Record::fromValues(const QVariantList &v)
{
    Record r;
    if (v.size() != ColumnCount)
        return r;
    const auto textAt = [&v](Column c) { return at(v, c).toString(); };
    r.id = textAt(Column::Id);
    r.chain = textAt(Column::Chain);
    r.seq = at(v, Column::Seq).toLongLong();
    r.station = textAt(Column::Station);
    r.timeUtc = textAt(Column::TimeUtc);
    r.osUser = textAt(Column::OsUser);
    r.operatorName = textAt(Column::Operator);
    r.mode = at(v, Column::Mode).toInt();
    r.wavelength = textAt(Column::Wavelength);
    r.programVersion = textAt(Column::ProgramVersion);
    r.port = textAt(Column::Port);
    r.kind = textAt(Column::Kind);
    r.resultSet = textAt(Column::ResultSet);
    r.sample = textAt(Column::Sample);
    r.data = textAt(Column::Data);
    r.prevHash = textAt(Column::PrevHash);
    r.hash = textAt(Column::Hash);
    return r;
}

// Each value is written as name, space, length in UTF-8 bytes, colon and text: sample "abc" gives
// "sample 3:abc". The length keeps a line break inside a value from passing for the start of the
// next column.
QByteArray canonicalBytes(const QVariantList &values)
{
    static const QList<QByteArray> names = [] {
        QList<QByteArray> latin1;
        for (const QString &name : recordColumns())
            latin1 << name.toLatin1();
        return latin1;
    }();
    QByteArray out(Head);
    out.reserve(768);
    for (int i = 0; i < int(Column::Hash) && i < values.size(); ++i) {
        out += names[i];
        const QVariant &v = values[i];
        // Null and empty stay distinct: null is written as " -", an empty text as " 0:".
        if (v.isNull()) {
            out += " -\n";
            continue;
        }
        // The two integer columns are brought to plain decimal digits, so the bytes do not depend
        // on which numeric type the database driver returned.
        const QByteArray bytes = (i == int(Column::Seq) || i == int(Column::Mode))
                                     ? QByteArray::number(v.toLongLong())
                                     : v.toString().toUtf8();
        out += ' ';
        out += QByteArray::number(bytes.size());
        out += ':';
        out += bytes;
        out += '\n';
    }
    return out;
}

QString recordHash(const QVariantList &values)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(canonicalBytes(values), QCryptographicHash::Sha256).toHex());
}

// The fixed width makes text order the same as time order, which the time comparison in
// recordsOfKinds() needs. 14:00 at UTC+2 is written as 12:00:00.000Z.
QString utcText(const QDateTime &t)
{
    return t.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ"));
}

// An unpaired surrogate has no UTF-8 form, so the round trip replaces it now. The text in memory
// then equals what UTF-8 storage gives back, and its hash still matches.
QString storable(const QString &text)
{
    return QString::fromUtf8(withoutNul(text).toUtf8());
}

namespace {
// Descends through nested objects and arrays to reach each string; numbers, booleans and null pass
// unchanged.
QJsonValue storableValue(const QJsonValue &v)
{
    if (v.isString())
        return storable(v.toString());
    if (v.isObject())
        return storable(v.toObject());
    if (v.isArray()) {
        QJsonArray out;
        for (const QJsonValue &e : v.toArray())
            out.append(storableValue(e));
        return out;
    }
    return v;
}
} // namespace

QJsonObject storable(const QJsonObject &data)
{
    QJsonObject out;
    // Keys are converted as well as values. If two keys become equal, the later one replaces the
    // earlier.
    for (auto i = data.begin(); i != data.end(); ++i)
        out.insert(storable(i.key()), storableValue(i.value()));
    return out;
}

} // namespace varnoket::archive
