// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The median, 99th percentile and worst of a run of timings.
#include <algorithm>
#include <vector>

namespace varnoket::bench {

struct Figures {
    double median;
    double p99;
    double worst;
};

inline Figures figures(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times[times.size() * 99 / 100], times.back()};
}

} // namespace varnoket::bench
