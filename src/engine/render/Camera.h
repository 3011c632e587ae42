#pragma once

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace engine {

/// The screen as the game sees it: one size whatever the window's, with its origin at the bottom left.
namespace Screen {

Vec2 Size();
void SetSize(Vec2 size);
/// The part of the world that is shown. Without a camera it lies about the origin, a world unit to a screen unit.
Rect View();
Vec2 ToWorld(Vec2 screenPoint);
Vec2 FromWorld(Vec2 worldPoint);

}  // namespace Screen

/// Shows the world around its object. The one without a target that began to run last is the main camera.
class Camera : public Component {
public:
    /// Half the height of the view, in world units.
    float orthographicSize = 480;
    /// The view's width over its height; 0 takes the screen's.
    float aspect = 0;
    Color background{0, 0, 0};

    static void Describe(TypeInfo& type);
    /// Null when none is running.
    static Camera* Main();

    /// Every camera that has drawn into a texture of its own; some may have stopped, or be gone.
    static const std::vector<Weak<Camera>>& WithTargets();

    Rect View() const;
    /// What it draws into instead of the screen, when its template gives it a "targetSize"; else null.
    const Picture* Target() const { return m_texture ? &m_target : nullptr; }

private:
    void OnEnable() override;

    Vec2 m_targetSize{0};
    std::shared_ptr<Texture> m_texture;
    Picture m_target;
};

}  // namespace engine
