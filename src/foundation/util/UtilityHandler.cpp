/*
 * Gathers unrelated small helpers for waiting, ids, random numbers, rounding and display text,
 * which share no state but for the one generator behind GetARandomNumber.
 */
#include "foundation/util/UtilityHandler.h"

#include <cmath>

#include "engine/core/Encoding.h"
#include "engine/core/Random.h"
#include "engine/core/Shared.h"
#include "foundation/util/NumberText.h"
#include "foundation/util/XorShift.h"
#include "platform/Device.h"

// The helpers that move and measure objects are in UtilityHandlerMoves.cpp.
namespace UtilityHandler {
namespace {

struct Generator {
    // The lower bound of 1 keeps the state from being all zeros, which would give 0 for ever.
    XorShift<int> state{engine::Random::Range(1, 213214454), engine::Random::Range(1, 131313212),
                        engine::Random::Range(1, 65014874), 0};
};

}  // namespace

engine::Routine WaitForFrames(int frameCount, engine::Action cb) {
    for (; frameCount > 0; --frameCount) co_await engine::NextFrame{};
    if (cb) cb();
}

std::uint64_t GenerateUserId() {
    // A file time: ticks of 100 ns since 1601.
    const engine::TimeSpan fileTime = engine::DateTime::UtcNow() - engine::DateTime::From(1601, 1, 1);
    // The time is part of the hashed text, so the id is not stable for a device: whoever needs it
    // again has to keep it.
    const std::string digest = engine::Md5Hex(platform::Device::UniqueId() + std::to_string(fileTime.ticks));
    // The first eight bytes, the lowest first.
    std::uint64_t id = 0;
    // Two hex digits make one byte: a digest that begins with "0a1b" puts 0x0a in the lowest byte
    // and 0x1b in the next.
    for (size_t byte = 0; byte < sizeof id; ++byte)
        id |= std::stoull(digest.substr(2 * byte, 2), nullptr, 16) << 8 * byte;
    return id;
}

int GetARandomNumber() {
    return engine::Shared<Generator>().state.Next();
}

float Round(float value, int digits) {
    const float scale = std::pow(10.0f, static_cast<float>(digits));
    // nearbyint follows the current rounding mode, by default to even: 2.5 with 0 digits gives 2,
    // and 3.5 gives 4.
    return std::nearbyint(value * scale) / scale;
}

std::string ToReadableString(engine::TimeSpan span) {
    std::string text;
    for (const auto& [count, unit] :
         {std::pair(span.Days(), 'd'), {span.Hours(), 'h'}, {span.Minutes(), 'm'}, {span.Seconds(), 's'}}) {
        if (count != 0) text += fmt::format("{}{} {}{}", text.empty() ? "" : ", ", count, unit, count == 1 ? "" : "s");
    }
    return text.empty() ? "0 s" : text;
}

std::string ToReadableAgeString(engine::TimeSpan span) {
    constexpr double DAYS_PER_YEAR = 365.25;
    // Leap days are averaged in: 547 days are 1.498 years and give 1, 548 days are 1.5003 and give
    // 2.
    return std::to_string(std::lround(span.Days() / DAYS_PER_YEAR));
}

std::string FormatMoneyText(std::int64_t money) {
    return FormatN0(money);
}

}  // namespace UtilityHandler
