/*
 * Carries out what follows when a runner meets an obstacle: a draw for coins, a count in the
 * statistics, an explosion or a crash. The functions keep no state of their own and reach the run,
 * the sound and the statistics through shared instances. A lost draw in `TurnsToCoins` leaves the
 * obstacle as it was, so that the caller can go on to another outcome.
 */
#include "run/horde/Outcomes.h"

#include "foundation/statistics/LocalStatisticsTracker.h"
#include "run/Gameplay.h"
#include "shell/audio/SimpleSoundManager.h"
#include "world/obstacles/BombObject.h"
#include "world/obstacles/MovingCar.h"
#include "world/obstacles/VehicleClass.h"
#include "world/obstacles/VehicleObject.h"

namespace Outcomes {
namespace {

/// Switches an obstacle off, and answers where in the world it stood.
engine::Vec2 Vanish(const BaseObject& obstacle) {
    // Supplies an argument of `BuffTurnGold`, so the obstacle is already switched off when that
    // call begins.
    obstacle.Owner().SetActive(false);
    return obstacle.Owner().WorldPosition();
}

void CountHeavyFlip(const VehicleClass* vehicleClass, BonusType actor) {
    using enum CollectAction;
    Count(INGAME_FLIP_VEHICLE, actor);
    if (!vehicleClass) return;
    // A class whose action is `INGAME_FLIP_VEHICLE` is entered as a car, since that action has
    // already been counted above. Without a class only the general count is made.
    Count(vehicleClass->action == INGAME_FLIP_VEHICLE ? INGAME_FLIP_CAR : vehicleClass->action, actor);
}

}  // namespace

void Play(Sound sound) {
    SimpleSoundManager::Instance()->PlayMusic(sound, /*isUsingOneSource=*/true, /*isLoop=*/false);
}

bool TurnsToCoins(BombObject& bomb) {
    if (!Gameplay::Instance()->RandomCoinBomb()) return false;
    bomb.isBombTurnGold = true;
    bomb.BuffTurnGold(Vanish(bomb));
    return true;
}

bool TurnsToCoins(MovingCar& car) {
    if (!Gameplay::Instance()->RandomCoinCar()) return false;
    car.BuffTurnGold(Vanish(car));
    return true;
}

bool TurnsToCoins(VehicleObject& vehicle, engine::Object& attacker) {
    if (!Gameplay::Instance()->RandomCoinCar()) return false;
    vehicle.BuffTurnGold(Vanish(vehicle), &attacker);
    return true;
}

void Count(CollectAction action, BonusType actor) {
    LocalStatisticsTracker::Instance()->TriggerAction(action, {}, actor);
}

void CountBomb(BonusType actor) {
    Count(CollectAction::INGAME_DESTROY_BOMB, actor);
}

void CountFlip(const VehicleObject& vehicle, BonusType actor) {
    vehicle.Class().Count(actor);
}

void CountFlip(const MovingCar& car, BonusType actor) {
    // A racing vehicle without a class goes uncounted here, whereas `CountHeavyFlip` still counts
    // it once as a vehicle.
    if (const VehicleClass* vehicleClass = car.Class()) vehicleClass->Count(actor);
}

void CountHeavyFlip(const VehicleObject& vehicle, BonusType actor) {
    CountHeavyFlip(&vehicle.Class(), actor);
}

void CountHeavyFlip(const MovingCar& car, BonusType actor) {
    CountHeavyFlip(car.Class(), actor);
}

void Detonate(BombObject& bomb, BonusType actor) {
    bomb.Explosion();
    CountBomb(actor);
}

void Crash(MovingCar& car) {
    Play(Sound::Exp_Car_4);
    car.HitByPlayer();
}

DeathReason DeathBy(const MovingCar& car) {
    return car.isHelicopter() ? DeathReason::Helicopter : DeathReason::MovingVehicle;
}

}  // namespace Outcomes
