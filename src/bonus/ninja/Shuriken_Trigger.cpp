/*
 * Detonates a bomb that the blade touches in the ninja's name, then deactivates the blade and
 * takes it off its parent.
 */
#include "bonus/ninja/Shuriken_Trigger.h"

#include "run/horde/Outcomes.h"
#include "world/obstacles/BombObject.h"

using namespace engine;

void Shuriken_Trigger::Sense(Met kind, Object& other) {
    if (kind != Met::Bomb) return;
    Outcomes::Detonate(other.Require<BombObject>(), BonusType::Ninja);
    Owner().SetActive(false);
    Owner().SetParent(nullptr);
}
