#pragma once

#include <array>
#include <string>

#include "foundation/defines/GameEnums.h"

// The rows of the configuration tables. Fields are named as their columns.

/// A district of the town (config_zones): its name, and the holes that the level generator gives it.
struct ZoneParam {
    std::string Id;
    std::string Name;
    int PotionRequire = 0;
    int ShortJump = 0;
    int MediumJump = 0;
    int LongJump = 0;
    int ImposibleJump = 0;  ///< Holes too wide to jump, which the run bridges with rising platforms.
    int SwitchLane = 0;
    int MoveGround = 0;  ///< Only shown in the level editor.

    /// The name as level files begin with it: "Old Town" gives "old_town".
    std::string GetIdName() const;
};

/// What the level generator places in one zone step of a run (config_tunnels).
struct TunnelParam {
    int Id = 0;
    int CoinGroup = 0;
    int NumHumanGroup = 0;
    int MinSizeHuman = 0;
    int MaxSizeHuman = 0;
    int NumVehicles = 0;
    int MinVehicleSize = 0;  ///< A VehicleType, as is the maximum.
    int MaxVehicleSize = 0;
    int NumBombGroup = 0;
    int MinBombSize = 0;
    int MaxBombSize = 0;
    int MaxCarRace = 0;
    int MaxPlaneRace = 0;
    int BonusRate = 0;  ///< Only shown in the level editor.
};

/// A consumable or a ticket of the market (config_market_objects).
struct MarketObjectInfo {
    MarketObjectType ObjectType{};
    std::string Name;
    int Price = 0;
    int Slot = 0;       ///< The ConsumeType of a consumable.
    int Multipack = 0;  ///< The size of the pack that is offered beside the single item; 0 for none.
    std::string Desc;
};

/// One skill upgrade (config_market_upgrades); its index is the form's number times four plus the step.
struct MarketUpgradeInfo {
    std::string Name;
    int Price = 0;  ///< Gold; negative for an upgrade that is not for sale.
    int PotionRequire = 0;
    std::string Desc;
};

/// A pack of coins (config_market_coins). "[GainValue]" in its texts stands for the number of coins.
struct MarketCoinInfo {
    MarketCoinItemType ItemType{};
    int PayValue = 0;
    int GainValue = 0;
    std::string Name;
    std::string GainText;
    std::string Desc;
};

/// A scratch-card prize (config_lottes).
struct LotteInfo {
    LottePrizeType PrizeType{};
    std::string Name;
    int Ratio = 0;  ///< The weight in the draw.
    int Slot = 0;   ///< The amount of a Coin prize, the ConsumeType of a consumable.
};

/// A pet bird (config_birds), made of one row for each of its levels.
struct BirdInfo {
    static constexpr int MAX_LEVELS = 3;

    int Id = 0;
    LottePrizeType PrizeType{};
    std::string Name;
    BirdKind Kind{};
    std::string Tip;
    int MaxLevel = 0;
    std::array<std::string, MAX_LEVELS> LevelDesc;
};
