#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A number as the player sees it, whatever the locale: "1,234,567".
std::string FormatN0(std::int64_t value);

/// The same for a fraction, which is rounded to the nearest whole number, halves away from zero.
std::string FormatN0Rounded(double value);

/// The number that the whole of `text` spells, or nothing: blanks around it and a leading sign are fine, but "12.5"
/// and "12 coins" are no integers. A number that does not fit the type gives nothing too.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
