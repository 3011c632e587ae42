#pragma once

#include "run/horde/TagSensor.h"

namespace engine {
class Template;
}

/// The ninja's radar: it throws a shuriken at every bomb that comes near.
class Ninja_Lv1_Trigger : public TagSensor {
public:
    /// A shuriken of the shop's preview is in flight.
    bool isFire = false;

    static void Describe(engine::TypeInfo& type);

    void FireShuriken(const engine::Object& targetBomb);
    /// Throws one straight ahead, at nothing.
    void FireShurikenInUpgradeView();

private:
    void Sense(Met kind, engine::Object& other) override;
    void Throw(engine::Vec2 worldTarget, float seconds);

    const engine::Template* shurikenPrototype = nullptr;
};
