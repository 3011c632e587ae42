/*
 * Switches scenes by way of one shared state: the pending load and the current name. `Load` only
 * queues. One `Advance` reads the template, and a later one replaces the world's scene if
 * activation is allowed.
 */
#include "engine/scene/Scenes.h"

#include "engine/core/Error.h"
#include "engine/core/Shared.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace engine::Scenes {
namespace {

struct State {
    std::string current;
    std::shared_ptr<SceneLoad> pending;
};

const Template& Read(std::string_view name) {
    const Template* scene = Template::Find("Scenes/" + std::string(name));
    if (!scene) throw Error("there is no scene \"{}\"", name);
    return *scene;
}

}  // namespace

std::shared_ptr<SceneLoad> Load(std::string_view name) {
    return Shared<State>().pending = std::make_shared<SceneLoad>(SceneLoad{std::string(name)});
}

void LoadNow(std::string_view name) {
    // Read first, so that a missing scene throws while the current name and the world are still
    // unchanged.
    const Template& scene = Read(name);
    Shared<State>().current = name;
    World::ReplaceScene(scene.Sample());
}

const std::string& Current() {
    return Shared<State>().current;
}

void Advance() {
    const auto load = Shared<State>().pending;
    if (!load) return;
    if (load->progress < SceneLoad::HELD) {
        Read(load->name);
        load->progress = SceneLoad::HELD;
    } else if (load->allowActivation) {
        // Cleared before the switch, so that a load requested during `LoadNow` stays pending.
        Shared<State>().pending.reset();
        load->progress = 1;
        load->isDone = true;
        LoadNow(load->name);
    }
}

}  // namespace engine::Scenes
