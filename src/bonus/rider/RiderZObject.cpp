/*
 * Moves, animates and kills one motorbike rider. In normal play the base class steps it; after a
 * fall, ThowUp sets m_bThowingUp and ClimbOut takes over the steps until the rider is back at
 * street height. A deadly contact only starts a death clip and records the cause. The clip's end
 * event then calls KillByBomb or KillByMovingCar, which reports the death to Gameplay.
 */
#include "bonus/rider/RiderZObject.h"

#include "bonus/bindings/DataBindings.h"
#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "foundation/core/LoggerUtils.h"
#include "foundation/defines/GameDefines.h"
#include "run/Gameplay.h"
#include "run/horde/Outcomes.h"
#include "shell/audio/SFXManager.h"
#include "world/obstacles/MovingCar.h"

using namespace engine;
using namespace Outcomes;

namespace {

void PlayWipeOut() {
    SFXManager::Instance()->PlaySound(TypeSound::Death_Zombie_Bonus_Rider);
}

}  // namespace

void RiderZObject::Describe(TypeInfo& type) {
    FormMember::Describe(type);
    type.Field("riderSmoke", &RiderZObject::riderSmoke).Field("lvl1Radar", &RiderZObject::lvl1Radar);
}

void RiderZObject::OnCreate() {
    FormMember::OnCreate();
    dataBindingRider = &Owner().Require<DataBindingRider>();
    radarCol = Owner().GetInChildren<CircleCollider>();
    riderCol = &Owner().Require<CircleCollider>();
}

void RiderZObject::Setup(int alignIdx, int unitId) {
    constexpr int BIKES = 2;
    constexpr int MAGNET_LEVEL = 1;
    FormMember::Setup(alignIdx, unitId);
    // The upper bound is exclusive, so the range 1 to 3 gives bike 1 or 2.
    riderID = Random::Range(1, BIKES + 1);
    m_bThowingUp = false;
    // TouchRacing records a cause only when none is set, so a cause left from an earlier use would
    // be reported for the next crash.
    m_crash.reset();
    dataBindingRider->Dead = false;
    smokeActivated = false;
    riderSmoke->SetActive(false);
    radarCol->SetEnabled(true);
    riderCol->SetEnabled(true);
    ShowFromLevel(*lvl1Radar, MAGNET_LEVEL);
}

// Looks and sounds.

void RiderZObject::PlayDefaultAnim(bool bForce) {
    // Unless forced, a clip with "Move" in its name is left to run on.
    const Animator* skeleton = skeletonAnimation();
    if (!skeleton || (!bForce && skeleton->ClipName().find("Move") != std::string::npos)) return;
    PlayAnim(moveAnimPrefix + std::to_string(riderID), true);
}

void RiderZObject::PlayShortJumpAnim() {
    dataBindingRider->Jump = true;
    // A new short jump lets the next long jump be heard once.
    m_holdWasHeard = false;
    if (isAllowPlaySound) Play(Sound::Rider_Jump);
}

void RiderZObject::PlayLongJumpAnim() {
    dataBindingRider->Jump2 = true;
    // The exchange runs before the sound check, so the flag is set even when sound is not allowed,
    // and repeated calls within one jump stay silent.
    if (std::exchange(m_holdWasHeard, true) || !isAllowPlaySound) return;
    SFXManager::Instance()->PlaySound(TypeSound::Rider_Jump);
}

void RiderZObject::RearUp() {
    // Setting Collide again during the clip would ask for the same pose twice when several things
    // are met at once.
    if (dataBindingRider->GetCurrentNameAnimationClip() != "Rider_Collide") dataBindingRider->Collide = true;
}

void RiderZObject::ActiveSmoke() {
    smokeActivated = true;
    riderSmoke->SetActive(true);
}

// Out of a hole.

void RiderZObject::OnGameStep(float dtTime) {
    // The base step is left out entirely during a climb, so the two never move the rider in the
    // same step.
    m_bThowingUp ? ClimbOut(dtTime) : FormMember::OnGameStep(dtTime);
}

void RiderZObject::KillOutBound() {
    if (IsLeftBehind()) {
        Lose(DeathReason::BeBlocked);
    } else if (m_mapPos.y < THROW_Y) {
        ThowUp();
    }
}

void RiderZObject::ThowUp() {
    constexpr float LOOK_UP = 1000;
    // The flag stays set until ClimbOut finishes, so repeated calls from below THROW_Y neither
    // move the rider again nor replay the sound.
    if (std::exchange(m_bThowingUp, true)) return;
    rigidbody2D().gravityScale = 0;
    const CastHit above = Physics::Raycast(Owner().WorldPosition(), {0, 1}, LOOK_UP, SolidLayers());
    // With nothing solid above, the rider is not moved and no sound plays, but the flag is already
    // set and ClimbOut goes on from here.
    if (!above) return;
    if (const auto* ground = above.collider->Owner().Get<BaseObject>()) {
        // Puts the rider at the left face of the ground overhead, level with its lower edge, so
        // that it climbs beside the block and not through it.
        SetMapPos({PlaceAgainst(*ground), ground->AnchoredRect().min.y / GameDefines::GAME_UNIT});
    }
    Play(Sound::Rider_ThowUp);
}

void RiderZObject::ClimbOut(float dtTime) {
    constexpr float REACH = 0.2F;
    constexpr float CLIMB_PACE = 3;
    // In map units: at a run speed of 5 and a step of 0.02 s, 3 * 5 * 0.02 = 0.3.
    const float climb = CLIMB_PACE * Gameplay::Instance()->GetCurrenMoveXSpeed() * dtTime;
    if (const BaseObject* wall = FindFrontObject(0, REACH)) {
        Hover();
        rigidbody2D().velocity.y = 2 * RunSpeed();
        // While a wall is ahead, x is pinned to its face and only y grows, even above 0, until the
        // top is cleared.
        SetMapPos({PlaceAgainst(*wall), m_mapPos.y + climb});
    } else if (m_mapPos.y < 0) {
        MoveByVelocity(dtTime);
        // Adding the scalar raises x and y alike, so in the open the rider leaves the hole on a
        // slant.
        SetMapPos(m_mapPos + climb);
    } else {
        // At y 0 or higher with no wall ahead the climb is over: normal steps resume, gravity
        // returns, and a hop starts from a finished jump.
        m_bThowingUp = false;
        ResetGravityScale();
        EndJump();
        Hop();
    }
}

float RiderZObject::PlaceAgainst(const BaseObject& wall) const {
    // The position is the rider's centre, hence half its width: a face at 10 map units and a rider
    // 2 wide give 9.
    return (wall.AnchoredRect().min.x - Owner().size.x / 2) / GameDefines::GAME_UNIT;
}

// Contacts and deaths.

void RiderZObject::TouchGround(BaseObject* ground, const Encounter& how) {
    if (m_bJumping) LoggerUtils::LogErrorFormat("Ground {0}", Owner().name);
    FormMember::TouchGround(ground, how);
}

void RiderZObject::TouchRacing(MovingCar& car, const Encounter& how) {
    // The roof is reported before the front test, so a rider that merely lands on the vehicle
    // still counts there and lives.
    if (how.roof) car.SignalHasAnythingOnRoof();
    if (!how.front || TurnsToCoins(car)) return;
    // The clip takes time to end, and a second vehicle may hit meanwhile; the first cause is kept
    // for KillByMovingCar.
    if (!m_crash) m_crash = DeathBy(car);
    PlayWipeOut();
    dataBindingRider->Dead = true;
    dataBindingRider->DieCar = true;
    Crash(car);
    CountFlip(car, Type());
}

void RiderZObject::TouchBomb(BombObject& bomb, const Encounter& /*how*/) {
    if (TurnsToCoins(bomb)) return;
    PlayWipeOut();
    dataBindingRider->Dead = true;
    dataBindingRider->DieBomb = true;
    Detonate(bomb, Type());
}

void RiderZObject::KillByBomb() {
    Gameplay::Instance()->SignalKillZombie(this, DeathReason::Bomb);
}

void RiderZObject::KillByMovingCar() {
    Gameplay::Instance()->SignalKillZombie(this, m_crash.value_or(DeathReason::MovingVehicle));
}

void RiderZObject::OnLost() {
    PlayFallingCry();
    PlayWipeOut();
}
