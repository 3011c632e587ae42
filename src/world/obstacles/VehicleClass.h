#pragma once

#include "foundation/defines/GameDefine.h"
#include "foundation/defines/GameEnums.h"
#include "foundation/statistics/CollectAction.h"

/// How the wreck of a dust bin, a car, a bus or a tank sounds and what it counts as.
struct VehicleClass {
    GameDefine::SOUND_EVENT flipSound;
    GameDefine::SOUND_EVENT explosionSound;
    GameDefine::SOUND_EVENT flameSound;
    GameDefine::SOUND_EVENT slashSound;
    CollectAction action;

    /// For the types from `DUST_BIN` to `TANK`.
    static const VehicleClass& Of(VehicleType type);
    /// Counts one wreck in the statistics.
    void Count(BonusType actor) const;
};
