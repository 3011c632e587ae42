/*
 * Turns the obstacles that a gold zombie touches into gold. Setup dresses the member and shows its
 * radar from level 1. Heeds then filters the contacts, and the touch handlers play the clip or
 * sound, place the flash at the point that PointOf works out, and convert the obstacle.
 */
#include "bonus/gold/GoldZObject.h"

#include "bonus/bindings/DataBindings.h"
#include "engine/scene/Fields.h"
#include "run/Gameplay.h"
#include "run/horde/Outcomes.h"
#include "world/obstacles/BombObject.h"
#include "world/obstacles/MovingCar.h"
#include "world/obstacles/VehicleObject.h"

using namespace engine;
using namespace Outcomes;

void GoldZObject::Describe(TypeInfo& type) {
    FormMember::Describe(type);
    type.Field("lvl1Radar", &GoldZObject::lvl1Radar);
}

void GoldZObject::OnCreate() {
    FormMember::OnCreate();
    dataBindingMidas = &Owner().Require<DataBindingMidas>();
}

void GoldZObject::Setup(int alignIdx, int unitId) {
    constexpr int RADAR_LEVEL = 1;
    WearSkin(unitId, *dataBindingMidas);
    FormMember::Setup(alignIdx, unitId);
    ShowFromLevel(*lvl1Radar, RADAR_LEVEL);
}

void GoldZObject::PlayShortJumpAnim() {
    dataBindingMidas->Jump = true;
    if (isAllowPlaySound) Play(Sound::Gold_Jump);
}

void GoldZObject::PlayLongJumpAnim() {
    dataBindingMidas->Jump2 = true;
}

void GoldZObject::ReachOut() {
    dataBindingMidas->Collide = true;
}

bool GoldZObject::Heeds(const Collider& other) const {
    return KindOf(other) == Met::Bomb ? other.IsEnabled() : other.IsRunning();
}

Vec2 GoldZObject::PointOf(const Encounter& how) const {
    const auto& body = Owner().Require<CircleCollider>();
    // Starts at the circle's centre and goes one radius against the normal, to the rim on the
    // obstacle's side. With offset (0, 0), radius 20 and normal (-1, 0) this gives (20, 0), which
    // the matrix takes into the world.
    return Owner().WorldMatrix() * (body.offset - how.normal * body.radius);
}

void GoldZObject::TouchParked(VehicleObject& vehicle, const Encounter& how) {
    // The roof is reported before the front test, so a zombie that merely lands on top still
    // counts as weight there but changes nothing.
    if (how.roof) vehicle.SignalHasAnythingOnRoof();
    if (!how.front) return;
    vehicle.destroyByBonus = Type();
    ReachOut();
    Play(Sound::Gold_Vehile);
    vehicle.PlayEffectGold(PointOf(how));
    vehicle.TurnIntoGold(&Owner());
}

void GoldZObject::TouchRacing(MovingCar& car, const Encounter& how) {
    if (how.roof) car.SignalHasAnythingOnRoof();
    if (!how.front) return;
    ReachOut();
    Play(Sound::Gold_Vehile);
    Gameplay::Instance()->GainDiamon(1, -1);
    car.PlayEffectGold(PointOf(how));
    car.TurnIntoGold();
}

void GoldZObject::TouchBomb(BombObject& bomb, const Encounter& how) {
    // Paid before the running test, so a bomb that has already stopped running but is still
    // enabled pays this zombie too. The flash, the sound and the count are left to a touch that
    // finds it running.
    Gameplay::Instance()->GainDiamon(1, -1);
    if (!bomb.IsRunning()) return;
    bomb.PlayEffectGold(PointOf(how));
    bomb.TurnIntoGold();
    Play(Sound::Gold_Vehile);
    CountBomb(Type());
}
