/*
 * Runs one quarterback: its jump sounds, its shoulder charge and its collisions. Racing vehicles
 * and bombs are first offered to TurnsToCoins and hit only if that declines; none of the handlers
 * here costs the member its life.
 */
#include "bonus/quarterback/QuarterbackObject.h"

#include "bonus/bindings/DataBindings.h"
#include "engine/scene/Fields.h"
#include "run/Gameplay.h"
#include "run/horde/Outcomes.h"
#include "shell/audio/SFXManager.h"
#include "world/obstacles/MovingCar.h"
#include "world/obstacles/VehicleObject.h"

using namespace Outcomes;

void QuarterbackObject::Describe(engine::TypeInfo& type) {
    FormMember::Describe(type);
    type.Field("lvl2Radar", &QuarterbackObject::lvl2Radar);
}

void QuarterbackObject::OnCreate() {
    FormMember::OnCreate();
    dataBindingKingkong = &Owner().Require<DataBindingKingKong>();
}

void QuarterbackObject::Setup(int alignIdx, int unitId) {
    constexpr int MAGNET_LEVEL = 2;
    FormMember::Setup(alignIdx, unitId);
    ShowFromLevel(*lvl2Radar, MAGNET_LEVEL);
    SinkIntoCrowd();
}

void QuarterbackObject::PlayShortJumpAnim() {
    dataBindingKingkong->JumpLv1 = true;
    // Rearms the second grunt. A jump thus grunts at its start and once more at the first
    // long-jump call; later calls stay silent until the next short jump.
    m_holdWasHeard = false;
    Grunt();
}

void QuarterbackObject::PlayLongJumpAnim() {
    if (!std::exchange(m_holdWasHeard, true)) Grunt();
}

void QuarterbackObject::Grunt() const {
    if (isAllowPlaySound) SFXManager::Instance()->PlaySound(TypeSound::Quaterback_Jump);
}

void QuarterbackObject::Charge() {
    // Skipped while the collide clip plays, so a row of contacts does not set the trigger again.
    if (alignIdx() != 0 || dataBindingKingkong->GetCurrentNameAnimationClip() == "KingKong_Collide") return;
    dataBindingKingkong->Collide = true;
}

void QuarterbackObject::TouchGround(BaseObject* ground, const Encounter& how) {
    // Contacts while running end here, and the base class hears only of landings.
    if (!m_bJumping) return;
    // Keeps a big horde from landing in one roar. If the limit were 5, a horde of 5 would all be
    // heard, but of 6 only the leader, the last and those with isAllowPlaySound.
    const bool areFew = Gameplay::Instance()->CountZombie() <= SFXManager::Instance()->maxMultiSoundJump;
    if (isLeaderInList || isLaster || areFew || isAllowPlaySound) Play(Sound::Quarterback_Grounding);
    FormMember::TouchGround(ground, how);
}

void QuarterbackObject::TouchParked(VehicleObject& vehicle, const Encounter& how) {
    if (how.roof) vehicle.SignalHasAnythingOnRoof();
    if (!how.front) return;
    // Marked before the coin test, so the vehicle carries the form whether it turns to coins or is
    // flipped.
    vehicle.destroyByBonus = Type();
    if (TurnsToCoins(vehicle, Owner())) return;
    vehicle.FlipByQuarterback();
    vehicle.PlayFlipCarAnim(&Owner());
}

void QuarterbackObject::TouchRacing(MovingCar& car, const Encounter& how) {
    if (how.roof) car.SignalHasAnythingOnRoof();
    if (!how.front || TurnsToCoins(car)) return;
    car.HitByPlayer();
    CountHeavyFlip(car, Type());
}

void QuarterbackObject::TouchBomb(BombObject& bomb, const Encounter& /*how*/) {
    if (!TurnsToCoins(bomb)) Detonate(bomb, Type());
}
