// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the three data-file layouts share when they read and write records.
#include "files/recordcodec.h"

#include <optional>
#include <QCoreApplication>

namespace varnoket {

// Why a file was refused, in the operator's language: the files' reasons
// reach the windows' messages, never a file.
struct FileText {
    Q_DECLARE_TR_FUNCTIONS(FileText)
};

// Sets the reason of a refused file, when the caller asked for one.
void fail(QString *error, const QString &reason);
// Text fields n values from `first` on (missing values are empty).
[[nodiscard]] QList<Field> textFields(const QStringList &values, int first, int n);
// The value of a field that must hold a whole number.
[[nodiscard]] std::optional<double> wholeNumber(const QString &text);
// A row counter (number of results + 1): a whole number of at least 1.
[[nodiscard]] std::optional<qsizetype> rowCounter(const QString &text, QString *error);
// A record with exactly `n` fields, or an error naming its line.
[[nodiscard]] bool hasFields(const Records &records, qsizetype index, int n, QString *error);
// Rows of exactly `cells` cells from `first` on, exactly `expected` of them.
[[nodiscard]] bool takeRows(const Records &records, qsizetype first, qsizetype expected, int cells,
                            QList<QStringList> &rows, QString *error);
// Records without trailing empty lines.
[[nodiscard]] Records trimmed(Records records);
// The first field of a data file ("" when there is none): which layout it has.
[[nodiscard]] QString firstField(const QByteArray &bytes);

} // namespace varnoket
