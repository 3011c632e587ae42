/*
 * Lets `mkdtemp` replace the pattern's six X in place and create the folder; removal passes an
 * error code because a destructor must not throw.
 */
#include "playtest/TempFolder.h"

#include <cstdlib>
#include <string>

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "shambletown-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    m_path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}
