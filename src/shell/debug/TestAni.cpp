/*
 * Jumps to the hidden place, slides to the shown one and then grows, while HideAni puts the object
 * back with scale 1, which RunAni doesn't do.
 */
#include "shell/debug/TestAni.h"

#include "engine/routines/Tween.h"
#include "engine/scene/Fields.h"

using namespace engine;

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
    // Adds the gap between the two local positions to the object's position: with locals 100 and
    // 40 and position 10, the target is 70.
    Tween::Move(object, object.position + posShow->LocalPosition() - object.LocalPosition(), SECONDS);
    Tween::Scale(object, LARGEST, SECONDS).SetDelay(SECONDS).SetEase(Ease::OutExpo);
}

void TestAni::HideAni() {
    Owner().SetWorldPosition(posHide->WorldPosition());
    Owner().scale = Vec2{1};
}
