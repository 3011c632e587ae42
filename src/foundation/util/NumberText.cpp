/*
 * Writes whole numbers with commas between groups of three digits, and reads numbers through one
 * template that trims the text and insists on using all of it.
 */
#include "foundation/util/NumberText.h"

#include <charconv>
#include <cmath>

namespace {

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
    // from_chars takes a minus but no plus, so the plus goes here. In "+-5" it stays, which makes
    // the parse fail instead of giving -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

}  // namespace

std::string FormatN0(std::int64_t value) {
    constexpr size_t GROUP = 3;
    std::string text = std::to_string(value);
    const size_t firstDigit = value < 0 ? 1 : 0;
    // Works from the right: 1234567 gets a comma at 4, then at 1. The sign is not counted, which
    // keeps -123 from becoming "-,123".
    for (size_t end = text.size(); end > firstDigit + GROUP; end -= GROUP) text.insert(end - GROUP, 1, ',');
    return text;
}

std::string FormatN0Rounded(double value) {
    return FormatN0(std::llround(value));
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseWhole<int>(text);
}

std::optional<std::int64_t> ParseLong(std::string_view text) {
    return ParseWhole<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    const std::optional<float> value = ParseWhole<float>(text);
    // from_chars also reads "inf" and "nan", which are turned away here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}
