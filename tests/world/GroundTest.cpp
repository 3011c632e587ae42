/*
 * Checks the ground under the horde: its outline, its paving, and the pieces that move. Some tests
 * make a single piece, place it and call `OnGameStep` by hand, which gives exact positions; others
 * play real runs and look at what is on the screen. The paving tests share `AddPavedStretches`,
 * which collects the street pieces sorted by their left ends, and then walk along them with an
 * `edge` up to which the street is known to be covered. Map positions count in columns, world
 * positions in pixels, 120 to a column.
 */
#include <optional>
#include <set>

#include "WorldTest.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "run/horde/BasePlayerObject.h"
#include "run/level/LevelStreamer.h"
#include "world/Sight.h"
#include "world/ground/FirstGroundTiles.h"
#include "world/ground/GroundBufferObject.h"
#include "world/ground/GroundSwitchObject.h"
#include "world/ground/GroundTransition.h"
#include "world/ground/SegmentObject.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using Ground = WorldTest;

TEST_F(Ground, ItsOutlineHasNotchedCornersAndReachesFarDown) {
    auto& ground = Template::Get("preloads/GroundObject").Instantiate().Require<GroundObject>();
    ground.SetSize(4, 1);

    EXPECT_EQ(ground.Owner().size, Vec2(480, 720));
    // The outline is closed, its last point being its first again. It keeps 5 pixels inside the
    // ground's sides and top, and each upper corner is cut by a notch of 40 by 40.
    EXPECT_THAT(ground.Owner().Require<EdgeCollider>().points,
                ElementsAre(Vec2(5, -720), Vec2(5, -45), Vec2(45, -45), Vec2(45, -5), Vec2(435, -5), Vec2(435, -45),
                            Vec2(475, -45), Vec2(475, -720), Vec2(5, -720)));
    ground.SetSize(1, 98);
    // A height of 1 came out above as 720 pixels, which is 6 units, so 5 are added below. For 98
    // that would make 103, but the depth stops at 100.
    EXPECT_EQ(ground.mapSize().y, 100);
}

/// Adds the left and right ends, in world units, of the street pieces that are drawn.
void AddPavedStretches(Object& ground, std::map<float, float>& ends) {
    for (const Sprite* sprite : ground.GetAllInChildren<Sprite>()) {
        if (!sprite->Owner().name.starts_with("Tile")) continue;
        const Affine place = sprite->Owner().WorldMatrix();
        const float left = place.origin.x;
        // The right end goes through the same matrix as the left, so a scaled piece counts with
        // the width at which it is drawn. The left end is the key: a second piece at the same
        // place is not added, and fails the test.
        EXPECT_TRUE(ends.emplace(left, (place * Vec2{sprite->picture->size.x, 0}).x).second)
            << "two pieces at " << left;
    }
}

TEST_F(Ground, ItsPiecesCoverEveryWidthWithoutGapOrOverlap) {
    auto& ground = Template::Get("preloads/GroundObject").Instantiate().Require<GroundObject>();
    std::set<std::string> seen;
    // From wide to narrow on one and the same object, so that pieces left over from the width
    // before would show up as an overlap or beyond the end.
    for (int width = 64; width > 0; --width) {
        ground.SetSize(static_cast<float>(width), 1);
        ground.Setup();

        std::map<float, float> stretches;
        AddPavedStretches(ground.Owner(), stretches);
        float edge = 0;
        // The map is sorted by left end, so each piece must begin where the one before it ended. A
        // gap and an overlap both fail here, and the check after the loop catches a street that is
        // too short or too long.
        for (const auto& [left, right] : stretches) {
            ASSERT_NEAR(left, edge, 0.01) << "width " << width;
            edge = right;
        }
        ASSERT_NEAR(edge, width * 120, 0.01);
        for (const Sprite* sprite : ground.Owner().GetAllInChildren<Sprite>()) {
            // Sprites directly under the ground are passed over; those deeper down must, over all
            // widths, be just the five kinds of tile.
            if (sprite->Owner().Parent() != &ground.Owner()) seen.insert(sprite->Owner().name);
        }
    }
    EXPECT_THAT(seen, ElementsAre("Tile1", "Tile2", "Tile3", "Tile4", "Tile5"));
}

// Wider than its pieces reach, as a hand-made level or a transition ground that grows while the next zone loads.
TEST_F(Ground, AWideStreetIsPavedWhereverTheHeadRunsOnIt) {
    struct Case {
        int width;
        int growthPerColumn;
    };
    for (const auto [startWidth, growthPerColumn] : {Case{65, 0}, {68, 0}, {130, 0}, {1003, 0}, {16, 6}}) {
        SCOPED_TRACE(startWidth);
        auto& ground = Template::Get("preloads/GroundObject").Instantiate().Require<GroundObject>();
        int width = startWidth;
        ground.SetSize(static_cast<float>(width), 1);
        ground.Setup();
        // Moves the ground left by a quarter of a column at a time, as if the head ran along it.
        // The bound is read anew each time, so a growing street is followed to its new end: from
        // 16 it grows by 6 a column until it reaches 202.
        for (int quarter = 0; quarter < 4 * width; ++quarter) {
            const float x = -0.25F * static_cast<float>(quarter);
            ground.SetMapPos({x, 0});
            if (growthPerColumn > 0 && quarter % 4 == 0 && width < 200) {
                width += growthPerColumn;
                ground.SetSize(static_cast<float>(width), 1);
                ground.Setup();
            }
            // A step of no time lets the ground rearrange its pieces without anything else moving
            // on.
            ground.OnGameStep(0);

            std::map<float, float> stretches;
            AddPavedStretches(ground.Owner(), stretches);
            const float origin = ground.Owner().WorldPosition().x;
            // In pixels from the segment's left end: what lies from where objects leave to where they wake.
            float edge = std::max(0.0F, Sight::BEHIND - x) * 120;
            const float needed = std::min(static_cast<float>(width), Sight::AHEAD - x) * 120;
            for (const auto& [left, right] : stretches) {
                // Pieces may overlap here, unlike in the test above. One that starts beyond the
                // edge leaves a gap, and the edge then stays behind and fails the check below.
                if (left - origin <= edge + 0.01F) edge = std::max(edge, right - origin);
            }
            ASSERT_GE(edge, needed - 0.01F) << "bare street with the head at column " << -x << " of " << width;
        }
    }
}

TEST_F(Ground, ALongFlatStreetIsPavedAsFarAsItGoes) {
    constexpr int STREET = 120;
    StartRun(Level(Flat(STREET)));
    for (const float column : {30.0F, 70.0F, 110.0F}) {
        ASSERT_TRUE(RunTo(column));
        const Rect view = Screen::View();
        std::map<float, float> stretches;
        // Pieces of all grounds in use go into one map, so the street may run on from one ground
        // to the next.
        for (GroundObject* ground : InUse<GroundObject>()) AddPavedStretches(ground->Owner(), stretches);
        float edge = view.min.x;
        for (const auto& [left, right] : stretches) {
            if (left <= edge + 0.5F) edge = std::max(edge, right);
        }
        // The edge began at the left of the view, so reaching its right side means that no bare
        // stretch is on the screen.
        EXPECT_GE(edge, view.max.x) << "bare street at column " << column;
    }
}

// There is one bridge, and it moves on to each zone change. After a level of ten columns the horde is only just leaving
// it when the next one is due.
TEST_F(Ground, HoweverShortTheLevelTheBridgeMovesOnOnlyOnceTheHordeHasLeftItAndItIsOutOfSight) {
    constexpr int ZONE_CHANGES = 3;
    constexpr int ZOMBIES = 80;
    // Enough for a runner that has lost its footing to have fallen out of play.
    constexpr float AFTER_THE_LAST = 2;
    for (const int columns : {10, 11, 12, 16, 40}) {
        SCOPED_TRACE(fmt::format("levels of {} columns", columns));
        StartRun(Level(Flat(columns)), ZOMBIES);
        const LevelStreamer& streamer = run().Parts().streamer;
        const Object& bridge = streamer.m_groundTransition->Owner();
        const auto inSight = [](const Rect& place) {
            const Rect view = Screen::View();
            return place.max.x > view.min.x && place.min.x < view.max.x;
        };

        std::optional<Rect> before;
        int moves = 0;
        // The bridge of zone step 0 moves on to the first zone change, that one to the second, and so on.
        float remaining = AFTER_THE_LAST;
        for (int frame = 0; remaining > 0; ++frame) {
            // Two minutes at 60 frames a second, so that a run that never gets to its last zone
            // change fails instead of going on for ever.
            ASSERT_LT(frame, 60 * 120);
            ASSERT_TRUE(run().IsPlaying());
            driver.Frame();
            if (streamer.m_tunnelIdx > ZONE_CHANGES) remaining -= Time::FRAME;
            if (!bridge.IsActiveSelf()) {
                // While the bridge is put away it has no place to compare; without this, its
                // return further right would count as a move.
                before.reset();
                continue;
            }
            const Rect now = bridge.WorldRect();
            // The ground only scrolls to the left, so a bridge that is further right than in the
            // last frame has been moved. Both the place it left and the place it came to must be
            // out of sight.
            if (before && now.min.x > before->min.x) {
                ++moves;
                EXPECT_FALSE(inSight(*before)) << "the bridge vanished from the screen at move " << moves;
                EXPECT_FALSE(inSight(now)) << "the bridge turned up on the screen at move " << moves;
            }
            before = now;
        }
        EXPECT_EQ(run().CountZombie(), ZOMBIES) << "runners lost at a zone change";
    }
}

TEST_F(Ground, APlatformRisesToTheStreetOnceTheHeadIsClose) {
    StartOnStreet();
    auto& platform = *run().SpawnGameObject<GroundBufferObject>();
    const float head = run().GetHeadZombie()->mapPos().x;
    platform.SetSize(1, 2.2F);
    platform.Setup();

    platform.SetMapPos({head + 1.51F, -4.8F});
    // At 1.51 columns ahead the platform stays down however often it is stepped; 1.49 is close
    // enough to set it off.
    for (int step = 0; step < 3; ++step) platform.OnGameStep(0.1F);
    EXPECT_EQ(platform.mapPos().y, -4.8F);

    platform.SetMapPos({head + 1.49F, -4.8F});
    platform.OnGameStep(0.1F);
    // The step before only starts the rise, which lasts as long as the horde takes to run one
    // column. Half that time brings the platform halfway, from -4.8 to -2.4. The long step after
    // it must stop at the street and not overshoot.
    platform.OnGameStep(0.5F / run().GetCurrenMoveXSpeed());
    EXPECT_NEAR(platform.mapPos().y, -2.4, 0.001);
    platform.OnGameStep(1);
    EXPECT_EQ(platform.mapPos().y, 0);
}

TEST_F(Ground, ASwitchChangesLaneOnceTheHeadIsOnIt) {
    StartOnStreet();
    auto& ground = Make(R"({"GroundSwitchObject": {}})").Require<GroundSwitchObject>();
    // Goes both ways between the lanes at 0 and 1.2. `Setup` comes first each time, so that the
    // second round starts from a switch that has not been used.
    for (const auto& [from, to] : {std::pair{0.0F, 1.2F}, {1.2F, 0.0F}}) {
        ground.Setup();
        ground.SetMapPos({-0.2F, from});
        for (int step = 0; step < 3; ++step) ground.OnGameStep(0.6F);
        EXPECT_EQ(ground.mapPos().y, from);

        ground.SetMapPos({-1, from});
        for (int step = 0; step < 3; ++step) ground.OnGameStep(0.6F);
        EXPECT_EQ(ground.mapPos().y, to);
    }
}

TEST_F(Ground, APlainSegmentStretchesItsPicturesAndLeavesWithItsRightEnd) {
    Object& object = Make(R"({"pivot": "top-left", "SegmentObject": {}, "BoxCollider": {},
                              "/Tile${n}": {"repeat": 2, "Image": {}}})");
    auto& segment = object.Require<SegmentObject>();
    segment.SetSize(3, 2);
    // 3 by 2 columns are 360 by 240 pixels, shared by two pictures of 180 each. The pivot is the
    // top left corner and y points up, so the collider's middle lies at (180, -120).
    EXPECT_EQ(object.At("Tile2").size, Vec2(180, 240));
    EXPECT_EQ(object.At("Tile2").LocalPosition(), Vec2(180, 0));
    EXPECT_EQ(object.Require<BoxCollider>().offset, Vec2(180, -120));

    // With a width of 3 the right end lies at -7.9 and then at -8.1, on either side of the 8
    // columns behind at which the segment is put away.
    for (const float x : {-10.9F, -11.1F}) {
        segment.SetMapPos({x, 0});
        segment.OnGameStep(0);
        EXPECT_EQ(object.IsActiveSelf(), x > -11);
    }
}

TEST_F(Ground, TheStartStripCoversTheMenuForAsLongAsItScrolls) {
    EnterMenu();
    const Object& strip = World::Find<FirstGroundTiles>()->Owner();
    std::set<float> places;
    for (int frame = 0; frame < 400; ++frame) {
        driver.Frame();
        places.insert(strip.position.x);
        ASSERT_LE(strip.WorldRect().min.x, Screen::View().min.x);
        ASSERT_GE(strip.WorldRect().max.x, Screen::View().max.x);
    }
    // Proves that the strip did scroll; one that stood still would pass the two checks above
    // without showing anything.
    EXPECT_GT(places.size(), 100U);
}

TEST_F(Ground, TheStartStripStaysJoinedToTheStreetWhenTheSpeedChanges) {
    StartOnStreet();
    const Object& strip = World::Find<FirstGroundTiles>()->Owner();
    const Object& street = World::Find<GroundTransition>()->Owner();
    driver.Wait(0.5F);
    // Changes the star stage, and with it the speed, while the strip is still on its way out. If
    // strip and street did not move at the same pace, a gap or an overlap would open between them.
    MissionTargetManager::Instance()->mCurrentMissionTarget = 3;
    driver.Wait(0.5F);
    EXPECT_NEAR(strip.WorldRect().max.x, street.WorldRect().min.x, 0.1);

    ASSERT_TRUE(RunTo(8));
    EXPECT_FALSE(strip.IsActiveSelf());
}

}  // namespace
