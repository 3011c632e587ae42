/*
 * Parses a colour by checking the text's length and leading sign, then requiring that the hex
 * digits reach its end.
 */
#include "engine/core/Color.h"

#include <charconv>

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return std::nullopt;
    unsigned value = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    // "#ff000080" is shifted to 0xff0000 for the colour, and its low byte gives an opacity of 128
    // / 255, about 0.5.
    return hasAlpha ? Hex(value >> 8U).WithAlpha(static_cast<float>(value & 255U) / 255) : Hex(value);
}

}  // namespace engine
