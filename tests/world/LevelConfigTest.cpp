/*
 * Checks how a level's height map text becomes lane numbers and back, how one level is copied over
 * or put in front of another, and how it is written as JSON. LevelOf builds small levels whose
 * objects are marked as already placed, so that a copy can be seen to drop the mark. Most
 * comparisons of objects look at their column alone.
 */
#include "foundation/config/LevelConfig.h"

#include <gmock/gmock.h>

#include "foundation/json/JsonRecord.h"

using testing::ElementsAre;
using testing::Field;

namespace {

LevelConfig LevelOf(std::string heightMap, const std::vector<int>& columnsOfObjects) {
    LevelConfig level;
    level.HeightMap = std::move(heightMap);
    for (const int column : columnsOfObjects)
        level.PlacementObjects.push_back({.MapX = column, .hasPlacedOnMap = true});
    return level;
}

auto AtColumn(int column) {
    return Field(&PlacementObjectInfo::MapX, column);
}

TEST(LevelConfig, WhateverIsNoLaneIsAHole) {
    LevelConfig level = LevelOf("01.32x", {});
    EXPECT_THAT(level.GetHeightMap(), ElementsAre(0, 1, -1, 3, -1, -1));

    level.SetHeightMap({3, -1, 2, 1, 0});
    EXPECT_EQ(level.HeightMap, "3..10");
}

TEST(LevelConfig, ACopyIsStillToBePlaced) {
    LevelConfig copy = LevelOf("000", {1, 2});
    copy.CopyFrom(LevelOf("1.1", {2}));

    EXPECT_THAT(copy.GetHeightMap(), ElementsAre(1, -1, 1));
    ASSERT_THAT(copy.PlacementObjects, ElementsAre(AtColumn(2)));
    EXPECT_FALSE(copy.PlacementObjects[0].hasPlacedOnMap);
}

TEST(LevelConfig, AMergedHeadPushesTheLevelBack) {
    LevelConfig level = LevelOf("0.0", {2});
    // The head is two columns long, so the old object moves from column 2 to 2 + 2 = 4. The head's
    // objects end up before it, in reverse order.
    level.MergeHead(LevelOf("11", {0, 1}));

    EXPECT_EQ(level.HeightMap, "110.0");
    EXPECT_THAT(level.PlacementObjects, ElementsAre(AtColumn(1), AtColumn(0), AtColumn(4)));
}

TEST(LevelConfig, IsStoredWithItsKeysInOrder) {
    LevelConfig level{.Version = 'b', .ZoneIdx = 1, .TunnelIdx = 7, .HeightMap = "0.1", .PlacementObjects = {}};
    level.PlacementObjects.push_back({ObjectType::Human, 1.5F, 1, 2, 1, 3});

    EXPECT_EQ(JsonRecord::Write(level),
              R"({"Version":"b","ZoneIdx":1,"TunnelIdx":7,"HeightMap":"0.1","PlacementObjects":[)"
              R"({"ObjectType":2,"SizeX":1.5,"SizeY":1.0,"MapX":2,"MapY":1,"Count":3,"hasPlacedOnMap":false}]})");
}

}  // namespace
