#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Recipe.h"

namespace sound_bake {

/// Reads the table of recipes, and the scores and ingredients that it names, into recipes that stand alone.
class RecipeBook {
public:
    /// Reads `recipes.json` in the folder. Throws, naming the file, when it is missing or not JSON.
    explicit RecipeBook(std::filesystem::path folder);

    /// The recipe of every clip, sorted by name. Throws, naming the clip, at the first mistake.
    std::vector<Recipe> Recipes();

private:
    Recipe ReadRecipe(const std::string& name, const nlohmann::json& entry);
    Mix ReadMix(const nlohmann::json& layers);
    Layer ReadLayer(const nlohmann::json& entry);
    Mix ReadIngredient(const std::string& name);
    Tune ReadScore(const std::string& fileName);
    Tune ReadNotes(const nlohmann::json& entry);

    std::filesystem::path m_folder;
    std::filesystem::path m_file;
    nlohmann::json m_table;
    std::vector<std::string> m_openIngredients;  // those being read, outermost first
    std::string m_inputs;                        // all text that went into the recipe being read
};

}  // namespace sound_bake
