/*
 * Maps a vehicle type to its wreck sounds and its statistics action, from one constant table that
 * all callers share by reference.
 */
#include "world/obstacles/VehicleClass.h"

#include <array>

#include "foundation/statistics/LocalStatisticsTracker.h"

const VehicleClass& VehicleClass::Of(VehicleType type) {
    using enum GameDefine::SOUND_EVENT;
    // The rows must stay in the order of VehicleType from DUST_BIN to TANK, since the type's
    // number is the index. A type beyond them makes at() throw.
    static constexpr std::array<VehicleClass, 4> CLASSES{{
        {Flip_Car_2, Exp_Car_2, Flame_Car_2, Slash_Car_2, CollectAction::INGAME_FLIP_VEHICLE},
        {Flip_Car_4, Exp_Car_4, Flame_Car_4, Slash_Car_4, CollectAction::INGAME_FLIP_CAR},
        {Flip_Bus_8, Exp_Bus_8, Flame_Bus_8, Slash_Bus_8, CollectAction::INGAME_FLIP_BUS},
        {Flip_Tank_16, Exp_Bus_16, Flame_Tank_16, Slash_Tank_16, CollectAction::INGAME_FLIP_TANK},
    }};
    return CLASSES.at(static_cast<size_t>(type));
}

void VehicleClass::Count(BonusType actor) const {
    LocalStatisticsTracker::Instance()->TriggerAction(action, {}, actor);
}
