/*
 * Converts between tick counts and calendar fields, with std::chrono doing the calendar arithmetic
 * on whole days since the first of January of year 1. Parsing checks the fields before From
 * combines them, then applies the fraction and the zone. The getters go the other way through
 * Calendar, and ToIso builds on them.
 */
#include "engine/core/DateTime.h"

#include <fmt/core.h>

#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/core/Time.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days FIRST_DAY = chrono::year{1} / 1 / 1;

chrono::year_month_day Calendar(DateTime time) {
    // Integer division drops the time of day.
    return FIRST_DAY + chrono::days{time.ticks / TimeSpan::TICKS_PER_DAY};
}

/// Takes a leading ".1234567" off the text.
TimeSpan TakeFraction(std::string_view& text) {
    TimeSpan fraction;
    if (!text.starts_with('.')) return fraction;
    text.remove_prefix(1);
    // ".25" gives 2 * 1,000,000 + 5 * 100,000 = 2,500,000 ticks. After seven digits `worth` is 0,
    // so further digits are taken off the text but add nothing.
    for (auto worth = TimeSpan::TICKS_PER_SECOND / 10; !text.empty() && text[0] >= '0' && text[0] <= '9'; worth /= 10) {
        fraction.ticks += (text[0] - '0') * worth;
        text.remove_prefix(1);
    }
    return fraction;
}

std::optional<TimeSpan> ParseZone(std::string_view text) {
    if (text.empty() || text == "Z") return TimeSpan{};
    char sign = 0;
    unsigned hours = 0;
    unsigned minutes = 0;
    const bool parsed = std::sscanf(std::string(text).c_str(), "%c%2u:%2u", &sign, &hours, &minutes) == 3;
    // The length check rejects what sscanf alone would let through, such as "+2:00" or trailing
    // text.
    if (!parsed || text.size() != 6 || (sign != '+' && sign != '-') || hours > 14 || minutes > 59) return std::nullopt;
    return TimeSpan::FromMinutes((sign == '-' ? -1.0 : 1.0) * (hours * 60 + minutes));
}

}  // namespace

DateTime DateTime::From(int year, int month, int day, int hour, int minute, int second) {
    const chrono::sys_days date = chrono::year{year} / month / day;
    return {(date - FIRST_DAY).count() * TimeSpan::TICKS_PER_DAY + hour * TimeSpan::TICKS_PER_HOUR +
            minute * TimeSpan::TICKS_PER_MINUTE + second * TimeSpan::TICKS_PER_SECOND};
}

DateTime DateTime::UtcNow() {
    return Time::WallClock();
}

DateTime DateTime::Now() {
    const DateTime utc = UtcNow();
    const std::time_t seconds = (utc - UnixEpoch()).ticks / TimeSpan::TICKS_PER_SECOND;
    std::tm local{};
    localtime_r(&seconds, &local);
    // The offset is in seconds east of UTC, with daylight saving as it applies at that moment.
    // Adding it to `utc` rather than to `seconds` keeps the fraction.
    return utc + TimeSpan{local.tm_gmtoff * TimeSpan::TICKS_PER_SECOND};
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, length = 0;
    // %n is stored just when all before it has matched, so a `length` of 0 marks a failure at any
    // earlier place.
    std::sscanf(std::string(text).c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &year, &month, &day, &hour, &minute, &second,
                &length);
    const auto within = [](int value, int end) { return value >= 0 && value < end; };
    const bool isTime = within(hour, 24) && within(minute, 60) && within(second, 60);
    // ok() turns away days that the month lacks, such as the 30th of February.
    if (length == 0 || year < 1 || !(chrono::year{year} / month / day).ok() || !isTime) return std::nullopt;

    text.remove_prefix(length);
    const TimeSpan fraction = TakeFraction(text);
    const auto zone = ParseZone(text);
    if (!zone) return std::nullopt;
    // The zone is subtracted to reach UTC: 08:30 at "+02:00" becomes 06:30.
    const DateTime time = From(year, month, day, hour, minute, second) + fraction - *zone;
    // A zone can push a time past either end: midnight on the first day at "+02:00" would be
    // negative, and becomes 0.
    return DateTime{std::clamp<std::int64_t>(time.ticks, 0, MAX_TICKS)};
}

int DateTime::Year() const {
    return static_cast<int>(Calendar(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(Calendar(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Calendar(*this).day()));
}

int DateTime::DayOfYear() const {
    // The first of January is 0 whole days after itself, hence the 1.
    return (*this - From(Year(), 1, 1)).Days() + 1;
}

std::string DateTime::ToIso() const {
    auto text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
    if (const auto fraction = ticks % TimeSpan::TICKS_PER_SECOND; fraction != 0) {
        // Padding keeps the leading zeros and the trim drops the trailing ones: 2,500,000 ticks
        // become ".25" and 500 become ".00005". As the fraction is not 0, the trim stops at a
        // digit.
        text += fmt::format(".{:07}", fraction);
        text.erase(text.find_last_not_of('0') + 1);
    }
    return text;
}

}  // namespace engine
