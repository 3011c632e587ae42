#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Camera;
class Image;
}  // namespace engine

/// Shows in an image what the camera on its own object draws into its texture.
class CameraCapture : public engine::Component {
public:
    static void Describe(engine::TypeInfo& type);

private:
    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

    engine::Camera* camera = nullptr;
    engine::Weak<engine::Image> img;
};
