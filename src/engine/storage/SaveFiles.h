#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Writes a temporary file, syncs it and renames it over `file`, so that the old or the new one is always whole.
/// Answers why it failed, or nothing. It blocks; the game writes through `SaveFiles`.
std::optional<std::string> WriteFileSafely(const std::filesystem::path& file, std::string_view text);

/// The files in the player's data folder, by name.
namespace SaveFiles {

void SetFolder(const std::filesystem::path& folder);
const std::filesystem::path& Folder();

bool Exists(const std::string& name);
/// Sees writes that are still under way. A file that is there but cannot be opened is moved to "<name>.bad".
std::optional<std::string> Read(const std::string& name);
/// Returns at once and writes safely on another thread. A failure is reported on stderr and leaves the old file.
void Write(const std::string& name, std::string text);
/// Keeps a text that could not be understood as "<name>.bad", and says so on stderr.
void KeepAsBad(const std::string& name, std::string text);
/// Blocks until everything is written.
void Flush();

}  // namespace SaveFiles
}  // namespace engine
