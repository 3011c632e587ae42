/*
 * Runs the game from a script of commands: main hands the options and a callback to RunProgram,
 * and RunScript fixes the launch settings, builds the app, loads the scene and feeds the commands
 * to it.
 */
#include <fstream>
#include <iostream>

#include "app/DataFolderLock.h"
#include "app/Game.h"
#include "app/Launch.h"
#include "engine/core/Error.h"
#include "engine/scene/Scenes.h"
#include "playtest/GameCommands.h"
#include "playtest/TempFolder.h"

namespace {

int RunScript(Launch& launch, const std::string& scriptFile) {
    std::ifstream file;
    // A stream that was never opened does not report failure, so an empty path passes the check
    // below.
    if (!scriptFile.empty()) file.open(scriptFile);
    if (file.fail()) throw engine::Error("cannot read {}", scriptFile);

    // Unless it is told to, the driver never touches the player's own saves.
    const TempFolder scratch;
    if (launch.app.dataFolder.empty()) launch.app.dataFolder = scratch.Path();
    // Only a missing seed becomes 1; a given seed of 0 stays 0.
    launch.app.seed = launch.app.seed.value_or(1);
    launch.app.virtualClock = engine::DateTime::From(2030, 3, 14, 12);

    // Locals are destroyed in reverse order, so the app goes before the lock, and the lock before
    // the scratch folder.
    const DataFolderLock lock(launch.app.dataFolder);
    engine::App app(launch.app);
    AddGameComponents();
    engine::Scenes::LoadNow(launch.scene);
    Driver driver;
    // unitbuf flushes after each write, so output appears promptly even through a pipe.
    Script script(driver, std::cout << std::unitbuf);
    AddGameCommands(script, driver, std::cout);
    script.Run(scriptFile.empty() ? std::cin : file);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string scriptFile;
    return RunProgram({.name = "playtest",
                       .description = "Plays Shambletown by a script, on a virtual clock and without a display.",
                       .firstScene = std::string(FIRST_SCENE),
                       .options = {{"script", &scriptFile, "A file of commands; without one they are read from stdin"}},
                       .takesSeed = true,
                       .run = [&](Launch& launch) { return RunScript(launch, scriptFile); }},
                      argc, argv);
}
