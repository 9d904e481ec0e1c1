// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reads behind History: records newest first (by time; records of the
// same millisecond in the order they were written), a page at a time after
// the last one shown, so that a million records cost no more than the page on
// screen; and the selection as CSV.
#include "archive/record.h"

#include <QDate>
#include <QList>
#include <QSaveFile>

namespace varnoket::archive {

class Reader;

struct Filter {
    QDate from; // local days, both included; a null date leaves that end open
    QDate to;
    // Records whose operator or sample begins with it, whatever the case of A to Z.
    QString operatorName;
    QString sample;
    int mode = -1; // -1: any mode
    // Records with a word beginning with each word of it (any letter case,
    // accents or not, ß as ss), anywhere in the record; a word without a
    // letter or digit is left out. Or an id of a record, its result set or its chain.
    QString text;
    // Records whose station begins with it, whatever the case of A to Z.
    QString station;
};

// Records by the signing of their result sets, as History picks its
// candidates (it confirms each against its set's records: a signature holds
// for the version it signed): of sets holding a signature record of this
// meaning ("Reviewed by"), empty for any; with `inResultSet`, records of a
// result set only.
struct SignedCandidates {
    QString meaning;
    bool inResultSet = false;
};

struct Row {
    qint64 position = 0; // the order of writing in this file (rowid), or of arrival on the server
    Record record;
};

// Up to `limit` records that match, newest first, from the one after `after`
// (null: from the newest), appended to `rows`. Empty, or why the read failed.
[[nodiscard]] QString page(Reader &store, const Filter &filter, const Row *after, int limit, QList<Row> &rows,
                           const SignedCandidates &bySigning = {});

// History's export: records as CSV (RFC 4180: CR LF line ends, fields with a
// comma, quote or line break in double quotes, quotes doubled), UTF-8 with a
// byte order mark so that spreadsheets read the characters right: a header
// line with every column of a record, a summary and the signing state of its
// result set, then a line per record.
// A field a spreadsheet would take for a formula (one that begins with = + -
// @, a tab or a carriage return) gets a ' before it and reads as text; one
// that is wholly a number ("-0.123") stays as it is. Each record goes into the
// file as it is added, so no more than it is held beside the caller's copy;
// the file replaces an old one only once it is whole.
class CsvExport {
public:
    explicit CsvExport(const QString &path);
    // `signedState`: the signatures in force for the record's set, in words.
    void add(const Record &record, const QString &signedState = QString());
    [[nodiscard]] qint64 count() const { return m_count; }
    // Empty once the file is written, or why it could not be.
    [[nodiscard]] QString finish();

private:
    void write(const QString &field, char after);

    QSaveFile m_file;
    qint64 m_count = 0;
};

} // namespace varnoket::archive
