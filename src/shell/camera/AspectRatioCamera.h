#pragma once

#include "engine/render/Camera.h"

/// Holds the main camera to 9:16.
class AspectRatioCamera : public engine::Component {
    void Start() override {
        if (engine::Camera* camera = engine::Camera::Main()) camera->aspect = 9.0F / 16;
    }
};
