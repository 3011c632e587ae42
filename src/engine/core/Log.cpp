#include "engine/core/Log.h"

#include <fmt/core.h>

#include <atomic>
#include <cstdio>

namespace engine::Log {
namespace {

std::atomic<bool> s_enabled = false;

}  // namespace

void Info(std::string_view line) {
    if (s_enabled) Problem(line);
}

void Problem(std::string_view line) {
    std::fputs(fmt::format("{}\n", line).c_str(), stderr);
}

void SetEnabled(bool enabled) {
    s_enabled = enabled;
}

bool IsEnabled() {
    return s_enabled;
}

}  // namespace engine::Log
