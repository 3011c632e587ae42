/*
 * Checks the generator that makes streets and fills them with objects. RandomZoneMap turns a
 * zone's hole counts into lane heights, RandomObjects places objects on such a street, and the
 * score functions rate a single place. Since the results are random, rules are checked over many
 * draws, while the scores use a fixed street and have exact values. HolesOf, Decode and EmptyGrid
 * translate between streets, text and the occupancy grid for these checks.
 */
#include "world/levels/ZoneSpawnHelper.h"

#include <map>
#include <set>

#include "foundation/config/DataConfigMrg.h"
#include "support/AppTest.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

namespace {

using Generator = AppTest;
using Heights = ZoneSpawnHelper::Heights;
// Repeats for the tests of random output; each draw has to keep the rule, not just the average.
constexpr int DRAWS = 100;

ZoneParam Zone(int shortHoles, int mediumHoles, int longHoles, int impossibleHoles, int laneChanges) {
    return {"0", "Test", 0, shortHoles, mediumHoles, longHoles, impossibleHoles, laneChanges};
}

struct Hole {
    int width;
    int laneBefore;
    int laneAfter;
};

// Collects the runs of holes from left to right. For the heights 0, 0, hole, hole, 1 it gives one
// hole of width 2 from lane 0 to lane 1. The first and last columns are read only as neighbours,
// and the first must be ground, or there would be no entry to widen.
std::vector<Hole> HolesOf(const Heights& heights) {
    std::vector<Hole> holes;
    for (size_t x = 1; x + 1 < heights.size(); ++x) {
        if (heights[x] != LevelConfig::HOLE) continue;
        if (heights[x - 1] != LevelConfig::HOLE) holes.push_back({0, heights[x - 1], 0});
        ++holes.back().width;
        // Overwritten at each column of the hole, so the value that stays is the lane after its
        // last column.
        holes.back().laneAfter = heights[x + 1];
    }
    return holes;
}

// Goes through LevelConfig, so the text is read just as the height map of a level is.
Heights Decode(std::string heightMap) {
    LevelConfig level;
    level.HeightMap = std::move(heightMap);
    return level.GetHeightMap();
}

ZoneSpawnHelper::Grid EmptyGrid(const Heights& heights) {
    ZoneSpawnHelper::Grid grid;
    grid.fill(std::vector(heights.size(), ZoneSpawnHelper::FREE));
    return grid;
}

TEST_F(Generator, AbsurdHoleCountsStillGiveAPlayableLevel) {
    constexpr int MOST = std::numeric_limits<int>::max();
    // The largest counts would overflow if they were simply added up, and the second zone mixes
    // negative counts with usable ones.
    for (const ZoneParam& zone : {Zone(MOST, MOST, MOST, MOST, MOST), Zone(-MOST, 6, 0, 0, -1)}) {
        LevelConfig level;
        level.SetHeightMap(ZoneSpawnHelper::RandomZoneMap(zone, 0, 4));
        EXPECT_TRUE(level.IsPlayable());
    }
}

TEST_F(Generator, GivesAZoneEachOfItsHolesInTheWidthOfItsClass) {
    for (int draw = 0; draw < DRAWS; ++draw) {
        const Heights heights = ZoneSpawnHelper::RandomZoneMap(Zone(2, 2, 1, 1, 0), 0, 5);
        std::multiset<int> widths;
        for (const Hole& hole : HolesOf(heights)) widths.insert(hole.width);
        // The multiset sorts the widths, so the order of the holes is free: short ones are 3 wide,
        // medium 4, long 5 and impossible 7.
        ASSERT_THAT(widths, ElementsAre(3, 3, 4, 4, 5, 7));
        // With no lane changes asked for, the whole street stays off the high lane.
        ASSERT_EQ(std::ranges::count(heights, 1), 0);
    }
}

TEST_F(Generator, NarrowsTheHoleBeforeAClimbAndEndsOnTheLowLane) {
    for (int draw = 0; draw < DRAWS; ++draw) {
        const Heights heights = ZoneSpawnHelper::RandomZoneMap(Zone(0, 0, 6, 0, 1), 0, 5);
        std::vector<int> climbs;
        for (const Hole& hole : HolesOf(heights)) {
            if (hole.laneAfter > hole.laneBefore) climbs.push_back(hole.width);
        }
        // Long holes are 5 wide, but the one in front of a climb must shrink to 2. One lane change
        // gives exactly one climb, and the street is back on the low lane at its end.
        ASSERT_THAT(climbs, ElementsAre(2));
        ASSERT_THAT(Heights(heights.end() - 2, heights.end()), ElementsAre(0, 0));
    }
}

TEST_F(Generator, AZoneOfFewerThanTwoHolesIsOnlyItsEnd) {
    // Neither the single hole nor the three lane changes leave a trace: two low columns are all
    // that remains, just as for a negative count.
    EXPECT_THAT(ZoneSpawnHelper::RandomZoneMap(Zone(1, 0, 0, 0, 3), 0, 5), ElementsAre(0, 0));
    EXPECT_THAT(ZoneSpawnHelper::RandomZoneMap(Zone(-4, 0, 0, 0, 0), 0, 5), ElementsAre(0, 0));
}

TEST_F(Generator, ScoresAPlaceByWhatLiesAroundIt) {
    // Columns 0 to 11 are low, 12 and 13 are the hole, 14 to 21 are low again and 22 to 27 are
    // high.
    const Heights heights = Decode("000000000000..00000000111111");
    auto grid = EmptyGrid(heights);
    // Puts an object on the low lane at column 17, for the cases on it and beside it.
    grid[0][17] = 0;

    using Helper = ZoneSpawnHelper;
    const struct {
        const char* what;
        decltype(&Helper::GetHumanScore) score;
        int x, y, width, expected;
    } cases[] = {
        {"human in the open", Helper::GetHumanScore, 5, 0, 1, 100},
        {"human at the brink", Helper::GetHumanScore, 11, 0, 1, 200},
        {"human beside an object", Helper::GetHumanScore, 18, 0, 1, 50},
        {"human on an object", Helper::GetHumanScore, 17, 0, 1, 0},
        {"human in the first columns", Helper::GetHumanScore, 1, 0, 1, 0},
        {"human in the last column", Helper::GetHumanScore, 27, 1, 1, 0},
        {"vehicle in the open", Helper::GetVehicleScore, 8, 0, 2, 100},
        {"vehicle near a hole", Helper::GetVehicleScore, 9, 0, 2, 0},
        {"bomb at the brink", Helper::GetBombScore, 11, 0, 1, 100},
        {"coins over a hole", Helper::GetGoldScore, 11, 0, 3, 200},
        {"coins that end in a hole", Helper::GetGoldScore, 9, 0, 3, 0},
        {"race over a hole", Helper::GetCarRaceScore, 4, 0, 10, 0},
        {"plane over a hole", Helper::GetPlaneRaceScore, 4, 0, 10, 100},
        {"low bonus in the high lane", Helper::GetBonusScore, 23, 0, 1, 0},
        {"high bonus over the low lane", Helper::GetBonusScore, 5, 1, 1, 100},
    };
    // Coins at 11 with width 3 cover the hole and have ground at 14, so they score; those at 9 end
    // at 11 with the hole right behind them and do not. The races at 4 cover columns 4 to 13, hole
    // included, which rules out cars but not planes.
    for (const auto& c : cases) EXPECT_EQ(c.score(c.x, c.y, c.width, 1, heights, grid), c.expected) << c.what;
}

TEST_F(Generator, PlacedObjectsShareNoColumnAndStandOnTheirLane) {
    for (int draw = 0; draw < DRAWS; ++draw) {
        const Heights heights = ZoneSpawnHelper::RandomZoneMap(DataConfigMrg::Instance()->zoneParams()[5], 0, 6);
        // The remainder spreads the 100 draws over tunnel rows 0 to 29, so each is tried at least
        // three times.
        const auto objects = ZoneSpawnHelper::RandomObjects(heights, draw % 30);
        ASSERT_GE(objects.size(), 8U);
        std::set<int> taken;
        for (const PlacementObjectInfo& object : objects) {
            using enum ObjectType;
            // Diamonds, bonuses and plane races may hang over a hole or another lane; the rest
            // need ground at their own height under every column.
            const bool stands = !std::set{Diamond, Bonus, PlaneRace}.contains(object.ObjectType);
            for (int x = object.MapX; x < object.MapX + static_cast<int>(std::ceil(object.SizeX)); ++x) {
                // The first two columns and the last one stay free.
                ASSERT_THAT(x, AllOf(Ge(2), Le(std::ssize(heights) - 2)));
                // The set holds columns without their lanes, so two objects on different lanes may
                // not share a column either.
                ASSERT_TRUE(taken.insert(x).second);
                ASSERT_TRUE(!stands || heights[x] == object.MapY);
            }
        }
    }
}

TEST_F(Generator, AGreedyTableRowIsCutDownAndItsVehiclesAreKnownOnes) {
    // The row asks for 50 vehicles of size 20 to 30 and for 5 groups of bombs, far more than a
    // level takes.
    SetResource("config_tunnels.csv",
                "Tunnel,CoinGroup,NumHumanGroup,MinSizeHuman,MaxSizeHuman,NumVehicles,MinVehicleSize,MaxVehicleSize,"
                "NumBombGroup,MinBombSize,MaxBombSize,MaxCarRace,MaxPlaneRace,BonusRate\n"
                "0,0,0,0,0,50,20,30,5,1,1,0,0,0\n");
    std::map<std::pair<ObjectType, int>, int> counts;
    for (const auto& object : ZoneSpawnHelper::RandomObjects(Heights(400, 0), 0)) {
        ++counts[{object.ObjectType, object.Count}];
    }
    // Sizes come down to 4 and the total to 32 objects: 31 vehicles and one bonus, which appears
    // although its rate is 0. The bombs find no room in that total.
    EXPECT_EQ(counts, (decltype(counts){{{ObjectType::Vehicle, 4}, 31}, {{ObjectType::Bonus, -1}, 1}}));
}

}  // namespace
