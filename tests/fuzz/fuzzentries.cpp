// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzzentries.h"

#include "common/textformat.h"
#include "files/recoveryjournal.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace varnoket::fuzz {

namespace {

void check(bool ok, const char *what)
{
    if (ok)
        return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

// A file that opened saves to bytes that open again and save the same. Files
// without results save empty where that is their layout.
template <typename File> void roundTrip(const QByteArray &bytes, bool (*savesEmpty)(const File &))
{
    // The open path looks at the first field before it picks a reader.
    (void)firstField(bytes);
    QString error;
    const std::optional<File> f = File::parse(bytes, &error);
    check(f.has_value() == error.isEmpty(), "a refused file has a reason, an opened one none");
    if (!f)
        return;
    (void)f->serialiseCompanion();
    const QByteArray saved = f->serialise();
    if (savesEmpty(*f)) {
        check(saved.isEmpty(), "a file without results saves empty");
        return;
    }
    const std::optional<File> again = File::parse(saved, &error);
    check(again.has_value(), "a saved file opens again");
    check(again->serialise() == saved, "a reopened file saves the same bytes");
    check(again->serialiseCompanion() == f->serialiseCompanion(), "a reopened file saves the same companion");
}

QByteArray bytesOf(const DataFile &file)
{
    return std::visit([](const auto &f) { return f.serialise(); }, file);
}

// A file of each layout with its header filled in, before its first result.
DataFile emptyFile(int layout)
{
    // Each with one result, its lines ending in LF here and CR LF in the file.
    static const char *const files[] = {R"("Varnoket1"
"Abs","2","2"
"Tea"
"546","","","","Li Wei","Abs"
"1","001","0.100",""
)",
                                        R"("Varnoket2",2
"Li Wei","Lake water"
"Conc","510"
"0.412","0.003","mg/L"
"2","002","2"
"0.5","1.0","",""
"","","",""
"0.206","0.415","",""
"","","",""
2
"1","001","0.311","0.748"
)",
                                        R"("Varnoket7"
2
"Enzyme A"
"405","Li Wei","Abs","U/L","1000"
"0","1","0"
"0","0","20"
"0","0","5"
"1000","U/L","2.5","0.0"
"1","5","0.142","142.000"
)"};
    const std::optional<DataFile> f = parseDataFile(QByteArray(files[layout]).replace("\n", "\r\n"));
    check(f.has_value(), "the layout's sample opens");
    return withRows(*f, {});
}

// One journal for every input, each starting it afresh: its disk thread is
// started once. It lies in memory where there is such a folder.
RecoveryJournal &sharedJournal()
{
    static const QTemporaryDir dir(QFile::exists(QStringLiteral("/dev/shm"))
                                       ? QStringLiteral("/dev/shm/varnoket-fuzz-XXXXXX")
                                       : QDir::tempPath() + QStringLiteral("/varnoket-fuzz-XXXXXX"));
    static RecoveryJournal journal(dir.filePath(QStringLiteral("journal")));
    return journal;
}

} // namespace

void recordCodec(const QByteArray &bytes)
{
    const Records records = readRecords(bytes);
    RecordWriter w;
    for (const QStringList &record : records) {
        QList<Field> fields;
        for (const QString &value : record)
            fields.append(Field(value));
        w.line(fields);
    }
    check(readRecords(w.bytes()) == records, "written records read back the same");
}

void photometricFile(const QByteArray &bytes)
{
    roundTrip<PhotometricFile>(bytes, [](const PhotometricFile &f) { return f.rows.isEmpty(); });
}

void curveFile(const QByteArray &bytes)
{
    roundTrip<CurveFile>(bytes, [](const CurveFile &) { return false; });
}

void timeScanFile(const QByteArray &bytes)
{
    roundTrip<TimeScanFile>(bytes, [](const TimeScanFile &) { return false; });
}

// The bytes as a journal: read or refused with a reason, and what is read
// saves and opens again. Then the bytes as a story: byte 0 picks the layout
// and how many of the first results the journal starts with; the rest, split
// at 0x1E, are results (cells split at 0x1F) or, after 0x1D, a new sample
// name. Written to a real journal, it reads back as the file on screen; cut
// at any byte, it reads back the results written whole before the cut, under
// the header they were written with.
void recoveryJournal(const QByteArray &bytes)
{
    QString error;
    if (const std::optional<DataFile> f = RecoveryJournal::parse(bytes, &error)) {
        const std::optional<DataFile> again = parseDataFile(bytesOf(*f));
        check(again && bytesOf(*again) == bytesOf(*f), "a read journal saves a file that opens the same");
    } else {
        check(!error.isEmpty(), "a refused journal has a reason");
    }
    if (bytes.isEmpty())
        return;

    DataFile header = emptyFile(uchar(bytes[0]) % 3);
    const qsizetype startWith = uchar(bytes[0]) / 3 % 4;
    QList<QStringList> rows;    // newest first, as on screen
    QList<QByteArray> expected; // the file after each result, oldest first
    RecoveryJournal &journal = sharedJournal();
    const auto file = [&](bool all) { return withRows(header, all ? rows : QList<QStringList>()); };
    bool started = false;
    const auto startNow = [&] {
        check(journal.start(file(true)).isEmpty(), "the journal starts");
        for (qsizetype n = 1; n <= rows.size(); ++n)
            expected.append(bytesOf(withRows(header, rows.mid(rows.size() - n))));
        started = true;
    };
    if (startWith == 0)
        startNow();
    // Texts as the program holds them: a NUL never gets in.
    for (const QByteArray &part : bytes.mid(1).split('\x1e')) {
        if (part.startsWith('\x1d')) {
            std::visit([&](auto &f) { f.sampleName = withoutNul(QString::fromUtf8(part.mid(1))); }, header);
            continue;
        }
        QStringList cells;
        for (const QByteArray &cell : part.split('\x1f'))
            cells.append(withoutNul(QString::fromUtf8(cell)));
        cells.resize(4);
        rows.prepend(cells);
        if (!started) {
            if (rows.size() >= startWith)
                startNow();
            continue;
        }
        check(journal.add(cells, file).isEmpty(), "a result is added");
        expected.append(bytesOf(file(true)));
    }
    if (!started)
        startNow();
    check(journal.results() == rows.size(), "every result is counted");

    QFile in(journal.path());
    check(in.open(QIODevice::ReadOnly), "the journal is there");
    const QByteArray written = in.readAll();
    // One line per result after the first, whatever the cells hold.
    check(written.count('\n') == rows.size() + 1 && written.count('\r') == rows.size() + 1 &&
              written.endsWith("\r\n"),
          "a line per result");
    const std::optional<DataFile> whole = RecoveryJournal::read(journal.path());
    check(rows.isEmpty() ? !whole : whole && bytesOf(*whole) == expected.last(),
          "the journal reads back whole");
    // Cut at every byte of a short journal; a long one (the checks cost the
    // square of its size) at every byte near a line end and every 7th byte.
    const bool everyByte = written.size() <= 1024;
    qsizetype lines = 0;
    for (qsizetype cut = 0; cut < written.size(); ++cut) {
        if (cut >= 2 && written[cut - 2] == '\r' && written[cut - 1] == '\n')
            ++lines;
        if (!everyByte && cut % 7 != 0 && !written.mid(qMax(0, cut - 3), 6).contains("\r\n"))
            continue;
        const std::optional<DataFile> part =
            RecoveryJournal::parse(QByteArray::fromRawData(written.constData(), cut));
        // The first line only says what the file is.
        check(lines < 2 ? !part : part && bytesOf(*part) == expected[lines - 2],
              "a cut journal reads back whole results");
    }
}

} // namespace varnoket::fuzz
