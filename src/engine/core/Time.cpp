/*
 * Keeps scaled, real and fixed-rate time in one shared Clock. BeginFrame advances the first two;
 * TakeFixedTick, called until it answers false, then lets fixed time catch up with scaled time.
 * The getters only read, so their answers hold still between those calls.
 */
#include "engine/core/Time.h"

#include <chrono>

#include "engine/core/Shared.h"

namespace engine::Time {
namespace {

struct Clock {
    float scale = 1;
    float delta = 0;
    float realDelta = 0;
    // Sums are doubles because a float grows too coarse: after 36 hours its steps are 1/64 second,
    // about a whole frame.
    double now = 0;
    double realNow = 0;
    double fixedNow = 0;
    std::int64_t frames = 0;
    // The wall-clock time at which `realNow` was 0; while empty, the machine's clock is shown.
    std::optional<DateTime> virtualStart;
};

}  // namespace

float Delta() {
    return Shared<Clock>().delta;
}

float RealDelta() {
    return Shared<Clock>().realDelta;
}

float Now() {
    return static_cast<float>(Precise(false));
}

float RealNow() {
    return static_cast<float>(Precise(true));
}

float FixedNow() {
    return static_cast<float>(Shared<Clock>().fixedNow);
}

double Precise(bool real) {
    return real ? Shared<Clock>().realNow : Shared<Clock>().now;
}

std::int64_t FrameCount() {
    return Shared<Clock>().frames;
}

float Scale() {
    return Shared<Clock>().scale;
}

void SetScale(float scale) {
    Shared<Clock>().scale = scale;
}

DateTime WallClock() {
    const auto& clock = Shared<Clock>();
    if (clock.virtualStart) return *clock.virtualStart + TimeSpan::FromSeconds(clock.realNow);
    const std::chrono::nanoseconds sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UnixEpoch() + TimeSpan{sinceEpoch.count() / 100};
}

void SetWallClock(DateTime utc) {
    auto& clock = Shared<Clock>();
    // WallClock adds `realNow` back: set at 30 s, it shows `utc` at once and one second more at 31
    // s.
    clock.virtualStart = utc - TimeSpan::FromSeconds(clock.realNow);
}

void BeginFrame(float seconds) {
    auto& clock = Shared<Clock>();
    clock.realDelta = seconds;
    clock.delta = seconds * clock.scale;
    clock.realNow += clock.realDelta;
    clock.now += clock.delta;
    ++clock.frames;
}

bool TakeFixedTick() {
    auto& clock = Shared<Clock>();
    // Ticks never run ahead of game time. With frames of 1/60 s the first has no tick and the
    // second one, at 0.02; a game time of 0.05 allows two and keeps 0.01 for later.
    if (clock.fixedNow + FIXED_DELTA > clock.now) return false;
    clock.fixedNow += FIXED_DELTA;
    return true;
}

}  // namespace engine::Time
