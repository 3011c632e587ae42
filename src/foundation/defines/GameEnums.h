#pragma once

// The enumerations that the run, the world, the shop and the saved data share. Their numbers are stored in save files
// and level files, and some of their names are shown to the player, so neither may change.

/// The forms of the horde; None is the plain horde. UFO and Mecha only hold their places.
enum class BonusType {
    Random = -1,
    None,
    Wavelorn,
    Ninja,
    GiantZ,
    Dragon,
    Quarterback,
    Balloons,
    UFO,
    GoldZ,
    Mecha,
    RiderZ,
    Count,
};

/// The length of a list that has a cell for every form from None to RiderZ.
inline constexpr int BONUS_TYPE_COUNT = static_cast<int>(BonusType::Count);

/// Whether `form` has a cell in such a list.
constexpr bool IsForm(BonusType form) {
    return form >= BonusType::None && form < BonusType::Count;
}

enum class DeathReason { Unknown = -1, Bomb, Hole, MovingVehicle, Helicopter, BeBlocked, Count };

/// The kind of a level's placement. A Diamond is a group of coins.
enum class ObjectType {
    Hole = -2,
    None,
    Ground,
    Vehicle,
    Human,
    Bomb,
    Diamond,
    CarRace,
    PlaneRace,
    Bonus,
    PreloadGround
};

/// The class of a parked vehicle.
enum class VehicleType { DUST_BIN, CAR, BUS, TANK, AIR_PLANE, COUNT };

/// The width class of a hole in a generated zone.
enum class JumpType { GROUND = -1, SHORT_JUMP, MEDIUM_JUMP, LONG_JUMP, IMPOSIBLE_JUMP };

/// The starter items, by their slot in the saved consumable counts.
enum class ConsumeType { None = -1, PackOfCivilians, DoubleZombies, Bonus10Seconds, CoinsBomb, CoinCar, Count };

enum class GoldBonusStatus { None, x2, x3, x4 };

/// The rarity of a pet bird.
enum class BirdKind { Classic, Super, Hyper, Ultra, Legendary, Count };

/// What a scratch card pays.
enum class LottePrizeType { None = -1, Coin, Background, Consume, ConsumeEX, Over };

enum class MarketObjectType { None = -1, Ticket, Consume, SkipMission };

/// What a coin pack is paid with; Diamond means gems.
enum class MarketCoinItemType { Custom = -1, IAP, Diamond };
