/*
 * Carries one horde member from its setup through jumps, moves and contacts to its removal. Each
 * step lets go of a parked vehicle that no longer matters, runs the base movement, and then checks
 * whether the member has been left behind or has fallen. The touch methods decide whether an
 * obstacle turns to coins, is pushed or kills. There are two ways out: Lose removes the member at
 * once, while DieWithReason only marks it dead and keeps the reason until DieDone reports it. Both
 * end in the run's SignalKillZombie.
 */
#include "run/horde/ZombieObject.h"

#include "bonus/bindings/DataBindings.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "foundation/defines/GameDefines.h"
#include "run/Gameplay.h"
#include "run/HumanObject.h"
#include "run/horde/CrowdRow.h"
#include "run/horde/Outcomes.h"
#include "run/step/GroundQueries.h"
#include "shell/boot/LoaderManager.h"
#include "world/obstacles/BombObject.h"
#include "world/obstacles/MovingCar.h"
#include "world/obstacles/VehicleObject.h"

using namespace engine;
using namespace Outcomes;

ZombieObject::ZombieObject() : ZombieObject(BonusType::None, {.steepness = 6, .baseDuration = 0.6F}, "Zom_") {}

void ZombieObject::Describe(TypeInfo& type) {
    BasePlayerObject::Describe(type);
    type.Field("m_zoombieID", &ZombieObject::m_zoombieID)
        .Field("m_alignText", &ZombieObject::m_alignText)
        .Field("currentAvatar", &ZombieObject::currentAvatar)
        .Field("frontHat", &ZombieObject::frontHat)
        .Field("rearHat", &ZombieObject::rearHat)
        .Field("hatObject", &ZombieObject::hatObject)
        .Field("posHat", &ZombieObject::posHat)
        .Field("outnerFrontHat", &ZombieObject::outnerFrontHat)
        .Field("outnerRearHat", &ZombieObject::outnerRearHat)
        .Field("triggerCol", &ZombieObject::triggerCol)
        .Field("eventCol", &ZombieObject::eventCol)
        .Field("eventRadarCol", &ZombieObject::eventRadarCol);
}

void ZombieObject::OnCreate() {
    // The binding may be missing, so its uses are guarded; the sorting group is used unchecked and
    // is therefore required.
    dataBinding = Owner().Get<DataBindingMonster>();
    crowdRow = &Owner().Require<CrowdRow>();
    sortingGroup = &Owner().Require<SortingGroup>();
    startRunTime = DateTime::UtcNow();
}

void ZombieObject::Setup(int alignIdx, int unitId) {
    Init();
    m_unitId = unitId;
    Owner().name = m_namePrefix + std::to_string(unitId);
    // A pooled member still carries the flags of its last use. Until the spawn is done,
    // DieWithReason spares it and DoJump does not ask for ground.
    m_bSpawnDone = hasBeenKilled = hasTriggerRun = false;
    collisionCar = nullptr;
    if (dataBinding) dataBinding->Dead = false;
    // The hat comes before the slot, because SetAlignIdx reads wearingHatId to choose the drawing
    // order.
    WearAHat();
    SetAlignIdx(alignIdx);
    PlayDefaultAnim(true);
    startRunTime = DateTime::UtcNow();
}

// Looks.

void ZombieObject::WearAHat() {
    Gameplay& run = *Gameplay::Instance();
    std::vector<std::string>& worn = run.WearingHatId();
    // The list of worn hats is shared through the run. With hats A and B equipped and A already
    // worn, this member gets B and the next one goes bare.
    const auto isFree = [&](const std::string& id) { return std::ranges::find(worn, id) == worn.end(); };
    const auto hat = std::ranges::find_if(run.EquippedHatIdx(), isFree);
    const bool hasHat = hat != run.EquippedHatIdx().end();
    wearingHatId = hasHat ? *hat : "";
    SetActiveHat(hasHat);
    if (!hasHat) return;

    worn.push_back(wearingHatId);
    if (!frontHat || !rearHat) return;
    // The two picture lists run in parallel, so one index gives the front and the rear of the same
    // hat.
    const int index = run.GetHatIndex(wearingHatId);
    frontHat->picture = LoaderManager::Instance()->HatFronts().at(index);
    rearHat->picture = LoaderManager::Instance()->HatRears().at(index);
}

void ZombieObject::SetActiveHat(bool isActive) {
    if (!frontHat || !rearHat) return;
    frontHat->Owner().SetActive(isActive);
    rearHat->Owner().SetActive(isActive);
}

void ZombieObject::KeepHatVisible() {
    if (!wearingHatSlot || !wearingHatAttachment) return;
    wearingHatSlot->color.a = 1;
    wearingHatSlot->picture = wearingHatAttachment;
}

void ZombieObject::SetAlignIdx(int alignIdx) {
    m_alignIdx = alignIdx;
    const int followersOrder = wearingHatId.empty() ? ORDER_BARE : ORDER_HATTED;
    // Slot 0 gets order 8 with or without a hat; the others get 7 with one and 6 without.
    sortingGroup->order = alignIdx == 0 ? ORDER_FOREMOST : followersOrder;
}

void ZombieObject::PlayAnim(std::string_view animName, bool bLoop, Action onCompleteCallBack) {
    PlayUnlessRunning(currentAvatar, animName, bLoop, std::move(onCompleteCallBack));
}

void ZombieObject::PlayShortJumpAnim() {
    if (dataBinding) dataBinding->Jump = true;
}

void ZombieObject::PlayLongJumpAnim() {
    if (dataBinding) dataBinding->JumpX2 = true;
}

// Moving.

void ZombieObject::OnGameStep(float dtTime) {
    // A dead member is no longer moved or checked for bounds; otherwise KillOutBound could remove
    // it before its death clip ends.
    if (hasBeenKilled) return;
    LetGoOfCar();
    BasePlayerObject::OnGameStep(dtTime);
    KillOutBound();
}

void ZombieObject::LetGoOfCar() {
    // With the vehicle at x 4, the link is dropped once the member reaches x 5, or earlier if the
    // vehicle flips.
    if (collisionCar && (collisionCar->IsFlipping() || m_mapPos.x >= collisionCar->mapPos().x + 1)) ResetCollisionCar();
}

bool ZombieObject::DoJump() {
    if (hasBeenKilled) return false;
    // Asked before HoldJump, so the answer concerns the jump as this call finds it.
    if (IsJumpGrowing()) PlayLongJumpAnim();
    if (m_bJumping) return HoldJump();
    // In the air without a jump, the tap is accepted but starts nothing, so no member takes off in
    // mid-fall. One that is still running in skips the ground test.
    if (m_bSpawnDone && !StandsOnGround()) return true;

    TakeOff();
    PlayShortJumpAnim();
    if (isAllowPlaySound) Play(Sound::ZombieJumpNormal);
    return true;
}

void ZombieObject::FixInGround(const BaseObject& p) {
    const Gameplay& run = *Gameplay::Instance();
    const auto liftTo = [&](float mapY) {
        // The lift is spread over several calls: each climbs by at most the step's time times
        // LIFT_SPEED, and MoveTowards stops exactly at the target.
        SetMapPos({m_mapPos.x, MoveTowards(m_mapPos.y, mapY, run.dtGameTime() * GroundQueries::LIFT_SPEED)});
    };

    const Rect ground = p.AnchoredRect();
    if (IsObjectBelowGround(Owner().position, GroundQueries::EdgePad(Owner().size.x / 2), ground)) {
        // The rectangle is in anchored units and the map position in map units, hence the
        // division.
        liftTo(ground.max.y / GameDefines::GAME_UNIT);
        SolveInGround();
    } else if (m_mapPos.y < 0 && (run.isInRebornBuff() || !m_bSpawnDone)) {
        // Below the street and outside this ground, only a member that is arriving or has just
        // been revived is raised. The others go on falling until KillOutBound takes them.
        liftTo(0);
    }
}

bool ZombieObject::IsObjectBelowGround(Vec2 pos, float padX, const Rect& collRect) const {
    return GroundQueries::IsObjectBelowGround(pos, padX, collRect);
}

// Contacts.

void ZombieObject::SetTriggerAreasEnabled(bool enabled) {
    for (Collider* area : {triggerCol, eventCol, eventRadarCol}) {
        // A dead member's areas stay off even when they are asked to be on.
        if (area) area->SetEnabled(enabled && !hasBeenKilled);
    }
}

void ZombieObject::TouchGround(BaseObject* ground, const Encounter& how) {
    collGround = ground;
    if (m_bJumping && how.front) isGrounding = true;
}

void ZombieObject::TouchHuman(HumanObject& human) {
    human.Kill(&Owner());
}

void ZombieObject::TouchParked(VehicleObject& vehicle, const Encounter& how) {
    if (how.roof) {
        ResetCollisionCar();
        vehicle.SignalHasAnythingOnRoof();
        vehicle.ResetAligxMonster();
    }
    if (!how.front) return;
    // Coins settle the contact: neither a link nor a hit follows.
    if (TurnsToCoins(vehicle, Owner())) {
        ResetCollisionCar();
        return;
    }
    collisionCar = &vehicle;
    // OnHit answers true for a flip, which is counted under the plain horde's type.
    if (vehicle.OnHit(m_unitId, this)) CountFlip(vehicle, BonusType::None);
}

void ZombieObject::TouchRacing(MovingCar& car, const Encounter& how) {
    if (how.roof) car.SignalHasAnythingOnRoof();
    if (!how.front || TurnsToCoins(car)) return;
    // The car crashes even if DieWithReason then spares the member because it is arriving or
    // freshly revived.
    Crash(car);
    DieWithReason(DeathBy(car));
}

void ZombieObject::TouchBomb(BombObject& bomb, const Encounter& /*how*/) {
    if (TurnsToCoins(bomb)) return;
    // Only the clip "Appear" has that ending.
    const bool isAppearing = !dataBinding || dataBinding->GetCurrentNameAnimationClip().ends_with("ear");
    // A member that is appearing leaves the bomb alone, and so does one without a binding, which
    // counts as appearing.
    if (isAppearing) return;
    DieWithReason(DeathReason::Bomb);
    Detonate(bomb, BonusType::None);
}

// Deaths.

bool ZombieObject::HasDroppedBack() const {
    // The drift is taken off first: at x 1 with a stuckWeight of 2, the member is judged as if at
    // -1.
    return m_mapPos.x - Gameplay::Instance()->stuckWeight() < GameDefines::ZOM_OUTBOUND_DIST;
}

bool ZombieObject::IsLeftBehind() const {
    if (HasDroppedBack()) return true;
    const Camera* camera = Camera::Main();
    if (!camera) return false;
    // The whole width is added so that the member has to be fully past the limit. With the camera
    // at 10, orthographicSize 5 and width 1, x 3.5 gives -5.5 and is out, while 4.5 gives -4.5 and
    // stays.
    return Owner().WorldPosition().x - camera->Owner().WorldPosition().x + Owner().size.x < -camera->orthographicSize;
}

void ZombieObject::KillOutBound() {
    // A member that is both behind and fallen is reported as blocked, because that is tested
    // first.
    if (IsLeftBehind()) {
        Lose(DeathReason::BeBlocked);
    } else if (m_mapPos.y < FALLEN_Y) {
        Lose(DeathReason::Hole);
    }
}

void ZombieObject::Lose(DeathReason reason) {
    // One that was removed earlier in this step is still stepped once.
    if (!IsRunning()) return;
    OnLost();
    Gameplay::Instance()->SignalKillZombie(this, reason);
}

void ZombieObject::DieWithReason(DeathReason reason) {
    if (!m_bSpawnDone || Gameplay::Instance()->isInRebornBuff()) return;
    killedReason = reason;
    // Set before the clip is chosen, so the member stops stepping and jumping even when no clip
    // starts below.
    hasBeenKilled = true;
    const bool isRunOver = reason == DeathReason::MovingVehicle || reason == DeathReason::Helicopter;
    if (!dataBinding || (!isRunOver && reason != DeathReason::Bomb)) return;
    dataBinding->Dead = true;
    (isRunOver ? dataBinding->Die : dataBinding->DieByBomb) = true;
}

void ZombieObject::DieDone() {
    // The reason was stored at the contact, since this runs only after the death.
    Gameplay::Instance()->SignalKillZombie(this, killedReason);
}
