// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text encoding of the data files and their spreadsheet companions: one
// record per line, CR LF line ends, comma-separated fields, text fields in
// double quotes, number fields bare.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace varnoket {

// A field to write: text is quoted, a number is written bare (an empty number
// writes nothing).
struct Field {
    QString value;
    bool number = false;
    Field(QString text) : value(std::move(text)) {}
    Field(const char *text) : value(QString::fromUtf8(text)) {}
    static Field numeric(QString digits)
    {
        Field f(std::move(digits));
        f.number = true;
        return f;
    }
};

class RecordWriter {
public:
    // Appends one record and its CR LF.
    RecordWriter &line(const QList<Field> &fields);
    [[nodiscard]] QByteArray bytes() const { return m_text.toUtf8(); }

private:
    QString m_text;
};

// The records of a file, each a list of field values with their quotes removed.
using Records = QList<QStringList>;

// Splits a file into records, at most `limit` of them (-1: all). Bytes that
// are not valid UTF-8 are read as Latin-1, so files written in an older 8-bit
// code page still open. A NUL reads as U+FFFD.
[[nodiscard]] Records readRecords(const QByteArray &bytes, qsizetype limit = -1);

// The companion name: the data file's name with ".tst" replaced by ".xls".
[[nodiscard]] QString companionPath(const QString &dataPath);

} // namespace varnoket
