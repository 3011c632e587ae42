#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Json.h"

/// Lenient reads of one member of a JSON object, for replies whose types cannot be trusted.
///
/// Each answers `defaultVal` when `node` is no object, has no member `key`, or holds nothing usable there.
namespace JsonHelper {

/// A string as it is, any other value as its JSON text.
std::string GetString(const engine::Json& node, const std::string& key, const std::string& defaultVal = {});

/// The member's text from its first digit or minus sign to its end, as a number: "abc-12" gives -12.
int GetInt(const engine::Json& node, const std::string& key, int defaultVal = 0);
float GetFloat(const engine::Json& node, const std::string& key, float defaultVal = 0);
/// Like GetInt, but on the member's JSON text, in which a string keeps its quotes and so does not read.
std::int64_t GetLong(const engine::Json& node, const std::string& key, std::int64_t defaultVal = 0);

/// A bool, a number (true unless 0), or the text "true" or "false" in any case.
bool GetBool(const engine::Json& node, const std::string& key, bool defaultVal = false);

/// Six hexadecimal digits, RRGGBB, as an opaque colour.
engine::Color GetColor(const engine::Json& node, const std::string& key, engine::Color defaultVal);

}  // namespace JsonHelper
