#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// Spins its object, and lets it bob about the height at which it started.
class Rotate : public engine::Component {
public:
    bool doLevitate = false;
    float magnitude = 0;
    /// Degrees of the bobbing's phase in a second.
    float frequency = 0;
    bool doRotate = false;
    /// Degrees in a frame.
    float angles = 0;

    static void Describe(engine::TypeInfo& type);

private:
    void Start() override;
    void Update() override;

    engine::Vec2 initialPos{0};
};
