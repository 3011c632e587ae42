#pragma once

#include "foundation/util/EnumName.h"

/// What the statistics count, in bands of one hundred. Callers name it `LocalStatisticsTracker::COLLECT_ACTION`.
enum class CollectAction {
    INGAME_EAT_HUMAN = 0,
    INGAME_FLIP_VEHICLE,  ///< A dust bin.
    INGAME_FLIP_CAR,
    INGAME_FLIP_BUS,
    INGAME_FLIP_TANK,
    INGAME_COLLECT_BONUS,
    INGAME_COLLECT_COIN,
    INGAME_DESTROY_BOMB,
    INGAME_REBORN,
    LIMIT_INGAME_ACTION = 100,
    SHOP_BUY_HAT,
    SHOP_BUY_HAT_USING_COIN,   ///< Takes the price.
    SHOP_BUY_HAT_USING_TOKEN,  ///< Takes the price.
    SHOP_BUY_HAT_USING_ADS,
    SHOP_EQUIP_HAT,
    SHOP_UNEQUIP_HAT,
    SHOP_UPGRADE_MONSTER,
    SHOP_BUY_THEME,  ///< Takes the price.
    LIMIT_SHOP_ACTION = 200,
    AD_WATCH_INTERSIAL = 301,
    AD_WATCH_REWARD,
    AD_FINISH_REWARD,
    LIMIT_AD_ACTION = 400,
    LUCKY_SPIN_WHEEL,
    LUCKY_RECIEVE_REWARD,
    LIMIT_LUCKY_ACTION = 500,
    PLAYER_PLAY_GAME,  ///< Takes the universal time.
    LIMIT_PLAYER_ACTION = 600,
    RUN_6S,  ///< Takes a RunningZombie.
};

template <>
inline constexpr int ENUM_LAST<CollectAction> = static_cast<int>(CollectAction::RUN_6S);
