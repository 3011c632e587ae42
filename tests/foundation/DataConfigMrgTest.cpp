/*
 * Feeds small CSV tables to the configuration and checks how it treats missing keys, empty cells,
 * unknown words and absent files. A test sets its tables first and then asks for the instance,
 * which reads them together with the shipped tables it did not replace. Tables without usable rows
 * or files that are missing end in an exception, whereas a level that cannot be read gives an
 * empty result.
 */
#include "foundation/config/DataConfigMrg.h"

#include <map>

#include "FoundationTest.h"

namespace {

class DataConfigMrgTest : public FoundationTest {
protected:
    /// Loads the given tables, and the shipped ones for the rest.
    const DataConfigMrg& Load(const std::map<std::string, std::string>& tables) {
        // The tables have to be in place before the instance is asked for, since that is when they
        // are read.
        for (const auto& [name, text] : tables) SetResource("config_" + name + ".csv", text);
        return *DataConfigMrg::Instance();
    }
};

TEST_F(DataConfigMrgTest, SkipsRowsWithoutAKeyAndFillsEmptyCells) {
    const DataConfigMrg& config = Load({
        {"zones", "Id,Name,PotionRequire,LongJump\n,Lost,1,1\nz,Old  Town,,2\n"},
        {"market_objects", "Id,ObjectType,Name,Slot\nx,Consume,Lost,1\n0,Ticket,Card,1\n1,,Odd,2\n2,Consume,Pack,2\n"},
        {"market_coins", "Id,ItemType\na,IAP\nb,diamond\n"},
        {"lottes", "Id,Ratio,PrizeType\n0,,ConsumeEX\n1,0,Car\n"},
    });
    EXPECT_TRUE(config.isFinishInit());

    // The row without an Id is dropped. An empty number reads as -1 here, and the name becomes an
    // id in lower case with one underscore for each space, so the two spaces in "Old  Town" give
    // two.
    ASSERT_EQ(config.zoneParams().size(), 1u);
    EXPECT_EQ(config.zoneParams()[0].PotionRequire, -1);
    EXPECT_EQ(config.zoneParams()[0].LongJump, 2);
    EXPECT_EQ(config.zoneParams()[0].GetIdName(), "old__town");

    // The row with the key "x" is dropped because this table needs a number. An empty type reads
    // as SkipMission, and the consume lookup passes over rows of other types.
    EXPECT_EQ(config.marketObjectInfos().at(1).ObjectType, MarketObjectType::SkipMission);
    EXPECT_EQ(config.GetMarketConsumeObject(1), nullptr);
    EXPECT_EQ(config.GetMarketConsumeObject(2), &config.marketObjectInfos().at(2));

    // The keys of this table are letters, yet its rows are reached by their position.
    EXPECT_EQ(config.marketCoinInfos().at(0).ItemType, MarketCoinItemType::IAP);
    EXPECT_EQ(config.marketCoinInfos().at(1).ItemType, MarketCoinItemType::Custom);
    // Defaults differ by column: an empty ratio reads as 1, and the unknown prize "Car" as None.
    EXPECT_EQ(config.lotteInfos().at(0).Ratio, 1);
    EXPECT_EQ(config.lotteInfos().at(0).PrizeType, LottePrizeType::ConsumeEX);
    EXPECT_EQ(config.lotteInfos().at(1).PrizeType, LottePrizeType::None);
}

TEST_F(DataConfigMrgTest, TunnelCellsInheritAndTheLastRowRepeats) {
    // An empty or unreadable cell takes the value of the row above, or 0 in the first row. The row
    // without a key is skipped entirely, so its nines are not handed down: row 5 gets its 3 from
    // row 0. A written 0, as in the last row, is a value and is kept.
    const DataConfigMrg& config = Load({{"tunnels", "Tunnel,CoinGroup,NumBombGroup\n0,,3\n,9,9\n5,2,\n6,x,0\n"}});
    const auto cells = [&](int index) {
        // The index is the position among the rows that were kept, not the Tunnel number: index 1
        // gives Id 5. Indices outside the table lead to its first or last row.
        const TunnelParam& row = config.GetTunnelParam(index);
        return std::tuple(row.Id, row.CoinGroup, row.NumBombGroup);
    };
    EXPECT_EQ(cells(-4), std::tuple(0, 0, 3));
    EXPECT_EQ(cells(1), std::tuple(5, 2, 3));
    EXPECT_EQ(cells(99), std::tuple(6, 2, 0));
}

TEST_F(DataConfigMrgTest, ConsecutiveRowsAreAtMostThreeLevelsOfOneBird) {
    const DataConfigMrg& config = Load({{"birds",
                                         "Id,Name,Kind,LevelDesc\n"
                                         "0,Owl,Hyper,a\n0,Other,,b\n0,Owl,,c\n0,Owl,,d\n"
                                         "1,Tit,,e\n1,,,nameless\n"
                                         "0,Owl,,f\n"}});
    // The first four rows share an Id and form one bird, with the name and kind of the first of
    // them and the fourth level dropped. The row without a name adds no level to Tit. The last row
    // has Id 0 again but does not follow the others, so it is a third bird.
    ASSERT_EQ(config.birdInfos().size(), 3u);
    // Two birds have the Id 0; the search gives the first.
    const BirdInfo& owl = *config.FindBird(0);
    EXPECT_EQ(std::tie(owl.Name, owl.Kind, owl.MaxLevel), std::tuple("Owl", BirdKind::Hyper, 3));
    EXPECT_EQ(owl.LevelDesc, (std::array<std::string, 3>{"a", "b", "c"}));
    EXPECT_EQ(config.FindBird(1)->MaxLevel, 1);
    EXPECT_EQ(config.FindBird(3), nullptr);
    EXPECT_EQ(config.FindBird(-1), nullptr);
}

TEST_F(DataConfigMrgTest, WithoutZonesOrZoneStepsTheGameDoesNotStart) {
    for (const std::string name : {"tunnels", "zones"}) {
        // Drops what the previous pass left behind, so that the tables are read anew.
        Restart();
        // The table has a header but no rows, which must stop the start with an error that names
        // it.
        const auto load = [&] { Load({{name, "Id,Tunnel\n"}}); };
        EXPECT_THAT(load, testing::ThrowsMessage<std::exception>(testing::HasSubstr("config_" + name)));
    }
}

TEST_F(DataConfigMrgTest, AMissingTableIsNamed) {
    RemoveResource("config_market_objects.csv");
    try {
        DataConfigMrg::Instance();
        ADD_FAILURE() << "started without its tables";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("config_market_objects"), std::string::npos) << error.what();
    }
}

TEST_F(DataConfigMrgTest, ReadsALevelByNameOrPathAndOnlyALevel) {
    // The level states only some of its fields, and a one-letter text fills the character Version.
    // In the second file a number stands where a list belongs.
    SetResource("levels/a.json", R"({"Version":"c","HeightMap":"00.1"})");
    SetResource("levels/bad.json", R"({"PlacementObjects":7})");
    EXPECT_EQ(DataConfigMrg::LoadRawLevelConfig("levels/a").value().HeightMap, "00.1");
    // A full path comes with its extension, while a resource name goes without.
    const std::string path = engine::Resources::Folder() / "levels/a.json";
    EXPECT_EQ(DataConfigMrg::LoadRawLevelConfig(path).value().Version, 'c');
    EXPECT_FALSE(DataConfigMrg::LoadRawLevelConfig("levels/bad"));
    EXPECT_FALSE(DataConfigMrg::LoadRawLevelConfig("levels/none"));
}

}  // namespace
