#pragma once

#include "engine/scene/Component.h"

/// The camera of the first scene. It leaves the logo up for a moment, then opens the scene "Loading".
class CameraControl : public engine::Component {
public:
    float originSize = 0;
    float originHeight = 0;

    static void Describe(engine::TypeInfo& type);
    /// Fits the camera on this object to the screen's height, at 100 pixels to a world unit.
    void Resize();

private:
    void OnCreate() override;
    engine::Routine OpenLoadingScene();
};
