#include "world/coins/CoinRules.h"

#include <array>

#include "engine/core/Random.h"
#include "run/PlayerRecord.h"

namespace {

/// A number for each level of a bird, level 0 being a bird that is not equipped.
using ByLevel = std::array<int, 4>;

constexpr int FUSE_FINCH = 2;
constexpr int PARKING_PIGEON = 3;
constexpr int TIDY_MAGPIE = 6;
constexpr int GOLDEN_GOOSE = 15;
constexpr int POWDER_TOUCAN = 16;
constexpr int SCRAP_VULTURE = 17;
constexpr int GILDED_PHOENIX = 21;

constexpr int ALL = 100;
/// The percentage of obstacles that stay what they are despite a starter item.
constexpr int KEPT_WITH_ITEM = 80;

int ForBird(int birdId, const ByLevel& values) {
    return values[BirdLevel(birdId)];
}

bool DrawCoins(bool starterItem, int lesserBird, int greaterBird) {
    int kept = starterItem ? KEPT_WITH_ITEM : ALL;
    kept = kept * ForBird(lesserBird, {ALL, 95, 92, 90}) / ALL;
    kept = kept * ForBird(greaterBird, {ALL, 88, 84, 80}) / ALL;
    kept = kept * ForBird(GILDED_PHOENIX, {ALL, 80, 80, 80}) / ALL;
    return kept < ALL && engine::Random::Range(0, ALL + 1) <= ALL - kept;
}

}  // namespace

int CoinRules::ExtraPerfectCoin() {
    return ForBird(TIDY_MAGPIE, {0, 2, 3, 4}) + ForBird(GOLDEN_GOOSE, {0, 6, 8, 10}) +
           ForBird(GILDED_PHOENIX, {0, 10, 10, 10});
}

bool CoinRules::RandomCoinCar(bool starterItem) {
    return DrawCoins(starterItem, PARKING_PIGEON, SCRAP_VULTURE);
}

bool CoinRules::RandomCoinBomb(bool starterItem) {
    return DrawCoins(starterItem, FUSE_FINCH, POWDER_TOUCAN);
}
