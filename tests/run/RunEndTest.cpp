// How runs end, are revived and are left, and the tutorial, which cannot be lost.

#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "missions/targets/MissionTargetManager.h"
#include "run/DataInGame.h"
#include "run/PlayerRecord.h"
#include "run/forms/FormSwitcher.h"
#include "run/horde/BasePlayerObject.h"
#include "run/level/RunTutorial.h"
#include "run/step/GameStep.h"
#include "shell/BackBtnManager.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/UISecondChance.h"
#include "support/RunTest.h"

using namespace engine;

namespace {

// Ends runs on demand by killing the horde directly. The outcome is read from the dialog manager
// and the player's stored result, so the tests need no access to the screens themselves.
class Ending : public RunTest {
protected:
    static bool IsShown(DialogIndex dialog) { return DialogManager::Instance()->IsVisible(dialog); }
    static const GameReultData& Result() { return LocalPlayerProfile::Instance()->gameResultData(); }
    static void ReachFirstStar() { MissionTargetManager::Instance()->CheatDone1Target(); }

    // The head is fetched again after each kill, because the lead passes to a survivor; a null
    // head ends the loop. The closing frame lets the run react, so a test can check the dialogs
    // right after the call.
    void LoseEveryone() {
        while (BasePlayerObject* head = run().GetHeadZombie()) run().SignalKillZombie(head, DeathReason::Bomb);
        driver.Frame();
    }
    // Takes the place of the dialog's own button: it closes the offer and asks for the zombies
    // directly, so no ad is played. They arrive only after a delay, hence the wait for a count
    // above zero.
    void Revive(int zombies) {
        DialogManager::Instance()->HideDialog(DialogIndex::Second_Chance, true);
        run().OnReborn(zombies);
        driver.WaitFor([] { return run().CountZombie() > 0; }, "the drop");
    }
};

// Five zombies fall into the first gap, and half of five, rounded down, gives the offer of 2. The
// second loss must skip the offer and go straight to the result. Brains count both hordes, 5 + 2 =
// 7.
TEST_F(Ending, AHoleEndsTheRunAndTheUfoBringsHalfTheHordeBackOnce) {
    StartRun(Level(Flat(4) + "..." + Flat(3) + "..." + Flat(60)), /*zombies=*/5);
    EXPECT_FALSE(RunTo(12));
    EXPECT_TRUE(IsShown(DialogIndex::Second_Chance));
    EXPECT_TRUE(BackBtnManager::Instance()->isEndGame);
    EXPECT_EQ(DialogManager::Instance()->Find<UISecondChance>(DialogIndex::Second_Chance).ZombieAmountReborn(), 2);

    Revive(2);
    EXPECT_EQ(run().stuckWeight(), 0);
    EXPECT_TRUE(run().isInRebornBuff());
    ASSERT_TRUE(RunTo(30));
    EXPECT_EQ(run().CountZombie(), 2);
    EXPECT_FALSE(run().isInRebornBuff());

    run().GainDiamon(9, -1);
    LoseEveryone();
    EXPECT_TRUE(IsShown(DialogIndex::Result));
    EXPECT_FALSE(IsShown(DialogIndex::Second_Chance));
    EXPECT_EQ(Result().BrainCollected, 7);
    EXPECT_EQ(Result().GoldCollected, 9);
}

TEST_F(Ending, TheTouchThatAsksForTheAdDoesNotMakeTheRevivedHordeJump) {
    // Goes through the real buttons instead of Revive, since the clicks themselves are under test:
    // a touch left over from them would show as a jump. Half of six makes three, and the 120
    // frames after the drop must pass without anyone in the air.
    StartRun(Level(Flat(60)), /*zombies=*/6);
    LoseEveryone();
    driver.Until("Second_Chance");
    driver.Click("btn_get");
    driver.Until("AdCard");
    driver.Wait(3.2F);
    driver.Click("AdCard/Frame/btnClose");
    driver.WaitFor([] { return run().CountZombie() == 3; }, "the drop");
    for (int frame = 0; frame < 120; ++frame) {
        driver.Frame();
        ASSERT_TRUE(std::ranges::none_of(World::FindAll<BasePlayerObject>(), &BasePlayerObject::isJumping));
    }
}

// The horde is still alive when Exit ends the run, so its 3 zombies count as they stand. The two
// equipped birds add 2 and 4, which makes 9.
TEST_F(Ending, TheBirdsAddTheirBrainsToTheResult) {
    StartRun(Level(Flat(40)), /*zombies=*/3);
    Player().ownedEggs()[1] = 2;
    Player().ownedEggs()[11] = 1;
    Player().SetEquipedBird0(1);
    Player().SetEquipedBird1(11);
    run().Exit();
    EXPECT_EQ(Result().BrainCollected, 3 + 2 + 4);
}

// The star makes leaving a win, and the horde is killed only half a second after the request to
// leave, while the notice is up. The win must still follow, with the 25 coins and a score of 6 + 1
// = 7 from both hordes.
TEST_F(Ending, LeavingWithAStarKeepsTheCoinsAndTheBestScoreAlthoughTheHordeDiesUnderTheNotice) {
    StartRun(Level(Flat(90)), /*zombies=*/6);
    LoseEveryone();
    Revive(1);
    ReachFirstStar();
    run().GainDiamon(25, -1);
    run().BackFromIGM();
    driver.Wait(0.5F);
    LoseEveryone();
    driver.WaitFor([] { return IsShown(DialogIndex::FadeWin); }, "the win dialog");
    driver.Wait(3);
    EXPECT_EQ(Result().GoldCollected, 25);
    EXPECT_EQ(Player().LastHighestBrain(), 7);
}

TEST_F(Ending, ARunLeftInAnyStateLeavesNothingForTheNext) {
    const std::string level = Level(Flat(8) + ".." + Flat(30), {{ObjectType::Human, 2, 1, 2, 0, 2}});
    // Each entry puts the run into a state that the following StartRun has to clear. None of them
    // finishes what it began: forms are still on, the pause is never lifted and the revived horde
    // has not landed.
    const std::vector<std::pair<const char*, Action>> leavings{
        {"in the show", [] { run().OnGainBonus(BonusType::Ninja); }},
        {"riding", [&] { run().OnGainBonus(BonusType::RiderZ), driver.Wait(3); }},
        {"paused", [] { run().OnPauseGame(true); }},
        {"under the UFO", [&] { LoseEveryone(), run().OnReborn(3); }},
        {"without a result", [] { run().OnGainBonus(BonusType::GiantZ), run().OnQuit(); }},
    };
    StartRun(level, 4, /*zoneStep=*/1);
    for (const auto& [when, leave] : leavings) {
        SCOPED_TRACE(when);
        leave();
        // Starts the next run straight over the abandoned one. This run is also the one the next
        // entry leaves, so every pass begins from the same setup.
        StartRun(level, 4, /*zoneStep=*/1);
        EXPECT_FALSE(IsShown(DialogIndex::Transform));
        EXPECT_FLOAT_EQ(run().GetCurrenMoveXSpeed(), 3.43F);
        autopilot.SetEnabled(true);
        ASSERT_TRUE(RunTo(14));
        EXPECT_EQ(run().currentBonusType(), BonusType::None);
        // Four starters and the two gained from the level's human placement make six. The tag
        // search that follows counts scene objects instead, so zombies surviving from the earlier
        // run would raise it above six.
        EXPECT_EQ(run().CountZombie(), 6);
        EXPECT_EQ(World::FindTagged("Player").size(), 6U);
        EXPECT_FALSE(MissionTargetManager::Instance()->isOnBonus);
    }
}

// Starts in the tutorial and lets a test fail or pass one lesson at a time. The autopilot is
// switched on only while a lesson is to be passed; otherwise the horde runs on without a touch.
class Tutorial : public Ending {
protected:
    void SetUp() override {
        LaunchWithAutopilot();
        driver.WaitFor([] { return Gameplay::Instance() && run().IsPlaying(); }, "the tutorial");
    }

    static RunTutorial::Step Step() { return run().Parts().tutorial.m_tutorialStep; }
    static bool ShowsHint(int step) {
        return DataInGame::Instance()->tutorialPortrait->At(fmt::format("tut_{}", step)).IsActive();
    }
    /// The nearest object of that tag ahead is this close.
    void Approach(std::string_view tag, float distance) {
        // Positions are in scene units, 120 to one unit of distance, so a distance of 1.6 means
        // within 192. Objects at or behind zero have been passed and do not count.
        const auto isNear = [&](const Object* object) {
            return object->position.x > 0 && object->position.x < distance * 120;
        };
        driver.WaitFor([&] { return std::ranges::any_of(World::FindTagged(tag), isNear); }, tag);
    }
    // Both waits are needed in this order. The UFO is also inactive before the loss, so the second
    // wait alone would succeed at once.
    void WaitForRevive() {
        driver.WaitFor([] { return run().Parts().step.IsUfoActive(); }, "the loss");
        driver.WaitFor([] { return !run().Parts().step.IsUfoActive(); }, "the revive");
        EXPECT_FALSE(BackBtnManager::Instance()->isEndGame);
    }
    // Checks that the lesson and its hint are current, then lets the autopilot play until the step
    // number has grown. Switching it off again hands the next stretch back to the test.
    void Learn(RunTutorial::Step step) {
        EXPECT_EQ(Step(), step);
        EXPECT_TRUE(ShowsHint(step)) << step;
        autopilot.SetEnabled(true);
        driver.WaitFor([&] { return Step() > step; }, fmt::format("the end of lesson {}", static_cast<int>(step)));
        autopilot.SetEnabled(false);
    }
};

TEST_F(Tutorial, APlayerWhoFailsEveryLessonOnceStillFinishes) {
    // The jump is held for 0.45 seconds, and the two seconds that follow carry the horde past the
    // object, so the lesson's chance is missed.
    const auto leapOver = [&](std::string_view tag, float distance) {
        Approach(tag, distance);
        Jump(0.45F);
        driver.Wait(2);
    };
    leapOver("Human", 1.6F);
    Learn(RunTutorial::CATCH);
    // With the autopilot off nobody jumps the car, which makes this the failed attempt at the car
    // lesson.
    WaitForRevive();
    EXPECT_EQ(run().CountZombie(), 2);
    Learn(RunTutorial::JUMP_CAR);
    Approach("Hole", 2);
    LoseEveryone();
    WaitForRevive();
    // The loss near the hole may or may not have moved the tutorial on, so the lesson is played
    // only if it is still current. Either way the next one must be GROW.
    if (Step() == RunTutorial::JUMP_HOLE) Learn(RunTutorial::JUMP_HOLE);
    leapOver("Human", 1.1F);
    Learn(RunTutorial::GROW);
    leapOver("Car", 1);
    Learn(RunTutorial::FLIP_CAR);
    Approach("Bonus", 1);
    driver.Wait(1);
    Learn(RunTutorial::TAKE_BONUS);
    EXPECT_GT(run().Parts().forms.m_bonusDuration, 19);

    // Without a touch, so that a gap left by the revives would show.
    driver.WaitFor([] { return !run().m_bTutorialMode; }, "the tutorial's end");
    EXPECT_TRUE(Player().HasDoneTutorial());
    EXPECT_TRUE(ShowsHint(7));
    const int zombies = run().CountZombie();
    driver.Wait(3);
    EXPECT_EQ(run().CountZombie(), zombies);
    EXPECT_GT(zombies, 0);

    // A later form of the same run ends like any other.
    DataInGame::Instance()->tutorialPortrait->At("tut_7").SetActive(false);
    // The last hint was hidden by hand just above, so it could be visible at the end only if
    // finishing this form had shown it again.
    run().OnGainBonus(BonusType::Ninja);
    run().OnEndBonus();
    EXPECT_FALSE(ShowsHint(7));
}

// No touch is made at first. The first loss leaves the car lesson standing, and the second moves
// on to the hole. There the head alone is killed by a hole, and the lesson must still be current
// afterwards and then be passable.
TEST_F(Tutorial, TheCarLessonIsLetGoAndOneFallDoesNotHoldTheHoleLessonForEver) {
    WaitForRevive();
    EXPECT_EQ(Step(), RunTutorial::JUMP_CAR);
    WaitForRevive();
    EXPECT_EQ(Step(), RunTutorial::JUMP_HOLE);

    autopilot.SetEnabled(true);
    Approach("Hole", 3);
    run().SignalKillZombie(run().GetHeadZombie(), DeathReason::Hole);
    driver.Wait(2.5F);
    Learn(RunTutorial::JUMP_HOLE);
}

}  // namespace
