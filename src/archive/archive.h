// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the windows call when something happened: one call per event, each
// turning it into a record handed to the writer. A call costs the caller the
// building of a small value and a queue push; nothing waits for the disk.
//
// Each record also carries what the main window shows at that moment (the
// "Operator:" text, the mode, the wavelength, the port, the sample name),
// read through the context function given at construction.
//
// A window's results form a result set, from its first result until they
// are dropped or replaced. The set's first record (kind "result set") holds
// the window's data file as it would be saved, without its results (or with
// the rows it started from, for an opened or restored file); a later one
// follows whenever that header changes. With the set's results this rebuilds
// the data file, so History can reopen it.
#include "archive/record.h"
#include "archive/writer.h"
#include "files/datafile.h"

#include <functional>
#include <optional>
#include <QElapsedTimer>

namespace varnoket::archive {

class Reader;
struct Record;

// What the main window shows when an event happens.
struct Context {
    QString operatorName;
    Mode mode = Mode::None;
    QString wavelength;
    QString port;
    QString sample;
};

// The identity of a window's results; the window keeps one as a member.
class ResultSet {
public:
    // Whether results were recorded under it since it began.
    [[nodiscard]] bool active() const { return !m_id.isEmpty(); }
    [[nodiscard]] const QString &id() const { return m_id; }

private:
    friend class Archive;
    QString m_id;
    QByteArray m_head; // the header last recorded
    // Rows the window started from (an opened or reopened file), recorded
    // with the set's first result.
    std::optional<DataFile> m_base;
    QString m_origin;
    QString m_from;
};

enum class Calibration { Dark, Reference }; // "0%T", "0A / 100%T"
// SetAside: a recovery journal that could not be read, kept under another name.
enum class FileAction { Saved, Opened, Printed, ImageSaved, SetAside };
// Why unsaved results were dropped: "Reset", a mode change, a file opened (or
// results reopened) over them, "No" to saving at close, "No" to restoring them
// after an unclean end, another photometric method, "Confirm", a new time-scan run.
enum class DiscardReason {
    Reset,
    ModeChange,
    OpenOver,
    NoAtClose,
    RestoreDeclined,
    MethodChange,
    Confirm,
    NewRun
};

// A standard curve as it was put in force.
struct CurveInForce {
    int method = 0;                           // FitMethod: 1..4 fitted, 5 typed slope and intercept
    QString methodName;                       // as the window names it
    QList<QPair<QString, QString>> standards; // concentration, absorbance, as shown
    QString k;
    QString b;
    QString r; // empty for a typed line
};

// A time-scan run as it ended.
struct TimeScanRun {
    QStringList testTime;  // hours, minutes, seconds as typed
    QStringList interval;  // hours, minutes, seconds
    QStringList delayTime; // hours, minutes, seconds
    QString factor;
    QString unit;
    QString high;
    QString low;
    QDateTime started;
    QDateTime stopped;
    QString end; // how it ended, e.g. "test time over", "Stop", "instrument lost"
    qint64 samples = 0;
    // The rate as shown when it ended: ΔA/min, r², C/min (empty without a
    // factor), and the seconds of the window it was fitted over. Empty
    // without samples.
    struct Rate {
        QString perMin, rSquared, concPerMin, fromSec, toSec;
    } rate{};
};

class Archive {
public:
    // The most an event's data may take as JSON. Larger data (a file opened
    // with a field of megabytes) would make every later read of the archive,
    // on this PC and on the lab's server, hold it whole: the event is recorded
    // as its size and SHA-256 instead, and `refused` is told. The largest the
    // program makes itself, a time scan of its 100000 samples as a data file
    // or as the rows dropped, takes under 5 MB.
    static constexpr qsizetype MaxDataBytes = archive::MaxDataBytes;
    using Refused = std::function<void(const QString &kind, qsizetype bytes)>;

    // `writer` may be null: then every call does nothing.
    Archive(Writer *writer, std::function<Context()> context, Refused refused = {});

    // A calibration ended; `count` is the count it took (or the text that came).
    void calibration(Calibration which, const QString &count, bool succeeded, const QString &message);
    // A result went in as the grid's newest row. `header` is the window's
    // data file without results; `columns` the grid's header cells; `mark`
    // the row's mark ("above range", "above High"); `reading` the reading
    // behind it when the cells record another value.
    void result(ResultSet &set, const DataFile &header, const QStringList &columns, const QStringList &cells,
                const QString &darkCount, const QString &referenceCount, const QString &mark = QString(),
                const QString &reading = QString());
    void curve(const ResultSet &set, const CurveInForce &curve);
    void timeScanRun(const ResultSet &set, const TimeScanRun &run);
    // A file written, printed or read; `bytes` are hashed (a printer without
    // a file gives none).
    void file(const ResultSet &set, FileAction action, const QString &path, const QByteArray &bytes);
    // A data file opened into the window: its results replace the set's.
    void opened(ResultSet &set, const QString &path, const QByteArray &bytes, const DataFile &file);
    // A result set from History put into the window, as opening a file does.
    void reopened(ResultSet &set, const QString &fromSet, const DataFile &file);
    // Unsaved results dropped; `rows` as the grid showed them. The set ends.
    void discarded(ResultSet &set, DiscardReason reason, const QList<QStringList> &rows);
    // Results an unclean end left, put back from the recovery journal: a new set.
    void restored(ResultSet &set, const QString &journal, const DataFile &file);

private:
    void append(const QString &kind, const QString &set, QJsonObject data);
    void replace(ResultSet &set, const QString &origin, const QString &from, const DataFile &file);

    Writer *m_writer;
    std::function<Context()> m_context;
    Refused m_refused;
    // Since each calibration last succeeded, on a clock the wall clock cannot move.
    QElapsedTimer m_darkAt;
    QElapsedTimer m_referenceAt;
};

// The data file of a result set as its window held it after its last result;
// nullopt and the reason when the archive does not have it.
[[nodiscard]] std::optional<DataFile> rebuildResultSet(Reader &store, const QString &set,
                                                       QString *error = nullptr);

// One line saying what a record is about, in English, for History's export.
[[nodiscard]] QString summary(const Record &record);
// The same for History's list, in the operator's language.
[[nodiscard]] QString shownSummary(const Record &record);

} // namespace varnoket::archive
