/*
 * Draws every number from one shared std::mt19937, so each draw moves the sequence for all later
 * callers. The scaling is done here because the standard distributions may differ between
 * libraries.
 */
#include "engine/core/Random.h"

#include <random>

#include "engine/core/Shared.h"

namespace engine::Random {
namespace {

struct Source {
    std::mt19937 bits;
};

}  // namespace

void Seed(std::uint32_t seed) {
    Shared<Source>().bits.seed(seed);
}

int Range(int min, int end) {
    if (end <= min) return min;
    const auto room = static_cast<std::uint64_t>(std::int64_t{end} - min);
    // Scales 32 random bits to the room by multiplying and keeping the upper half: 0x80000000 with
    // a room of 6 gives 3. The 64-bit types hold even the span from the lowest to the highest int.
    return static_cast<int>(min + static_cast<std::int64_t>(Shared<Source>().bits() * room >> 32U));
}

float Range(float min, float max) {
    return min + (max - min) * Value();
}

float Value() {
    return static_cast<float>(static_cast<double>(Shared<Source>().bits()) / std::mt19937::max());
}

Vec2 InsideUnitCircle() {
    const float angle = Radians(Range(0.0F, 360.0F));
    // The square root offsets that a ring's area grows with its radius; without it points would
    // crowd at the center.
    return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

Vec2 InsideUnitSphere() {
    while (true) {
        // Braces evaluate from left to right, so x is drawn before y with every compiler.
        const Vec2 point{Range(-1.0F, 1.0F), Range(-1.0F, 1.0F)};
        const float depth = Range(-1.0F, 1.0F);
        if (glm::dot(point, point) + depth * depth <= 1) return point;
    }
}

}  // namespace engine::Random
