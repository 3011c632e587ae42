/*
 * Checks the boosts that are bought with an ad: each tier in turn, its clock, a skipped ad and a
 * restart. A click sets clickedBoost, the end of the ad clears it, and currentBoost then tells
 * what is running. Waits are part of the checks, because the clock runs on game time.
 */
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "shop/ShopTest.h"
#include "shop/boost/BoostControl.h"

using namespace engine;

namespace {

class BoostTest : public ShopTest {
protected:
    // Null while no boost is running.
    static const BoostItem* Running() { return BoostControl::Instance()->currentBoost; }

    void BuyBoost(int multiplier) {
        // Waiting before the click rather than after the ad lets the caller see a fresh clock,
        // still at 01:59.
        driver.Wait(4);
        driver.Click(fmt::format("btn_boost_x{}", multiplier));
        WatchAd();
    }
};

}  // namespace

TEST_F(BoostTest, EachTierRevealsTheNextAndTheLastRunsOutAfterItsTime) {
    EnterMenu();
    for (const int multiplier : {2, 3, 4}) {
        BuyBoost(multiplier);
        ASSERT_TRUE(Running());
        EXPECT_EQ(Running()->boost, multiplier);
        for (const int tier : {2, 3, 4}) {
            // After x2 only the x3 button is on, and after x4 none is, since the list has no x5.
            EXPECT_EQ(IsOn(fmt::format("btn_boost_x{}", tier)), tier == multiplier + 1);
            EXPECT_EQ(TextOf(fmt::format("panel_status/status_x{}/lblTime", tier)),
                      tier == multiplier ? "01:59" : "(hidden)");
        }
    }
    // Five seconds with game time stopped must not count. The 119 after them take the clock from
    // 01:59 to 00:00, and one more ends the boost.
    Time::SetScale(0);
    driver.Wait(5);
    Time::SetScale(1);
    driver.Wait(119);
    EXPECT_EQ(TextOf("panel_status/status_x4/lblTime"), "00:00");
    driver.Wait(1);
    EXPECT_FALSE(Running());
    EXPECT_FALSE(IsOn("status_x4"));
    EXPECT_TRUE(IsOn("btn_boost_x2"));
    EXPECT_EQ(Player().CurrentBoost(), 0);
}

TEST_F(BoostTest, AButtonWithoutATierIsNeverRevealedAndGivesNothing) {
    // The usual three buttons and an x5, for which there is no tier.
    SetResource("Shop/BoostFrame.json", R"({"size": [150, 64], "/btn_boost_x${boost}": {
        "repeat": [{"boost": 2, "shown": true}, {"boost": 3, "shown": false}, {"boost": 4, "shown": false},
                   {"boost": 5, "shown": false}],
        "base": "Kit/PriceButton", "with": {"text": "x${boost}", "icon": "video"}, "anchor": "fill", "size": 0,
        "active": "${shown}"}})");
    EnterMenu();
    for (const int multiplier : {2, 3, 4}) BuyBoost(multiplier);
    EXPECT_FALSE(IsOn("btn_boost_x5"));

    // The x5 button is hidden, so the search includes inactive ones. It is last because it ends
    // the repeat list.
    World::Find("BoostFrame")->GetAllInChildren<Button>(Include::Inactive).back()->Owner().SetActive(true);
    driver.Click("btn_boost_x5");
    EXPECT_TRUE(BoostControl::clickedBoost());
    WatchAd();
    EXPECT_FALSE(BoostControl::clickedBoost());
    ASSERT_TRUE(Running());
    // The ad for x5 changed nothing, so the x4 bought before is still running.
    EXPECT_EQ(Running()->boost, 4);
}

TEST_F(BoostTest, ASkippedAdGivesNothingAndFreesPlay) {
    EnterMenu();
    driver.Click("btn_boost_x2");
    EXPECT_TRUE(BoostControl::clickedBoost());
    // The flag has to be cleared after a skipped ad too, or play would stay blocked.
    WatchAd(/*toTheEnd=*/false);
    EXPECT_FALSE(Running());
    EXPECT_FALSE(BoostControl::clickedBoost());
    EXPECT_TRUE(Driver::ShowsText("No Internet Connection!"));
}

TEST_F(BoostTest, ItOutlastsARestartAndAQuitDuringLoadingAndShowsInTheRun) {
    UseLevel(Level(Flat(200)));
    EnterMenu();
    BuyBoost(2);
    driver.Wait(30);
    const int left = Running()->time;

    Launch();
    driver.WaitFor([] { return BoostControl::Existing(); }, "the set-up");
    // The boost control already exists but the menu is not open yet, so the next Launch quits in
    // the middle of loading. The saved time must survive that unchanged.
    ASSERT_EQ(Scenes::Current(), "Loading");
    Launch();
    EXPECT_EQ(Player().TimeBoost(), left);

    EnterMenu();
    ASSERT_TRUE(Running());
    // A few seconds may run off while the menu opens.
    EXPECT_NEAR(Running()->time, left, 4);
    Play();
    driver.Wait(2);
    EXPECT_EQ(TextOf("StatusBoost/status_x2/lblTime"), Running()->FormatTime());
}
