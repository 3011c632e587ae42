/*
 * Checks the world map's geometry, first as plain data and then in its scene. MapMesh turns a line
 * into a coloured strip, and MapPopup supplies the points: GenerateMenuMap lays out the zigzag,
 * and GetPoints reads an object's children and smooths the long spans between them.
 */
#include "engine/scene/World.h"
#include "support/GameTest.h"
#include "world/map/MapMesh.h"
#include "world/map/MapPopup.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using WorldMapTest = GameTest;

TEST_F(WorldMapTest, TheRoadIsAStripAboutItsLine) {
    auto& road = Object::Create("Road").Add<MapMesh>();
    road.LinePath({{0, 0}, {0, 50}, {50, 50}}, 4);
    // A second path must replace the first and leave none of its vertices behind. The width of 20
    // puts the edges 10 to either side of the line.
    road.LinePath({{0, 0}, {100, 0}}, 20);
    EXPECT_THAT(road.mapMesh().vertices, ElementsAre(Vec2(0, -10), Vec2(0, 10), Vec2(100, -10), Vec2(100, 10)));
    EXPECT_THAT(road.mapMesh().triangles, ElementsAre(0, 1, 2, 2, 1, 3));
    EXPECT_EQ(road.mapMesh().colors, std::vector(4, Color{0, 1, 0}));
}

TEST_F(WorldMapTest, OnlyLongSpansAreSmoothed) {
    // The span of 20 gets a point in its middle and the span of 16 none. That point fits a
    // Catmull-Rom curve whose missing first neighbour is mirrored to (-20, 0): x = (20 + 0 + 180 -
    // 20) / 16 = 11.25 and y = -16 / 16 = -1.
    const auto points = MapPopup::GetPoints(&Make(R"({"/a": {}, "/b": {"pos": [20, 0]}, "/c": {"pos": [20, 16]}})"));
    EXPECT_THAT(points, ElementsAre(Vec2(0, 0), Vec2(11.25, -1), Vec2(20, 0), Vec2(20, 16)));
    EXPECT_TRUE(MapPopup::GetPoints(nullptr).empty());
}

TEST_F(WorldMapTest, TheSceneSpreadsAHundredMarkersFromEndToEnd) {
    Launch("WorldMap");
    Frames();
    const Object& holder = *World::Find("Locations");
    const Object& road = holder.At("Road");
    const Object& end = road.ChildAt(road.ChildCount() - 1);
    EXPECT_LT(glm::distance(holder.At("lv_0").WorldPosition(), road.ChildAt(0).WorldPosition()), 0.1);
    EXPECT_LT(glm::distance(holder.At("lv_99").WorldPosition(), end.WorldPosition()), 0.1);
    EXPECT_EQ(holder.size.y, end.position.y + 100);
}

TEST_F(WorldMapTest, TheZigZagTurnsOnlyAtItsOuterColumns) {
    EXPECT_THAT(MapPopup::GenerateMenuMap(1), ElementsAre(Vec2(0, 100)));
    const auto points = MapPopup::GenerateMenuMap(50);
    // One start and two points for each further stop: 1 + 2 * 49 = 99. The odd count also keeps
    // points[i + 1] in range below.
    ASSERT_EQ(points.size(), 99);
    float direction = 1;
    for (size_t i = 1; i < points.size(); i += 2) {
        // Each odd point is a move sideways and the next one a climb of 100. The direction may
        // turn only where the row starts at an outer column, so a turn further in makes the
        // product below negative.
        if (std::abs(points[i - 1].x) == 200) direction = -direction;
        EXPECT_GE((points[i].x - points[i - 1].x) * direction, 100);
        EXPECT_LE(std::abs(points[i].x), 200);
        EXPECT_EQ(points[i].y, points[i - 1].y);
        EXPECT_EQ(points[i + 1], points[i] + Vec2(0, 100));
    }
}

}  // namespace
