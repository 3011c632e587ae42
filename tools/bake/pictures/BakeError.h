#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace bake {

/// Why baking stopped: one line that begins with the file at fault.
class BakeError : public std::runtime_error {
public:
    BakeError(const std::filesystem::path& file, const std::string& reason)
        : std::runtime_error(file.string() + ": " + reason.substr(0, reason.find('\n'))) {}
};

}  // namespace bake
