/*
 * Steps a shared xorshift state for each number, and reduces it to a range by a remainder.
 */
#include "foundation/util/RandomClass.h"

#include <cstdint>
#include <limits>

#include "engine/core/Random.h"
#include "engine/core/Shared.h"
#include "foundation/util/XorShift.h"

namespace RandomClass {
namespace {

int Seed() {
    // From 1 up, because a state of four zeros would give 0 for ever.
    return engine::Random::Range(1, std::numeric_limits<int>::max());
}

struct Generator {
    XorShift<int> state{Seed(), Seed(), Seed(), 0};
};

}  // namespace

int GetARandomNumber() {
    return engine::Shared<Generator>().state.Next();
}

int GetARandomNumber(int min, int max) {
    if (max == min) return min;
    // Widened first, since the difference of two ints may not fit an int.
    return static_cast<int>(min + GetARandomNumber() % (std::int64_t{max} - min));
}

}  // namespace RandomClass
