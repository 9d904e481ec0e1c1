#include "recordcodec.h"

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

Records readRecords(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);

    Records records;
    QStringList record;
    QString field;
    bool inQuotes = false;
    bool any = false; // the record has begun
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (inQuotes) {
            if (c == quote) {
                if (i + 1 < n && text.at(i + 1) == quote) {
                    field += quote;
                    ++i;
                } else {
                    inQuotes = false;
                }
            } else {
                field += c;
            }
            continue;
        }
        if (c == quote) {
            inQuotes = true;
            any = true;
        } else if (c == QLatin1Char(',')) {
            record.append(field);
            field.clear();
            any = true;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            if (any || !field.isEmpty()) {
                record.append(field);
                records.append(record);
            } else {
                records.append(QStringList{}); // an empty line is an empty record
            }
            record.clear();
            field.clear();
            any = false;
        } else {
            field += c;
            any = true;
        }
    }
    if (any || !field.isEmpty()) {
        record.append(field);
        records.append(record);
    }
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
