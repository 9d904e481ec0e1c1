// SPDX-License-Identifier: GPL-3.0-or-later
// One libFuzzer target; VARNOKET_FUZZ_ENTRY names the entry it feeds.
#include "fuzzentries.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    VARNOKET_FUZZ_ENTRY(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
    return 0;
}
