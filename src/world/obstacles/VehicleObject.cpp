/*
 * Runs a parked vehicle that flips when enough different runners have hit it, or is wrecked by a
 * bonus form or turned into coins. Setup gives it a number, a hit limit by type and passengers,
 * and leaves it still until it comes into sight. OnHit gathers the hits and hands over to
 * FlipByHits at the limit. The bonus wrecks mostly share one course: BeginWreck clears the way, a
 * binding flag picks the clip, CatchPassengers kills those still seated, and EndWreck plays the
 * sound, counts and reports.
 */
#include "world/obstacles/VehicleObject.h"

#include <fmt/format.h>

#include "bonus/bindings/DataBindings.h"
#include "bonus/relays/EventVehicle.h"
#include "engine/animation/Animator.h"
#include "engine/animation/EffectPool.h"
#include "engine/core/Shared.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "foundation/core/LoggerUtils.h"
#include "foundation/defines/GameDefines.h"
#include "run/Gameplay.h"
#include "run/HumanObject.h"
#include "run/horde/ZombieObject.h"
#include "shell/audio/SFXManager.h"
#include "world/Sight.h"
#include "world/obstacles/VehicleClass.h"

using namespace engine;

namespace {

struct VehicleNumbers {
    int next = 0;
};

// Model 1 is a dust bin, 2 and 3 are cars, 4 is a bus and 5 to 8 are tanks. Any other number
// throws.
VehicleType TypeOfModel(int carId) {
    using enum VehicleType;
    constexpr std::array TYPES{DUST_BIN, DUST_BIN, CAR, CAR, BUS, TANK, TANK, TANK, TANK};
    return TYPES.at(carId);
}

}  // namespace

void VehicleObject::Describe(TypeInfo& type) {
    Vehicle::Describe(type);
    type.Field("m_valueText", &VehicleObject::m_valueText).Field("eventVehicle", &VehicleObject::eventVehicle);
}

int& VehicleObject::s_lastSpawnId() {
    return Shared<VehicleNumbers>().next;
}

void VehicleObject::OnCreate() {
    Vehicle::OnCreate();
    effExpCar = &Template::Get("Effects/Explosion");
}

Collider* VehicleObject::boxCollider2D() {
    if (!m_boxCollider2D) m_boxCollider2D = Owner().Get<Collider>();
    return m_boxCollider2D;
}

// The order matters: car_ID and m_vehicleType must be set before the hit limit is looked up and
// the seats are filled, and m_value must be zero before ShowCount writes the label.
void VehicleObject::Setup(int carId) {
    Repair();
    destroyByBonus = BonusType::None;
    m_spawnId = s_lastSpawnId()++;
    car_ID = carId;
    m_vehicleType = TypeOfModel(carId);
    if (eventVehicle) eventVehicle->DisableSortingOrder();

    m_value = 0;
    m_maxValue = GameDefines::VEHICLE_MAXS[static_cast<size_t>(m_vehicleType)];
    m_hitList.clear();
    m_zombieHitList.clear();
    ShowCount();
    // The label's parent is what ClearTheWay and BurnOnFlame hide, so a new placement has to show
    // it again.
    m_valueText->Owner().Parent()->SetActive(true);

    m_bIsFlipping = false;
    boxCollider2D()->SetEnabled(true);
    SeatPassengers();
    // Stays off until OnGameStep finds the vehicle within AHEAD.
    dataBinding->ani->SetEnabled(false);
}

// First clears out passengers left from the last placement, then fills the seats of the new model.
void VehicleObject::SeatPassengers() {
    Object* holder = Owner().Parent();
    for (const HumanObject* human : m_humanList) {
        // Someone who is no longer a child of this vehicle has left it and must not be switched
        // off here.
        if (!human || human->Owner().Parent() != &Owner()) continue;
        human->Owner().SetActive(false);
        // Moved out to the parent of the vehicle's holder, or to no parent when there is no
        // holder, so that the old passenger does not stay attached to the vehicle.
        human->Owner().SetParent(holder ? holder->Parent() : nullptr);
    }
    m_humanList.clear();

    for (const Vec2 seat : GameDefines::VEHICLE_PEOPLE_SIT_MAP.at(car_ID)) {
        auto* human = Gameplay::Instance()->SpawnGameObject<HumanObject>();
        // When no human can be spawned the seat just stays empty.
        if (!human) continue;
        human->Owner().SetParent(&Owner());
        human->Owner().SetLocalPosition(seat);
        human->Setup(/*gid=*/-1, seat, /*isVehicleHuman=*/true);
        m_humanList.emplace_back(human);
    }
}

void VehicleObject::ShowCount() {
    m_valueText->text = fmt::format("{}/{}", m_value, m_maxValue);
}

void VehicleObject::OnGameStep(float /*dtTime*/) {
    // The animator's own state serves as the flag, so the passengers are told to start only in the
    // step that enables it.
    if (mapPos().x <= Sight::AHEAD && !dataBinding->ani->IsEnabled()) {
        dataBinding->ani->SetEnabled(true);
        for (HumanObject* human : m_humanList) {
            if (human) human->ActiveAnimation();
        }
    }
    if (mapPos().x < Sight::BEHIND) {
        Owner().SetActive(false);
        Gameplay::Instance()->StatisticSkipCar(m_spawnId);
    }
}

// Counts runners, not touches: with a limit of 4, hits by 7, 7 and 9 give 2/4. The result stays
// true for hits after the limit, but the flip starts only once. hitByObject may be null; the hit
// still counts.
bool VehicleObject::OnHit(int idx, ZombieObject* hitByObject) {
    if (std::ranges::find(m_hitList, idx) == m_hitList.end()) m_hitList.push_back(idx);
    if (hitByObject) m_zombieHitList.emplace_back(hitByObject);
    // The list can outgrow the limit through late hits, so the shown value is capped.
    m_value = std::min(static_cast<int>(m_hitList.size()), m_maxValue);
    if (m_value == m_maxValue && !m_bIsFlipping) FlipByHits(hitByObject);
    ShowCount();
    return m_value == m_maxValue;
}

// The last runner decides the clip: a Dragon flips the vehicle as a ghost does, and others, or
// none, roll it over. The runners gathered by OnHit are released only when there is a last hitter.
void VehicleObject::FlipByHits(ZombieObject* lastHitter) {
    if (!lastHitter) {
        PlayFlipCarAnim(nullptr);
    } else {
        if (lastHitter->Type() == BonusType::Dragon) {
            FlipByGhost(&lastHitter->Owner());
        } else {
            PlayFlipCarAnim(&lastHitter->Owner());
        }
        ResetAligxMonster();
    }
    // PlayFlipCarAnim does not set this itself, and without it the next hit at the limit would
    // flip the vehicle again.
    m_bIsFlipping = true;
    CountForRun();
    PlaySound(Class().flipSound);
    ReportWreck();
}

// The list may hold a runner more than once, as OnHit adds one entry for each hit. Clearing it
// keeps runners from being released again by a later call.
void VehicleObject::ResetAligxMonster() {
    for (ZombieObject* zombie : m_zombieHitList) {
        if (zombie) zombie->ResetCollisionCar();
    }
    m_zombieHitList.clear();
}

const VehicleClass& VehicleObject::Class() const {
    return VehicleClass::Of(m_vehicleType);
}

void VehicleObject::ClearTheWay() {
    m_valueText->Owner().Parent()->SetActive(false);
    boxCollider2D()->SetEnabled(false);
}

// Setting the flag keeps OnHit from starting a flip of its own on a vehicle that a bonus form is
// already wrecking.
void VehicleObject::BeginWreck() {
    m_bIsFlipping = true;
    ClearTheWay();
}

void VehicleObject::EndWreck(GameDefine::SOUND_EVENT sound, BonusType actor) {
    PlaySound(sound);
    Class().Count(actor);
    ReportWreck();
}

// Buses and tanks add nothing to these run statistics.
void VehicleObject::CountForRun() const {
    if (m_vehicleType == VehicleType::DUST_BIN) Gameplay::Instance()->StatisticDustbins();
    if (m_vehicleType == VehicleType::CAR) Gameplay::Instance()->StatisticCar();
}

// Calls one kill method of HumanObject on each seated passenger. The arguments after the method
// are passed on, such as the attacker for KillByFlipCar, or none for KillByGiantzFlame.
template <class... Args>
void VehicleObject::CatchPassengers(void (HumanObject::*kill)(Args...), Args... args) {
    for (HumanObject* human : m_humanList) {
        // One that has been thrown out may be back from its pool by now, somewhere else in the street.
        if (!human || human->Owner().Parent() != &Owner()) continue;
        // Set before the kill, so that the kill method can already read which bonus caused the
        // death.
        human->deadByBonus = destroyByBonus;
        (human->*kill)(args...);
    }
}

void VehicleObject::PlayFlipCarAnim(Object* attacker) {
    ShakeStreet();
    ClearTheWay();
    dataBinding->RollOverMonster = true;
    CatchPassengers(&HumanObject::KillByFlipCar, attacker);
}

void VehicleObject::FlipByGhost(Object* ghost) {
    BeginWreck();
    dataBinding->RollOverGhost1 = true;
    CatchPassengers(&HumanObject::KillByGhostAndFlipCar, ghost);
    CountForRun();
    EndWreck(Class().flipSound, BonusType::Dragon);
}

// Unlike FlipByGhost, this adds neither to the class statistics nor to the run's, and it plays a
// freeze sound in place of the model's own.
void VehicleObject::FlipByGhostBlow(Object* ghost) {
    BeginWreck();
    dataBinding->RollOverGhost3 = true;
    CatchPassengers(&HumanObject::KillByGhostAndFlipCar, ghost);
    SFXManager::Instance()->PlaySound(TypeSound::Freeze_Vehile);
    ReportWreck();
}

void VehicleObject::FlipByTornado(Object* tornado) {
    BeginWreck();
    dataBinding->RollOverTornado = true;
    CatchPassengers(&HumanObject::KillByFlipCarAndTornado, tornado);
    EndWreck(Class().explosionSound, BonusType::Wavelorn);
}

void VehicleObject::FlipByGiantZFlame() {
    BeginWreck();
    // Spawned from the pool at the vehicle's world position, independent of the clip that rolls it
    // over.
    Shared<EffectPool>().Spawn(*effExpCar, Owner().WorldPosition());
    dataBinding->RollOverMonster = true;
    CatchPassengers(&HumanObject::KillByGiantzFlame);
    // A tank plays this in addition to the flame sound of its class.
    if (m_vehicleType == VehicleType::TANK) SFXManager::Instance()->PlaySound(TypeSound::Flame_Tank_16);
    EndWreck(Class().flameSound, BonusType::GiantZ);
}

void VehicleObject::FlipByQuarterback() {
    dataBinding->RollOverKingKong = true;
    EndWreck(Class().explosionSound, BonusType::Quarterback);
}

void VehicleObject::CutToPiecesByNinja(Object* ninja) {
    BeginWreck();
    dataBinding->RollOverNinja2 = true;
    CatchPassengers(&HumanObject::KillByFlipCar, ninja);
    LoggerUtils::LogError("Ninja: Cut to piece");
    EndWreck(Class().slashSound, BonusType::Ninja);
}

// Hides only the count. The collider stays on and no flip begins, so hits still add up while it
// burns.
void VehicleObject::BurnOnFlame() {
    m_valueText->Owner().Parent()->SetActive(false);
    ShowFlames();
}

void VehicleObject::TurnIntoGold(Object* attacker) {
    // In the order of VehicleType: a dust bin draws layouts 8 to 10, a car 2 to 4, a bus always 1,
    // and a tank 12 to 14.
    static constexpr std::array<Layouts, 4> LAYOUTS_BY_TYPE{{SMALL_LAYOUTS, {2, 4}, {1, 1}, LARGE_LAYOUTS}};
    // Set even when the coins have already been paid, so that no later hit can start a flip.
    m_bIsFlipping = true;
    if (!VanishForCoins()) return;
    // Every vehicle counts twice here: as a dust bin, and as a car or a tank.
    VehicleClass::Of(VehicleType::DUST_BIN).Count(BonusType::GoldZ);
    // Works although the owner is already switched off, because the passengers are still its
    // children.
    CatchPassengers(&HumanObject::KillByFlipCar, attacker);
    VehicleClass::Of(m_vehicleType == VehicleType::TANK ? VehicleType::TANK : VehicleType::CAR).Count(BonusType::GoldZ);
    DropCoins({1, 0}, LAYOUTS_BY_TYPE.at(static_cast<size_t>(m_vehicleType)));
}

void VehicleObject::BuffTurnGold(Vec2 pos, Object* attacker) {
    // PayOut has already handled effect, coins and report; on a repeat the passengers and the
    // gathered runners are left alone.
    if (!PayOut(pos)) return;
    CatchPassengers(&HumanObject::KillByFlipCar, attacker);
    ResetAligxMonster();
}
