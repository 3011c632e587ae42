/*
 * Keeps the shared screen size and weak links to cameras, and maps between screen points and the
 * world through the main camera's view. Enabling a camera either makes it the main one or gives it
 * a texture to draw into, as its target size decides.
 */
#include "engine/render/Camera.h"

#include "engine/core/Shared.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

struct ScreenState {
    Vec2 size{1};
    Weak<Camera> camera;
    std::vector<Weak<Camera>> withTargets;
};

}  // namespace

Vec2 Screen::Size() {
    return Shared<ScreenState>().size;
}

void Screen::SetSize(Vec2 size) {
    Shared<ScreenState>().size = size;
}

Rect Screen::View() {
    const Camera* camera = Camera::Main();
    return camera ? camera->View() : Rect::Around(Vec2{0}, Size());
}

Vec2 Screen::ToWorld(Vec2 screenPoint) {
    return View().At(screenPoint / Size());
}

Vec2 Screen::FromWorld(Vec2 worldPoint) {
    const Rect view = View();
    // Undoes ToWorld. With a view from -100 to 100, world x 50 is a share of 0.75, which is 600 on
    // a screen 800 wide.
    return (worldPoint - view.min) / view.Size() * Size();
}

void Camera::Describe(TypeInfo& type) {
    Component::Describe(type);
    type.Field("orthographicSize", &Camera::orthographicSize).Field("background", &Camera::background);
    type.Field("targetSize", &Camera::m_targetSize);
}

Camera* Camera::Main() {
    Camera* camera = Shared<ScreenState>().camera;
    return camera && camera->IsRunning() ? camera : nullptr;
}

const std::vector<Weak<Camera>>& Camera::WithTargets() {
    return Shared<ScreenState>().withTargets;
}

Rect Camera::View() const {
    const Vec2 shape = m_texture ? m_targetSize : Screen::Size();
    const float widthPerHeight = aspect > 0 ? aspect : shape.x / shape.y;
    // An orthographic size of 480 on a screen of 1600 by 800 shows 1920 by 960 world units.
    return Rect::Around(Owner().WorldPosition(), Vec2{widthPerHeight, 1} * (2 * orthographicSize));
}

void Camera::OnEnable() {
    if (m_targetSize == Vec2{0}) {
        Shared<ScreenState>().camera = this;
    } else if (!m_texture) {
        // Made once: a camera that is enabled again keeps its texture and its one place in the
        // list.
        m_texture = std::make_shared<Texture>(static_cast<int>(m_targetSize.x), static_cast<int>(m_targetSize.y));
        m_target = Picture::Of(*m_texture);
        Shared<ScreenState>().withTargets.emplace_back(this);
    }
}

}  // namespace engine
