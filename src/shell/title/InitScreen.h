#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
}  // namespace engine

/// The title screen: a blinking prompt, until a touch or a key opens the older menu.
class InitScreen : public engine::Component {
public:
    static void Describe(engine::TypeInfo& type);

private:
    void Start() override;
    void Update() override;

    engine::Image* m_tapImage = nullptr;
};
