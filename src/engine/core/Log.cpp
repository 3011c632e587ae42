#include "engine/core/Log.h"

#include <fmt/core.h>

#include <atomic>
#include <cstdio>

#include "engine/core/Encoding.h"

namespace engine::Log {
namespace {

std::atomic<bool> s_enabled = false;

/// The controls of both ranges: a terminal would act on them instead of showing them.
bool IsControl(char32_t codePoint) {
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F);
}

/// Printable UTF-8 as it is; every byte of a control or of what is not UTF-8 in its shortest form as \xhh.
std::string Escaped(std::string_view line) {
    std::string escaped;
    escaped.reserve(line.size());
    while (!line.empty()) {
        const std::string_view rest = line;
        const char32_t codePoint = TakeCodePoint(line);
        const std::string_view bytes = rest.substr(0, rest.size() - line.size());
        if (!IsControl(codePoint) && bytes == ToUtf8(codePoint)) {
            escaped += bytes;
            continue;
        }
        for (const char byte : bytes) escaped += fmt::format("\\x{:02x}", static_cast<unsigned char>(byte));
    }
    return escaped;
}

}  // namespace

void Info(std::string_view line) {
    if (s_enabled) Problem(line);
}

void Problem(std::string_view line) {
    std::fputs(fmt::format("{}\n", Escaped(line)).c_str(), stderr);
}

void SetEnabled(bool enabled) {
    s_enabled = enabled;
}

bool IsEnabled() {
    return s_enabled;
}

}  // namespace engine::Log
