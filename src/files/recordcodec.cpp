// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/recordcodec.h"

#include "common/textformat.h"

#include <QStringDecoder>

namespace varnoket {

namespace {
const QLatin1Char quote('"');
}

RecordWriter &RecordWriter::line(const QList<Field> &fields)
{
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            m_text += QLatin1Char(',');
        const Field &f = fields[i];
        if (f.number) {
            m_text += f.value;
        } else {
            // A quote inside a text is doubled, as spreadsheets read it.
            QString v = f.value;
            v.replace(quote, QStringLiteral("\"\""));
            m_text += quote + v + quote;
        }
    }
    m_text += QStringLiteral("\r\n");
    return *this;
}

Records readRecords(const QByteArray &bytes, qsizetype limit)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    text = withoutNul(std::move(text));

    Records records;
    QStringList record;
    const QChar *const begin = text.constData();
    const QChar *const end = begin + text.size();
    const QChar *p = begin;
    auto isLineEnd = [](QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); };
    while (p < end && records.size() != limit) {
        QString field;
        bool any = false;
        if (*p == quote) {
            // A quoted field: up to the closing quote, a doubled quote standing for one.
            any = true;
            ++p;
            const QChar *from = p;
            while (p < end) {
                if (*p == quote) {
                    field.append(from, p - from);
                    if (p + 1 < end && p[1] == quote) {
                        field += quote;
                        p += 2;
                        from = p;
                        continue;
                    }
                    ++p;
                    from = nullptr;
                    break;
                }
                ++p;
            }
            if (from)
                field.append(from, p - from);
        }
        // Unquoted text (or anything after a closing quote) up to a comma or line end.
        const QChar *from = p;
        while (p < end && *p != QLatin1Char(',') && !isLineEnd(*p))
            ++p;
        if (p > from) {
            field.append(from, p - from);
            any = true;
        }
        if (p < end && *p == QLatin1Char(',')) {
            record.append(field);
            ++p;
            if (p == end)
                record.append(QString()); // a comma at the very end leaves an empty last field
            continue;
        }
        if (any || !record.isEmpty())
            record.append(field);
        records.append(record); // an empty line is an empty record
        record.clear();
        if (p < end) {
            if (*p == QLatin1Char('\r') && p + 1 < end && p[1] == QLatin1Char('\n'))
                ++p;
            ++p;
        }
    }
    if (!record.isEmpty() && records.size() != limit)
        records.append(record);
    return records;
}

QString companionPath(const QString &dataPath)
{
    const QString xls = QStringLiteral(".xls");
    // A data file already named ".xls" must not be overwritten by its companion.
    if (dataPath.endsWith(xls, Qt::CaseInsensitive) || dataPath.size() < 4)
        return dataPath + xls;
    return dataPath.left(dataPath.size() - 4) + xls;
}

} // namespace varnoket
