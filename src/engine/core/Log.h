#pragma once

#include <string_view>

/// Lines on the standard error stream, each one line of printable text: controls and bytes that are not UTF-8 are
/// written as \xhh. Safe on any thread.
namespace engine::Log {

/// The game's running commentary; written only while the log is switched on.
void Info(std::string_view line);
/// Something went wrong and the program goes on; always written.
void Problem(std::string_view line);

/// Off until switched on.
void SetEnabled(bool enabled);
bool IsEnabled();

}  // namespace engine::Log
