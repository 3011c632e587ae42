#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Template;
}

/// Makes a hundred monsters on one spot, to show what they cost.
class Create100Unit : public engine::Component {
public:
    static void Describe(engine::TypeInfo& type);

private:
    void Start() override;

    const engine::Template* monster1 = nullptr;
    /// A scene may keep two more at hand; only the first is made.
    const engine::Template* monster2 = nullptr;
    const engine::Template* monster3 = nullptr;
};
