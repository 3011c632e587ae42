#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

namespace engine {

/// Something that the program cannot go on without, such as a malformed resource. `main` prints it as one line.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace engine
