/*
 * Covers a ghost's flight, its flame and what it does on contact. `DoJump` starts or renews an
 * arc, `ArcHeight` keeps it under a ceiling, and `EndJump` gives the weight back and counts the
 * jump. Contacts write the form into the human or parked vehicle before they act on it. The
 * upgrade level decides whether a vehicle is blown away or has to be rammed.
 */
#include "bonus/ghost/DragonObject.h"

#include "bonus/bindings/DataBindings.h"
#include "engine/animation/EffectPool.h"
#include "engine/core/Shared.h"
#include "engine/scene/Fields.h"
#include "run/Gameplay.h"
#include "run/HumanObject.h"
#include "run/horde/Outcomes.h"
#include "world/obstacles/BombObject.h"
#include "world/obstacles/MovingCar.h"
#include "world/obstacles/VehicleObject.h"

using namespace engine;
using namespace Outcomes;

void DragonObject::Describe(TypeInfo& type) {
    FormMember::Describe(type);
    type.Field("ghostFlame_Trigger", &DragonObject::ghostFlame_Trigger)
        .Field("capsuleRadarCol", &DragonObject::capsuleRadarCol);
}

void DragonObject::OnCreate() {
    FormMember::OnCreate();
    dataBindingGhost = &Owner().Require<DataBindingGhost>();
    circleDragonCol = &Owner().Require<CircleCollider>();
    circleBodyDraCol = Owner().GetInChildren<CircleCollider>();
}

void DragonObject::Setup(int alignIdx, int unitId) {
    FormMember::Setup(alignIdx, unitId);
    circleDragonCol->SetEnabled(true);
    circleBodyDraCol->SetEnabled(true);
    // Only the first ghost starts with a radar; a later leader gets its own from the controller's
    // `ChangeLeader`.
    capsuleRadarCol->SetEnabled(alignIdx == 0);
    m_bInAir = false;
    // Every ghost starts weightless, and the controller then restores gravity for the head alone.
    Hover();
}

void DragonObject::OnGameStep(float dtTime) {
    constexpr float LONGEST_GLIDE = 2;
    FormMember::OnGameStep(dtTime);
    // A flight that is not renewed ends here by itself once its arc time passes the limit.
    if (m_jumpTime > LONGEST_GLIDE) EndJump();
}

/// Every call begins a new arc from where it is, so a held tap lifts it steadily.
bool DragonObject::DoJump() {
    // `HoldJump` is asked only in the middle of a jump that may not simply be kept up; from rest,
    // a tap is always accepted.
    if (m_bJumping && !m_canKeepJump && !HoldJump()) return false;
    TakeOff();
    return true;
}

// If an arc of 2 seconds passes the ceiling at 0.6, its time skips to 1.4, where it comes down
// through the same height. At 1.5 the larger value is kept, so the time never runs backwards.
float DragonObject::ArcHeight() {
    constexpr float CEILING = 2.5F;
    const float height = FormMember::ArcHeight();
    if (height <= CEILING) return height;
    // On to the same height on the way down.
    m_jumpTime = std::max(m_jumpTime, ARC.Duration(m_releaseJumpTime) - m_jumpTime);
    return CEILING;
}

void DragonObject::EndJump() {
    // A second call finds the flag already cleared, so a jump is counted once.
    if (!std::exchange(m_bJumping, false)) return;
    ResetGravityScale();
    CountJump();
}

void DragonObject::ScareHuman() {
    dataBindingGhost->CollideHuman = true;
    BreatheFlame();
}

void DragonObject::PlayGhostBlow() {
    dataBindingGhost->CollideCarLv3 = true;
    BreatheFlame();
}

void DragonObject::BreatheFlame() const {
    constexpr float FLAME_SCALE = 50;
    Object& radar = capsuleRadarCol->Owner();
    // The flame hangs under the radar, which lets its trigger find this ghost by searching its
    // parents.
    Shared<EffectPool>().Spawn(*ghostFlame_Trigger, radar.WorldPosition(), &radar).scale = Vec2{FLAME_SCALE};
}

void DragonObject::OnContactBegin(const Contact& contact) {
    // Cleared before the base handles the contact, since `TouchRacing` may set it again for this
    // one.
    movingCar = nullptr;
    FormMember::OnContactBegin(contact);
}

void DragonObject::TouchHuman(HumanObject& human) {
    human.deadByBonus = Type();
    human.KillByGhost(&Owner());
}

void DragonObject::TouchParked(VehicleObject& vehicle, const Encounter& how) {
    if (!how.front) return;
    vehicle.destroyByBonus = Type();
    if (BonusLevel() >= VEHICLE_LEVEL) {
        vehicle.FlipByGhostBlow(&Owner());
        return;
    }
    // It pushes once for every ghost of the snake.
    dataBindingGhost->CollideCarLv1 = true;
    // A snake of five pushes up to five times and stops at the first push that flips the vehicle,
    // so one flip is counted.
    for (int ghost = 0, ghosts = Gameplay::Instance()->CountZombie(); ghost < ghosts; ++ghost) {
        if (!vehicle.OnHit(ghost, this)) continue;
        CountFlip(vehicle, Type());
        return;
    }
}

void DragonObject::TouchRacing(MovingCar& car, const Encounter& how) {
    movingCar = &car;
    // A vehicle that turns to coins costs the ghost nothing. Otherwise both the ghost and the car
    // are hit below VEHICLE_LEVEL, and from that level on only the car.
    if (!how.front || TurnsToCoins(car)) return;
    if (BonusLevel() < VEHICLE_LEVEL) {
        Play(Sound::Exp_Car_4);
        DieAtOnce(DeathBy(car));
    }
    car.HitByPlayer();
}

void DragonObject::TouchBomb(BombObject& bomb, const Encounter& /*how*/) {
    // No level is checked here: a bomb that is touched and does not turn to coins kills the ghost,
    // whatever the flame could have done to it.
    if (TurnsToCoins(bomb)) return;
    bomb.Explosion();
    DieAtOnce(DeathReason::Bomb);
}
