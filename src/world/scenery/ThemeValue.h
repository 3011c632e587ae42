#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Graphic;
}

/// A theme's palette, and the layers of its sky that take turns in showing the colours.
///
/// At the start the first layer has the present colour and the others the next, alpha included: so the present one must
/// be opaque and the next one clear.
class ThemeValue : public engine::Component {
public:
    static void Describe(engine::TypeInfo& type);

    /// Fades the visible layers out, and each invisible one in with the next colour.
    void ChangeColorTheme();

private:
    void Start() override;
    size_t NextColor() const { return (curColor + 1) % colorsTheme.size(); }

    std::vector<engine::Color> colorsTheme;
    /// Seconds for a fade.
    float timeRunAnim = 1;
    std::vector<engine::Graphic*> bgLayer;
    size_t curColor = 0;
};
