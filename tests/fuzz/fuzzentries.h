// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the fuzz targets and the corpus replay feed bytes to: the reading a
// file goes through when it is opened, then checks that what was read saves
// and reads back the same. A failed check aborts, so the fuzzer keeps it.
#include <QByteArray>
#include <QList>

namespace varnoket::fuzz {

void recordCodec(const QByteArray &bytes);
void photometricFile(const QByteArray &bytes);
void curveFile(const QByteArray &bytes);
void timeScanFile(const QByteArray &bytes);
void recoveryJournal(const QByteArray &bytes);

struct Entry {
    const char *name; // also the corpus folder's name
    void (*run)(const QByteArray &);
};
inline const QList<Entry> entries{{"recordcodec", recordCodec},
                                  {"photometric", photometricFile},
                                  {"curve", curveFile},
                                  {"timescan", timeScanFile},
                                  {"journal", recoveryJournal}};

} // namespace varnoket::fuzz
