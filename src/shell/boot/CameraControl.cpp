/*
 * Waits on the first scene, then loads the next one, and can fit the camera to the screen's
 * height.
 */
#include "shell/boot/CameraControl.h"

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"

using namespace engine;

namespace {

constexpr float LOGO_SECONDS = 1;
// The size is half the visible height: 960 pixels give 4.8, so 9.6 units are seen, or 100 pixels
// to each.
constexpr float SIZE_PER_PIXEL = 4.8F / 960;

}  // namespace

void CameraControl::Describe(TypeInfo& type) {
    Component::Describe(type);
    type.Field("originSize", &CameraControl::originSize).Field("originHeight", &CameraControl::originHeight);
}

void CameraControl::Resize() {
    Owner().Require<Camera>().orthographicSize = Screen::Size().y * SIZE_PER_PIXEL;
}

void CameraControl::OnCreate() {
    StartRoutine(OpenLoadingScene());
}

Routine CameraControl::OpenLoadingScene() {
    co_await Seconds{LOGO_SECONDS};
    const auto load = Scenes::Load("Loading");
    while (!load->isDone) co_await EndOfFrame{};
}
