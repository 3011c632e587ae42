#pragma once

#include <algorithm>
#include <string>

/// Changes the letters A to Z only.
inline std::string ToLowerCase(std::string name) {
    for (char& letter : name) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return name;
}

/// Lower case, with "_" for every blank.
inline std::string NormalisedName(std::string name) {
    std::ranges::replace(name, ' ', '_');
    return ToLowerCase(std::move(name));
}
