/*
 * Answers a bomb in the radar's area with a thrown shuriken, and offers the same throw to the
 * shop's preview. Both ways end in Throw, which takes a blade from the shared pool and moves it by
 * a tween.
 */
#include "bonus/ninja/Ninja_Lv1_Trigger.h"

#include "engine/animation/EffectPool.h"
#include "engine/core/Shared.h"
#include "engine/routines/Tween.h"
#include "engine/scene/Fields.h"
#include "run/horde/Outcomes.h"

using namespace engine;

void Ninja_Lv1_Trigger::Describe(TypeInfo& type) {
    TagSensor::Describe(type);
    type.Field("shurikenPrototype", &Ninja_Lv1_Trigger::shurikenPrototype);
}

void Ninja_Lv1_Trigger::Sense(Met kind, Object& other) {
    if (kind == Met::Bomb) FireShuriken(other);
}

void Ninja_Lv1_Trigger::FireShuriken(const Object& targetBomb) {
    // The flight takes one second at any distance, so a blade flies faster at a farther bomb.
    constexpr float FLIGHT_SECONDS = 1;
    Outcomes::Play(Outcomes::Sound::Ninja_Throw_Shuriken);
    Throw(targetBomb.WorldPosition(), FLIGHT_SECONDS);
}

void Ninja_Lv1_Trigger::FireShurikenInUpgradeView() {
    constexpr float FLIGHT_SECONDS = 1.5F;
    constexpr Vec2 FLIGHT{500, 0};
    isFire = true;
    Throw(Owner().WorldPosition() + FLIGHT, FLIGHT_SECONDS);
    // The flag is cleared after the same time as the flight, so the two lengths must stay equal.
    Tween::Delay(this, FLIGHT_SECONDS, [this] { isFire = false; });
}

// The target is a fixed point taken at the throw; the blade does not follow a bomb that moves. An
// inactive radar throws nothing.
void Ninja_Lv1_Trigger::Throw(Vec2 worldTarget, float seconds) {
    if (!Owner().IsActive()) return;
    const Vec2 start = Owner().WorldPosition();
    Object& shuriken = Shared<EffectPool>().Spawn(*shurikenPrototype, start, Owner().Parent());
    const auto fly = [&shuriken, start, worldTarget](float share) {
        // Rounded to whole units: from (100, 50) to (205, 50), a share of 0.25 gives 126.25, drawn
        // at 126.
        shuriken.SetWorldPosition(glm::round(Lerp(start, worldTarget, share)));
    };
    // Retires a blade that reached the end of its flight.
    Tween::Progress(&shuriken, seconds, fly).OnComplete([&shuriken] { shuriken.SetActive(false); });
}
