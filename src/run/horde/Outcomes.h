#pragma once

#include "foundation/defines/GameDefine.h"
#include "foundation/defines/GameEnums.h"
#include "foundation/statistics/CollectAction.h"

class BombObject;
class MovingCar;
class VehicleObject;

namespace engine {
class Object;
}

/// The steps from which the plain zombie and the forms put together what happens when they meet an obstacle.
namespace Outcomes {

using Sound = GameDefine::SOUND_EVENT;

/// Once, on the shared source.
void Play(Sound sound);

/// Each draws the run's coin chance and, when that wins, turns the obstacle into coins and answers true.
bool TurnsToCoins(BombObject& bomb);
bool TurnsToCoins(MovingCar& car);
bool TurnsToCoins(VehicleObject& vehicle, engine::Object& attacker);

/// Tells the statistics.
void Count(CollectAction action, BonusType actor);
void CountBomb(BonusType actor);
/// As a dust bin, a car, a bus or a tank.
void CountFlip(const VehicleObject& vehicle, BonusType actor);
void CountFlip(const MovingCar& car, BonusType actor);
/// As the giant and the quarterback count: once as a vehicle, and once more as a car, a bus or a tank.
void CountHeavyFlip(const VehicleObject& vehicle, BonusType actor);
void CountHeavyFlip(const MovingCar& car, BonusType actor);

/// Sets a bomb off and counts it.
void Detonate(BombObject& bomb, BonusType actor);
/// Wrecks a racing vehicle against a runner, with the sound of it.
void Crash(MovingCar& car);
DeathReason DeathBy(const MovingCar& car);

}  // namespace Outcomes
