/*
 * Runs the game: RunProgram parses the options, then Play settles the data folder, locks it,
 * creates the app, registers components, loads the scene and enters the window loop. The lock
 * outlives the app, so shutdown still happens under it.
 */
#include "app/DataFolderLock.h"
#include "app/Game.h"
#include "app/Launch.h"
#include "engine/MainLoop.h"
#include "engine/scene/Scenes.h"

namespace {

int Play(Launch& launch) {
    if (launch.app.dataFolder.empty()) launch.app.dataFolder = DefaultDataFolder();
    const DataFolderLock lock(launch.app.dataFolder);
    engine::App app(launch.app);
    AddGameComponents();
    engine::Scenes::LoadNow(launch.scene);
    engine::RunInWindow(app, "Shambletown");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return RunProgram(
        {.name = "shambletown",
         .description = "Lead a horde of little zombies through town. Click to jump, hold to jump higher.",
         .firstScene = std::string(FIRST_SCENE),
         .run = Play},
        argc, argv);
}
