/*
 * Passes two folders from the command line to BakePictures and turns the outcome into an exit
 * code. The parse macro returns from main by itself on bad arguments or a request for help, so the
 * bake starts only when both folders are given.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "bake/pictures/PictureBaker.h"

int main(int argc, char** argv) {
    std::string resources;
    std::string output;
    CLI::App commandLine("Bakes SVG drawings into atlas pages.");
    commandLine.add_option("resources", resources, "The folder of drawings")->required()->check(CLI::ExistingDirectory);
    commandLine.add_option("output", output, "The folder that gets the Atlas folder")->required();
    CLI11_PARSE(commandLine, argc, argv);

    try {
        const bake::BakeReport report = bake::BakePictures(resources, output);
        // With no atlas baked, the run prints nothing and still succeeds.
        if (!report.bakedAtlases.empty()) {
            fmt::print("Baked {}. In all {} pictures on {} pages, {:.1f} MB of textures.\n",
                       fmt::join(report.bakedAtlases, ", "), report.pictures, report.pages, report.textureBytes / 1e6);
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
