// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/recoveryjournal.h"

#include "common/privatefiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>
#include <utility>

#if defined(Q_OS_WIN)
#include <io.h>
#else
#include <unistd.h>
#endif

namespace varnoket {

namespace {

const QString Tag = QStringLiteral("Varnoket journal");
const QString Version = QStringLiteral("2");
// Written before texts were escaped; read as it was written.
const QString UnescapedVersion = QStringLiteral("1");
const QString HeadLine = QStringLiteral("F");
const QString RowLine = QStringLiteral("R");
constexpr int Cells = 4;
const QLatin1Char Escape('\\');

QString escaped(QString text)
{
    text.replace(Escape, QStringLiteral("\\\\"));
    text.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return text;
}

// Undoes escaped() on every field; false for an escape it never writes.
bool unescape(QStringList &fields)
{
    for (QString &text : fields) {
        if (!text.contains(Escape))
            continue;
        QString out;
        out.reserve(text.size());
        for (qsizetype i = 0; i < text.size(); ++i) {
            QChar c = text[i];
            if (c == Escape) {
                if (++i == text.size())
                    return false;
                if (text[i] == QLatin1Char('r'))
                    c = QLatin1Char('\r');
                else if (text[i] == QLatin1Char('n'))
                    c = QLatin1Char('\n');
                else if (text[i] != Escape)
                    return false;
            }
            out += c;
        }
        text = std::move(out);
    }
    return true;
}

QString tooLarge()
{
    return FileText::tr("the journal would be larger than the %1 MB it may hold")
        .arg(RecoveryJournal::MaxBytes >> 20);
}

// One record on one line, its checksum appended as a last bare field.
QByteArray checkedLine(QList<Field> fields)
{
    for (Field &f : fields) {
        if (!f.number)
            f.value = escaped(f.value);
    }
    QByteArray line = RecordWriter().line(fields).bytes();
    line.chop(2);
    line += ',' + QByteArray::number(qChecksum(line)) + "\r\n";
    return line;
}

// Where the line from `from` on ends: its CR LF outside quotes (a format 1
// line holds a cell's line break inside its quotes), or -1 when it has none.
qsizetype lineEnd(const QByteArray &bytes, qsizetype from)
{
    bool quoted = false;
    for (qsizetype i = from; i + 1 < bytes.size(); ++i) {
        if (bytes[i] == '"')
            quoted = !quoted;
        else if (!quoted && bytes[i] == '\r' && bytes[i + 1] == '\n')
            return i;
    }
    return -1;
}

QByteArray resultLine(const QByteArray &head, const QStringList &row)
{
    QList<Field> fields;
    if (head.isEmpty()) {
        fields.append(RowLine);
    } else {
        fields.append(HeadLine);
        fields.append(QString::fromLatin1(head.toBase64()));
    }
    fields.append(textFields(row, 0, Cells));
    return checkedLine(fields);
}

#if defined(Q_OS_WIN)
int duplicate(int fd)
{
    return _dup(fd);
}
void closeOnly(int fd)
{
    _close(fd);
}
int syncAndClose(int fd)
{
    const int r = _commit(fd);
    _close(fd);
    return r;
}
#else
int duplicate(int fd)
{
    return ::dup(fd);
}
void closeOnly(int fd)
{
    ::close(fd);
}
int syncAndClose(int fd)
{
#if defined(Q_OS_DARWIN)
    const int r = ::fsync(fd);
#else
    const int r = ::fdatasync(fd);
#endif
    ::close(fd);
    return r;
}
#endif

} // namespace

void DiskSync::request(int fd, qsizetype count)
{
    {
        const std::lock_guard lock(m_mutex);
        // A sync that has not begun yet covers this write too, unless it is
        // of the file the journal had before.
        if (m_pending >= 0 && m_pendingGeneration != m_generation)
            closeOnly(std::exchange(m_pending, -1));
        m_pendingCount = count;
        m_pendingGeneration = m_generation;
        if (m_pending >= 0)
            return;
        m_pending = duplicate(fd);
        if (m_pending < 0) {
            m_error = qt_error_string(errno);
            return;
        }
    }
    m_wake.notify_all();
}

void DiskSync::wait()
{
    std::unique_lock lock(m_mutex);
    m_wake.wait(lock, [this] { return m_pending < 0 && !m_busy; });
}

qsizetype DiskSync::confirmed()
{
    const std::lock_guard lock(m_mutex);
    return m_confirmed;
}

void DiskSync::reset()
{
    const std::lock_guard lock(m_mutex);
    ++m_generation;
    m_confirmed = 0;
}

QString DiskSync::takeError()
{
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_error, QString());
}

void DiskSync::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_pending >= 0 || m_stop; });
        if (m_pending < 0)
            return;
        const int fd = std::exchange(m_pending, -1);
        const qsizetype count = m_pendingCount;
        const int generation = m_pendingGeneration;
        m_busy = true;
        lock.unlock();
        const bool failed = syncAndClose(fd) != 0;
        const QString error = failed ? qt_error_string(errno) : QString();
        lock.lock();
        m_busy = false;
        if (failed)
            m_error = error;
        else if (generation == m_generation)
            m_confirmed = count;
        m_wake.notify_all();
    }
}

QString RecoveryJournal::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/unsaved-results.journal");
}

RecoveryJournal::RecoveryJournal(QString path) : m_path(std::move(path)), m_file(m_path) {}

RecoveryJournal::~RecoveryJournal() = default;

QString RecoveryJournal::start(const DataFile &file)
{
    m_file.close();
    if (!makePrivateFolder(QFileInfo(m_path).absolutePath()))
        return FileText::tr("cannot create the folder %1")
            .arg(QDir::toNativeSeparators(QFileInfo(m_path).absolutePath()));
    const QList<QStringList> &rows = rowsOf(file);
    QByteArray bytes = checkedLine({Tag, Field::numeric(Version)});
    // Without a result no line carries the header: the next result does.
    m_head = rows.isEmpty() ? QByteArray() : headOf(file);
    // Oldest first, as they were measured; the header goes with the first.
    for (qsizetype i = rows.size() - 1; i >= 0; --i)
        bytes += resultLine(i == rows.size() - 1 ? m_head : QByteArray(), rows[i]);
    if (bytes.size() > MaxBytes)
        return tooLarge();
    // Until the new file is on the disk, nothing is known to be there.
    m_sync->reset();
    QSaveFile out(m_path);
    const bool made = !QFileInfo::exists(m_path);
    // Flushed before commit(), which would put a file in place whose last
    // bytes the full disk did not take.
    if (!out.open(QIODevice::WriteOnly) ||
        (made && !out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) ||
        out.write(bytes) != bytes.size() || !out.flush() || !out.commit()) {
        m_results = 0;
        return out.errorString();
    }
    m_mode = modeOf(file);
    m_results = rows.size();
    // Unbuffered: a line the disk does not take fails at once, with the system's reason.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        m_results = 0;
        return m_file.errorString();
    }
    m_sync->request(m_file.handle(), m_results);
    return {};
}

QString RecoveryJournal::add(const QStringList &row, const std::function<DataFile(bool)> &file)
{
    if (const QString failed = m_sync->takeError(); !failed.isEmpty()) {
        // An earlier line may not be on the disk: everything is written afresh.
        m_file.close();
        return failed;
    }
    if (!m_file.isOpen())
        return start(file(true));
    const DataFile header = file(false);
    if (modeOf(header) != m_mode)
        return start(file(true));
    QByteArray head = headOf(header);
    const bool changed = head != m_head;
    const QString error = writeLine(resultLine(changed ? head : QByteArray(), row));
    if (!error.isEmpty())
        return error;
    ++m_results;
    if (changed)
        m_head = std::move(head);
    return {};
}

QString RecoveryJournal::writeLine(const QByteArray &line)
{
    // Never more than read() takes: the results so far stay as they are.
    if (m_file.size() + line.size() > MaxBytes)
        return tooLarge();
    // In the system's hands before this returns: the program's own end can
    // no longer lose it; the disk has it milliseconds later.
    // A short write says no reason: writing on is what brings the system's.
    qint64 written = 0;
    for (qint64 n = 0; written < line.size() && (n = m_file.write(line.mid(written))) > 0;)
        written += n;
    if (written == line.size()) {
        m_sync->request(m_file.handle(), m_results + 1);
        return {};
    }
    // A line may be half written: the next result starts the journal afresh.
    const QString error = m_file.errorString();
    m_file.close();
    return error;
}

void RecoveryJournal::discard()
{
    if (m_mode == Mode::None)
        return;
    m_file.close();
    QFile::remove(m_path);
    m_mode = Mode::None;
    m_results = 0;
    m_sync->reset();
    m_head.clear();
}

std::optional<DataFile> RecoveryJournal::read(const QString &path, QString *error)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        fail(error, in.errorString());
        return std::nullopt;
    }
    // Never more than the writer writes, whatever lies there.
    const qint64 size = in.size();
    if (size > MaxBytes) {
        fail(error, FileText::tr("it is larger than the %1 MB a journal may hold").arg(MaxBytes >> 20));
        return std::nullopt;
    }
    return parse(in.read(size), error);
}

std::optional<DataFile> RecoveryJournal::parse(const QByteArray &bytes, QString *error)
{
    std::optional<DataFile> head;
    QList<QStringList> rows;
    QString version;
    // Up to the first line that is not whole and intact: what a crash tore.
    for (qsizetype from = 0;;) {
        const qsizetype end = lineEnd(bytes, from);
        if (end < 0)
            break;
        const QByteArray line = bytes.mid(from, end - from);
        from = end + 2;
        const qsizetype comma = line.lastIndexOf(',');
        bool ok = false;
        const uint sum = line.mid(comma + 1).toUInt(&ok);
        if (comma < 0 || !ok || sum != qChecksum(line.left(comma)))
            break;
        const Records r = readRecords(line.left(comma));
        if (r.size() != 1)
            break;
        QStringList f = r.first();
        if (version.isEmpty()) {
            if (f.size() != 2 || f[0] != Tag || (f[1] != Version && f[1] != UnescapedVersion))
                break;
            version = f[1];
            continue;
        }
        if (version == Version && !unescape(f))
            break;
        if (f.size() == 2 + Cells && f[0] == HeadLine) {
            std::optional<DataFile> h = parseDataFile(QByteArray::fromBase64(f[1].toLatin1()));
            if (!h)
                break;
            head = std::move(h);
            rows.prepend(f.mid(2));
        } else if (f.size() == 1 + Cells && f[0] == RowLine && head) {
            rows.prepend(f.mid(1));
        } else {
            break;
        }
    }
    if (!head || rows.isEmpty()) {
        fail(error, !version.isEmpty() ? FileText::tr("it holds no whole result")
                                       : FileText::tr("not a recovery journal"));
        return std::nullopt;
    }
    return withRows(*head, std::move(rows));
}

} // namespace varnoket
