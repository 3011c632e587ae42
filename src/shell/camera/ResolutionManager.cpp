/*
 * Keeps one orientation name for all managers and runs the subclasses' hooks in a fixed order in
 * every frame: OnUpdate with the orientation of the screen, then the other two with portrait.
 */
#include "shell/camera/ResolutionManager.h"

#include "engine/core/Shared.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

using namespace engine;

namespace {

struct Orientation {
    std::string name;
};

}  // namespace

void ResolutionManager::Describe(TypeInfo& type) {
    Component::Describe(type);
    using Self = ResolutionManager;
    type.Field("RefX", &Self::RefX).Field("RefY", &Self::RefY).Field("orientStart", &Self::orientStart);
}

std::string& ResolutionManager::orient() {
    return Shared<Orientation>().name;
}

void ResolutionManager::OnCreate() {
    MeasureRatio();
    // OnSetUp runs before this manager sets portrait, so the name may still be empty there.
    OnSetUp();
    orient() = PORTRAIT;
}

void ResolutionManager::Update() {
    Check();
    orient() = PORTRAIT;
    OnHanleChangeViewGP();
    OnHandle();
}

void ResolutionManager::Check() {
    orient() = Screen::Size().x >= Screen::Size().y ? LANDSCAPE : PORTRAIT;
    OnUpdate();
}
