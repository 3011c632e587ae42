#pragma once

// The small components of the developers' test scenes.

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
};

/// Slides its object in and then blows it up, to try a movement out.
class TestAni : public engine::Component {
public:
    static void Describe(engine::TypeInfo& type);

    void RunAni();
    void HideAni();

private:
    engine::Object* posShow = nullptr;
    engine::Object* posHide = nullptr;
};

/// A component that does nothing, for trying out the engine's handling of one.
class Test : public engine::Component {};
