#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

/// The standard alphabet, padded, on one line.
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

/// Takes the first character off a text that is not empty. Bytes that are not UTF-8 give U+FFFD.
char32_t TakeCodePoint(std::string_view& utf8);
std::string ToUtf8(char32_t codePoint);

}  // namespace engine
