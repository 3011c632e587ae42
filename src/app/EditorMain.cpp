/*
 * Runs the level editor: RunProgram parses the command line into a Launch, and Edit locks the data
 * folder, opens the scene and enters the window loop. The lock is declared before the app, so it
 * is released only after the app is destroyed.
 */
#include "app/DataFolderLock.h"
#include "app/Game.h"
#include "app/Launch.h"
#include "engine/MainLoop.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "world/editor/MapEditor.h"

namespace {

int Edit(Launch& launch, const std::string& levels) {
    if (launch.app.dataFolder.empty()) launch.app.dataFolder = DefaultDataFolder();
    launch.app.screenSize = {1600, 900};
    const DataFolderLock lock(launch.app.dataFolder);
    engine::App app(launch.app);
    AddGameComponents();
    engine::Scenes::LoadNow(launch.scene);
    // The editor exists only once its scene is loaded; a scene without one, chosen with --scene,
    // is left alone.
    if (auto* editor = engine::World::Find<MapEditor>()) editor->folder = LevelFolder(levels);
    engine::RunInWindow(app, "Shambletown level editor");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // The option writes here through its pointer during parsing, before the lambda reads it.
    std::string levels = SOURCE_LEVELS;
    return RunProgram({.name = "level_editor",
                       .description = "Lists, generates, edits and saves the levels of Shambletown.",
                       .firstScene = "LevelEditor",
                       .options = {{"--levels", &levels, "The folder of level files, instead of the source tree's"}},
                       .run = [&](Launch& launch) { return Edit(launch, levels); }},
                      argc, argv);
}
