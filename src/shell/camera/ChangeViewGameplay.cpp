/*
 * Sets the main camera's orthographic size and the canvas's reference resolution from the values
 * for the current orientation, once the canvas is found at creation and the camera at start.
 */
#include "shell/camera/ChangeViewGameplay.h"

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"

using namespace engine;

void ChangeViewGameplay::Describe(TypeInfo& type) {
    ResolutionManager::Describe(type);
    using Self = ChangeViewGameplay;
    type.Field("sizeCamera_Portrail", &Self::sizeCamera_Portrail)
        .Field("sizeCamera_Landscape", &Self::sizeCamera_Landscape)
        .Field("refWidth_Landscape", &Self::refWidth_Landscape)
        .Field("refHeight_Landscape", &Self::refHeight_Landscape)
        .Field("refWidht_Portrail", &Self::refWidht_Portrail)
        .Field("refHeight_Portrail", &Self::refHeight_Portrail);
}

void ChangeViewGameplay::OnSetUp() {
    canvasScaler = &Owner().Require<Canvas>();
}

void ChangeViewGameplay::Start() {
    // The override must call the base, which measures the ratio again.
    ResolutionManager::Start();
    camera = Camera::Main();
}

void ChangeViewGameplay::OnHanleChangeViewGP() {
    // This class doesn't record orientStart, so unless that already matches, the values are set in
    // every frame. Without a camera the canvas is left alone too.
    if (orient() == orientStart || !camera) return;
    const bool wide = orient() == LANDSCAPE;
    camera->orthographicSize = static_cast<float>(wide ? sizeCamera_Landscape : sizeCamera_Portrail);
    canvasScaler->referenceResolution =
        wide ? Vec2{refWidth_Landscape, refHeight_Landscape} : Vec2{refWidht_Portrail, refHeight_Portrail};
}
