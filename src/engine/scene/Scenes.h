#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Template;

/// A scene on its way in.
struct SceneLoad {
    /// The progress of a load that is ready and waits for `allowActivation`.
    static constexpr float HELD = 0.9F;

    std::string name;
    bool allowActivation = true;
    float progress = 0;
    bool isDone = false;
};

/// Switches between the scenes under "Scenes/". A scene is a template whose children become the top-level objects.
namespace Scenes {

/// Reads the scene in the next frame and, unless it is held, switches to it at the start of the one after. A later load
/// replaces an unfinished one.
std::shared_ptr<SceneLoad> Load(std::string_view name);
/// Switches at once. Not for use from a component's callback.
void LoadNow(std::string_view name);
/// Empty before the first scene.
const std::string& Current();

/// For the `App`: takes the pending load one step further.
void Advance();

}  // namespace Scenes
}  // namespace engine
