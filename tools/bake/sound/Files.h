#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace sound_bake {

/// The file's bytes. Throws when it cannot be read.
std::string ReadFile(const std::filesystem::path& file);

/// Replaces the file in one step, so that an interrupted bake leaves nothing half written. Throws on failure.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace sound_bake
