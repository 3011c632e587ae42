#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
struct SceneLoad;
}  // namespace engine

class LoadingLayer;

/// Changes scenes behind a loading layer, for the title screen and the older menu.
class Main : public engine::Component {
public:
    /// Made on first use; it survives scene changes.
    static Main* Instance();

    /// `cb` runs once the layer has gone; it may be empty.
    void LoadScene(const std::string& sceneName, engine::Action cb = {});

private:
    engine::Routine LoadAsyncScene(std::string sceneName, engine::Weak<LoadingLayer> loadingLayer, engine::Action cb);

    /// A load replaces an unfinished one, which then never ends. So every layer waits for the newest.
    std::shared_ptr<engine::SceneLoad> m_newestLoad;
};
