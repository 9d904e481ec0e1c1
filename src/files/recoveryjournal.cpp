#include "recoveryjournal.h"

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
const QString Version = QStringLiteral("1");
const QString HeadLine = QStringLiteral("F");
const QString RowLine = QStringLiteral("R");
constexpr int Cells = 4;

// One record, its checksum appended as a last bare field.
QByteArray checkedLine(const QList<Field> &fields)
{
    QByteArray line = RecordWriter().line(fields).bytes();
    line.chop(2);
    line += ',' + QByteArray::number(qChecksum(line)) + "\r\n";
    return line;
}

// The header of `file` as its own data file with one blank row: the
// smallest file of that layout that opens again.
QByteArray headOf(const DataFile &file)
{
    return std::visit([](const auto &f) { return f.serialise(); }, withRows(file, {QStringList(Cells)}));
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

DiskSync::DiskSync() : m_thread(&DiskSync::run, this) {}

DiskSync::~DiskSync()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void DiskSync::request(int fd)
{
    {
        const std::lock_guard lock(m_mutex);
        // A sync that has not begun yet covers this write too.
        if (m_pending >= 0)
            return;
        m_pending = duplicate(fd);
        if (m_pending < 0) {
            m_error = qt_error_string(errno);
            return;
        }
    }
    m_changed.notify_all();
}

void DiskSync::wait()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_pending < 0 && !m_busy; });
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
        m_changed.wait(lock, [this] { return m_pending >= 0 || m_stop; });
        if (m_pending < 0)
            return;
        const int fd = std::exchange(m_pending, -1);
        m_busy = true;
        lock.unlock();
        const bool failed = syncAndClose(fd) != 0;
        const QString error = failed ? qt_error_string(errno) : QString();
        lock.lock();
        m_busy = false;
        if (failed)
            m_error = error;
        m_changed.notify_all();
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
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath()))
        return QStringLiteral("cannot create the folder %1")
            .arg(QDir::toNativeSeparators(QFileInfo(m_path).absolutePath()));
    const QList<QStringList> &rows =
        std::visit([](const auto &f) -> const QList<QStringList> & { return f.rows; }, file);
    QByteArray bytes = checkedLine({Tag, Field::numeric(Version)});
    m_head = headOf(file);
    // Oldest first, as they were measured; the header goes with the first.
    for (qsizetype i = rows.size() - 1; i >= 0; --i)
        bytes += resultLine(i == rows.size() - 1 ? m_head : QByteArray(), rows[i]);
    QSaveFile out(m_path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        return out.errorString();
    m_mode = modeOf(file);
    m_results = rows.size();
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append))
        return m_file.errorString();
    return {};
}

QString RecoveryJournal::add(const QStringList &row, const std::function<DataFile(bool)> &file)
{
    if (const QString failed = m_sync.takeError(); !failed.isEmpty()) {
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
    // In the system's hands before this returns: the program's own end can
    // no longer lose it; the disk has it milliseconds later.
    if (m_file.write(line) == line.size() && m_file.flush()) {
        m_sync.request(m_file.handle());
        return {};
    }
    // A line may be half written: the next result starts the journal afresh.
    const QString error = m_file.errorString();
    m_file.close();
    return error;
}

void RecoveryJournal::discard()
{
    if (m_mode == 0)
        return;
    m_file.close();
    QFile::remove(m_path);
    m_mode = 0;
    m_results = 0;
    m_head.clear();
}

std::optional<DataFile> RecoveryJournal::read(const QString &path, QString *error)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        fail(error, in.errorString());
        return std::nullopt;
    }
    const QByteArray bytes = in.readAll();
    std::optional<DataFile> head;
    QList<QStringList> rows;
    bool tagged = false;
    // Up to the first line that is not whole and intact: what a crash tore.
    for (qsizetype from = 0;;) {
        const qsizetype end = bytes.indexOf("\r\n", from);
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
        const QStringList &f = r.first();
        if (!tagged) {
            if (f != QStringList{Tag, Version})
                break;
            tagged = true;
        } else if (f.size() == 2 + Cells && f[0] == HeadLine) {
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
        fail(error,
             tagged ? QStringLiteral("it holds no whole result") : QStringLiteral("not a recovery journal"));
        return std::nullopt;
    }
    return withRows(*head, std::move(rows));
}

} // namespace varnoket
