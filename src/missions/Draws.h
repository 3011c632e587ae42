#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/core/Random.h"

/// Any one of a list that is not empty.
template <class T>
T DrawAny(const std::vector<T>& items) {
    return items[engine::Random::Range(0, static_cast<int>(items.size()))];
}

/// An index, drawn by the running sums of some weights. The total is never drawn, so the last has one chance less than
/// its weight.
inline int DrawByRunningSums(std::span<const int> sums) {
    const int drawn = engine::Random::Range(1, sums.back());
    return static_cast<int>(std::ranges::lower_bound(sums, drawn) - sums.begin());
}
