/*
 * Gives repeatable random numbers by masking, shifting and scaling the words of one xorshift
 * state, of which the seed sets just the first word.
 */
#include "foundation/util/SRand.h"

#include <algorithm>

#include "foundation/util/Utils.h"

namespace {

constexpr int LOW_31_BITS = 0x7fffffff;
constexpr int LOW_16_BITS = 0xffff;

}  // namespace

SRand::SRand() {
    m_state.x = Grimsurge::Utils::ToUnixTimeMS(engine::DateTime::Now());
}

SRand::SRand(int seed) {
    m_state.x = seed;
}

int SRand::Rand() {
    int number = Rand2();
    while (number == LOW_31_BITS) number = Rand2();
    return number;
}

int SRand::Rand(int lowerBound, int upperBound) {
    const auto [low, high] = std::minmax(lowerBound, upperBound);
    // In 32 bits, so the whole range of an int wraps to 0.
    const auto range = static_cast<int>(std::int64_t{high} - low + 1);
    return range == 0 ? low : low + (Rand() >> 2) % range;
}

int SRand::Rand2() {
    return static_cast<int>(m_state.Next() & LOW_31_BITS);
}

int SRand::Rand2(int lowerBound, int upperBound) {
    const std::int64_t share = (m_state.Next() >> 2) & LOW_16_BITS;
    // Takes so many 65536ths of the span: for bounds 0 and 10, the largest share 65535 gives
    // 655350 >> 16 = 9, so the upper bound is not reached.
    return static_cast<int>(lowerBound + ((share * (std::int64_t{upperBound} - lowerBound)) >> 16));
}

float SRand::Randf() {
    return static_cast<float>((Rand() & LOW_16_BITS) - 32767) / 32768;
}
