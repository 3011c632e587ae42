#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "bake/pictures/Drawing.h"

namespace bake {

/// The folder of the output that the baker owns.
inline const std::filesystem::path kAtlasFolder = "Atlas";

/// Writes the pages of one atlas under `output`, and returns an index as if there were no other atlas.
nlohmann::json BakeAtlas(const std::string& atlas, const std::vector<Drawing>& drawings,
                         const std::filesystem::path& output);

}  // namespace bake
