/*
 * Builds an engine app on a temporary data folder and a virtual clock, and steps it frame by
 * frame. The app starts on the build's own resources. The first call that changes one mirrors that
 * folder with links, and from then on `options.resources` names the mirror, which `Restart` passes
 * on.
 */
#include "support/AppTest.h"

#include <fstream>

#include "engine/core/Resources.h"
#include "engine/scene/Template.h"

namespace fs = std::filesystem;
using namespace engine;

AppTest::AppTest()
    : options{.resources = BuildFolder() / "resources",
              .dataFolder = m_folder.Path() / "data",
              .seed = 1,
              .virtualClock = DateTime::From(2030, 3, 14, 12)} {
    app.emplace(options);
}

void AppTest::Restart() {
    app.reset();
    app.emplace(options);
}

void AppTest::Frames(int count) {
    for (int i = 0; i < count; ++i) app->Frame();
}

void AppTest::Wait(float seconds) {
    // Rounded, so that a quotient just under a whole number does not lose a frame.
    Frames(static_cast<int>(std::lround(seconds / Time::FRAME)));
}

void AppTest::SetResource(const std::string& path, const std::string& text) {
    // The path may be a link into the build folder, and writing through it would change the file
    // for other tests too.
    RemoveResource(path);
    fs::create_directories((options.resources / path).parent_path());
    std::ofstream(options.resources / path, std::ios::binary) << text;
}

void AppTest::RemoveResource(const std::string& path) {
    if (const fs::path own = m_folder.Path() / "resources"; options.resources != own) {
        for (const auto& entry : fs::recursive_directory_iterator(options.resources)) {
            const fs::path link = own / entry.path().lexically_relative(options.resources);
            fs::create_directories(link.parent_path());
            if (!entry.is_directory()) fs::create_symlink(entry.path(), link);
        }
        options.resources = own;
        if (app) Resources::SetFolder(own);
    }
    fs::remove_all(options.resources / path);
}

Object& AppTest::Make(const std::string& templateText, Object* parent) {
    // A number of its own keeps the text apart from templates that were read earlier.
    const std::string path = "Test/" + std::to_string(++m_madeTemplates) + "/Made";
    SetResource(path + ".json", templateText);
    Object& made = Template::Get(path).Instantiate(parent);
    made.name = "Made";
    return made;
}

fs::path AppTest::BuildFolder() {
    return BUILD_DIR;
}
