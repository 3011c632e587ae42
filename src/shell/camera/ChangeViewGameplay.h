#pragma once

#include "shell/camera/ResolutionManager.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

/// Gives the main camera its size, and the canvas on its own object its resolution, for the orientation.
class ChangeViewGameplay : public ResolutionManager {
public:
    static void Describe(engine::TypeInfo& type);

private:
    void OnSetUp() override;
    void Start() override;
    void OnHanleChangeViewGP() override;

    engine::Canvas* canvasScaler = nullptr;
    engine::Weak<engine::Camera> camera;
    int sizeCamera_Portrail = 0;
    int sizeCamera_Landscape = 0;
    int refWidth_Landscape = 0;
    int refHeight_Landscape = 0;
    int refWidht_Portrail = 0;
    int refHeight_Portrail = 0;
};
