/*
 * Checks what the current target counts during a run, what its stars bring and how it is replaced.
 * Aim rewrites the live target, StartRunFor does so between the menu and the run, and then either
 * TriggerMission sends events by hand or time passes and GainIn measures the progress. The targets
 * object, the run and the player's records are shared, so counting, speed, star total and gold can
 * be compared after one event.
 */
#include "missions/MissionsTest.h"
#include "run/Gameplay.h"
#include "shell/views/MainMenuView.h"

using namespace engine;
using enum MissionTrigger;

namespace {

class TargetCountingTest : public MissionsTest {
protected:
    // Set in the constructor, so it holds before any test body starts the game.
    TargetCountingTest() { missionsCount = true; }

    /// Turns the current target into one of that kind.
    static void Aim(MissionTrigger trigger, BonusType form = BonusType::None,
                    std::array<int, 3> stars = {500, 600, 700}) {
        // The reboot clears what an earlier case has counted. The fields are then written into the
        // live target itself. The default stars begin at 500, far above what the cases gain, so
        // none is earned by accident.
        targets().RebootMission();
        target().type = static_cast<int>(trigger);
        target().bonusType = form;
        std::tie(target().target1, target().target2, target().target3) = std::tuple_cat(stars);
    }

    void StartRunFor(MissionTrigger trigger, BonusType form = BonusType::None,
                     std::array<int, 3> stars = {500, 600, 700}) {
        // A long flat street has nothing on it that could end the run or add events of its own.
        UseLevel(Level(Flat(200)));
        EnterMenu();
        Aim(trigger, form, stars);
        Play();
    }

    /// What the target gains in that time.
    int GainIn(float seconds) {
        // Only the difference is returned, so a test can measure several stretches on one target.
        const int before = target().doing;
        driver.Wait(seconds);
        return target().doing - before;
    }
};

TEST_F(TargetCountingTest, EachEventCountsOnlyUnderItsCondition) {
    StartRunFor(GET_MONSTER);
    using enum BonusType;
    struct Case {
        MissionTrigger trigger;
        BonusType formInForce;
        int gain;
    };
    // Coin targets gain the amount sent, 2, while the others that count gain 1 for the event
    // whatever the amount. The targets for one form need exactly that form, COLL_COIN_ANY_BONUS
    // takes any, and COLL_COIN_PERFECT needs none to be in force.
    for (const Case& c : std::vector<Case>{{GET_MONSTER, None, 1},
                                           {GET_MONSTER_BONUS, Ninja, 1},
                                           {GET_MONSTER_BONUS, None, 0},
                                           {COLL_COIN, None, 2},
                                           {COLL_COIN_BONUS, Ninja, 2},
                                           {COLL_COIN_BONUS, GiantZ, 0},
                                           {COLL_COIN_BONUS, None, 0},
                                           {COLL_COIN_ANY_BONUS, GiantZ, 2},
                                           {COLL_COIN_ANY_BONUS, None, 0},
                                           {COLL_COIN_PERFECT, None, 2},
                                           {COLL_COIN_PERFECT, Ninja, 0},
                                           {GET_BONUS_1G, None, 1},
                                           {JUMP_OBSTACLE, None, 1},
                                           {JUMP_HOLE, None, 1},
                                           {DESTROY_BOMB_1G, None, 1},
                                           {DESTROY_VEHICLE, None, 1},
                                           {HIGH_JUMP_1G, None, 0},
                                           {GET_MONSTER_NODIE_S, None, 0}}) {
        Aim(c.trigger, Ninja);
        run().bonusCheckMission = c.formInForce;
        targets().isGetMonsterBonus = targets().isColCoinBonus = c.formInForce != None;
        // Each kind of event is sent once, so a target that also counted another kind's event
        // would gain too much.
        for (int sent = 1; sent <= static_cast<int>(GET_MONSTER_NODIE_S); ++sent) {
            targets().TriggerMission(static_cast<MissionTrigger>(sent), 2);
        }
        EXPECT_EQ(target().doing, c.gain) << static_cast<int>(c.trigger) << " as " << static_cast<int>(c.formInForce);
    }

    Aim(COLL_COIN);
    // A coin event without an amount adds nothing, and in tutorial mode one with an amount adds
    // nothing either.
    targets().TriggerMission(COLL_COIN);
    run().m_bTutorialMode = true;
    targets().TriggerMission(COLL_COIN, 1);
    EXPECT_EQ(target().doing, 0);
}

TEST_F(TargetCountingTest, DistanceAndTimeCountEachSecondOfPlay) {
    for (const auto& [trigger, perSecond] : {std::pair{RUN_METER, 3}, {RUN_S, 1}}) {
        StartRunFor(trigger);
        // Counting goes by whole seconds. Starting half a second in keeps the ends of each stretch
        // away from the ticks, so 4 seconds hold exactly 4.
        driver.Wait(0.5F);
        EXPECT_EQ(GainIn(4), 4 * perSecond);
        run().OnPauseGame(true);
        EXPECT_EQ(GainIn(3), 0);
        run().OnPauseGame(false);
        EXPECT_EQ(GainIn(2), 2 * perSecond);
    }
}

TEST_F(TargetCountingTest, TheBigHordeTargetsCountFromSevenMembersOn) {
    for (const auto& [trigger, perSecond] : {std::pair{RUN_LESS_METER, 3}, {RUN_S_LESS, 1}}) {
        StartRunFor(trigger);
        GrowHorde(6);
        EXPECT_EQ(GainIn(3), 0);
        GrowHorde(7);
        // The half second over gives room for where the first tick falls: 3.5 seconds must still
        // hold 3 full ones.
        EXPECT_EQ(GainIn(3.5F), 3 * perSecond);
    }
}

TEST_F(TargetCountingTest, TimeInAFormCountsForThatFormAlone) {
    StartRunFor(RUN_S_BONUS, BonusType::Ninja);
    run().OnGainBonus(BonusType::Ninja);
    // The form takes hold some time after the pickup, and seconds before that do not count.
    driver.WaitFor([] { return targets().isOnBonus; }, "the form");
    EXPECT_EQ(GainIn(3.5F), 3);
    run().OnEndBonus();
    EXPECT_EQ(GainIn(2), 0);
    run().OnGainBonus(BonusType::GiantZ);
    EXPECT_EQ(GainIn(6), 0);
    // A form is on during those 6 seconds, so the zero comes from its kind and not from its
    // absence.
    EXPECT_TRUE(targets().isOnBonus);
}

TEST_F(TargetCountingTest, StarsSpeedTheRunUpAndTheThirdPaysOnceAndBringsTheNextTarget) {
    StartRunFor(COLL_COIN, BonusType::None, {5, 10, 20});
    const MissionInfo played = target();
    const float speed = run().GetCurrenMoveXSpeed();
    // Twelve coins pass the stars at 5 and 10 in one event: the third star is next, the reward is
    // the second one and the star total is 2.
    targets().TriggerMission(COLL_COIN, 12);
    EXPECT_EQ(std::tuple(target().currentTarget, target().reward, player().maxScore), std::tuple(3, played.reward2, 2));
    // Each star adds 0.8 to the speed, so two add 1.6.
    EXPECT_FLOAT_EQ(run().GetCurrenMoveXSpeed(), speed + 1.6F);
    driver.Wait(1);
    // The third star is at 20, and 20 - 12 leaves 8.
    EXPECT_TRUE(Driver::ShowsText("8 to go"));

    targets().TriggerMission(COLL_COIN, 50);
    // Progress stops at 20 with the first of these events, and the second finds the target
    // finished and adds no fourth star.
    targets().TriggerMission(COLL_COIN, 50);
    EXPECT_EQ(std::tuple(target().doing, target().isFinish, player().maxScore), std::tuple(20, true, 3));
    EXPECT_FLOAT_EQ(run().GetCurrenMoveXSpeed(), speed);

    WatchAd();
    driver.Until("FadeWin");
    driver.Wait(3);
    // The chest and the claim button are both pressed twice, and the gold must still equal one
    // reward.
    DoubleClick("openChest");
    driver.Until("Reward");
    DoubleClick("BotBar/btnClaim");
    driver.WaitFor([&] { return target().id != played.id; }, "the next target");
    EXPECT_EQ(user().gold(), played.reward3);
    // The group's level rises once its target is finished, and later draws in that group depend on
    // it.
    EXPECT_EQ(targets().DiffGroupMisison()[played.missionGroup], 1);

    const int next = target().id;
    Launch("Loading");
    EXPECT_EQ(std::tuple(target().id, user().gold(), player().maxScore), std::tuple(next, played.reward3, 3));
}

TEST_F(TargetCountingTest, ANewPlayersTargetsGiveAStarEarlyInARealRun) {
    EnterMenu();
    // The length is taken once, before the loop, so the number of runs is fixed by the list as it
    // is in the menu.
    for (auto left = std::ssize(config().m_missionForNewbie); left > 0; --left) {
        ASSERT_NE(target().indexNewbie, 0);
        Play();
        autopilot.SetEnabled(true);
        driver.WaitFor([] { return target().currentTarget > 1; }, "a star for " + target().typeName, 40);
        // The reset brings the next newbie, whatever stars the run has earned.
        targets().ResetMission(false);
        EnterMenu();
    }
}

TEST_F(TargetCountingTest, AnotherTargetCostsTwelveGems) {
    EnterMenu();
    const MissionInfo first = target();
    user().SetGem(11);
    MainMenuView::Instance()->ShowInfoDialog();
    driver.Until("Mission_Info");
    EXPECT_TRUE(Driver::ShowsText(fmt::format("{}/{}/{}", first.target1, first.target2, first.target3)));

    driver.Click("Mission_Info/Frame/btnRefresh");
    driver.Until("Trigger_Token");
    // At 11 gems the token dialog opens, and neither the target nor the gems change.
    EXPECT_EQ(std::tuple(target().id, user().gem()), std::tuple(first.id, 11));
    driver.Click("Trigger_Token/portrait/panel/btn_cancel");

    user().SetGem(12);
    driver.Click("Mission_Info/Frame/btnRefresh");
    EXPECT_EQ(user().gem(), 0);
    EXPECT_NE(target().id, first.id);
    EXPECT_TRUE(Driver::ShowsText(fmt::format("{}/{}/{}", target().target1, target().target2, target().target3)));
}

TEST_F(TargetCountingTest, APickupThatEarnsTheLastStarStillLetsTheWorldGo) {
    StartRunFor(GET_BONUS_1G, BonusType::None, {1, 2, 3});
    // Two of the three stars are taken in advance, so the pickup's own event earns the last one
    // while the show for the form holds the world still.
    targets().DoMission(2);
    run().OnGainBonus(BonusType::Ninja);
    targets().TriggerMission(GET_BONUS_1G);
    ASSERT_TRUE(target().isFinish && run().m_bBusing);
    driver.Wait(2.1F);
    EXPECT_FALSE(run().m_bBusing);
}

}  // namespace
