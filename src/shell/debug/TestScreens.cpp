/*
 * Holds the working parts of two test components: one crowds a spot with copies of a template at
 * start, and the other has two handlers, which slide and grow its object or put it back.
 */
#include "shell/debug/TestScreens.h"

#include "engine/routines/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"

using namespace engine;

void Create100Unit::Describe(TypeInfo& type) {
    Component::Describe(type);
    type.Field("monster1", &Create100Unit::monster1);
}

void Create100Unit::Start() {
    for (int i = 0; i < 100; ++i) {
        Object& monster = monster1->Instantiate(&Owner());
        // The same place for each copy, so they all overlap.
        monster.SetLocalPosition(Vec2{1});
        monster.rotation = 0;
    }
}

void TestAni::Describe(TypeInfo& type) {
    Component::Describe(type);
    type.Field("posShow", &TestAni::posShow).Field("posHide", &TestAni::posHide);
    type.Handler("RunAni", &TestAni::RunAni).Handler("HideAni", &TestAni::HideAni);
}

void TestAni::RunAni() {
    constexpr float SECONDS = 0.5F;
    constexpr float LARGEST = 5;
    Object& object = Owner();
    object.SetWorldPosition(posHide->WorldPosition());
    // The jump above must come first, since the target is worked out from where the object stands
    // after it.
    Tween::Move(object, object.position + posShow->LocalPosition() - object.LocalPosition(), SECONDS);
    // Waits out the slide's 0.5 seconds, then grows for as long.
    Tween::Scale(object, LARGEST, SECONDS).SetDelay(SECONDS).SetEase(Ease::OutExpo);
}

void TestAni::HideAni() {
    Owner().SetWorldPosition(posHide->WorldPosition());
    Owner().scale = Vec2{1};
}
