#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Switches its object off some game time after each switching on. It is how an effect returns to its pool.
class Lifetime : public Component {
public:
    float seconds = 1;

    static void Describe(TypeInfo& type);

private:
    void OnEnable() override { m_age = 0; }
    void Update() override;

    float m_age = 0;
};

}  // namespace engine
