// The rules of a run that need no scene.

#include <gmock/gmock.h>

#include "run/level/LevelLoader.h"
#include "run/step/GroundQueries.h"
#include "support/AppTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using RunRules = AppTest;

/// "kind column+width@lane" for each placement.
std::vector<std::string> TerrainOf(const std::string& heightMap, int maxGap) {
    // The human stands for placements a level already has. It must come out last, which shows that
    // the terrain is put in front of it, and it is removed before the blocks are listed.
    LevelConfig level{.HeightMap = heightMap, .PlacementObjects = {{ObjectType::Human, 1, 1, 0, 0, 1}}};
    LevelLoader::LoadGroundInfoFromHeightMap(level, maxGap);
    EXPECT_EQ(level.PlacementObjects.back().ObjectType, ObjectType::Human);
    level.PlacementObjects.pop_back();
    std::vector<std::string> blocks;
    for (const PlacementObjectInfo& block : level.PlacementObjects) {
        blocks.push_back(fmt::format("{} {}+{}@{}", block.ObjectType == ObjectType::Hole ? "hole" : "ground",
                                     block.MapX, block.SizeX, block.MapY));
    }
    return blocks;
}

TEST_F(RunRules, AHeightMapBecomesGroundsHolesAndPlatforms) {
    // A gap of four equals the limit and stays whole. Nine columns exceed it, so a platform at
    // column 4 leaves four on either side, while the hole still spans all nine.
    EXPECT_THAT(TerrainOf("0011....0", 4), ElementsAre("ground 0+2@0", "ground 2+2@1", "hole 4+4@-3", "ground 8+1@0"));
    EXPECT_THAT(TerrainOf(".........0", 4), ElementsAre("ground 4+1@-4", "hole 0+9@-3", "ground 9+1@0"));
    // Every platform of a hole rises to the ground before that hole.
    EXPECT_THAT(TerrainOf("1..........", 4),
                ElementsAre("ground 0+1@1", "ground 5+1@-3", "ground 10+1@-3", "hole 1+10@-3"));
}

TEST_F(RunRules, AnUnlistedKeyPlaysTheZonesLargest) {
    const auto choose = [](const UIZoneData::Tunnel_Config& listed, int key) {
        const UIZoneData zone{"zone", 0, listed};
        const LevelLoader::Choice choice = LevelLoader::ChooseVersion(&zone, key);
        return std::to_string(choice.key) + choice.version;
    };
    // Key 3 is not listed and gets 10, the largest as a number; the text junk is passed over. Key
    // 4 is listed without versions and falls back to version a.
    const UIZoneData::Tunnel_Config listed{{"2", {"b"}}, {"10", {"c"}}, {"4", {}}, {"junk", {"d"}}};
    EXPECT_EQ(choose(listed, 2), "2b");
    EXPECT_EQ(choose(listed, 3), "10c");
    EXPECT_EQ(choose(listed, 4), "4a");
    EXPECT_EQ(choose({}, 7), "7a") << "a zone that lists nothing plays the computed key";
    EXPECT_EQ(LevelLoader::ChooseVersion(nullptr, 7).key, 7);
}

TEST_F(RunRules, AGroundCarriesItsUpperHalfAndItsLedges) {
    const auto stands = [](float x, float y) {
        // The ground spans x 0 to 200 with its top at y 0 and its centre at -300. The 12 is the
        // reach above the top, the 20 that of the ledges beyond each side. Limits are exclusive:
        // 11 stands and 12 does not.
        return GroundQueries::IsAboveGround({x, y}, {100, -300}, {200, 600}, 20, 12);
    };
    EXPECT_TRUE(stands(100, 11));
    EXPECT_FALSE(stands(100, 12));
    EXPECT_TRUE(stands(100, -299));
    EXPECT_FALSE(stands(100, -300));
    EXPECT_TRUE(stands(210, -83));
    EXPECT_FALSE(stands(210, -88));
    EXPECT_FALSE(stands(220, 0));
    EXPECT_FALSE(stands(0, -200)) << "the very edge is a ledge";
}

}  // namespace
