/*
 * Gives the programs a common command line. RunProgram fills a Launch with defaults, lets the
 * parser overwrite them, and passes it to the program's run function; exceptions from any of these
 * steps become an exit status.
 */
#include "app/Launch.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "engine/core/Log.h"

namespace {

namespace fs = std::filesystem;

fs::path Environment(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable and an empty one both give an empty path.
    return value ? value : "";
}

void AddOptions(CLI::App& parser, const Program& program, Launch& launch) {
    parser.set_version_flag("--version", program.name + " " VERSION);
    parser.add_option("--data-dir", launch.app.dataFolder, "Where the saves are kept")->type_name("DIR");
    parser.add_option("--resources", launch.app.resources, "The resource folder")->type_name("DIR");
    parser.add_option("--scene", launch.scene, "The scene to open")->type_name("NAME");
    // One value per --set, so a following positional argument is not swallowed; repeat the option
    // for more.
    parser.add_option("--set", launch.app.settings, "Changes a setting of Config/AppSettings.json")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false);
    if (program.takesSeed) parser.add_option("--seed", launch.app.seed, "The seed of the random source");
    for (const auto& option : program.options) parser.add_option(option.name, *option.value, option.description);
}

}  // namespace

int RunProgram(const Program& program, int argc, char** argv) {
    CLI::App parser(program.description, program.name);
    try {
        Launch launch{.app = {}, .scene = program.firstScene};
        // Found beside the executable, whatever the working directory. Set before parsing, so
        // --resources can replace it.
        launch.app.resources = fs::read_symlink("/proc/self/exe").parent_path() / "resources";
        AddOptions(parser, program, launch);
        parser.parse(argc, argv);
        return program.run(launch);
    } catch (const CLI::Success& done) {
        return parser.exit(done);
    } catch (const std::exception& error) {
        engine::Log::Problem(fmt::format("{}: {}", program.name, error.what()));
        return EXIT_FAILURE;
    }
}

fs::path DefaultDataFolder() {
    const fs::path dataHome = Environment("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored like an unset one.
    return (dataHome.is_absolute() ? dataHome : Environment("HOME") / ".local/share") / "shambletown";
}
