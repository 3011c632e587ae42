#pragma once

#include <array>
#include <string_view>
#include <utility>

/// The highest value of an enum that `EnumName` knows. Specialise it for an enum that goes further.
template <class Enum>
inline constexpr int ENUM_LAST = 99;

namespace enum_names {

constexpr int ENUM_FIRST = -2;

/// The compiler's signature of this function ends "VALUE = BirdKind::Super]", or "VALUE = (BirdKind)7]" for a number
/// without a name.
template <auto VALUE>
constexpr auto EnumeratorName() {
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_suffix(1);
    const size_t before = name.find_last_of(":)");
    return name[before] == ':' ? name.substr(before + 1) : std::string_view();
}

template <class Enum, int... INDEX>
constexpr std::array<std::string_view, sizeof...(INDEX)> EnumNames(std::integer_sequence<int, INDEX...> /*all*/) {
    return {EnumeratorName<static_cast<Enum>(ENUM_FIRST + INDEX)>()...};
}

}  // namespace enum_names

/// The name of an `enum class` value as the source spells it; empty for a number without one.
template <class Enum>
std::string_view EnumName(Enum value) {
    static constexpr auto NAMES =
        enum_names::EnumNames<Enum>(std::make_integer_sequence<int, ENUM_LAST<Enum> - enum_names::ENUM_FIRST + 1>());
    const int number = static_cast<int>(value);
    return number >= enum_names::ENUM_FIRST && number <= ENUM_LAST<Enum> ? NAMES[number - enum_names::ENUM_FIRST] : "";
}
