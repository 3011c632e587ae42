#pragma once

#include <cstdint>

#include "foundation/util/XorShift.h"

/// A random generator of its own, whose sequence depends on nothing but its seed.
class SRand {
public:
    /// Seeded from the clock.
    SRand();
    explicit SRand(int seed);

    /// From 0 to 2147483646.
    int Rand();
    /// Between the two bounds, in either order, both included.
    int Rand(int lowerBound, int upperBound);
    /// From 0 to 2147483647.
    int Rand2();
    /// From `lowerBound` up to but not including `upperBound`, in at most 65536 steps.
    int Rand2(int lowerBound, int upperBound);
    /// From just above -1 to 1.
    float Randf();

    /// The first state word: the seed, until a number is drawn.
    std::int64_t Seek() const { return m_state.x; }

private:
    XorShift<std::int64_t> m_state{0, 842502087, 3579807591, 273326509};
};
