/*
 * Checks the scenery around a run: theme skies, the bridge between zones, scrolling strips,
 * drifting decorations, gates and milestones. Tests that depend on speed, pauses or zone changes
 * start a run and step it through the driver, while the others build a single object from JSON and
 * drive its component directly. SkyOf reduces the two layers of a theme to one colour, so the
 * tests that use it first wait for a fade to end. The bridge test compares both layers itself,
 * because it has to notice the frame in which a fade begins.
 */
#include <limits>
#include <map>

#include "WorldTest.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "run/horde/BasePlayerObject.h"
#include "run/level/LevelStreamer.h"
#include "world/ground/GroundTransition.h"
#include "world/scenery/MilestoneObject.h"
#include "world/scenery/ScrollingBGTile.h"
#include "world/scenery/ThemeValue.h"
#include "world/scenery/TransitionObject.h"

using namespace engine;

namespace {

using Scenery = WorldTest;

/// The colour of the one sky layer that shows; fails while there is none, or more.
Color SkyOf(const Object& theme) {
    // The two alphas must add up to 1, so a fully shown layer leaves the other at 0 and the choice
    // below is clear.
    const Color first = theme.At<Image>("Glow1").color;
    const Color second = theme.At<Image>("Glow2").color;
    EXPECT_EQ(first.a + second.a, 1) << theme.name;
    return first.a > 0 ? first : second;
}

TEST_F(Scenery, EveryZoneChangeRaisesTheSpeedAndChangesTheSky) {
    StartRun(Level(Flat(24)), 5);
    const Object& theme = run().currentActiveTheme()->Owner();
    for (int zone = 1; zone <= 3; ++zone) {
        // Speed and sky are read before the wait, so each pass compares a zone with the one just
        // before it.
        const float speed = run().GetCurrenMoveXSpeed();
        const Color sky = SkyOf(theme);
        driver.WaitFor([&] { return run().realTunnelIdx() == zone; }, "the next zone");
        // The zone index changes first; the extra time lets the speed step and the fade of the sky
        // come to an end before they are read.
        driver.Wait(4);
        EXPECT_NEAR(run().GetCurrenMoveXSpeed(), speed + 0.43, 0.001);
        EXPECT_NE(SkyOf(theme), sky);
    }
}

// The bridge is one ground that moves on to each zone change. A level that ends before the horde has left the last one
// behind must not keep its gate from working at the next.
TEST_F(Scenery, HoweverShortTheLevelEachBridgeStepsTheSpeedAndFadesTheSkyAsTheHordeCrossesIt) {
    constexpr int ZONE_CHANGES = 3;
    // In map units from the bridge's start: the front edges of the gate's two trigger areas, and the head's reach and a
    // frame's run either side of them.
    constexpr float SPEED_AT = 1;
    // With the leeway, a fade may begin between 4.5 and 5.5 units from the bridge's start, and a
    // speed step may come between 0.5 and 1.5.
    constexpr float SKY_AT = 5;
    constexpr float LEEWAY = 0.5F;
    for (const int columns : {10, 12, 16, 19, 22, 40}) {
        SCOPED_TRACE(fmt::format("levels of {} columns", columns));
        StartRun(Level(Flat(columns)), 5);
        const LevelStreamer& streamer = run().Parts().streamer;
        const Object& theme = run().currentActiveTheme()->Owner();
        const auto sky = [&] { return std::pair{theme.At<Image>("Glow1").color, theme.At<Image>("Glow2").color}; };
        // Measured from the bridge's current place at every call, since the same ground is moved
        // on to the next zone change.
        const auto onBridge = [&] {
            return run().GetHeadZombie()->mapPos().x - streamer.m_groundTransition->mapPos().x;
        };

        // By zone step: where on its bridge the speed stepped, and where the sky began to fade.
        std::map<int, std::vector<float>> speedSteps;
        std::map<int, std::vector<float>> skyFades;
        float speed = run().GetCurrenMoveXSpeed();
        auto lastSky = sky();
        bool fading = false;
        // The loop goes on until the index has passed the last change under test, so the third
        // bridge is crossed completely before the records are judged. The frame limit turns a run
        // that never gets there into a failure.
        for (int frame = 0; streamer.m_tunnelIdx <= ZONE_CHANGES; ++frame) {
            ASSERT_LT(frame, 60 * 120);
            ASSERT_TRUE(run().IsPlaying());
            driver.Frame();
            // Read after the frame, so a step or fade seen in this frame is filed under the zone
            // step the streamer has now.
            const int step = streamer.m_tunnelIdx;
            if (run().GetCurrenMoveXSpeed() != speed) {
                EXPECT_NEAR(run().GetCurrenMoveXSpeed() - speed, 0.43, 0.001);
                EXPECT_EQ(run().realTunnelIdx(), step) << "the speed lags behind the zones";
                speedSteps[step].push_back(onBridge());
                speed = run().GetCurrenMoveXSpeed();
            }
            // A fade alters the sky over many frames. Only a changed frame that follows an
            // unchanged one is recorded, so one unbroken fade gives one entry, and a second fade
            // on the same bridge gives a second entry that fails the check below.
            const bool changes = sky() != lastSky;
            if (changes && !fading) skyFades[step].push_back(onBridge());
            fading = changes;
            lastSky = sky();
        }
        // Not a number unless it happened once.
        const auto once = [](std::map<int, std::vector<float>>& seen, int step) {
            // EXPECT_NEAR fails on a NaN, so a missing event and a repeated one both fail without
            // a separate check of the count. Indexing the map adds an empty list for a step that
            // has no record, which is why the map is taken as non-const.
            return seen[step].size() == 1 ? seen[step][0] : std::numeric_limits<float>::quiet_NaN();
        };
        EXPECT_TRUE(speedSteps[0].empty() && skyFades[0].empty()) << "the first zone has no gate";
        for (int step = 1; step <= ZONE_CHANGES; ++step) {
            EXPECT_NEAR(once(speedSteps, step), SPEED_AT, LEEWAY) << "the speed step at zone change " << step;
            EXPECT_NEAR(once(skyFades, step), SKY_AT, LEEWAY) << "the sky's fade at zone change " << step;
        }
    }
}

TEST_F(Scenery, EveryThemeKeepsItsSkyThroughItsWholePalette) {
    for (const Template* shipped : Template::InFolder("Theme")) {
        Object& theme = shipped->Instantiate();
        Frames();
        for (int change = 0; change < 6; ++change) {
            const Color before = SkyOf(theme);
            theme.Require<ThemeValue>().ChangeColorTheme();
            // Longer than the fade, so that SkyOf finds one layer showing and the colour compared
            // is the new one.
            Wait(1.6F);
            EXPECT_NE(SkyOf(theme), before);
        }
    }
}

TEST_F(Scenery, APaletteThatStartsAtItsEndWraps) {
    // The palette starts at index 2, blue, and has three entries, so the next change has to go to
    // index 0. That entry ends in a zero alpha, yet the expected sky is a red that shows: SkyOf
    // still wants the alphas of the layers to add up to 1.
    Object& theme = Make(R"({"base": "Theme/Theme0",
                             "ThemeValue": {"curColor": 2, "colorsTheme": ["#ff000000", "#00ff00", "#0000ff"]}})");
    Frames();
    EXPECT_EQ(SkyOf(theme), Color::Hex(0x0000ff));
    theme.Require<ThemeValue>().ChangeColorTheme();
    Wait(1.6F);
    EXPECT_EQ(SkyOf(theme), Color::Hex(0xff0000));
}

TEST_F(Scenery, AStripKeepsItsPlaceAtAChangeOfSpeedAndNeverShowsAGap) {
    StartOnStreet();
    Object& strip = Make(R"({"ScrollingBGTile": {"speedOffset": 0.5},
                             "/A": {"size": 100}, "/B": {"size": 200}, "/C": {"size": 100}})");
    driver.Frame();
    for (int frame = 0; frame < 300; ++frame) {
        // Brings about the change of speed in the middle of the run. The strip must stand still in
        // this frame and follow the run's speed again from the next.
        if (frame == 100) MissionTargetManager::Instance()->mCurrentMissionTarget = 3;
        const float before = strip.At("B").position.x;
        driver.Frame();
        // A tile that goes to the back of the row moves by the row's whole width.
        const float moved = Repeat(before - strip.At("B").position.x + 1, 400) - 1;
        // With a row of 400, a tile that goes from -150 to 247 gives Repeat(-396, 400) - 1 = 4 - 1
        // = 3, the same as a plain move of 3 to the left. The 1 added and taken off again keeps a
        // tiny negative rounding error from turning into almost 400.
        ASSERT_NEAR(moved, frame == 100 ? 0 : run().GetCurrenMoveXSpeed(), 0.01) << "frame " << frame;

        Rect covered;
        for (const Object* tile : strip.Children()) {
            covered = covered.Union({tile->position, tile->position + tile->size});
        }
        // The widths 100, 200 and 100 add up to 400, so a gap between tiles would make the box
        // around them wider and an overlap would make it narrower.
        ASSERT_NEAR(covered.Width(), 400, 0.01);
    }
}

TEST_F(Scenery, ADecorationDriftsOnAfterAPauseAndIsGoneAtTheEdge) {
    StartOnStreet();
    const Object& deco = Make(R"({"pos": [100, 0], "size": 20, "DecoObject": {"layerType": "LAYER_2"}})");
    driver.Wait(1);
    EXPECT_NEAR(deco.position.x, 100 - 36, 2);

    // The decoration moves about 36 a second. The paused second must add nothing, so two seconds
    // of play put it at 28 and not at -8.
    run().m_bPausing = true;
    driver.Wait(1);
    run().m_bPausing = false;
    driver.Wait(1);
    EXPECT_NEAR(deco.position.x, 100 - 72, 2);
    // Two more seconds would take it to about -44, further left of zero than its own size of 20.
    driver.Wait(2);
    EXPECT_FALSE(deco.IsActiveSelf());
}

TEST_F(Scenery, TheGateShowsOnePieceOnEachSide) {
    Object& gate = Make(R"({"TransitionObject": {"leftZones": ["L1", "L2"], "rightZones": ["R1", "R2"]},
                            "/L${n}": {"repeat": 2, "active": false}, "/R${n}": {"repeat": 2, "active": false}})");
    gate.Require<TransitionObject>().Setup(0, 1);
    // The second call must also hide what the first one showed. Left index 1 is L2 and right index
    // 0 is R1; a piece left over from the first call would appear in the string as well.
    gate.Require<TransitionObject>().Setup(1, 0);
    std::string shown;
    for (const Object* piece : gate.Children()) shown += piece->IsActive() ? piece->name : "";
    EXPECT_EQ(shown, "L2R1");
}

TEST_F(Scenery, AMilestoneStaysUntilFarBehind) {
    Object& object = Make(R"({"MilestoneObject": {"m_valueText": "."}, "Text": {}, "/Post": {"Sprite": {}}})");
    auto& milestone = object.Require<MilestoneObject>();
    milestone.SetSize({2, 3});
    EXPECT_EQ(object.At("Post").scale, Vec2(2, 3));
    // One position on either side of the limit of -24. The nearer one comes first, while the
    // milestone is still active, and OnGameStep is what applies the limit.
    for (const float x : {-23.9F, -24.1F}) {
        milestone.SetMapPos({x, 0});
        milestone.OnGameStep(0);
        EXPECT_EQ(object.IsActiveSelf(), x > -24);
    }
}

}  // namespace
