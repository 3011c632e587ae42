#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

/// Writes the smoothed frame time and rate in red along the top of the screen.
class FPSDisplay : public engine::Component {
public:
    static void Describe(engine::TypeInfo& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    float deltaTime = 0;
    /// Gets the same text; may be null.
    engine::Text* fpsText = nullptr;
    engine::Weak<engine::Object> m_strip;
};
