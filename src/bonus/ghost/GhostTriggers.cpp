/*
 * Links the trigger areas on a ghost and its flames to the game. The radar only makes the ghost
 * play a clip and breathe; the flame that this spawns does the killing, freezing and blowing away
 * when it meets a target itself. Each part finds its ghost through its parents, and upgrade levels
 * are read from Gameplay at the moment of contact.
 */
#include "bonus/ghost/GhostTriggers.h"

#include "bonus/ghost/DragonObject.h"
#include "engine/scene/Fields.h"
#include "run/Gameplay.h"
#include "run/HumanObject.h"
#include "run/horde/Outcomes.h"
#include "world/obstacles/BombObject.h"
#include "world/obstacles/VehicleObject.h"

using namespace engine;

namespace {

bool HasLevel(int level) {
    return Gameplay::Instance()->GetBonusLevel(BonusType::Dragon) >= level;
}

DragonObject& GhostOf(const Component& part) {
    // The result is used unchecked, so a part may sense things only while it hangs under a ghost.
    return *part.Owner().GetInParent<DragonObject>();
}

void Freeze(Object& bomb) {
    bomb.Require<BombObject>().FreezeByGhost();
    Outcomes::CountBomb(BonusType::Dragon);
}

void BlowOver(Object& parked, const DragonObject& ghost) {
    auto& vehicle = parked.Require<VehicleObject>();
    vehicle.destroyByBonus = BonusType::Dragon;
    vehicle.FlipByGhostBlow(&ghost.Owner());
}

void BlowAway(Object& racing) {
    // Switched off rather than flipped, and its warning is hidden along with it.
    racing.SetActive(false);
    Gameplay::Instance()->HideWarningMovingCar();
}

}  // namespace

void Ghost_Radar_Trigger::Sense(Met kind, Object& other) {
    if (kind == Met::Human && !other.Require<HumanObject>().IsVehicleHuman()) {
        GhostOf(*this).ScareHuman();
    } else if ((kind == Met::Parked && HasLevel(DragonObject::VEHICLE_LEVEL)) ||
               (kind == Met::Bomb && HasLevel(DragonObject::BOMB_LEVEL))) {
        // At level 1 or 2 only a bomb gets this far; a parked vehicle needs level 3. A racing one
        // never sets off the radar, though the flame can remove it.
        GhostOf(*this).PlayGhostBlow();
    }
}

void Ghost_Normal_Trigger::Describe(TypeInfo& type) {
    Component::Describe(type);
    type.Handler("EventDie", &Ghost_Normal_Trigger::EventDie);
}

void Ghost_Normal_Trigger::EventDie() {
    GhostOf(*this).SignalKillVehicle();
}

void Ghost_Trigger::OnEnable() {
    // The base empties its list of colliders first, so nothing from an earlier use is hit again.
    Flame::OnEnable();
    StartRoutine(BurnOut());
}

Routine Ghost_Trigger::BurnOut() {
    // With hits 0.15 seconds apart, a target that stays inside from the start takes the first hit
    // and at most three more.
    constexpr float LIFE_SECONDS = 0.5F;
    co_await Seconds{LIFE_SECONDS};
    Owner().SetActive(false);
    // Unhooked from the ghost, so the spent flame no longer depends on what becomes of it.
    Owner().SetParent(nullptr);
}

void Ghost_Trigger::Sense(Met kind, Object& other) {
    if (kind == Met::Human) {
        auto& human = other.Require<HumanObject>();
        human.deadByBonus = BonusType::Dragon;
        human.KillByGhost(&GhostOf(*this).Owner());
    }
    if (kind == Met::Bomb && HasLevel(DragonObject::BOMB_LEVEL)) Freeze(other);
    // Below level 3 the flame's work ends here, after humans and bombs.
    if (!HasLevel(DragonObject::VEHICLE_LEVEL)) return;
    if (kind == Met::Parked) BlowOver(other, GhostOf(*this));
    if (kind == Met::Racing) BlowAway(other);
}

void Ghost_LV24_Blow::Sense(Met kind, Object& other) {
    if (kind == Met::Parked && HasLevel(DragonObject::VEHICLE_LEVEL)) {
        other.Require<VehicleObject>().FlipByGhostBlow(&GhostOf(*this).Owner());
    }
    if (kind == Met::Bomb) Freeze(other);
    if (kind == Met::Racing) BlowAway(other);
}
