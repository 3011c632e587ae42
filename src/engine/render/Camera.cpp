#include "engine/render/Camera.h"

#include "engine/core/Shared.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

struct ScreenState {
    Vec2 size{1};
    Weak<Camera> camera;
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
    return (worldPoint - view.min) / view.Size() * Size();
}

void Camera::Describe(TypeInfo& type) {
    Component::Describe(type);
    type.Field("orthographicSize", &Camera::orthographicSize).Field("background", &Camera::background);
}

Camera* Camera::Main() {
    Camera* camera = Shared<ScreenState>().camera;
    return camera && camera->IsRunning() ? camera : nullptr;
}

Rect Camera::View() const {
    const float widthPerHeight = aspect > 0 ? aspect : Screen::Size().x / Screen::Size().y;
    return Rect::Around(Owner().WorldPosition(), Vec2{widthPerHeight, 1} * (2 * orthographicSize));
}

void Camera::OnEnable() {
    Shared<ScreenState>().camera = this;
}

}  // namespace engine
