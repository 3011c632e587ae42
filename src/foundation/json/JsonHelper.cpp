/*
 * Reads loosely typed members by turning them into text first, so that 12 and "12" give the same
 * int or float. GetString is the common route; GetLong bypasses it and works on the raw JSON text.
 */
#include "foundation/json/JsonHelper.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <nlohmann/json.hpp>

#include "foundation/util/NumberText.h"

namespace JsonHelper {
namespace {

std::string JsonText(const engine::Json& value) {
    // Invalid UTF-8 is replaced, because the default handler would throw.
    return value.dump(-1, ' ', false, engine::Json::error_handler_t::replace);
}

std::string FromFirstNumeral(const std::string& text) {
    // Without a numeral the search gives npos, on which substr would throw; the minimum turns that
    // into an empty text.
    return text.substr(std::min(text.find_first_of("-0123456789"), text.size()));
}

}  // namespace

std::string GetString(const engine::Json& node, const std::string& key, const std::string& defaultVal) {
    // This also covers a node that is no object, for which contains is false.
    if (!node.contains(key)) return defaultVal;
    return node[key].is_string() ? node[key].get<std::string>() : JsonText(node[key]);
}

int GetInt(const engine::Json& node, const std::string& key, int defaultVal) {
    return ParseInt(FromFirstNumeral(GetString(node, key))).value_or(defaultVal);
}

float GetFloat(const engine::Json& node, const std::string& key, float defaultVal) {
    return ParseFloat(FromFirstNumeral(GetString(node, key))).value_or(defaultVal);
}

std::int64_t GetLong(const engine::Json& node, const std::string& key, std::int64_t defaultVal) {
    if (!node.contains(key)) return defaultVal;
    return ParseLong(FromFirstNumeral(JsonText(node[key]))).value_or(defaultVal);
}

bool GetBool(const engine::Json& node, const std::string& key, bool defaultVal) {
    // Numbers are settled first, since a text such as "1" matches neither word below and would
    // give the default.
    if (node.contains(key) && node[key].is_number()) return node[key].get<double>() != 0;
    std::string text = GetString(node, key);
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text == "true" || (text != "false" && defaultVal);
}

engine::Color GetColor(const engine::Json& node, const std::string& key, engine::Color defaultVal) {
    constexpr size_t DIGITS = 6;
    const std::string text = GetString(node, key);
    const char* const end = text.data() + text.size();
    unsigned rgb = 0;
    // Parsing must reach the end, so "12G456" gives the default although its first two digits
    // read.
    if (text.size() != DIGITS || std::from_chars(text.data(), end, rgb, 16).ptr != end) return defaultVal;
    return engine::Color::Hex(rgb);
}

}  // namespace JsonHelper
