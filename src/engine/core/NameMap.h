#pragma once

#include <functional>
#include <map>
#include <string>

namespace engine {

/// A map sorted by name that can be searched with a `string_view`. Its values never move.
template <class T>
using NameMap = std::map<std::string, T, std::less<>>;

}  // namespace engine
