/*
 * Drives a vehicle that waits, sets off towards the horde and is wrecked or turned into coins.
 * SetMoveArea resets it to standby; OnGameStep starts it when the head comes near, moves it and
 * switches it off behind the horde. Wrecks pass through Halt, which stops the driving, while the
 * clips are chosen by flags on the data binding. The warning shown at the start is hidden when the
 * vehicle has passed, is wrecked or becomes coins.
 */
#include "world/obstacles/MovingCar.h"

#include "bonus/bindings/DataBindings.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Fields.h"
#include "foundation/defines/GameDefines.h"
#include "foundation/statistics/LocalStatisticsTracker.h"
#include "run/Gameplay.h"
#include "run/horde/BasePlayerObject.h"
#include "world/Sight.h"
#include "world/obstacles/VehicleClass.h"

using namespace engine;

namespace {

/// Behind this map x the vehicle is no danger any more.
constexpr float PASSED_X = -4;
/// It sets off when the head is nearer than the length of its stretch, less this.
constexpr float START_MARGIN = 0.5F;

}  // namespace

void MovingCar::Look::Describe(TypeInfo& type) {
    type.Field("rig", &Look::rig).Field("clips", &Look::clips);
}

void MovingCar::Describe(TypeInfo& type) {
    Vehicle::Describe(type);
    type.Field("carLook", &MovingCar::carLook)
        .Field("planeLook", &MovingCar::planeLook)
        .Handler("BurnAndFlip", &MovingCar::BurnAndFlip)
        .Handler("OnFlipDone", &MovingCar::OnFlipDone);
}

RigidBody* MovingCar::rigidbody2D() {
    if (!m_rigidbody2D) m_rigidbody2D = Owner().Get<RigidBody>();
    return m_rigidbody2D;
}

BoxCollider* MovingCar::boxCollider2D() {
    if (!m_boxCollider2D) m_boxCollider2D = Owner().Get<BoxCollider>();
    return m_boxCollider2D;
}

const VehicleClass* MovingCar::Class() const {
    using enum VehicleType;
    // Indexed by model: 3 gives CAR, and 9 is out of range and gives null. Parked vehicles use
    // another table, in which model 2 is a car and not a dust bin.
    static constexpr std::array TYPES{DUST_BIN, DUST_BIN, DUST_BIN, CAR, CAR, BUS, BUS, TANK, TANK};
    return car_ID >= 0 && car_ID < std::ssize(TYPES) ? &VehicleClass::Of(TYPES[car_ID]) : nullptr;
}

// car_ID must be set before this call, because SetSize looks up the zone and the collider offset
// by it, and a model outside those tables fails in at().
void MovingCar::SetMoveArea(Vec2 mapPos, Vec2 mapSize, bool bHelicopter) {
    Repair();
    m_bHelicopter = bHelicopter;
    const Look& look = bHelicopter ? planeLook : carLook;
    dataBinding->ani->SetRig(look.rig, look.clips);

    m_mapSize = mapSize;
    SetMapPos(mapPos);
    boxCollider2D()->SetEnabled(true);
    rigidbody2D()->velocity = Vec2{0};
    m_bStandby = true;
    m_bHitByPlayer = false;
    m_bHitByGiantZ = false;
    SetSize(GameDefines::VEHICLE_ZONES.at(car_ID));
}

void MovingCar::SetSize(Vec2 size) {
    boxCollider2D()->size = Owner().size = size * GameDefines::GAME_UNIT;
    boxCollider2D()->offset = GameDefines::VEHICLE_BOX_COLLIDER_OFFSET.at(car_ID);
}

void MovingCar::OnGameStep(float dtTime) {
    Gameplay& run = *Gameplay::Instance();
    const float x = mapPos().x;
    if (x < PASSED_X) run.HideWarningMovingCar();
    if (x < Sight::BEHIND) Owner().SetActive(false);
    // Comes after the checks on x, so that a wreck is still switched off once it is behind.
    if (m_bHitByPlayer) return;

    const float speed = SPEED_SHARE * run.GetCurrenMoveXSpeed();
    // With a stretch of 10 units and the head at x 2, the vehicle sets off once its own x is below
    // 11.5, since 10 less the margin is 9.5. Without a head it keeps waiting. The map position
    // first changes in the step after that.
    if (!m_bStandby) {
        SetMapPos({x - speed * dtTime, mapPos().y});
    } else if (const BasePlayerObject* head = run.GetHeadZombie();
               head && x - head->mapPos().x < m_mapSize.x - START_MARGIN) {
        rigidbody2D()->velocity = {-speed * run.GameUnitScaled(), 0};
        m_bStandby = false;
        run.ShowWarningMovingCar();
    }
}

void MovingCar::Halt() {
    Gameplay::Instance()->HideWarningMovingCar();
    boxCollider2D()->SetEnabled(false);
    m_bHitByPlayer = true;
}

// The caller names the sound by its member, such as slashSound, and the model's class supplies the
// value. An unknown model makes no sound and no count, but its wreck is still reported.
void MovingCar::Wreck(GameDefine::SOUND_EVENT VehicleClass::*sound, BonusType actor) {
    Halt();
    if (const VehicleClass* vehicleClass = Class()) {
        PlaySound(vehicleClass->*sound);
        vehicleClass->Count(actor);
    }
    ReportWreck();
}

void MovingCar::HitByPlayer() {
    ShakeStreet();
    Halt();
    dataBinding->RollOverMonster = true;
    ReportWreck();
}

void MovingCar::CutToPiecesByNinja() {
    dataBinding->RollOverNinja2 = true;
    Wreck(&VehicleClass::slashSound, BonusType::Ninja);
}

void MovingCar::FlipByTornado(Object* /*tornado*/) {
    dataBinding->RollOverTornado = true;
    Wreck(&VehicleClass::flameSound, BonusType::Wavelorn);
}

void MovingCar::FlipByGiantZFlame() {
    // Remembered for BurnAndFlip, which plays its explosion sound only after this kind of hit.
    m_bHitByGiantZ = true;
    dataBinding->RollOverMonster = true;
    Wreck(&VehicleClass::flameSound, BonusType::GiantZ);
}

void MovingCar::BurnOnFlame() {
    ShowFlames();
}

void MovingCar::TurnIntoGold() {
    // Stands before the count, so that several runners in one step add a single GoldZ wreck.
    if (!VanishForCoins()) return;
    Gameplay::Instance()->HideWarningMovingCar();
    if (const VehicleClass* vehicleClass = Class()) vehicleClass->Count(BonusType::GoldZ);
    DropCoins({1, 0}, LayoutsByModel());
    ReportWreck();
}

void MovingCar::BuffTurnGold(Vec2 pos) {
    // Hidden even when PayOut finds that the coins have already been paid.
    Gameplay::Instance()->HideWarningMovingCar();
    PayOut(pos);
}

void MovingCar::BurnAndFlip() {
    if (m_bHitByGiantZ) PlaySound(GameDefine::SOUND_EVENT::Exp_Car_4);
    dataBinding->RollOverMonster = true;
    ReportWreck();
}

void MovingCar::OnFlipDone() {
    Owner().SetActive(false);
    ++LocalStatisticsTracker::Instance()->trackingData.ingameData.numberOfMovingCarDestroy;
}
