/*
 * Lowercases a zone's name and puts an underscore for each space, working on a copy.
 */
#include "foundation/config/ConfigRecords.h"

#include <cctype>

std::string ZoneParam::GetIdName() const {
    std::string idName = Name;
    for (char& letter : idName) {
        // `std::tolower` is undefined for negative values, which a plain char can hold; hence the
        // cast.
        letter = letter == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    return idName;
}
