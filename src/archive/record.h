// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One archive record: an event as it is kept for good, and the bytes its hash
// is taken over.
//
// Canonical bytes (format 1), the input of a record's SHA-256:
//
//   "varnoket-archive-record 1\n"
//   then every column but `hash`, in the order of Columns below, each as
//   <name> SP <byte length in decimal> ":" <UTF-8 bytes> "\n"
//   or, for a column holding SQL NULL (which the program never writes),
//   <name> SP "-" "\n"
//
// Numbers (seq, mode) are written in decimal without sign or leading zeros.
// `prev_hash` comes last, so a record's hash covers the hash of the record
// before it in its chain: changing, removing or moving any record breaks the
// link of the one after it. The first record of a chain has 64 zeros there.
#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace varnoket::archive {

// The columns of a record, in canonical order; `hash` is not hashed. A row of
// values (Record::values(), a read) holds them at these places.
enum class Column {
    Id,
    Chain,
    Seq,
    Station,
    TimeUtc,
    OsUser,
    Operator,
    Mode,
    Wavelength,
    ProgramVersion,
    Port,
    Kind,
    ResultSet,
    Sample,
    Data,
    PrevHash,
    Hash
};
constexpr int ColumnCount = int(Column::Hash) + 1;

// A column's value in a row of values.
[[nodiscard]] inline const QVariant &at(const QVariantList &row, Column c)
{
    return row[int(c)];
}

// The columns' names, in column order.
[[nodiscard]] const QStringList &recordColumns();

// The event kinds, as the `kind` column holds them.
namespace kind {
inline const QString Result = QStringLiteral("result");
inline const QString ResultSet = QStringLiteral("result set");
inline const QString Calibration = QStringLiteral("calibration");
inline const QString Curve = QStringLiteral("curve");
inline const QString TimeScanRun = QStringLiteral("time scan run");
inline const QString File = QStringLiteral("file");
inline const QString Discard = QStringLiteral("discard");
inline const QString Restore = QStringLiteral("restore");
// A result set signed, and a password refused at signing (who, for which set; never the password).
inline const QString Signature = QStringLiteral("signature");
inline const QString SigningRefused = QStringLiteral("signing refused");
} // namespace kind

// The largest `data` a record holds, as JSON (Archive records a larger
// event's size and SHA-256 instead). A stored row with more was not written
// by the program and is not read whole: reads give OversizedData in its place.
constexpr qsizetype MaxDataBytes = 8 << 20;
inline const QString OversizedData = QStringLiteral("{\"oversized\":true}");

// The hash before the first record of a chain.
inline const QString &chainStart()
{
    static const QString zeros(64, QLatin1Char('0'));
    return zeros;
}

struct Record {
    QString id;      // UUID, lower case without braces
    QString chain;   // UUID of the chain's first record
    qint64 seq = 0;  // 1, 2, ... along the chain
    QString station; // host name
    QString timeUtc; // yyyy-MM-ddTHH:mm:ss.zzzZ
    QString osUser;
    QString operatorName; // the "Operator:" text
    int mode = 0;         // 0 none, 1, 2, 5
    QString wavelength;
    QString programVersion;
    QString port;
    QString kind;
    QString resultSet; // UUID of the result set, or empty
    QString sample;    // the sample name in force
    QString data;      // the event's own data: a JSON object
    QString prevHash;  // hex SHA-256 of the record before it in its chain
    QString hash;      // hex SHA-256 of this record's canonical bytes

    // The stored values in column order (seq and mode as numbers).
    [[nodiscard]] QVariantList values() const;
    // A record from values in column order, as a query returns them.
    [[nodiscard]] static Record fromValues(const QVariantList &values);
};

// The canonical bytes of stored column values (every column but `hash`, in
// column order). Taking stored values rather than a Record lets verification
// hash exactly what the database holds, NULLs and all.
[[nodiscard]] QByteArray canonicalBytes(const QVariantList &values);
[[nodiscard]] inline QByteArray canonicalBytes(const Record &r)
{
    return canonicalBytes(r.values());
}
// Lower-case hex SHA-256 of the canonical bytes.
[[nodiscard]] QString recordHash(const QVariantList &values);
[[nodiscard]] inline QString recordHash(const Record &r)
{
    return recordHash(r.values());
}

// A time as the records keep it: UTC with milliseconds and a "Z".
[[nodiscard]] QString utcText(const QDateTime &t);

// The text of a value as canonical bytes take it: UTF-8 that reads back
// as the same text, so what is stored is what was hashed; and no NUL, which
// would end the text in a database's literal.
[[nodiscard]] QString storable(const QString &text);
// The same for every key and string inside an event's data.
[[nodiscard]] QJsonObject storable(const QJsonObject &data);

} // namespace varnoket::archive
