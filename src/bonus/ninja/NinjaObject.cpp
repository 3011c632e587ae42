/*
 * Runs one ninja: its double jump, its sword and its death. Slash acts on what the sword reaches,
 * while the touch handlers act on what the body hits, and the bonus level decides whether an
 * obstacle is cut or kills. DieWithReason sets hasBeenKilled, which then blocks jumps, contacts
 * and the running clip. The clips are started by setting triggers on the data binding.
 */
#include "bonus/ninja/NinjaObject.h"

#include "bonus/bindings/DataBindings.h"
#include "engine/scene/Fields.h"
#include "foundation/core/LoggerUtils.h"
#include "run/Gameplay.h"
#include "run/HumanObject.h"
#include "run/horde/Outcomes.h"
#include "shell/audio/SimpleSoundManager.h"
#include "world/obstacles/BombObject.h"
#include "world/obstacles/MovingCar.h"
#include "world/obstacles/VehicleObject.h"

using namespace engine;
using namespace Outcomes;

void NinjaObject::Describe(TypeInfo& type) {
    FormMember::Describe(type);
    type.Field("radarObject", &NinjaObject::radarObject);
}

void NinjaObject::OnCreate() {
    FormMember::OnCreate();
    dataBindingNinja = &Owner().Require<DataBindingNinja>();
    bodyCol = &Owner().Require<CircleCollider>();
}

// Undoes what DieWithReason switched off, so that a member can be set up again. The radar's
// collider is enabled at every level, but its object is shown only from BOMB_LEVEL.
void NinjaObject::Setup(int alignIdx, int unitId) {
    FormMember::Setup(alignIdx, unitId);
    m_bCanAirJump = false;
    bodyCol->SetEnabled(true);
    radarObject->SetEnabled(true);
    ShowFromLevel(radarObject->Owner(), BOMB_LEVEL);
    SinkIntoCrowd();
    dataBindingNinja->Dead = false;
}

void NinjaObject::PlayDefaultAnim(bool bForce) {
    const Animator* skeleton = skeletonAnimation();
    if (!skeleton || hasBeenKilled) return;
    // Without bForce, a clip with Move in its name is left to run on rather than being restarted.
    if (bForce || skeleton->ClipName().find("Move") == std::string::npos) PlayAnim("Move", true);
}

// A jump from the ground grants one more in the air. First press: stands is true, so m_bCanAirJump
// becomes true. Second press, in the air: it passes the block below, and stands is false, so the
// right is used up. Third press: it ends at the first return inside that block. A member still
// spawning may take off without standing.
bool NinjaObject::DoJump() {
    if (hasBeenKilled) return false;
    if (IsJumpGrowing()) return HoldJump();
    const bool stands = StandsOnGround();
    if (!m_bCanAirJump) {
        if (!stands && isSpawnDone()) return !m_canKeepJump;
        if (m_bJumping) return true;
    }

    // The sound and the clip are chosen by m_bJumping as it was before TakeOff: already jumping
    // means the double jump. For the same reason stands is read earlier.
    if (isAllowPlaySound) Play(m_bJumping ? Sound::Ninja_Double_Jump : Sound::Ninja_Jump);
    m_bJumping ? PlayLongJumpAnim() : PlayShortJumpAnim();
    m_bCanAirJump = stands;
    TakeOff();
    return true;
}

void NinjaObject::PlayShortJumpAnim() {
    dataBindingNinja->Jump = true;
}

void NinjaObject::PlayLongJumpAnim() {
    dataBindingNinja->Jump2 = true;
}

void NinjaObject::Slash(Met kind, Object& other) {
    // A killed ninja's sword still reaches. Its collide clips start only from running and jumping, so a trigger set
    // during the death clip waits unused, and the clip plays to its end.
    if (kind == Met::Human) dataBindingNinja->CollideHuman = true;
    // Below VEHICLE_LEVEL the sword leaves parked vehicles alone, and TouchParked handles the
    // collision instead.
    if (kind != Met::Parked || BonusLevel() < VEHICLE_LEVEL) return;
    auto& vehicle = other.Require<VehicleObject>();
    if (!IsInLeftSide(vehicle)) return;
    dataBindingNinja->CollideCar = true;
    vehicle.destroyByBonus = Type();
    vehicle.CutToPiecesByNinja(&Owner());
}

void NinjaObject::TouchHuman(HumanObject& human) {
    human.deadByBonus = Type();
    human.KillByNinja(nullptr);
    Count(CollectAction::INGAME_EAT_HUMAN, Type());
}

void NinjaObject::TouchParked(VehicleObject& vehicle, const Encounter& how) {
    // From VEHICLE_LEVEL on, the front hit is withheld from the base class, because Slash does the
    // cutting. The roof contact is passed on at every level.
    const bool pushes = how.front && BonusLevel() < VEHICLE_LEVEL;
    FormMember::TouchParked(vehicle, {.front = pushes, .roof = how.roof});
    if (pushes && vehicle.IsFlipping()) LoggerUtils::Log("Ninja: Hit normal");
}

void NinjaObject::TouchRacing(MovingCar& car, const Encounter& how) {
    LoggerUtils::LogFormat("collide moving: {0}", Owner().name);
    if (how.roof) car.SignalHasAnythingOnRoof();
    if (!how.front) return;
    if (TurnsToCoins(car)) {
        Gameplay::Instance()->GainDiamon(1, -1);
    } else if (BonusLevel() >= VEHICLE_LEVEL) {
        dataBindingNinja->CollideCar = true;
        car.CutToPiecesByNinja();
        Play(Sound::Slash_Car_4);
    } else {
        // The car is crashed and counted even when DieWithReason then ignores a ninja that is
        // still spawning.
        Crash(car);
        CountFlip(car, Type());
        DieWithReason(DeathBy(car));
    }
}

void NinjaObject::TouchBomb(BombObject& bomb, const Encounter& /*how*/) {
    if (TurnsToCoins(bomb)) return;
    if (BonusLevel() < BOMB_LEVEL) {
        DieWithReason(DeathReason::Bomb);
        bomb.Explosion();
        return;
    }
    dataBindingNinja->CollideCar = true;
    SimpleSoundManager::Instance()->PlayMusic(Sound::Slash_Car_4, /*isUsingOneSource=*/false, /*isLoop=*/false);
    bomb.CutByNinja();
    CountBomb(Type());
}

void NinjaObject::DieWithReason(DeathReason reason) {
    // A member that has not finished spawning cannot be killed.
    if (!isSpawnDone()) return;
    bodyCol->SetEnabled(false);
    radarObject->SetEnabled(false);
    killedReason = reason;
    hasBeenKilled = true;
    dataBindingNinja->Dead = true;
    if (reason == DeathReason::Bomb) {
        dataBindingNinja->DieBomb = true;
    } else {
        // Every reason other than a bomb shares the car's death clip.
        dataBindingNinja->DieCar = true;
        LoggerUtils::Log("Ninja Die Moving Car");
    }
}
