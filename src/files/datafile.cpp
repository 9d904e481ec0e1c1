// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/datafile.h"

namespace varnoket {

// Lets callers treat the three file layouts as one variant value. Parsing picks the layout by the
// tag in the first field; the other functions dispatch on the alternative held, with separate
// branches where a layout names a field differently or may lack a companion. withRows changes its
// own copy, and headOf builds on it and on serialised.
std::optional<DataFile> parseDataFile(const QByteArray &bytes, QString *error)
{
    const QString kind = firstField(bytes);
    if (kind == PhotometricFile::Tag) {
        if (auto f = PhotometricFile::parse(bytes, error))
            return *f;
    } else if (kind == TimeScanFile::Tag) {
        if (auto f = TimeScanFile::parse(bytes, error))
            return *f;
    } else if (kind == CurveFile::Tag) {
        if (auto f = CurveFile::parse(bytes, error))
            return *f;
    } else if (!kind.isEmpty()) {
        fail(error, FileText::tr("not a data file of this program"));
    }
    return std::nullopt;
}

Mode modeOf(const DataFile &file)
{
    // In the order of the variant's layouts.
    return MeasurementModes[file.index()];
}

DataFile withRows(DataFile file, QList<QStringList> rows)
{
    // One more than the rows: three rows give "4", none gives "1".
    const QString counter = QString::number(rows.size() + 1);
    std::visit(
        [&](auto &f) {
            using F = std::decay_t<decltype(f)>;
            if constexpr (std::is_same_v<F, TimeScanFile>) {
                f.gridRows = counter;
            } else {
                f.rowCounter = counter;
                // The grid counts as present even without rows, so companionOf then returns empty
                // bytes rather than none.
                if constexpr (std::is_same_v<F, CurveFile>)
                    f.gridHasRows = true;
            }
            f.rows = std::move(rows);
        },
        file);
    return file;
}

// The reference points into file and must not outlive it; the lambda's explicit return type keeps
// the list from being copied.
const QList<QStringList> &rowsOf(const DataFile &file)
{
    return std::visit([](const auto &f) -> const QList<QStringList> & { return f.rows; }, file);
}

QByteArray serialised(const DataFile &file)
{
    return std::visit([](const auto &f) { return f.serialise(); }, file);
}

ReportHeader reportHeaderOf(const DataFile &file)
{
    // This layout's header takes reportTestMode where the others take testMode.
    if (const auto *f = std::get_if<PhotometricFile>(&file))
        return {f->wavelength, f->sampleName, f->operatorName, f->reportTestMode, f->unit, f->factor};
    return std::visit(
        [](const auto &f) {
            return ReportHeader{f.wavelength, f.sampleName, f.operatorName, f.testMode, f.unit, f.factor};
        },
        file);
}

std::optional<QByteArray> companionOf(const DataFile &file)
{
    if (const auto *curve = std::get_if<CurveFile>(&file); curve && !curve->hasCompanion())
        return std::nullopt;
    return std::visit([](const auto &f) { return f.serialiseCompanion(); }, file);
}

QByteArray headOf(const DataFile &file)
{
    // A row is the four cells of the grid's columns 0..3.
    return serialised(withRows(file, {QStringList(4)}));
}

} // namespace varnoket
