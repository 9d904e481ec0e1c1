// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Verification of an archive: every chain walked in sequence order to its
// end, each record's hash taken again over what is stored, each link to the
// record before it checked. Either a chain is whole, or the first record that
// breaks it is named with the reason: edited (a stored column differs from
// what was hashed), missing (a gap in the sequence), or reordered (a record
// stored in another place than the one it was hashed for), and every later
// break is counted.
//
// A chain is known by its first record (seq 1, its id the chain's, no record
// before it): its station and, on the server, the login that inserted it.
// Rows that could not be records of the chain (a number below 1, another
// station, another login, or a bad hash at a place that is taken or after a
// gap) are listed apart and leave the walk along the chain as it is, so one
// row inserted by someone else neither hides the real records nor makes
// another station's chain look broken.
//
// A write torn by a crash is not tampering: SQLite drops the torn transaction
// whole when the file is next opened, and the chain ends at the record before.
#include "archive/server.h"

#include <optional>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace varnoket::archive {

class Reader;
class Store;

struct ChainVerdict {
    QString chain;
    QString station;
    qint64 records = 0; // records read along the chain
    QString firstTime;
    QString lastTime;
    // Empty when the chain is whole; else what breaks it, for the administrator.
    QString breakage;
    enum class Fault { None, Edited, Missing, Reordered };
    Fault fault = Fault::None;
    qint64 brokenSeq = 0; // the sequence number of the first record that breaks it
    QString brokenId;
    qint64 laterBreaks = 0; // places further on where the chain breaks again

    // A row stored under the chain that is not one of its records.
    struct Stray {
        qint64 seq = 0;
        QString id;
        QString time;
        QString why;
        QVariant insertedBy; // null when the archive does not say
    };
    QList<Stray> strays; // the first MaxStrays of them
    qint64 strayCount = 0;
    static constexpr int MaxStrays = 100;
};

struct Verdict {
    QString path;
    // Empty when the archive could be read through.
    QString error;
    QList<ChainVerdict> chains;
    // Records of this PC that the server holds otherwise (compareWithServer).
    QStringList alarms;
    // What SQLite's own check finds wrong with the file (a damaged index
    // hides records from History's searches); empty when it is sound.
    QStringList damage;
    static constexpr int MaxDamage = 20;

    [[nodiscard]] bool whole() const;
    // What `--verify-archive` prints.
    [[nodiscard]] QString text() const;
};

[[nodiscard]] Verdict verify(Reader &store);
// Opens the file read-only and verifies it.
[[nodiscard]] Verdict verify(const QString &path);
// This PC's records against the server's: each record of the file that the
// server holds under the same id with another hash or at another place, or
// whose place in its chain the server gives to another record. Records the
// server does not have yet are no alarm. Empty when they agree; `error` is set
// when either could not be read.
[[nodiscard]] QStringList compareWithServer(Store &local, Reader &server, QString *error);
// The archives in use: the file, and the server when one is named (then a
// file that is not there yet is left out); with both, the file's records are
// also compared with the server's.
[[nodiscard]] QList<Verdict> verify(const QString &path, const std::optional<Server> &server);

} // namespace varnoket::archive
