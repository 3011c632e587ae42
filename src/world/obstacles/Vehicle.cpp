/*
 * Adds the model, the flames and the lucky payout to an obstacle. Derived classes call Repair
 * first for each placement and set flags on dataBinding, fetched in OnCreate, to choose a clip.
 */
#include "world/obstacles/Vehicle.h"

#include "bonus/bindings/DataBindings.h"
#include "engine/scene/Fields.h"
#include "missions/targets/MissionTrigger.h"

using namespace engine;

namespace {

/// Models from this one on leave the large layouts.
constexpr int FIRST_LARGE_MODEL = 3;
/// From the vehicle's corner, in map units.
constexpr Vec2 LUCKY_COINS_OFFSET{1, -0.5F};

}  // namespace

void Vehicle::Describe(TypeInfo& type) {
    Obstacle::Describe(type);
    type.Field("car_ID", &Vehicle::car_ID).Field("art", &Vehicle::art).Field("burnCar", &Vehicle::burnCar);
}

void Vehicle::OnCreate() {
    Obstacle::OnCreate();
    dataBinding = &Owner().Require<DataBindingVehicle>();
}

void Vehicle::Repair() {
    Rearm();
    m_bHasAnythingOnRoof = false;
    activeAnimationCulling = false;
    art->SetActive(true);
    // A vehicle may have no burnCar, but art must be set.
    if (burnCar) burnCar->SetActive(false);
}

void Vehicle::ShowFlames() {
    if (burnCar) burnCar->SetActive(true);
    dataBinding->BurnByDragon = true;
}

bool Vehicle::PayOut(Vec2 effectPos) {
    // Guards all that follows, so effect, coins, report and haptic come once for each placement.
    if (!VanishForCoins()) return false;
    PlayEffectGold(effectPos);
    DropCoins(LUCKY_COINS_OFFSET, LayoutsByModel());
    ReportWreck();
    return true;
}

Obstacle::Layouts Vehicle::LayoutsByModel() const {
    // Models 0 to 2 draw from layouts 8 to 10, and models from 3 on from 12 to 14.
    return car_ID < FIRST_LARGE_MODEL ? SMALL_LAYOUTS : LARGE_LAYOUTS;
}

void Vehicle::ReportWreck() {
    ReportDestroyed(MissionTrigger::DESTROY_VEHICLE);
    Vibrate();
}
