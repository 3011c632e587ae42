// The game's own log hides a mistake in a table, so the rules that the code relies on are checked here.

#include <algorithm>

#include "FoundationTest.h"
#include "foundation/config/DataConfigMrg.h"
#include "foundation/defines/GameDefines.h"

namespace {

class ShippedTablesTest : public FoundationTest {
protected:
    static const DataConfigMrg& Config() { return *DataConfigMrg::Instance(); }
};

TEST_F(ShippedTablesTest, SixZonesWithEnoughHolesAndLevelNamesOfTheirOwn) {
    const std::vector<ZoneParam>& zones = Config().zoneParams();
    EXPECT_EQ(zones.size(), 6u);
    for (const ZoneParam& zone : zones) {
        EXPECT_GE(zone.ShortJump + zone.MediumJump + zone.LongJump + zone.ImposibleJump, 6) << zone.Name;
        // A name always begins with itself, so a count of 1 means that no other zone's name
        // continues it. With Zone1 and Zone10, for instance, Zone1 would count 2 and fail.
        const auto extends = [&](const ZoneParam& other) { return other.GetIdName().starts_with(zone.GetIdName()); };
        EXPECT_EQ(std::ranges::count_if(zones, extends), 1) << zone.Name;
    }
    EXPECT_GT(std::ranges::max(zones, {}, &ZoneParam::PotionRequire).PotionRequire, 0) << "the accessory tab is empty";
}

TEST_F(ShippedTablesTest, EveryZoneStepFitsTheGenerator) {
    ASSERT_EQ(Config().tunnelParams().size(), 25u);
    for (int key = 0; const TunnelParam& row : Config().tunnelParams()) {
        // The trace copies the key before the next line raises it, so a failure is reported with
        // the row it belongs to.
        SCOPED_TRACE(key);
        EXPECT_EQ(row.Id, key++);
        // The six group counts of a row may add up to 31 at most.
        EXPECT_LT(
            row.CoinGroup + row.NumHumanGroup + row.NumVehicles + row.NumBombGroup + row.MaxCarRace + row.MaxPlaneRace,
            32);
        EXPECT_GE(row.NumBombGroup, 1) << "bombs are the only source of pickups";
        // Sorting checks the whole chain at once: 0 <= MinVehicleSize <= MaxVehicleSize <= 4, with
        // equal neighbours allowed. The human and bomb sizes below start at 1 and have no upper
        // limit here.
        EXPECT_TRUE(std::ranges::is_sorted(std::array{0, row.MinVehicleSize, row.MaxVehicleSize, 4}));
        EXPECT_TRUE(std::ranges::is_sorted(std::array{1, row.MinSizeHuman, row.MaxSizeHuman}));
        EXPECT_TRUE(std::ranges::is_sorted(std::array{1, row.MinBombSize, row.MaxBombSize}));
    }
}

TEST_F(ShippedTablesTest, TheMarketHasWhatTheRunAndTheShopIndex) {
    EXPECT_GE(Config().marketUpgradeInfos().size(), 44u);
    // The place of a name in this list is its slot, from 0 for Human Pack to 4 for Coins Car, so
    // reordering the table breaks the code that asks by number.
    for (int slot = 0; const char* name : {"Human Pack", "X2 Monsters", "Bonus + 10s", "Coins Bomb", "Coins Car"}) {
        const MarketObjectInfo* item = Config().GetMarketConsumeObject(slot++);
        ASSERT_NE(item, nullptr) << name;
        EXPECT_EQ(item->Name, name);
    }
    const auto& objects = Config().marketObjectInfos();
    // The ticket has slot -1, so it is looked up by its type and not by a slot.
    const auto ticket = std::ranges::find(objects, MarketObjectType::Ticket, &MarketObjectInfo::ObjectType);
    ASSERT_NE(ticket, objects.end());
    EXPECT_EQ(std::tie(ticket->Price, ticket->Slot, ticket->Multipack), std::tuple(1000, -1, 0));

    // An empty table would let the loop below pass without checking anything.
    EXPECT_FALSE(Config().marketCoinInfos().empty());
    for (const MarketCoinInfo& pack : Config().marketCoinInfos()) {
        EXPECT_TRUE(pack.ItemType == MarketCoinItemType::Diamond && pack.PayValue > 0 && pack.GainValue > 0)
            << pack.Name;
    }
}

TEST_F(ShippedTablesTest, EveryScratchCardPrizeCanBeDrawnAndPaid) {
    ASSERT_FALSE(Config().lotteInfos().empty());
    // With a Ratio of 1 the last prize would be left with 1 - 1 = 0 outcomes and could not be
    // drawn.
    EXPECT_GE(Config().lotteInfos().back().Ratio, 2) << "the draw gives the last row one outcome fewer";
    for (const LotteInfo& prize : Config().lotteInfos()) {
        using enum LottePrizeType;
        EXPECT_TRUE(prize.Ratio > 0 && prize.PrizeType != None) << prize.Name;
        // These two prize types hand out a market object by its slot, so the slot must lead to
        // one. The other types are not held to this.
        if (prize.PrizeType == Consume || prize.PrizeType == ConsumeEX) {
            EXPECT_NE(Config().GetMarketConsumeObject(prize.Slot), nullptr) << prize.Name;
        }
    }
}

TEST_F(ShippedTablesTest, BirdsStandAtTheirIdsInOrderOfRarity) {
    const std::vector<BirdInfo>& birds = Config().birdInfos();
    EXPECT_GE(birds.size(), 22u);
    // Bird ids index the player's egg counts, so the table must not outgrow the number of kinds.
    EXPECT_LE(std::ssize(birds), GameDefines::MAX_KIND_EGGS);
    for (int id = 0; const BirdInfo& bird : birds) EXPECT_EQ(bird.Id, id++);
    // GetBestOwnedEgg in UserData answers with the highest owned id. Since ids equal positions,
    // that is also a bird of the rarest owned kind only while the table is sorted by Kind.
    EXPECT_TRUE(std::ranges::is_sorted(birds, {}, &BirdInfo::Kind));
    for (const BirdKind kind : {BirdKind::Classic, BirdKind::Super, BirdKind::Hyper, BirdKind::Ultra}) {
        EXPECT_GE(std::ranges::count(birds, kind, &BirdInfo::Kind), 2) << "a fusion takes two birds of one kind";
    }
    // Legendary is left out of the loop above, so a single bird of that kind is enough.
    EXPECT_EQ(birds.back().Kind, BirdKind::Legendary);
}

}  // namespace
