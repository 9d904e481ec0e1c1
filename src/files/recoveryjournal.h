// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The recovery journal: every result on screen that is not yet saved, kept on
// disk row by row, so that a crash, a power cut or a killed process loses
// nothing. One line per result, each line checked by its own checksum, so a
// line torn by the crash is dropped and every line before it is kept.
//
// A line is a record of the data files' own encoding:
//   "Varnoket journal",2,<sum>                       first line: format 2
//   "F","<data file>","<c0>","<c1>","<c2>","<c3>",<sum>  a result, and the header in force
//   "R","<c0>","<c1>","<c2>","<c3>",<sum>              a result under the last header
// <data file> is the mode's data file (base64) holding its header and one
// blank row; it is written again only when the header changed. <sum> is the
// CRC-16 of the line's bytes before its last comma. A line break or a
// backslash in a text is written as \r, \n or \\, so a line stays one line
// whatever a cell holds (a cell opened from a data file may hold a line
// break). Format 1, the same without those escapes, is still read. Each line
// goes to the system before add() returns and to the disk itself right after,
// on a thread of its own: a sync takes milliseconds, which the operator never
// waits for.
#include "common/worker.h"
#include "files/datafile.h"

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <QFile>
#include <variant>

namespace varnoket {

// Syncs a file to the disk itself on a thread of its own (a Worker's job)
// after each request, so that whoever writes the file never waits for the disk.
class DiskSync : public LoopControl {
public:
    DiskSync() = default;
    DiskSync(const DiskSync &) = delete;
    DiskSync &operator=(const DiskSync &) = delete;

    // The worker's loop; it finishes a sync still asked for after stop().
    void run();

    // Syncs everything written to `fd` so far (a sync already waiting covers
    // it): the first `count` results, which confirmed() gives once it is done.
    void request(int fd, qsizetype count);
    // How many results the last sync that succeeded put on the disk.
    [[nodiscard]] qsizetype confirmed();
    // Nothing is confirmed any more (the journal was started afresh or removed).
    void reset();
    // Returns once every sync asked for is done.
    void wait();
    // What went wrong with a sync since the last call, or an empty text.
    [[nodiscard]] QString takeError();

private:
    int m_pending = -1; // a duplicate of the file's descriptor, waiting to be synced
    qsizetype m_pendingCount = 0;
    qsizetype m_confirmed = 0;
    // Moved on by reset(): a sync asked for before it confirms nothing.
    int m_generation = 0;
    int m_pendingGeneration = 0;
    bool m_busy = false;
    QString m_error;
};

class RecoveryJournal {
public:
    // The largest journal written or read: far beyond the results of a day
    // (a time scan of 100000 samples takes under 5 MB), and small enough to
    // read whole.
    static constexpr qint64 MaxBytes = 64 << 20;

    // The journal of this user: a file in the application's data folder.
    [[nodiscard]] static QString defaultPath();

    explicit RecoveryJournal(QString path = defaultPath());
    // Closes the file and leaves it: only saving or discarding removes it.
    ~RecoveryJournal();
    RecoveryJournal(const RecoveryJournal &) = delete;
    RecoveryJournal &operator=(const RecoveryJournal &) = delete;

    [[nodiscard]] const QString &path() const { return m_path; }
    // The mode of the results this program run keeps in the journal, None for none.
    [[nodiscard]] Mode mode() const { return m_mode; }
    // How many results it holds: written whole to the file.
    [[nodiscard]] qsizetype results() const { return m_results; }
    // How many of them the disk itself is known to hold (written and synced).
    [[nodiscard]] qsizetype onDisk() { return std::min(m_sync->confirmed(), m_results); }

    // Starts the journal afresh with every result `file` holds; an earlier
    // journal is replaced whole or not at all. The reason when it failed.
    [[nodiscard]] QString start(const DataFile &file);
    // One more result, `row`, the newest of `file(true)`; `file(false)` is
    // the same without its rows. Appended while the journal runs, else the
    // journal starts with every result. On disk when this returns; the reason
    // when it failed.
    [[nodiscard]] QString add(const QStringList &row, const std::function<DataFile(bool withRows)> &file);
    // Returns once the lines written so far are on the disk itself: add()
    // hands them to the system at once (they survive the program's crash)
    // and to the disk a few milliseconds later (they survive a power cut).
    void waitForDisk() { m_sync->wait(); }
    // The results were saved or dropped: the journal this run keeps goes.
    void discard();
    // The next add() writes the journal afresh with every result, replacing
    // this one whole or, when it cannot be written, leaving it as it is.
    void renew() { m_file.close(); }

    // What a journal holds: its last header with every complete result, or
    // nullopt and the reason (no file, larger than MaxBytes, or not one
    // result in it).
    [[nodiscard]] static std::optional<DataFile> read(const QString &path, QString *error = nullptr);
    // The same for a journal's bytes: up to the first line that is not whole
    // and intact, which is where a crash tore it.
    [[nodiscard]] static std::optional<DataFile> parse(const QByteArray &bytes, QString *error = nullptr);

private:
    [[nodiscard]] QString writeLine(const QByteArray &line);

    QString m_path;
    QFile m_file;
    Mode m_mode = Mode::None;
    qsizetype m_results = 0;
    // The header as last written, to write it again only when it changes.
    QByteArray m_head;
    Worker<DiskSync> m_sync;
};

} // namespace varnoket
