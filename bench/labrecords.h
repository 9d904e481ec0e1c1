// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A lab's years of records, as the benchmarks of History make them: 40
// operators, 5000 samples, three modes, a calibration in 20, a new result set
// about every 50 records.
#include "archive/query.h"
#include "archive/record.h"

#include <QJsonArray>
#include <QRandomGenerator>

#include <utility>
#include <vector>

namespace varnoket::bench {

inline QStringList labCells(qint64 i)
{
    return {QString::number(i), QStringLiteral("S%1").arg(i),
            QStringLiteral("0.%1").arg(i % 1000, 3, 10, QLatin1Char('0')), QString()};
}

// Fills the record's texts, mode and kind for the `done`-th record, `set`
// being the result set it may go on; its data as JSON.
inline QJsonObject labRecord(QRandomGenerator &random, qint64 done, QString &set, archive::Record &r)
{
    static const int modes[] = {1, 2, 5};
    r.operatorName = QStringLiteral("Operator %1").arg(random.bounded(40));
    r.mode = modes[random.bounded(3)];
    r.wavelength = QString::number(400 + random.bounded(300));
    r.programVersion = QStringLiteral("1.0.0");
    r.port = QStringLiteral("/dev/ttyUSB0");
    r.sample = QStringLiteral("Sample %1").arg(random.bounded(5000));
    if (random.bounded(50) == 0)
        set = QUuid::createUuid().toString(QUuid::WithoutBraces);
    r.resultSet = set;
    if (random.bounded(20) == 0) {
        r.kind = archive::kind::Calibration;
        return {{QStringLiteral("calibration"), QStringLiteral("0%T")},
                {QStringLiteral("count"), QString::number(1000 + random.bounded(50))},
                {QStringLiteral("outcome"), QStringLiteral("succeeded")},
                {QStringLiteral("message"), QStringLiteral("Sucessful!")}};
    }
    r.kind = archive::kind::Result;
    return {{QStringLiteral("columns"),
             QJsonArray::fromStringList({QStringLiteral("No."), QStringLiteral("ID"), QStringLiteral("Abs."),
                                         QStringLiteral("Conc.")})},
            {QStringLiteral("cells"), QJsonArray::fromStringList(labCells(done))},
            {QStringLiteral("dark"), QStringLiteral("1003")},
            {QStringLiteral("reference"), QStringLiteral("59874")},
            {QStringLiteral("dark_age_s"), random.bounded(3600)},
            {QStringLiteral("reference_age_s"), random.bounded(3600)}};
}

// The first record's time; each PC makes one every 90 s.
inline QDateTime labStart()
{
    return {QDate(2023, 1, 1), QTime(7, 0), Qt::UTC};
}

// History's searches of such records, `lastDay` the day of the newest.
inline std::vector<std::pair<const char *, archive::Filter>> labSearches(const QDate &lastDay)
{
    // Filter fields: from, to, operator, sample, mode, free text, station.
    return {
        {"no filter", {}},
        {"operator \"Operator 17\" (1 in 40)", {{}, {}, QStringLiteral("Operator 17"), {}, -1, {}, {}}},
        {"operator \"operator 1\" (11 in 40 begin so)",
         {{}, {}, QStringLiteral("operator 1"), {}, -1, {}, {}}},
        {"sample \"Sample 4321\" (1 in 5000)", {{}, {}, {}, QStringLiteral("Sample 4321"), -1, {}, {}}},
        {"free text \"0.123\" (1 in 1000)", {{}, {}, {}, {}, -1, QStringLiteral("0.123"), {}}},
        {"free text \"Sucessful\" (1 in 20)", {{}, {}, {}, {}, -1, QStringLiteral("Sucessful"), {}}},
        {"two-word free text \"Sample 4321\"", {{}, {}, {}, {}, -1, QStringLiteral("Sample 4321"), {}}},
        {"operator + sample \"Sample 43\" + mode",
         {{}, {}, QStringLiteral("Operator 17"), QStringLiteral("Sample 43"), 5, {}, {}}},
        {"operator + free text \"Sucessful\"",
         {{}, {}, QStringLiteral("Operator 17"), {}, -1, QStringLiteral("Sucessful"), {}}},
        {"mode Std. Curve", {{}, {}, {}, {}, 2, {}, {}}},
        {"the last week", {lastDay.addDays(-7), lastDay, {}, {}, -1, {}, {}}},
        {"a month at the far end (the oldest)", {QDate(2023, 3, 1), QDate(2023, 3, 31), {}, {}, -1, {}, {}}},
    };
}

} // namespace varnoket::bench
