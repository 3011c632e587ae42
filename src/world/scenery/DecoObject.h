#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// Something in the sky that drifts by once, while a run is played.
class DecoObject : public engine::Component {
public:
    /// From far and slow to near and fast.
    enum class LAYER { LAYER_1, LAYER_2, LAYER_3 };

    static void Describe(engine::TypeInfo& type);

private:
    void Start() override;
    void FixedUpdate() override;

    LAYER layerType = LAYER::LAYER_1;
    float speedOffset = 0;
    engine::Vec2 startPosition{0};
};
