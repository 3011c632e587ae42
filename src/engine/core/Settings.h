#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

/// The app's keys, hosts and switches: Config/AppSettings.json with the command line's changes. Asking for a key that
/// the file lacks throws.
namespace engine::Settings {

/// Reads the file and applies each "KEY=VALUE"; throws on an unknown key or a value of the wrong kind.
void Load(const std::vector<std::string>& overrides);

std::string Text(std::string_view key);
bool Flag(std::string_view key);
int Integer(std::string_view key);
/// For lists and records; valid as long as the app.
const Json& Value(std::string_view key);

}  // namespace engine::Settings
