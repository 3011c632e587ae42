#pragma once

#include "engine/scene/Component.h"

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
