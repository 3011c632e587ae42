#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

namespace engine {

/// A whole file without its UTF-8 byte order mark, or nothing when it cannot be read.
std::optional<std::string> ReadTextFile(const std::filesystem::path& file);

/// The files that ship with the game, by their path inside the resource folder, extension included.
namespace Resources {

/// Throws when there is no such folder.
void SetFolder(const std::filesystem::path& folder);
const std::filesystem::path& Folder();

bool Exists(std::string_view path);
std::optional<std::string> ReadText(std::string_view path);
/// Throws, naming the file, when it is missing or malformed.
Json ReadJson(std::string_view path);
/// The paths, sorted and without `extension`, of the files in and below `folder` that end in it.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

}  // namespace Resources
}  // namespace engine
