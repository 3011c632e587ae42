/*
 * Exercises the helpers of UtilityHandler: frame waits, curved moves, slides out of view and back,
 * ids, time texts, rounding and a JSON wrapper for lists. Tests whose helpers depend on passing
 * time use the FoundationTest fixture, where routines and tweens advance only through Frames, so
 * an expectation about them must come after enough frames. The pure conversions need no scene and
 * use plain TEST.
 */
#include "foundation/util/UtilityHandler.h"

#include "FoundationTest.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"

using engine::Object;
using engine::TimeSpan;
using engine::Vec2;
using namespace UtilityHandler;
using enum Direction_Define;

namespace {

using UtilityHandlerTest = FoundationTest;

TEST_F(UtilityHandlerTest, WaitsForExactlySoManyFrames) {
    auto& host = Object::Create("host").Add<engine::Component>();
    std::string calls;
    host.StartRoutine(WaitForFrames(0, [&] { calls += '0'; }));
    host.StartRoutine(WaitForFrames(2, [&] { calls += '2'; }));
    // An empty callback has to be tolerated: this wait runs out within the two frames below with
    // nothing to call.
    host.StartRoutine(WaitForFrames(1, {}));
    Frames(1);
    EXPECT_EQ(calls, "0");
    Frames(1);
    EXPECT_EQ(calls, "02");
}

TEST_F(UtilityHandlerTest, ACurvedMoveBendsThroughItsMiddleAndEndsOnTarget) {
    struct Case {
        Vec2 start, target;
        Direction_Define side;
        Vec2 middle;
    };
    // The middle is the midpoint of the straight path shifted by 100 along one axis. From {50, 0}
    // to {0, 200} the midpoint is {25, 100}, and BOTTOM makes it {125, 100}, although the path
    // slants. The last case covers a move of no length with a side outside the named ones.
    for (const auto& [start, target, side, middle] :
         {Case{{0, 0}, {200, 0}, LEFT, {100, 100}}, Case{{0, 0}, {0, 200}, TOP, {-100, 100}},
          Case{{50, 0}, {0, 200}, BOTTOM, {125, 100}}, Case{{9, 9}, {9, 9}, Direction_Define{4}, {9, 9}}}) {
        Object& coin = Object::Create("coin");
        coin.position = start;
        int completions = 0;
        MoveDOTweenSpline(coin, target, 100, side, 2, engine::Ease::Linear, [&] { ++completions; });
        float nearest = 1000;
        for (int frame = 0; frame < 125; ++frame) {
            Frames(1);
            // The position is sampled once a frame and may step over the exact middle, hence the
            // tolerance of 2 below.
            nearest = std::min(nearest, glm::distance(coin.position, middle));
        }
        EXPECT_LT(nearest, 2) << EnumName(side);
        EXPECT_EQ(coin.position, target);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(UtilityHandlerTest, SlidesAnObjectWithAllItsPicturesOutOfViewAndBack) {
    const engine::Picture picture{.size = {40, 20}};
    Object& sign = Object::Create("sign");
    Object& board = Object::Create("board", &sign);
    board.position = {30, 0};
    board.Add<engine::Sprite>().picture = &picture;
    EXPECT_FALSE(IsOutSideCameraBound(sign, LEFT));

    MoveOut(sign, LEFT, 0.1f, /*disableWhenHide=*/true);
    Frames(10);
    // The board reaches 30 + 40 / 2 = 50 to the right of the sign, so the sign must go 50 beyond
    // the edge at -270 before its child is hidden too.
    EXPECT_EQ(sign.position, Vec2(-270 - 50, 0));
    EXPECT_TRUE(IsOutSideCameraBound(sign, LEFT));
    EXPECT_FALSE(sign.IsActive());

    MoveIn(sign, TOP, 0.1f);
    // Entering from the top changes only y: the start is the edge at 480 plus half the picture's
    // height, while x keeps the -320 of the slide out.
    EXPECT_EQ(sign.position, Vec2(-320, 480 + 10));
    Frames(10);
    EXPECT_EQ(sign.position, Vec2(-320, 0));
    EXPECT_TRUE(sign.IsActive());
}

TEST_F(UtilityHandlerTest, UserIdsDifferFromMomentToMoment) {
    const std::uint64_t first = GenerateUserId();
    EXPECT_EQ(GenerateUserId(), first);
    Frames(1);
    EXPECT_NE(GenerateUserId(), first);
}

TEST(UtilityHandler, SpansReadPlaceByPlace) {
    // Places that are zero are left out: 93605 is 86400 + 2 * 3600 + 5, which has no minutes. A
    // unit gets its plural s unless its number is exactly 1, so -1 takes it as well.
    for (const auto& [seconds, text] : {std::pair(0.5, "0 s"),
                                        {61, "1 m, 1 s"},
                                        {3600, "1 h"},
                                        {172800, "2 ds"},
                                        {93605, "1 d, 2 hs, 5 ss"},
                                        {-61, "-1 ms, -1 ss"}}) {
        EXPECT_EQ(ToReadableString(TimeSpan::FromSeconds(seconds)), text);
    }
    EXPECT_EQ(ToReadableAgeString(TimeSpan::FromDays(600)), "2");
}

TEST(UtilityHandler, RoundsHalvesToEven) {
    // Both inputs are exact in binary and therefore true ties: 12.5 hundredths go to 12, 37.5 to
    // 38.
    EXPECT_EQ(Round(0.125f, 2), 0.12f);
    EXPECT_EQ(Round(0.375f, 2), 0.38f);
}

TEST(UtilityHandler, StoresBareListsInAWrapper) {
    EXPECT_EQ(arrayToJson<int>({}), R"({"array":[]})");
    EXPECT_EQ(getJsonArray<int>(arrayToJson<int>({3, -1})), (std::vector{3, -1}));
    EXPECT_THROW(getJsonArray<int>("[3]"), engine::Error);
}

}  // namespace
