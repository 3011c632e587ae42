#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Recipe.h"

namespace sound_bake {

/// Keeps the baked `Sound` folder and its index in step with the recipes, redoing only the clips that changed.
class SoundBaker {
public:
    /// Throws when the sound font does not exist.
    SoundBaker(const std::filesystem::path& outputResources, const std::filesystem::path& soundFont);

    /// Bakes what is out of date, on all cores, and removes clips that no longer have a recipe.
    /// Returns how many were baked. Throws, naming the clip, when one cannot be made.
    std::size_t Update(const std::vector<Recipe>& recipes);

private:
    struct Stamp {
        std::string inputs;
        double length = 0;  // seconds

        NLOHMANN_DEFINE_TYPE_INTRUSIVE(Stamp, inputs, length)
    };
    using Stamps = std::map<std::string, Stamp>;  // by file name

    std::string InputsOf(const Recipe& recipe) const;
    Stamps ReadStamps() const;
    void WriteStamps() const;
    void BakeAll(const std::vector<const Recipe*>& recipes);
    void WriteIndex(const std::vector<Recipe>& recipes) const;

    std::filesystem::path m_folder;
    std::filesystem::path m_soundFont;
    std::string m_toolVersions;  // changes with the sound font and with this program
    Stamps m_stamps;             // of the files that are up to date
};

}  // namespace sound_bake
