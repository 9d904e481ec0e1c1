#include "record.h"

#include "textformat.h"

#include <QCryptographicHash>
#include <QJsonArray>

namespace varnoket::archive {

namespace {
constexpr char Head[] = "varnoket-archive-record 1\n";
constexpr int SeqColumn = 2;
constexpr int ModeColumn = 7;
constexpr int HashColumn = 16;

// An empty text as a text: Qt SQL binds a null QString as SQL NULL.
QVariant text(const QString &s)
{
    return s.isNull() ? QVariant(QStringLiteral("")) : QVariant(s);
}

} // namespace

QVariantList Record::values() const
{
    return {text(id),
            text(chain),
            seq,
            text(station),
            text(timeUtc),
            text(osUser),
            text(operatorName),
            mode,
            text(wavelength),
            text(programVersion),
            text(port),
            text(kind),
            text(resultSet),
            text(sample),
            text(data),
            text(prevHash),
            text(hash)};
}

Record Record::fromValues(const QVariantList &v)
{
    Record r;
    if (v.size() != recordColumns().size())
        return r;
    int i = 0;
    for (QString *text : {&r.id, &r.chain})
        *text = v[i++].toString();
    r.seq = v[i++].toLongLong();
    for (QString *text : {&r.station, &r.timeUtc, &r.osUser, &r.operatorName})
        *text = v[i++].toString();
    r.mode = v[i++].toInt();
    for (QString *text : {&r.wavelength, &r.programVersion, &r.port, &r.kind, &r.resultSet, &r.sample,
                          &r.data, &r.prevHash, &r.hash})
        *text = v[i++].toString();
    return r;
}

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
    for (int i = 0; i < HashColumn && i < values.size(); ++i) {
        out += names[i];
        const QVariant &v = values[i];
        if (v.isNull()) {
            out += " -\n";
            continue;
        }
        const QByteArray bytes =
            (i == SeqColumn || i == ModeColumn) ? QByteArray::number(v.toLongLong()) : v.toString().toUtf8();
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

QString utcText(const QDateTime &t)
{
    return t.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ"));
}

QString storable(const QString &text)
{
    return QString::fromUtf8(withoutNul(text).toUtf8());
}

namespace {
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
    for (auto i = data.begin(); i != data.end(); ++i)
        out.insert(storable(i.key()), storableValue(i.value()));
    return out;
}

} // namespace varnoket::archive
