#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
}  // namespace engine

/// The cover, with a bar, that `Main` lays over a change of scene.
class LoadingLayer : public engine::Component {
public:
    static void Describe(engine::TypeInfo& type);

    void Show();
    void Hide();
    /// From 0 to 1.
    void UpdateProcessStep(float process);
    void UpdateProcessStep(int step, int max);

private:
    engine::Image* m_loadingFillImage = nullptr;
};
