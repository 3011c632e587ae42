/*
 * Plays runs to their different ends and checks that gold, star rewards and the next mission
 * target are handed over exactly once. A test begins a run with a number of stars, ends it by a
 * lost horde, the pause menu or the last star, and then follows the dialogs back to the menu or
 * relaunches in the middle of them. Sums are compared with the balance noted beforehand, and a
 * relaunch shows what was really saved. The later fixture compares whole saves of an undisturbed
 * and an interrupted win, and a random player covers paths that no test spells out.
 */
#include "ShellTest.h"
#include "ads/AdsManager.h"
#include "engine/core/Time.h"
#include "engine/storage/Store.h"
#include "engine/ui/Image.h"
#include "foundation/json/JsonRecord.h"
#include "foundation/statistics/LocalStatisticsTracker.h"
#include "missions/targets/MissionConfig.h"
#include "missions/targets/MissionDataManager.h"
#include "playtest/Monkey.h"

using namespace engine;

namespace {

// SetUp enters the menu on a flat level before it notes the gold, so whatever the way to the menu
// pays is not counted as earned.
class RunEndingTest : public ShellTest {
protected:
    void SetUp() override {
        UseLevel(Level(Flat(400)));
        EnterMenu();
        m_goldBefore = Player().gold();
    }

    int Earned() const { return Player().gold() - m_goldBefore; }

    // Checks the sum twice, in the menu and again after a relaunch, so gold that was only shown
    // but not saved, or that is paid anew at the start, is caught. The best score goes through the
    // same two checks.
    void ExpectMenuWith(int gold) {
        UntilButton("btnRun");
        EXPECT_EQ(Earned(), gold);
        EXPECT_GT(Player().LastHighestBrain(), 0);
        const int best = Player().LastHighestBrain();
        // The number alone could stand in some other label, so the path has to match as well.
        EXPECT_TRUE(std::ranges::any_of(Driver::Texts(), [&](const Driver::Label& label) {
            return label.path.ends_with("MainMenu/Frame/lblScore") && label.text == std::to_string(best);
        }));

        Launch();
        EXPECT_EQ(Earned(), gold) << "after a restart";
        EXPECT_EQ(Player().LastHighestBrain(), best);
    }

private:
    int m_goldBefore = 0;
};

TEST_F(RunEndingTest, ASkippedSecondChanceCountsTheGoldUpAndPaysItOnce) {
    BeginRun();
    LoseHorde();
    driver.Until("Second_Chance");
    driver.Click("btn_skip");
    WatchAd();
    driver.Wait(1.2F);
    EXPECT_TRUE(Driver::ShowsText("1,234"));
    // The gold is already paid while the result is still open. The same sum is expected after the
    // restart button, which therefore must not pay again.
    EXPECT_EQ(Earned(), RUN_GOLD);
    driver.Click("btn_restart");
    ExpectMenuWith(RUN_GOLD);
}

TEST_F(RunEndingTest, ARefusedAdLeavesTheCountdownRunningToTheResult) {
    BeginRun();
    LoseHorde();
    // The countdown is counted from the frame in which the offer begins to show.
    const std::int64_t shown = Time::FrameCount();
    // Takes a time since the offer appeared, not a time from the call: waitUntil(4.99F) after
    // waitUntil(2.5F) plays only the 2.49 s between them. Counting frames keeps rounding errors
    // from adding up.
    const auto waitUntil = [&](float seconds) {
        while (Time::FrameCount() - shown < std::lround(seconds / Time::FRAME)) driver.Frame();
    };
    driver.Until("Second_Chance");
    // From here on ads are refused, so btn_get brings the message about the connection instead of
    // a revival, and the countdown must go on meanwhile.
    AdsManager::Instance()->isTestNoFill = true;
    driver.Click("btn_get");
    waitUntil(2.5F);
    EXPECT_TRUE(Driver::ShowsText("No Internet Connection!"));
    // After 2.5 of the five seconds the bar is half full.
    EXPECT_NEAR(World::Find("second_chance/Frame/progress_bar")->Require<Image>().fillAmount, 0.5F, 0.005F);
    waitUntil(4.99F);
    EXPECT_TRUE(IsOpen(DialogIndex::Second_Chance));
    waitUntil(5.02F);
    EXPECT_FALSE(IsOpen(DialogIndex::Second_Chance)) << "the run ends on the first frame after five seconds";
    EXPECT_TRUE(IsOpen(DialogIndex::Result));
    driver.Until("Result", 0.5F);
    driver.Frame();
    EXPECT_EQ(Earned(), RUN_GOLD);
}

TEST_F(RunEndingTest, ARevivedRunGoesOnUnpausedAndHasNoThirdChance) {
    BeginRun();
    LoseHorde();
    driver.Until("Second_Chance");
    driver.Click("btn_get");
    WatchAd();
    driver.WaitFor([] { return run().CountZombie() > 0; }, "the drop");
    // Six seconds outlast the five of the countdown, so one that was still running after the
    // revival would have opened the result by now.
    driver.Wait(6);
    EXPECT_TRUE(run().IsPlaying());
    EXPECT_FALSE(IsOpen(DialogIndex::Result));

    // The second loss in the same run skips the offer and goes through an ad straight to the
    // result.
    LoseHorde();
    EXPECT_FALSE(IsOpen(DialogIndex::Second_Chance));
    WatchAd();
    driver.Click("btn_restart");
    ExpectMenuWith(RUN_GOLD);
}

TEST_F(RunEndingTest, LeavingByThePauseMenuPaysAndTheResultsAdPaysOnce) {
    BeginRun();
    LeaveByPauseMenu();
    WatchAd();
    driver.Click("Result/portrait/MainFrame/FrameBot/btn_ads");
    WatchAd();
    driver.Until("Reward");
    driver.Back();
    // Once its reward is taken the ad button can no longer be clicked, and Click reports that by
    // throwing.
    EXPECT_THROW(driver.Click("FrameBot/btn_ads"), Error);
    driver.Back();
    ExpectMenuWith(RUN_GOLD + 25);
}

TEST_F(RunEndingTest, AResultThatIsClosedWhileItAppearsStillPays) {
    AdsManager::Instance()->isTestNoFill = true;
    BeginRun();
    LeaveByPauseMenu();
    // The dialog is hidden at once, without its button ever being used, so the payment cannot
    // depend on a click in it.
    DialogManager::Instance()->HideDialog(DialogIndex::Result, true);
    ExpectMenuWith(RUN_GOLD);
}

TEST_F(RunEndingTest, StarsPayTheirRewardAndTheGoldAfterTheBreakAndBringTheNextTarget) {
    int expected = 0;
    // The rounds end in three ways: one star by the pause menu, two by a lost horde whose
    // countdown expires, and three by the last star itself, which needs no further step.
    for (const int stars : {1, 2, 3}) {
        SCOPED_TRACE(stars);
        BeginRun(stars);
        // Only the address is kept, to tell at the end of the round that another target has taken
        // its place.
        const MissionInfo* played = &Target();
        if (stars == 1) LeaveByPauseMenu();
        if (stars == 2) LoseHorde();  // and the countdown runs out
        driver.Until("FadeWin");
        EXPECT_TRUE(Driver::ShowsText(stars == 3 ? "ALL TARGET HAS BEEN REACHED!"
                                                 : fmt::format("YOU REACHED {} TARGET", stars)));
        OpenChest();
        driver.Click("btnClaim");
        expected += stars * STAR_REWARD;
        // The break after the claim lasts four seconds, so at 3.8 s only the star reward may have
        // arrived. The run's gold follows by the time the menu's button can be pressed. Over the
        // three rounds this adds up to six star rewards and three times the run's gold.
        driver.Wait(3.8F);
        EXPECT_EQ(Earned(), expected);
        expected += RUN_GOLD;
        UntilButton(stars == 3 ? "btn_rate" : "btnRun");
        EXPECT_EQ(Earned(), expected);
        EXPECT_NE(&Target(), played);
    }
    // The third finished target asks for a rating, and the back key is an answer that lets runs start again.
    driver.Back();
    // Backing out ends the question but does not count as having rated.
    EXPECT_FALSE(MainMenuView::Instance()->CanShowRate());
    EXPECT_FALSE(Player().IsRate());
    ExpectMenuWith(expected);
}

TEST_F(RunEndingTest, TheThirdStarUnderTheNoticeOfAQuitResetsOnce) {
    // The third star is brought about by hand shortly after the quit and then again well into the
    // notice, as the two moments may find the ending in different states.
    for (const float delay : {0.1F, 1.5F}) {
        const int before = Earned();
        BeginRun(2);
        LeaveByPauseMenu();
        driver.Wait(delay);
        MissionTargetManager::Instance()->DoMission(Target().target3);
        OpenChest();
        driver.Click("btnClaim");
        UntilButton("btnRun");
        // Three stars are paid although the run was left with two, while the run's gold comes
        // once. The difference to the start of the round is used because both rounds share one
        // player.
        EXPECT_EQ(Earned() - before, RUN_GOLD + 3 * STAR_REWARD) << delay;
    }
}

TEST_F(RunEndingTest, HammeringOnEverythingNeitherLosesNorDoublesAWin) {
    AdsManager::Instance()->isTestNoFill = true;
    BeginRun(1);
    LeaveByPauseMenu();
    const MissionInfo* played = &Target();
    // The limit of 60 ends the loop if the target never changes, so a stuck game shows up as a
    // wrong sum and not as a test that hangs.
    while (&Target() == played && Time::RealNow() < 60) {
        driver.Back();
        // Losing and regaining the focus pauses a run in play, so doing it here checks that no
        // pause menu opens over the ending.
        app->SetFocused(false);
        app->SetFocused(true);
        driver.Tap({270, 520});  // the chest
        ASSERT_FALSE(IsOpen(DialogIndex::IGM));
    }
    EXPECT_EQ(Earned(), RUN_GOLD + STAR_REWARD);
}

TEST_F(RunEndingTest, QuittingTheAppAtTheChestKeepsTheRunsGoldAndTheReward) {
    BeginRun(3);
    driver.Until("FadeWin");
    driver.Frame();
    // The relaunch comes with the chest still shut, so both sums must have been saved without the
    // player opening it.
    Launch();
    EXPECT_EQ(Earned(), RUN_GOLD + 3 * STAR_REWARD);
}

TEST_F(RunEndingTest, AWinThatIsClosedBeforeItsRewardIsTakenPaysItOnce) {
    // One point at which the app is closed: the stars the run begins with, the steps that lead
    // there, and how many times the star reward is due.
    struct Moment {
        const char* when;
        int stars;
        std::function<void()> reach;
        int factor;
    };
    const auto openChest = [&] {
        WatchAd();
        UntilButton("openChest/button");
        driver.Click("openChest/button");
    };
    // The moments follow the course of an ending, from a run without a star to the time after the
    // claim. Only the watched ad at the reward doubles it: three stars then pay six star rewards.
    const std::vector<Moment> moments{
        {"in the run, before a star", 0, [] {}, 1},
        {"as the last star falls", 3, [] {}, 1},
        {"with the horde lost after the last star", 3, [&] { LoseHorde(); }, 1},
        {"under the notice", 3, [&] { driver.Wait(1.5F); }, 1},
        {"under the notice of a quit", 2, [&] { LeaveByPauseMenu(), driver.Wait(0.5F); }, 1},
        {"under the notice of a skipped second chance", 1,
         [&] { LoseHorde(), driver.Until("Second_Chance"), driver.Click("btn_skip"), driver.Wait(0.5F); }, 1},
        {"at the shut chest", 1, [&] { LeaveByPauseMenu(), driver.Until("FadeWin"); }, 1},
        {"as the chest opens", 2, [&] { LeaveByPauseMenu(), openChest(); }, 1},
        {"at the reward", 3, [&] { OpenChest(); }, 1},
        {"at the doubled reward", 3, [&] { OpenChest(), driver.Click("btnDouble"), WatchAd(); }, 2},
        {"after the take", 3, [&] { OpenChest(), driver.Click("btnClaim"); }, 1},
    };
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.when);
        // Taken anew for each moment, because the earlier ones have already paid into the same
        // balances.
        const int gems = Player().gem();
        const int gold = Player().gold();
        BeginRun(moment.stars);
        // Paying the stars in gems lets the two sums be checked separately, so too much of one
        // cannot hide too little of the other.
        Target().typeReward = TypeFortuneReward::Gem;  // apart from the run's gold
        moment.reach();
        Launch();
        EXPECT_EQ(Player().gem() - gems, moment.factor * moment.stars * STAR_REWARD);
        // A run without a star is not won yet: a quit in it pays none of its gold.
        EXPECT_EQ(Player().gold() - gold, moment.stars > 0 ? RUN_GOLD : 0);
        EnterMenu();
    }
}

/// What a launch finds of the mission targets and of what a won run pays and counts.
struct WinSave {
    std::vector<std::string> targets;  // the six stored keys
    int offered = 0;                   // the target that the menu then shows
    int gold = 0;
    int gems = 0;
    int stars = 0;
    int finished = 0;
    int tutorialTurns = 0;

    // Compares all the fields, including ones added later. PrintTo has to be extended by hand, or
    // a difference in a new field would not show in the failure message.
    bool operator==(const WinSave&) const = default;
    // GoogleTest finds this by its name and the argument's type, and uses it to print both saves
    // when they differ.
    friend void PrintTo(const WinSave& save, std::ostream* out) {
        *out << fmt::format("offered {} gold {} gems {} stars {} finished {} tutorials {}\n  {}", save.offered,
                            save.gold, save.gems, save.stars, save.finished, save.tutorialTurns,
                            fmt::join(save.targets, "\n  "));
    }
};

class WonTargetTest : public RunEndingTest {
protected:
    static constexpr int PLAYED = 7;  // a survival target, whose type takes turns with one other
    static constexpr int NEXT_TYPE = 4;

    /// A player past the newbie targets and the group quests, in the menu on a data folder of its own, whose next
    /// target is the one Easy target of `NEXT_TYPE`: so the choice is the same however the random numbers have run.
    void EnterMenuWithTarget(const std::string& folder) {
        // Replaces the last part of the path, so successive folders lie side by side and not
        // inside one another.
        options.dataFolder = options.dataFolder.parent_path() / folder;
        driver = {};
        Restart();
        AddGameComponents();
        EnterMenu();
        MissionDataManager& data = *MissionDataManager::Instance();
        // With both lists empty, neither newbie targets nor group quests can come before the
        // ordinary targets.
        data.missionsNewbie.clear();
        data.missionsGroup.clear();
        data.typeMissions = {static_cast<int>(MissionTrigger::RUN_S), NEXT_TYPE};
        data.currentMissionInfo =
            *std::ranges::find(MissionConfig::Instance()->m_missionConfigs, PLAYED, &MissionInfo::id);
        // The altered data is stored before the menu is entered again, and the assertion then
        // confirms that the menu offers the intended target.
        data.SaveMissionInfoData();
        EnterMenu();
        ASSERT_EQ(Target().id, PLAYED);
    }

    /// Relaunches and reads what the launch found.
    WinSave Relaunch() {
        // Balances and stored keys are read straight after the launch, before the menu has been
        // waited for, so they show what the launch itself made of the save. The offered target and
        // the statistics are read once the menu is there.
        Launch();
        WinSave save;
        save.gold = Player().gold();
        save.gems = Player().gem();
        for (const char* key : {"KEY_MS_Target", "KEY_MS_Group", "KEY_MS_NEWBIE", "KEY_MS_TYPE_TARGET",
                                "KEY_MS_Diff_Group", "KEY_MS_Group_Sequent"}) {
            save.targets.push_back(Store::GetString(key));
        }
        driver.Until("MainMenu");  // the statistics are read on the way
        save.offered = Target().id;
        const PlayerData& player = LocalStatisticsTracker::Instance()->trackingData.playerData;
        save.stars = player.maxScore;
        save.finished = player.numberFinishMission;
        save.tutorialTurns = player.countShowTutBuyHat + player.countShowTutFortune + player.countShowTutUpgrade;
        return save;
    }

    /// From the end of the run to the menu's new target.
    void ClaimAndWaitForTheNextTarget() {
        OpenChest();
        driver.Click("btnClaim");
        // The target changes only after the stars have flown in the menu, so the claim alone is
        // not the end of the handover. Two more seconds let what follows it finish.
        driver.WaitFor([] { return Target().id != PLAYED; }, "the next target");
        driver.Wait(2);
    }
};

// Every moment is played twice from the same start: once to the end, with the claim and the next
// target, and once closed on the way. Both saves must be equal, so a launch that completes an
// interrupted win has to do everything the menu would have done, down to the counters.
TEST_F(WonTargetTest, AWinThatIsClosedBeforeTheMenuTakesItsTargetIsPassedAsTheMenuWouldPassIt) {
    struct Moment {
        const char* when;
        int stars;
        std::function<void()> end;  // from the stars to the finish notice
        std::function<void()> close;
    };
    const auto endByPauseMenu = [&] { LeaveByPauseMenu(); };
    const auto endBySkip = [&] { LoseHorde(), driver.Until("Second_Chance"), driver.Click("btn_skip"); };
    const auto claim = [&] { OpenChest(), driver.Click("btnClaim"); };
    // The end step is played in both passes, the close step only in the interrupted one. With
    // three stars the end is mostly empty, as the last star finishes the run by itself.
    const std::vector<Moment> moments{
        {"as the last star falls", 3, [] {}, [] {}},
        {"with the horde lost after the last star", 3, [&] { LoseHorde(); }, [] {}},
        {"under the notice", 3, [&] { driver.Wait(1.5F); }, [] {}},
        {"under the notice of a quit", 2, endByPauseMenu, [&] { driver.Wait(0.5F); }},
        {"under the notice of a skipped second chance", 1, endBySkip, [&] { driver.Wait(0.5F); }},
        {"at the shut chest", 1, endByPauseMenu, [&] { WatchAd(), UntilButton("openChest/button"); }},
        {"as the chest opens", 2, endByPauseMenu,
         [&] { WatchAd(), UntilButton("openChest/button"), driver.Click("openChest/button"); }},
        {"at the reward", 2, endByPauseMenu, [&] { OpenChest(); }},
        {"during the break", 3, [] {},
         [&] {
             claim();
             driver.Wait(1);
             EXPECT_TRUE(IsOpen(DialogIndex::LoadingPopupNative));
         }},
        {"during the star flight", 3, [] {},
         [&] {
             claim();
             driver.Until("MainMenu");
             driver.Frame();
             // Makes sure that this moment really lies before the handover; otherwise it would
             // only repeat the last case.
             EXPECT_EQ(Target().id, PLAYED) << "the stars are still on their way";
         }},
        {"after the next target came", 2, endByPauseMenu, [&] { ClaimAndWaitForTheNextTarget(); }},
    };
    int folder = 0;
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.when);
        // The number goes up once per moment and is shared by its two folders, such as claimed1
        // and closed1, so no pass finds the save of another.
        EnterMenuWithTarget(fmt::format("claimed{}", ++folder));
        BeginRun(moment.stars);
        moment.end();
        ClaimAndWaitForTheNextTarget();
        const WinSave claimed = Relaunch();
        // Without this check two saves that both kept the old target would count as equal.
        EXPECT_NE(claimed.offered, PLAYED);

        EnterMenuWithTarget(fmt::format("closed{}", folder));
        BeginRun(moment.stars);
        moment.end();
        moment.close();
        EXPECT_EQ(Relaunch(), claimed);
    }
}

TEST_F(WonTargetTest, AQuitInARunThatHasNotEndedKeepsItsTarget) {
    EnterMenuWithTarget("playing");
    BeginRun(2);
    // Read after the run has begun, so the comparison covers only what the quit and the launch do.
    const std::string levels = Store::GetString("KEY_MS_Diff_Group");
    Launch();
    // Two stars do not pass a target while the run is still going. The stored key is read
    // directly, before the menu could choose another one.
    EXPECT_EQ(JsonRecord::Read<MissionInfo>(Store::GetString("KEY_MS_Target"))->id, PLAYED);
    EXPECT_EQ(Store::GetString("KEY_MS_Diff_Group"), levels);
}

// The parameter is handed to the monkey to tell its plays apart, so a failure can be repeated with
// the same value.
class MonkeyTest : public ShellTest, public testing::WithParamInterface<int> {};

TEST_P(MonkeyTest, RandomPlayNeverGetsStuck) {
    EnterMenu();
    Monkey monkey(driver, GetParam());
    // The length depends on the monkey's own patience, so changing that constant changes how long
    // this test plays.
    monkey.Play(Monkey::PATIENCE + 100);
    // At least one run has to have been played, or a monkey that never left the menu would pass.
    EXPECT_GT(monkey.Runs(), 0);
    EXPECT_FALSE(app->IsQuitRequested());
    EXPECT_GE(Player().gold(), 0);
    EXPECT_GE(Player().gem(), 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::Values(1, 2));

}  // namespace
