#pragma once

#include <string_view>

#include "engine/core/Json.h"

namespace engine {

/// The template at that resource path as plain nested objects: bases merged in, parameters filled in, repeats written
/// out and deep keys nested. docs/templates.md describes the format.
Json ExpandTemplate(std::string_view path);

/// Keys of children begin with a slash.
inline bool IsChildKey(std::string_view key) {
    return key.starts_with('/');
}

/// Keys of components begin with a capital.
inline bool IsComponentKey(std::string_view key) {
    return !key.empty() && key[0] >= 'A' && key[0] <= 'Z';
}

}  // namespace engine
