#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace sound_bake {

/// Runs a program from the PATH, without a shell, and waits for it; what it prints is collected in `log`.
/// Throws with the program's complaint when it fails, or when it prints a line that holds one of `complaints`:
/// the music tools report mistakes and still exit with 0.
void RunProgram(std::vector<std::string> command, const std::filesystem::path& log,
                const std::vector<std::string>& complaints);

}  // namespace sound_bake
