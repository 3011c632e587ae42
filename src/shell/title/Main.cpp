/*
 * Loads a scene in a routine that feeds the progress to a loading layer on every frame, then
 * removes the layer and calls back.
 */
#include "shell/title/Main.h"

#include "engine/scene/Scenes.h"
#include "foundation/core/Persistent.h"
#include "shell/title/LoadingLayer.h"
#include "shell/widgets/UIHelper.h"

using namespace engine;

Main* Main::Instance() {
    Weak<Main>& instance = InstanceSlot<Main>();
    if (!instance) {
        instance = UIHelper::New<Main>();
        instance->Owner().name = "Main";
        instance->Owner().MakePersistent();
    }
    return instance;
}

void Main::LoadScene(const std::string& sceneName, Action cb) {
    // The layer is made under this persistent object, so it outlasts the old scene.
    auto* layer = UIHelper::New<LoadingLayer>(&Owner());
    layer->Show();
    StartRoutine(LoadAsyncScene(sceneName, layer, std::move(cb)));
}

// The name and the callback are taken by value, because the routine runs on after its caller has
// returned.
Routine Main::LoadAsyncScene(std::string sceneName, Weak<LoadingLayer> loadingLayer, Action cb) {
    m_newestLoad = Scenes::Load(sceneName);
    // Reads the member afresh on each pass, so an older routine moves on to a newer load.
    while (!m_newestLoad->isDone) {
        if (loadingLayer) loadingLayer->UpdateProcessStep(m_newestLoad->progress);
        co_await NextFrame{};
    }
    if (loadingLayer) loadingLayer->Owner().Destroy();
    if (cb) cb();
}
