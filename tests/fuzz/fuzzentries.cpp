#include "fuzzentries.h"

#include "curvefile.h"
#include "photometricfile.h"
#include "timescanfile.h"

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
template <typename File>
void roundTrip(const QByteArray &bytes, bool (*savesEmpty)(const File &))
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

} // namespace varnoket::fuzz
