/*
 * Applies the flame to whatever its area meets, by kind: humans and racing vehicles catch fire,
 * bombs go off in the giant's name, and parked vehicles go through WearDown, which may or may not
 * flip them.
 */
#include "bonus/giant/GiantZ_Lv1_Flame.h"

#include <limits>

#include "engine/core/Random.h"
#include "run/HumanObject.h"
#include "run/horde/Outcomes.h"
#include "world/obstacles/BombObject.h"
#include "world/obstacles/MovingCar.h"
#include "world/obstacles/VehicleObject.h"

using namespace engine;

void GiantZ_Lv1_Flame::Sense(Met kind, Object& other) {
    switch (kind) {
        case Met::Human: other.Require<HumanObject>().OnFire(); break;
        case Met::Parked: WearDown(other.Require<VehicleObject>()); break;
        case Met::Racing: other.Require<MovingCar>().BurnOnFlame(); break;
        case Met::Bomb: Outcomes::Detonate(other.Require<BombObject>(), BonusType::GiantZ); break;
        default: break;
    }
}

void GiantZ_Lv1_Flame::WearDown(VehicleObject& vehicle) {
    constexpr int MOST_HITS = 5;
    // The vehicle burns and is marked as the giant's before the first hit, and stays so even if no
    // hit brings it down.
    vehicle.BurnOnFlame();
    vehicle.destroyByBonus = BonusType::GiantZ;
    // The number of hits is drawn once. If 4 are drawn and the second OnHit returns true, the
    // vehicle flips and the other two are not made.
    for (int dameCount = Random::Range(1, MOST_HITS + 1); dameCount > 0; --dameCount) {
        // A vehicle counts each hitter once, so every hit goes by a new id.
        if (!vehicle.OnHit(Random::Range(1, std::numeric_limits<int>::max()), nullptr)) continue;
        vehicle.FlipByGiantZFlame();
        return;
    }
}
