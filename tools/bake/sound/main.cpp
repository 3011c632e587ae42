/*
 * Reads the folders and the font from the command line, loads the recipes and hands them to the
 * baker, which reports how many it baked. An exception from either step becomes one line on stderr
 * and a failing exit code; a run that bakes nothing prints nothing.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>

#include "RecipeBook.h"
#include "SoundBaker.h"

int main(int argc, char** argv) {
    std::filesystem::path resources;
    std::filesystem::path output;
    std::filesystem::path soundFont;
    CLI::App app("Bakes the game's scores and effect recipes into sound files.", "bake_sound");
    app.add_option("resources", resources, "The folder that holds Sound/recipes.json")->required();
    app.add_option("output", output, "The folder that gets Sound/ with the clips and index.json")->required();
    app.add_option("--soundfont", soundFont, "The General MIDI font that plays the notes")->required();
    app.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return fmt::format("bake_sound: {}\n", error.what()); });
    // The macro returns from main by itself on a bad command line or --help, so the paths are
    // filled in below it.
    CLI11_PARSE(app, argc, argv);

    try {
        const auto recipes = sound_bake::RecipeBook(resources / "Sound").Recipes();
        const std::size_t baked = sound_bake::SoundBaker(output, soundFont).Update(recipes);
        if (baked > 0) fmt::print("Baked {} of {} sounds\n", baked, recipes.size());
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bake_sound: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
