/*
 * Plays the daily missions in the running game: three tasks are drawn, advanced by tracked
 * actions, paid, and finally exchanged for a chest. SwitchOn starts the feature, and
 * StartWithThreeTasks first swaps in a table that makes the draw predictable. Do then feeds
 * actions to the statistics and has MissionManager show the result. Time is moved by setting the
 * wall clock, after which the game needs some running time to notice the new day.
 */
#include <numeric>

#include "engine/core/Time.h"
#include "engine/storage/Store.h"
#include "missions/MissionsTest.h"
#include "missions/daily/MissionManager.h"
#include "missions/rewards/UITokenReward.h"
#include "shell/BackBtnManager.h"

using namespace engine;
using testing::Each;
using testing::ElementsAre;

namespace {

class DailyMissionsTest : public MissionsTest {
protected:
    /// Makes the calls that the shipped game leaves out.
    void SwitchOn() {
        config().InitMissionConfig();
        // InitData runs as a routine, so ShowMission is handed over as its callback instead of
        // being called directly. The half second that Show waits gives the routine time to finish.
        data().StartRoutine(data().InitData([] { MissionManager::Instance()->ShowMission(); }));
        Show(DialogIndex::Daily_mission);
    }

    /// Catch 5 to 9 humans; 2 coins in one run; buy a hat for gold. The other rows can never be drawn.
    void StartWithThreeTasks() {
        // The upper bound Nb01Max is exclusive: 5,10 gives goals from 5 to 9, and 2,3 can only
        // give 2. With one drawable row for each SlotQuest value, the slots hold 2, 47 and 370
        // whatever the random numbers are. The table must be in place before SwitchOn loads the
        // configuration.
        SetResource("config_quests.csv",
                    "Id,Status,Nb01Min,Nb01Max,FormatText,SlotQuest,Reward,TypeQuest,Bonus,TypeReward\n"
                    "MISSION_2,1,5,10,Catch %nb01,0,100,MULTI,0,0\n"
                    "MISSION_345,1,5,10,Locked form,0,100,MULTI,10,0\n"
                    "MISSION_47,1,2,3,Coins %nb01,1,3,ONE,0,1\n"
                    "MISSION_11,0,2,3,Switched off,1,3,ONE,0,1\n"
                    "MISSION_370,1,1,2,Hat,2,50,LIMIT,0,0\n"
                    "MISSION_7,1,1,2,No purchase,2,50,LIMIT,0,0\n");
        EnterMenu();
        SwitchOn();
    }

    // Counts the action in single steps, then refreshes the missions, so that callers can look at
    // the slots and the screen right away.
    static void Do(CollectAction action, int times) {
        for (int i = 0; i < times; ++i) statistics().TriggerAction(action, 1);
        MissionManager::Instance()->ShowMission();
    }

    void OpenTheChest() {
        StartWithThreeTasks();
        // Nine is the highest goal the first task can draw, so this completes it without reading
        // the actual goal.
        Do(CollectAction::INGAME_EAT_HUMAN, 9);
        Do(CollectAction::INGAME_COLLECT_COIN, 2);
        EXPECT_TRUE(Driver::ShowsText("2 / 3"));
        Do(CollectAction::SHOP_BUY_HAT_USING_COIN, 1);
        driver.Click("panel_claim");
        driver.Until("Chest");
        // Back must not dismiss the unopened chest, or there would be no btnOpen to click next.
        driver.Back();
        driver.Click("TopBotBar/btnOpen");
    }

    // Adds up the counts of the consumables, so that a gift shows whichever item was drawn.
    static int Items() { return std::reduce(user().consumeObjects().begin(), user().consumeObjects().end()); }

    static void SetTimeOfDay(TimeSpan time) {
        // Shifts the clock within the current day: at 15:00, a request for 23:59:58 adds 8:59:58
        // and keeps the date.
        Time::SetWallClock(Time::WallClock() + (time - DateTime::Now().TimeOfDay()));
    }
};

TEST_F(DailyMissionsTest, AsShippedTheSlotsAreEmptyAndOnlyTheDaysLastSecondResets) {
    EnterMenu();
    Show(DialogIndex::Daily_mission);
    EXPECT_TRUE(Driver::ShowsText("0 / 3"));
    EXPECT_THAT(user().CurrentMission(), Each(-1));

    // The flag is set by hand as something for the reset to clear. It has to survive two ordinary
    // seconds first, then fall while the clock runs from 23:59:58 past midnight.
    user().SetClaimBigReward(true);
    driver.Wait(2);
    EXPECT_TRUE(user().ClaimBigReward());
    SetTimeOfDay(TimeSpan::FromHours(24) - TimeSpan::FromSeconds(2));
    driver.Wait(3);
    EXPECT_FALSE(user().ClaimBigReward());
    EXPECT_EQ(MissionManager::FormatTime(3725), "01:02:05");
}

TEST_F(DailyMissionsTest, ATaskIsPaidOnceAndRenewedOnTheNextDay) {
    StartWithThreeTasks();
    EXPECT_THAT(user().CurrentMission(), ElementsAre(2, 47, 370));
    const int goal = user().MaxProcess()[0];
    EXPECT_TRUE(goal >= 5 && goal <= 9);
    // Stopping one short of the goal checks the progress text before the last action completes the
    // task.
    Do(CollectAction::INGAME_EAT_HUMAN, goal - 1);
    EXPECT_TRUE(Driver::ShowsText(fmt::format("{} / {}", goal - 1, goal)));
    Do(CollectAction::INGAME_EAT_HUMAN, 1);
    driver.Click("slot0/status_enable/btn_claim");
    driver.Until("Reward");
    EXPECT_EQ(BackBtnManager::Instance()->LstBack().back(), UIElement::Find("Daily_mission"));
    // Back counts as taking the reward: the 100 gold arrive with it.
    driver.Back();
    EXPECT_EQ(user().gold(), 100);
    EXPECT_THAT(user().ClaimMission(), ElementsAre(true, false, false));
    EXPECT_TRUE(Driver::ShowsText("The next one comes in"));

    Time::SetWallClock(Time::WallClock() + TimeSpan::FromDays(1));
    driver.Wait(1.1F);
    EXPECT_THAT(user().CurrentProcess(), Each(0));
    // A reward that has nothing to do with the missions is taken on the new day. If yesterday's
    // claim were still attached to the dialog, this would mark its slot as claimed again.
    UITokenReward::Instance()->InitReward(FortuneReward{.reward = 1});
    Show(DialogIndex::Reward);
    driver.Back();
    EXPECT_THAT(user().ClaimMission(), Each(false));
}

TEST_F(DailyMissionsTest, TheShippedTasksFillEverySlotAndSurviveARestart) {
    EnterMenu();
    SwitchOn();
    const std::vector<int> drawn = user().CurrentMission();
    EXPECT_THAT(drawn, Each(testing::Gt(0)));
    for (const Mission& task : data().missions()) {
        const auto quest = static_cast<idQuest>(task.Id);
        // A task may be counted in the session data or in the lasting data, so the larger answer
        // decides. Before anything is played it must be exactly 0; a task known to neither gives a
        // different answer.
        EXPECT_EQ(std::max(statistics().sessionData.Progress(quest),
                           statistics().trackingData.dialyMissionData.Progress(quest)),
                  0)
            << "nothing counts task " << task.Id;
    }
    data().SetMission({.Id = 2, .progress = 7, .maxProgress = 8, .FormatText = {}});
    data().SaveMissionData();
    EXPECT_THAT(Store::GetString("KEY_MS"), testing::StartsWith(R"({"missionLst":{"mis":[{"Id":2,)"));

    EnterMenu();
    // With an empty callback InitData only loads, which lets the restored progress be checked
    // before ShowMission runs. The draw must then be the old one, not a fresh one.
    data().StartRoutine(data().InitData({}));
    driver.Wait(0.1F);
    EXPECT_EQ(data().FindMission(2)->progress, 7);
    MissionManager::Instance()->ShowMission();
    EXPECT_EQ(user().CurrentMission(), drawn);
}

TEST_F(DailyMissionsTest, TheChestGivesOneItemHoweverOftenBackIsPressed) {
    OpenTheChest();
    EXPECT_EQ(Items(), 0);
    // Presses that arrive while the chest is closing must not take the item again.
    for (int i = 0; i < 3; ++i) driver.Back();
    driver.UntilGone("Chest");
    EXPECT_EQ(Items(), 1);
    EXPECT_TRUE(user().ClaimBigReward());
    EXPECT_TRUE(Driver::ShowsText("0 / 3"));
}

TEST_F(DailyMissionsTest, TheChestKeepsItsOfferUntilAnAdPays) {
    OpenTheChest();
    driver.Wait(1);
    // A refused ad leaves the offer open, so the same button works on the second try.
    ClickWithoutAds("btnClaim_x2");
    EXPECT_FALSE(user().ClaimBigReward());
    driver.Click("btnClaim_x2");
    WatchAd();
    driver.UntilGone("Chest");
    // Both units belong to one kind of item; the sum of 2 below rules out extras of another kind.
    EXPECT_THAT(user().consumeObjects(), testing::Contains(2));
    EXPECT_EQ(Items(), 2);
    EXPECT_TRUE(user().ClaimBigReward());
}

}  // namespace
