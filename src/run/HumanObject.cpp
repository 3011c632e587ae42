/*
 * Runs the life of a human from its placing, through a catch, to the new horde member. `Setup`
 * must come first, as it clears the state left from an earlier use. `OnGameStep` then looks after
 * sight, animation and place until a `Kill` method catches the human through `CatchInStreet` or
 * `ThrowOut`. Both record the place in `BeginDeath`, after which the method picks the clip and the
 * step merely slides the body. The end of the clip leads to `OnDieDone`, which hands the place to
 * the run and switches the object off.
 */
#include "run/HumanObject.h"

#include "bonus/bindings/DataBindings.h"
#include "bonus/relays/DrawnOverForms.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/Fields.h"
#include "foundation/defines/GameDefines.h"
#include "foundation/statistics/LocalStatisticsTracker.h"
#include "missions/targets/MissionTargetManager.h"
#include "run/Gameplay.h"
#include "shell/audio/SFXManager.h"
#include "shell/audio/SimpleSoundManager.h"
#include "shell/widgets/Rotate.h"
#include "world/Sight.h"
#include "world/ground/FirstGroundTiles.h"

using namespace engine;

namespace {

/// Of the draws from 1 to 99, those below this show the help bubble.
constexpr int HELP_BELOW = 80;
/// The shares of the run speed at which the dead slide back.
constexpr float STREET_SLIDE = 0.25F;
constexpr float PASSENGER_SLIDE = 0.5F;

struct SpawnCounter {
    int next = 0;
};

void CountCatch(BonusType actor) {
    LocalStatisticsTracker::Instance()->TriggerAction(CollectAction::INGAME_EAT_HUMAN, {}, actor);
}

}  // namespace

void HumanObject::Describe(TypeInfo& type) {
    BaseObject::Describe(type);
    type.Field("m_collideEffect", &HumanObject::m_collideEffect)
        .Field("m_spawnParticle", &HumanObject::m_spawnParticle)
        .Field("m_helpPanel", &HumanObject::m_helpPanel)
        .Field("m_helpText", &HumanObject::m_helpText)
        .Field("m_humanID", &HumanObject::m_humanID);
}

// A reference to the shared counter, so that `Setup` can take a number and move the counter on in
// one expression.
int& HumanObject::s_lastSpawnId() {
    return Shared<SpawnCounter>().next;
}

// The binding, the sorting group and the collider are required. The rotation may be missing, which
// `PlayDefaultAnim` allows for.
void HumanObject::OnCreate() {
    dataBinding = &Owner().Require<DataBindingHuman>();
    sortingGroup = &Owner().Require<SortingGroup>();
    m_circleCollider2D = &Owner().Require<Collider>();
    m_rotateController = Owner().GetInChildren<Rotate>();
}

// The flags are reset before anything else because `SetMapPos` ignores a caught human: with
// `m_bAlive` still false from an earlier use, the new position would be lost.
void HumanObject::Setup(int gid, Vec2 spawnPos, bool isVehicleHuman) {
    m_isOnFire = false;
    deadByBonus = BonusType::None;
    isSeen = false;
    m_bInView = false;
    m_bAlive = true;
    m_bHasCarAccident = false;
    m_starToFly = false;
    m_tornadoCauseDeath = nullptr;
    m_bIsVehicleHuman = isVehicleHuman;

    if (isVehicleHuman) {
        m_vehiclePos = spawnPos;
        dataBinding->IdleState2 = true;
    } else {
        m_spawnId = s_lastSpawnId()++;
        m_groupId = gid;
        SetMapPos(spawnPos);
        dataBinding->IdleState1 = true;
    }
    // 79 of the 99 possible draws lie below 80, so about four in five street humans show the
    // bubble. For a passenger the draw is skipped.
    ShowHelp(!isVehicleHuman && Random::Range(1, 100) < HELP_BELOW);
    activeAnimationCulling = !isVehicleHuman;
    // A passenger is caught by way of its vehicle, so its own collider stays off.
    m_circleCollider2D->SetEnabled(!isVehicleHuman);
    // The animator rests until the human comes near enough in `OnGameStep` or is caught.
    dataBinding->ani->SetEnabled(false);
    m_collideEffect->SetActive(false);
    sortingGroup->order = STREET_ORDER;
    PlayDefaultAnim(true);
}

void HumanObject::ActiveAnimation() {
    dataBinding->ani->SetEnabled(true);
}

void HumanObject::PlayDefaultAnim(bool /*bForce*/) {
    if (!m_rotateController) return;
    m_rotateController->Owner().rotation = 0;
    m_rotateController->doRotate = false;
}

void HumanObject::ShowHelp(bool shown) const {
    m_helpPanel->SetActive(shown);
    m_helpText->SetActive(shown);
}

void HumanObject::SetMapPos(Vec2 mapPos) {
    if (!IsCaught()) BaseObject::SetMapPos(mapPos);
}

// The look for help comes first and also runs for a caught human, so `m_bInView` is kept up to
// date in every case.
void HumanObject::OnGameStep(float dtTime) {
    CallForHelpOnSight();
    // Leaving here keeps a caught human from being switched off behind the horde. Its clip has to
    // reach the end, or no member would join.
    if (IsCaught()) return Slide(dtTime);
    if (m_bIsVehicleHuman) {
        // The seat is a local position, so the passenger moves along with its vehicle.
        Owner().SetLocalPosition(m_vehiclePos);
    } else if (m_mapPos.x < Sight::BEHIND) {
        Owner().SetActive(false);
    } else if (m_mapPos.x < Sight::AHEAD) {
        ActiveAnimation();
    }
}

// The place is worked out from the anchor and the whole time since the catch, not added up step by
// step. At a run speed of 8 units a street human slides at 8 * 0.25 = 2 units a second, so it is 1
// unit left of its anchor after half a second.
void HumanObject::Slide(float dtTime) {
    m_deathFactor += dtTime;
    // Only `KillByTornado` leads to a ride. The other deaths by wave or ghost also set
    // `m_bHasCarAccident`, so those bodies slide, though the new member still appears at the wave
    // or ghost.
    const bool ridesTheWave = m_tornadoCauseDeath && !m_bHasCarAccident;
    const float speed = Gameplay::Instance()->GetCurrenMoveXSpeed() * GameDefines::GAME_UNIT *
                        (m_bIsVehicleHuman ? PASSENGER_SLIDE : STREET_SLIDE);
    Owner().position = ridesTheWave ? m_tornadoCauseDeath->position : m_deathAnchorPos - Vec2{m_deathFactor * speed, 0};
}

bool HumanObject::IsInView() const {
    return Owner().IsActive() && Screen::View().Overlaps(Owner().WorldRect());
}

void HumanObject::CallForHelp() const {
    SFXManager::Instance()->PlaySoundHelpHuman(m_humanID);
}

// Calls on the change from out of view to in view, not in every step. A human that leaves the view
// and returns calls again.
void HumanObject::CallForHelpOnSight() {
    const bool inView = IsInView();
    if (inView && !m_bInView) CallForHelp();
    m_bInView = inView;
}

Routine HumanObject::DetectIncamera() {
    constexpr float SECONDS_BETWEEN_LOOKS = 0.2F;
    // In this class only `Setup` clears `isSeen`, so a second start of the routine before then
    // ends without a call.
    while (!isSeen) {
        if (IsInView()) {
            isSeen = true;
            CallForHelp();
        }
        co_await Seconds{SECONDS_BETWEEN_LOOKS};
    }
}

bool HumanObject::CatchInStreet() {
    // The exchange reads and clears the flag in one go, so a second catch finds false and changes
    // nothing.
    if (!std::exchange(m_bAlive, false)) return false;
    BeginDeath();
    return true;
}

// This guards with `m_bHasCarAccident` and leaves `m_bAlive` alone; `IsCaught` accepts either
// sign.
bool HumanObject::ThrowOut() {
    if (m_bHasCarAccident) return false;
    // The order matters. Under the object holder the position can be turned into map units, and
    // `SetMapPos` must run before the flag is set, since it ignores a caught human. `BeginDeath`
    // comes last to record the new place.
    Owner().SetParentInPlace(&Gameplay::Instance()->objectHolder());
    SetMapPos(Owner().position / GameDefines::GAME_UNIT);
    m_bHasCarAccident = true;
    BeginDeath();
    return true;
}

void HumanObject::BeginDeath() {
    m_deathMapPos = m_mapPos;
    m_deathAnchorPos = Owner().position;
    m_starToFly = false;
    m_deathFactor = 0;
    m_circleCollider2D->SetEnabled(false);
    ShowHelp(false);
    // Only the clip's end makes the new member, so it must play however far ahead the catch was.
    ActiveAnimation();
}

void HumanObject::Eat(BonusType actor) const {
    SFXManager::Instance()->PlaySoundEatHuman(m_humanID);
    CountCatch(actor);
}

void HumanObject::BeSpooked(Object* ghost) {
    m_tornadoCauseDeath = ghost;
    dataBinding->DieByGhost = true;
    SimpleSoundManager::Instance()->PlayMusic(GameDefine::SOUND_EVENT::Kill_Human_By_Ghost, true, false);
    CountCatch(BonusType::Dragon);
}

// The fire decides both the clip and the form that is credited: a burning human counts for
// `GiantZ`, another for no form.
void HumanObject::Kill(Object* attacker) {
    if (!CatchInStreet()) return;
    playerAttacking = attacker;
    (m_isOnFire ? dataBinding->DieByKingKong : dataBinding->DieByMonster) = true;
    m_collideEffect->SetActive(true);
    Eat(m_isOnFire ? BonusType::GiantZ : BonusType::None);
    FirstGroundTiles::countFrameGround2() = 0;
}

void HumanObject::KillByNinja(Object* attacker) {
    if (!CatchInStreet()) return;
    playerAttacking = attacker;
    dataBinding->DieByNinja = true;
    m_collideEffect->SetActive(true);
    // The ninja counts its catches itself.
    SFXManager::Instance()->PlaySoundEatHuman(m_humanID);
}

void HumanObject::KillByTornado(Object* tornado) {
    if (!CatchInStreet()) return;
    m_tornadoCauseDeath = tornado;
    dataBinding->DieByTornado = true;
    sortingGroup->order = STREET_ORDER;
    Eat(BonusType::Wavelorn);
}

void HumanObject::KillByGhost(Object* ghost) {
    if (!CatchInStreet()) return;
    m_bHasCarAccident = true;
    BeSpooked(ghost);
}

void HumanObject::KillByFlipCar(Object* attacker) {
    if (!ThrowOut()) return;
    playerAttacking = attacker;
    dataBinding->DieInCar = true;
    Eat(BonusType::None);
}

void HumanObject::KillByGiantzFlame() {
    if (!ThrowOut()) return;
    dataBinding->DieByDragon = true;
    Eat(BonusType::GiantZ);
}

void HumanObject::KillByFlipCarAndTornado(Object* tornado) {
    if (!ThrowOut()) return;
    m_tornadoCauseDeath = tornado;
    dataBinding->DieByTornado = true;
    Eat(BonusType::Wavelorn);
}

void HumanObject::KillByGhostAndFlipCar(Object* ghost) {
    if (ThrowOut()) BeSpooked(ghost);
}

// Dividing by the game unit turns the scene position into the map position that the run expects.
void HumanObject::JoinHorde() {
    const Object& place = m_tornadoCauseDeath ? *m_tornadoCauseDeath : Owner();
    Gameplay::Instance()->SignalGainZombie(place.position / GameDefines::GAME_UNIT);
    Owner().SetActive(false);
}

void HumanObject::OnDieDone() {
    JoinHorde();
    MissionTargetManager& missions = *MissionTargetManager::Instance();
    missions.TriggerMission(MissionTrigger::GET_MONSTER);
    // The first test also spares the look at the current mission target when no form made the
    // catch.
    if (deadByBonus != BonusType::None && deadByBonus == missions.CurrentMissionTarget()->bonusType) {
        missions.TriggerMission(MissionTrigger::GET_MONSTER_BONUS);
    }
}
