/*
 * Drives a strip of six pages through glides, a drag, wheel speeds and changes of its pages. The
 * tests compare the strip's own page number with where that page really lies in the world, so the
 * two cannot drift apart unnoticed.
 */
#include "shell/widgets/HorizontalScrollSnapRandom.h"

#include "support/GameTest.h"

using namespace engine;

namespace {

// The spacing of 150 is the strip's size of 100 times its pageStep of 1.5. The window is 300 wide,
// which reaches 150 to either side of the middle.
class HorizontalScrollSnapRandomTest : public GameTest {
protected:
    /// Six pages, 150 apart, in the middle of the screen.
    HorizontalScrollSnapRandom& strip = Make(R"({
        "size": 100, "HorizontalScrollSnapRandom": {"content": "pages", "pageStep": 1.5, "mask": "window"},
        "/window": {"size": 300}, "/pages": {"/page${i}": {"repeat": 6}}})")
                                            .Require<HorizontalScrollSnapRandom>();

    // A result of 0 means that the page lies exactly in the middle of the screen.
    float MiddleOf(int page) const { return strip.content->ChildAt(page).WorldRect().Center().x; }
};

TEST_F(HorizontalScrollSnapRandomTest, AGlideEndsOnItsPageAndTellsOnce) {
    int arrivals = 0;
    HorizontalScrollSnapRandom::OnRunFinishHandle().Add([&] { ++arrivals; });
    strip.MovingToIndex(3, 2);
    Wait(1);
    EXPECT_EQ(arrivals, 0);
    Wait(4);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(strip.CurrentPage(), 5);
    EXPECT_EQ(MiddleOf(5), 0);
    // Page 4 is centred 150 away, on the edge of the window, and stays active, while page 3 is 300
    // away and is switched off.
    EXPECT_TRUE(strip.content->ChildAt(4).IsActive());
    EXPECT_FALSE(strip.content->ChildAt(3).IsActive());

    // Switching the strip off and on again starts it over at its first page.
    strip.Owner().SetActive(false);
    strip.Owner().SetActive(true);
    EXPECT_EQ(MiddleOf(0), 0);
}

// The strip cannot be scrolled past its last page, so a glide aimed beyond it would never arrive.
TEST_F(HorizontalScrollSnapRandomTest, AGlideBeyondTheLastPageEndsOnIt) {
    int arrivals = 0;
    HorizontalScrollSnapRandom::OnRunFinishHandle().Add([&] { ++arrivals; });
    strip.MovingToIndex(10, 2);
    Wait(5);
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(strip.IsGliding());
    EXPECT_EQ(strip.CurrentPage(), 5);
}

TEST_F(HorizontalScrollSnapRandomTest, ADragComesToRestOnAPage) {
    driver.Drag({300, 480}, {200, 480});
    Wait(4);
    EXPECT_GT(strip.CurrentPage(), 0);
    EXPECT_EQ(MiddleOf(strip.CurrentPage()), 0);
}

TEST_F(HorizontalScrollSnapRandomTest, ASpeedIsSlowBetweenTheStartingSpeedAndTheThresholdOnEitherSide) {
    constexpr float STARTING_SPEED = 20;
    constexpr float WHEEL_SPEED = 450;  // of one notch
    strip.swipeVelocityThreshold = 100;
    for (const auto& [speed, isSlow] : {std::pair{50.0F, true},
                                        {10.0F, false},
                                        {150.0F, false},
                                        {-50.0F, true},
                                        {-10.0F, false},
                                        {-150.0F, false},
                                        {0.0F, false}}) {
        SCOPED_TRACE(speed);
        // Scrolling to the present offset has to clear the speed left by the previous case, or the
        // wheel would add to it and the assertion below would fail.
        strip.ScrollTo(strip.Offset());
        strip.OnWheel(speed / WHEEL_SPEED);
        // The strip's velocity has the opposite sign of the wheel's movement.
        ASSERT_FLOAT_EQ(-strip.Velocity(), speed);
        EXPECT_EQ(strip.IsRectMovingSlowerThanThreshold(STARTING_SPEED), isSlow);
    }
}

TEST_F(HorizontalScrollSnapRandomTest, PagesComeAndGo) {
    strip.GoToPage(5);
    EXPECT_EQ(strip.RemoveChild(6), nullptr);
    // Taking out a page before the current one moves the current number from 5 to 4, though the
    // same page stays in view.
    Object* removed = strip.RemoveChild(1);
    EXPECT_EQ(removed->name, "page1");
    EXPECT_EQ(strip.CurrentPage(), 4);
    strip.AddChild(*removed);
    // The page returns at the end, as index 5, one step of 150 to the right of current page 4.
    EXPECT_EQ(MiddleOf(5), 150);
    EXPECT_EQ(strip.RemoveAllChildren().back(), removed);
    EXPECT_EQ(strip.CurrentPage(), 0);
}

}  // namespace
