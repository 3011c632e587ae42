// Real runs on small levels: the step, the scroll, the street ahead, humans and the score.

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "missions/targets/MissionTargetManager.h"
#include "playtest/GameState.h"
#include "run/DataInGame.h"
#include "run/HumanObject.h"
#include "run/PlayerRecord.h"
#include "run/RunScore.h"
#include "run/RunThemes.h"
#include "run/forms/FormSwitcher.h"
#include "run/horde/ZombieObject.h"
#include "run/level/CollectableGroups.h"
#include "run/level/LevelStreamer.h"
#include "run/level/ObjectPlacer.h"
#include "run/step/GameStep.h"
#include "run/step/RunSpeed.h"
#include "shell/effects/AnimationFxManager.h"
#include "shell/effects/DamageHintMgr.h"
#include "support/RunTest.h"
#include "support/SimulatedDisplay.h"
#include "world/obstacles/BombObject.h"
#include "world/obstacles/MovingCar.h"
#include "world/obstacles/VehicleObject.h"

using namespace engine;
using enum ObjectType;

namespace {

// parts() reaches the objects the run is made of, so a test can set a zone step, a due time or a
// duration directly and need not play up to it.
class Running : public RunTest {
protected:
    static RunParts& parts() { return run().Parts(); }
    static float HeadY() { return run().GetHeadZombie()->mapPos().y; }

    // Both bird slots are always filled. Level 0 is written like any other level, which lets a
    // test take a bird's effect away again.
    static void EquipBirds(std::array<std::pair<int, int>, 2> idsAndLevels) {
        for (const auto& [id, level] : idsAndLevels) Player().ownedEggs()[id] = level;
        Player().SetEquipedBird0(idsAndLevels[0].first);
        Player().SetEquipedBird1(idsAndLevels[1].first);
    }
    static void Buy(std::initializer_list<int> upgrades) {
        // The upgrades are marked one by one in the given order, and the form's level is worked
        // out after each, from the flags set so far.
        for (const int upgrade : upgrades) {
            Player().boughtSkillUpgrades()[upgrade] = true;
            run().UpdateBonusLevel(upgrade);
        }
    }
};

TEST_F(Running, StepsAreWholeQuantaAndAtMostHalfASecond) {
    StartRun(Level(Flat(60)));
    const auto played = [&](float frame) {
        const float before = parts().step.m_realPlayTime;
        driver.Frame(frame);
        // Rounding to whole milliseconds removes the noise of subtracting two floats.
        return std::lround((parts().step.m_realPlayTime - before) * 1000);
    };
    // Time is played in steps of 5 ms and the rest is carried over: 4 plays 0, 4 + 4 = 8 plays 5
    // and keeps 3, 3 + 16.5 = 19.5 plays 15 and keeps 4.5, and 4.5 + 16.5 = 21 plays 20. A frame
    // of 800 is cut to 500.
    EXPECT_EQ(played(0.004F), 0);
    EXPECT_EQ(played(0.004F), 5);
    EXPECT_EQ(played(0.0165F), 15);
    EXPECT_EQ(played(0.0165F), 20);
    EXPECT_EQ(played(0.8F), 500);
    EXPECT_EQ(played(0.015F), 15) << "the rest of the long frame is dropped";

    run().OnPauseGame(true);
    EXPECT_EQ(played(0.02F), 0);
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(Running, TheHordeCrossesEverySeamSmoothlyAndTheSpeedRisesWithEachZone) {
    StartRun(Level(Flat(30)), /*zombies=*/10);
    driver.Wait(2);
    for (int frame = 0; run().realTunnelIdx() < 3; ++frame) {
        // A limit of 3600 frames, so a horde that gets stuck fails the test and does not hang it.
        ASSERT_LT(frame, 60 * 60);
        const float before = run().mapWeight();
        const float speed = run().GetCurrenMoveXSpeed();
        // Frame lengths go round from 15 to 20 ms, so seams are met at changing offsets within a
        // frame.
        driver.Frame(0.015F + 0.001F * static_cast<float>(frame % 6));
        // The speed was read before the frame, as crossing a zone may raise it. The distance is
        // divided by game time, because the step plays whole quanta and not the exact frame.
        ASSERT_NEAR((run().mapWeight() - before) / run().dtGameTime(), speed, 0.5F) << "at column " << Column();
        ASSERT_NEAR(HeadY(), 0, 0.04F) << "at column " << Column();
    }
    EXPECT_EQ(run().CountZombie(), 10);
    // Three zone steps add 0.43 each to the starting speed of 3.
    EXPECT_FLOAT_EQ(run().GetCurrenMoveXSpeed(), 3 + 3 * 0.43F);
    EXPECT_EQ(run().zoneIdx(), 3);
}

TEST_F(Running, TheSpeedComesFromZoneStarsAndRider) {
    StartRun(Level(Flat(30)));
    const auto speed = [&](int zoneStep, int starStage, bool rides) {
        parts().speed.m_realTunnelIdx = zoneStep;
        MissionTargetManager::Instance()->mCurrentMissionTarget = starStage;
        run().GainMotorSpeedUp(rides);
        return run().GetCurrenMoveXSpeed();
    };
    // Two stars past the first stage give 3 + 2 * 0.8 = 4.6, and the rider adds nothing at zone
    // step 0. At step 5 the zones give 3 + 5 * 0.43 = 5.15, and one star and the rider add 0.8 and
    // 2. Step 20 would give 11.6 but is held at 9.5.
    EXPECT_FLOAT_EQ(speed(0, 3, true), 4.6F);
    EXPECT_FLOAT_EQ(speed(5, 1, false), 5.15F);
    EXPECT_FLOAT_EQ(speed(5, 2, true), 7.95F);
    EXPECT_FLOAT_EQ(speed(20, 1, false), 9.5F);
    EXPECT_EQ(parts().streamer.ZoneOfStep(5), 5);
    // After zone 5 the street goes back to zone 1, not to zone 0.
    EXPECT_EQ(parts().streamer.ZoneOfStep(6), 1);
}

TEST_F(Running, ATouchJumpsUnlessItIsOnThePauseButtonOrTheMissionIsWon) {
    StartRun(Level(Flat(60)));
    driver.Wait(1);
    // No frame runs between press and release, so a check of the held state alone would miss this
    // touch.
    Input::SendPress({270, 300});
    Input::SendRelease();
    driver.Wait(0.3F);
    EXPECT_GT(HeadY(), 0.8F) << "a tap within one frame is not lost";
    driver.Wait(1);

    driver.Click("btn_pause");
    run().ResumeFromIGM();
    driver.Wait(0.3F);
    // After the same 0.3 seconds the tap above had the head over 0.8, so a jump started by the
    // button would show here.
    EXPECT_LT(HeadY(), 0.05F);

    run().EndMission();
    // Taken after the mission has ended: the world no longer scrolls, so the distance must not
    // change either.
    const float distance = run().mapWeight();
    Jump();
    driver.Wait(0.3F);
    EXPECT_LT(HeadY(), 0.05F);
    EXPECT_EQ(run().mapWeight(), distance);
}

TEST_F(Running, AJumpIsTheSameOnEveryDisplay) {
    struct Arc {
        float peak = 0;
        float tookOff = 0;
        float airborne = 0;  ///< Seconds of game time from the take-off until it is back on the street.
    };
    // After a second on the street, a touch held for that long, or for one frame. Frames of 60 Hz give it on every
    // display; frames of other lengths would step the arc otherwise, and steps of 10 ms or less not at all.
    const auto jump = [&](SimulatedDisplay& display, float hold) {
        Arc arc;
        const auto turn = [&] {
            // One turn of the display may run frames of different lengths, so the arc is sampled
            // after each frame and not after each turn.
            display.Turn([&](float seconds) {
                driver.Frame(seconds);
                const bool jumping = run().GetHeadZombie()->isJumping();
                if (arc.tookOff == 0 && jumping) arc.tookOff = Time::Now();
                if (arc.tookOff == 0 || arc.airborne > 0) return;
                arc.peak = std::max(arc.peak, HeadY());
                // The jump ends when the flag drops or the head is back at street level. The peak
                // must be above 0 first, because in the frame of the take-off the head may still
                // be at 0 and the jump would end at once.
                if (!jumping || (arc.peak > 0 && HeadY() <= 0)) arc.airborne = Time::Now() - arc.tookOff;
            });
        };
        for (const float start = Time::Now(); Time::Now() - start < 1;) turn();
        // The second on the street also writes to the arc, for instance when an earlier jump is
        // still under way, so it is cleared before the touch.
        arc = {};
        Input::SendPress({270, 300});
        // With a hold of 0 the loop does not run, and press and release both come before the next
        // frame.
        for (const float touched = Time::Now(); Time::Now() - touched < hold;) turn();
        Input::SendRelease();
        for (const float released = Time::Now(); arc.airborne == 0 && Time::Now() - released < 3;) turn();
        return arc;
    };
    for (const double hertz : {30, 60, 75, 120, 144}) {
        // Each rate is tried with and without late frames, and all ten pairs must give the same
        // heights and times.
        for (const int lateEvery : {0, 10}) {
            SCOPED_TRACE(testing::Message() << hertz << " Hz, late every " << lateEvery);
            StartRun(Level(Flat(60)));
            SimulatedDisplay display(hertz, lateEvery);
            const Arc tap = jump(display, 0);
            const Arc held = jump(display, 0.7F);
            EXPECT_NEAR(tap.peak, 0.915, 0.005);
            EXPECT_NEAR(tap.airborne, 0.617, 0.005);
            EXPECT_NEAR(held.peak, 1.642, 0.005);
        }
    }
}

TEST_F(Running, TheViewDriftsPastABlockedHordeAndComesBack) {
    StartRun(Level(Flat(40), {{Vehicle, 2, 1, 5, 0, static_cast<int>(VehicleType::CAR)}}));
    ASSERT_TRUE(RunTo(4.6F));
    driver.Wait(1.2F);
    EXPECT_NEAR(run().stuckWeight(), 1.5F, 0.15F);
    // A column is 120 units wide and the holder rests at -120. With the horde held back 1.5
    // columns it stands at -120 - 180 = -300.
    EXPECT_FLOAT_EQ(run().objectHolder().position.x, -120 - 120 * run().stuckWeight());

    Jump(0.45F);
    ASSERT_TRUE(RunTo(16));
    // Once the horde is past the car, the lag must be gone completely, not just reduced.
    EXPECT_EQ(run().stuckWeight(), 0);
    EXPECT_EQ(run().objectHolder().position.x, -120);
}

TEST_F(Running, HumansAndPassengersJoinOnceEach) {
    StartRun(Level(Flat(40), {{Human, 3, 1, 2, 0, 3}, {Vehicle, 2, 1, 12, 0, static_cast<int>(VehicleType::CAR)}}));
    ASSERT_TRUE(RunTo(0));
    auto* human = World::Find<HumanObject>();
    // The human is struck twice before the horde reaches it, and the second strike must not count
    // it again.
    human->Kill(nullptr);
    human->KillByNinja(nullptr);
    const float x = human->Owner().position.x;
    driver.Wait(0.3F);
    // 0.3 seconds at speed 3 with 120 units a column is 108, and a quarter of that is 27 units.
    EXPECT_NEAR(human->Owner().position.x, x - 0.3F * 3 * 120 / 4, 2) << "it slides at a quarter of the speed";

    ASSERT_TRUE(RunTo(10));
    // The one zombie and three humans make 4, and the car's two passengers later make 6. The
    // struck human is counted once.
    EXPECT_EQ(run().CountZombie(), 4);
    ASSERT_TRUE(RunTo(20));
    EXPECT_EQ(run().CountZombie(), 6);
    EXPECT_EQ(DataInGame::Instance()->brainCollectedText->text, "6");
    EXPECT_EQ(DataInGame::Instance()->zombieCountText->text, "6");
}

TEST_F(Running, AHumanCallsForHelpEachTimeItComesIntoView) {
    StartRun(Level(Flat(60), {{Human, 1, 1, 30, 0, 1}}));
    int calls = 0;
    // The comparison adds 1 for a clip whose name has this start and 0 for any other sound.
    Shared<Mixer>().onPlay.Add([&](const AudioClip& clip) { calls += clip.name.starts_with("human_help_"); });
    ASSERT_TRUE(RunTo(20));
    EXPECT_EQ(calls, 0);
    driver.WaitFor([&] { return calls == 1; }, "the first call", 3);
    driver.Wait(0.5F);
    EXPECT_EQ(calls, 1) << "once in view, it calls no more";

    auto& human = *World::Find<HumanObject>();
    // Eight columns further on it is out of view again, and the street brings it back without a
    // second object.
    human.SetMapPos(human.mapPos() + Vec2{8, 0});
    driver.Frame();
    EXPECT_EQ(calls, 1) << "leaving the view is silent";
    driver.WaitFor([&] { return calls == 2; }, "the call on its return", 3);
}

TEST_F(Running, ADueDropTakesTheFirstBombsPlaceAndRaisesTheRest) {
    StartRun(Level(Flat(60), {{Bomb, 3, 1, 10, 0, 3}, {Bomb, 1, 1, 15, 0, 1}}));
    // Makes the form drop due at once, so the next group of bombs that is placed has to make room
    // for it.
    parts().placer.timeToCreateTransformInMission = 0;
    ASSERT_TRUE(RunTo(5));
    const std::vector<Object*> pickups = World::FindTagged("Bonus");
    ASSERT_EQ(pickups.size(), 1U);
    // Object positions are relative to the scrolling street, so the current column is added to get
    // a fixed place: the middle of column 10.
    EXPECT_NEAR(Column() + pickups[0]->position.x / 120, 10.5F, 0.01F);
    EXPECT_NEAR(pickups[0]->position.y / 120, 1.1F, 0.01F);

    std::vector<std::string> anchors;
    for (const BombObject* bomb : World::FindAll<BombObject>()) {
        // The bomb's own offset is taken off, which leaves the height it was anchored at.
        anchors.push_back(
            fmt::format("{:.1f} {:.1f}", Column() + bomb->mapPos().x, bomb->mapPos().y - bomb->offsetPos.y));
    }
    // The group of three has lost one bomb to the pickup, and its other two are raised to the
    // pickup's height of 1.1. The single bomb at column 15 stays on the ground.
    EXPECT_THAT(anchors, testing::UnorderedElementsAre("12.0 1.1", "13.0 1.1", "15.5 0.0"));
}

TEST_F(Running, BombsComeInBatchesOfGroundAndAir) {
    EnterMenu();
    int onGround = 0;
    for (int i = 0; i < 600; ++i) onGround += parts().placer.DrawGroundBomb() ? 1 : 0;
    // Two thirds of the draws are on the ground. Independent draws would scatter by about 11
    // around 400, so a margin of 8 holds only because the kinds come in batches of a fixed mix.
    EXPECT_NEAR(onGround, 400, 8);
}

TEST_F(Running, AFormLastsByItsLevelTheBirdsAndTheStarterItem) {
    StartRun(Level(Flat(60)));
    const auto seconds = [&](BonusType form) {
        run().OnGainBonus(form);
        return parts().forms.m_bonusDuration;
    };
    Buy({5, 6, 9, 11});
    // Of Ninja's upgrades 9 counts, but 10 is missing, so 11 has no effect until 10 is bought
    // below.
    EXPECT_EQ(run().GetBonusLevel(BonusType::Ninja), 1) << "an upgrade after a gap does not count";
    EXPECT_EQ(seconds(BonusType::Ninja), 15);
    Buy({10});
    EXPECT_EQ(seconds(BonusType::Ninja), 20);
    EXPECT_EQ(seconds(BonusType::Wavelorn), 25);
    EquipBirds({{{7, 1}, {13, 2}}});
    run().m_markStarterItems[2] = true;
    // The birds and the starter item are added on top of the level's 25 seconds, 48 in all.
    EXPECT_EQ(seconds(BonusType::Wavelorn), 25 + 4 + 9 + 10);

    run().OnGainBonus(BonusType::Mecha);
    // Asking for Mecha leaves the form in force as it was.
    EXPECT_EQ(run().currentBonusType(), BonusType::Wavelorn);
}

TEST_F(Running, TheEndOfAFormClearsTheRoadAhead) {
    // The road holds a bomb, two gaps and a vehicle, and the test never jumps. Reaching column 32
    // with all three zombies is possible only if the form and its end deal with them.
    StartRun(Level(Flat(6) + "..." + Flat(7) + "..." + Flat(30), {{Bomb, 2, 1, 3, 0, 2}, {Vehicle, 2, 1, 24, 0, 3}}),
             3);
    ASSERT_TRUE(RunTo(1));
    run().OnGainBonus(BonusType::Ninja);
    driver.Wait(1.9F);
    EXPECT_NEAR(Column(), 1, 0.1F) << "the world stands during the show";
    // Cut short while the show still holds the world, so the form ends soon after the run goes on.
    parts().forms.m_bonusDuration = 0.1F;

    ASSERT_TRUE(RunTo(32));
    EXPECT_EQ(run().currentBonusType(), BonusType::None);
    EXPECT_EQ(run().CountZombie(), 3);
}

TEST_F(Running, PurchasesShapeTheHordeThatWaitsInTheMenu) {
    UseLevel(Level(Flat(60)));
    EnterMenu();
    EXPECT_EQ(run().CountZombie(), 1);
    Buy({0, 1, 2, 3});
    // Each of the four upgrades adds one zombie to the first.
    EXPECT_EQ(run().CountZombie(), 5);

    EquipBirds({{{14, 2}, {4, 2}}});
    Player().equippedHats()[1] = Player().equippedHats()[4] = true;
    Player().equippedHats().back() = true;  // beyond the catalogue
    // The birds and hats written above take effect with this call. The flag past the catalogue is
    // passed over, so two hats are worn, not three.
    run().BackFromShop();
    EXPECT_EQ(run().CountZombie(), 10);
    EXPECT_EQ(run().WearingHatId().size(), 2U);

    Player().consumeObjects()[0] = Player().consumeObjects()[1] = 1;
    EXPECT_TRUE(run().CheckBuffAndEnterGame());
    // There is one item each for slots 0 and 1. The second use of slot 1 and the use of slot 2
    // find nothing in stock, so they set no mark and take no stock below 0.
    for (const int slot : {0, 1, 1, 2}) run().OnUseComsumeObject(slot);
    EXPECT_THAT(run().m_markStarterItems, testing::ElementsAre(true, true, false, false, false));
    EXPECT_EQ(Player().consumeObjects()[1], 0);
    Play();
    EXPECT_EQ(run().CountZombie(), 20);
    ASSERT_TRUE(RunTo(15));
    EXPECT_EQ(run().CountZombie(), 24) << "with the pack of humans";

    run().SignalKillZombie(run().GetHeadZombie(), DeathReason::Bomb);
    // The zombie at the head wore one of the hats, and its death frees that hat.
    EXPECT_EQ(run().WearingHatId().size(), 1U);
    GrowHorde(24);
    EXPECT_EQ(run().WearingHatId().size(), 2U) << "the next to join wears the freed hat";
}

TEST_F(Running, ZombiesThatTheMenuPutBackRunWhenTheyJoinLater) {
    UseLevel(Level(Flat(60)));
    EnterMenu();
    Buy({0, 1, 2, 3});
    EquipBirds({{{14, 3}, {20, 2}}});
    run().BackFromShop();
    ASSERT_EQ(run().CountZombie(), 15);
    // At level 0 the birds bring no zombies, so some of the 15 are put back before the run and are
    // there to be used again when the horde grows.
    EquipBirds({{{14, 0}, {20, 0}}});
    run().BackFromShop();
    Play();
    GrowHorde(30);
    ASSERT_TRUE(RunTo(15));
    // None may be lost on the way, so those taken back into use have to keep up with the others.
    EXPECT_EQ(run().CountZombie(), 30);
}

TEST_F(Running, APlanePassesOverTheHordeUnlessItJumps) {
    for (const bool jumps : {false, true}) {
        StartRun(Level(Flat(60), {{PlaneRace, 10, 1, 10, 0, 1}}));
        // Run twice, because the first pass shows that the plane does no harm to a horde on the
        // ground and the second that a jump just before it is deadly.
        const auto isNear = [] {
            const MovingCar* plane = World::Find<MovingCar>();
            // There may be no plane yet, so the pointer is tested before its position is read.
            return plane && plane->mapPos().x < 2;
        };
        driver.WaitFor(isNear, "the plane");
        if (jumps) Jump(0.2F);
        EXPECT_EQ(RunTo(25), !jumps);
        if (jumps) {
            EXPECT_EQ(parts().score.m_gameStatisticData.m_lastDeathReason, DeathReason::Helicopter);
        }
    }
}

TEST_F(Running, AThemeThatIsNotThereShowsTheFirst) {
    EnterMenu();
    Player().SetIndexCurrentThemeSelect(40);
    run().GetTheme(true);
    EXPECT_NE(World::Find("Theme0(Clone)"), nullptr);
}

TEST_F(Running, ThemesGoRoundAmongThoseOwned) {
    EnterMenu();
    // Theme 5 joins 0, 1 and 2, so from 2 the round skips 3 and 4, shows 5 and then starts again
    // at 0.
    Player().ownThemes()[5] = true;
    Player().SetIndexCurrentThemeSelect(2);
    run().GetTheme(true);
    for (const char* next : {"Theme5(Clone)", "Theme0(Clone)", "Theme1(Clone)"}) {
        run().ChangeTheme();
        const std::vector<Object*> shown = World::FindTagged("Theme");
        // The old theme has to be gone at once, or two would be found under the tag.
        ASSERT_EQ(shown.size(), 1U);
        EXPECT_EQ(shown[0]->name, next);
    }
}

TEST_F(Running, TheRecruitingBirdBringsOneZombieALap) {
    StartRun(Level(Flat(40)));
    EquipBirds({{{0, 1}, {4, 1}}});
    std::vector<int> hordes;
    for (int step = 1; step <= 4; ++step) {
        parts().streamer.m_tunnelIdx = step;
        // Called twice for one step: the second call must neither count the step nor bring a
        // zombie again.
        run().IncreaseSpeed();
        run().IncreaseSpeed();
        EXPECT_EQ(run().realTunnelIdx(), step) << "once for each zone step";
        hordes.push_back(run().CountZombie());
    }
    // The zombie joins at step 3, and the steps around it bring none.
    EXPECT_THAT(hordes, testing::ElementsAre(1, 1, 2, 2));
}

TEST_F(Running, ACoinGroupIsCompleteWithItsLastCoin) {
    StartRun(Level(Flat(40)));
    // Groups are numbered in the order they are made: the corner with 9 coins is 0 and the arc
    // with 7 is 1.
    run().CreateGoldGroup(CollectableGroups::CORNER, {6, 0}, -1);
    run().CreateGoldGroup(CollectableGroups::ARC, {9, 0}, -1);
    EXPECT_EQ(World::FindTagged("Diamond").size(), 9U + 7U);
    // The first six coins of the arc report false and the seventh true. The corner has then given
    // just one of its nine, so it is not complete.
    for (int coin = 1; coin <= 7; ++coin) EXPECT_EQ(run().SignalGroup(1), coin == 7);
    EXPECT_FALSE(run().SignalGroup(0));
}

TEST_F(Running, FloatingTextsAndEffectsGoBackForTheNextUse) {
    StartRun(Level(Flat(40)));
    for (int round = 0; round < 2; ++round) {
        // The human's dot goes beside the coins' text, which it would hide.
        DamageHintMgr::Instance()->AddDamageInfo("+2", {0, 100}, DamageInfo::DamageType::Gold);
        DamageHintMgr::Instance()->AddDamageInfo("+2", {150, 100}, DamageInfo::DamageType::Human);
        AnimationFxManager::Instance()->CreateNewAnimationFx("lightGold", {});
        AnimationFxManager::Instance()->CreateNewSkeletonFx("Puff", {});
        // The pointers are kept so that the same objects can be checked after they are switched
        // off, when a search by name may no longer find them.
        const std::array<const Object*, 2> effects{World::Find("CoinSparkle(Clone)"), World::Find("DustPuff(Clone)")};
        driver.Wait(0.3F);
        EXPECT_TRUE(Driver::ShowsText("+2"));
        // The text started at 100 and has risen by 20 after 0.3 seconds.
        EXPECT_NEAR(World::Find<DamageInfo>()->Owner().position.y, 120, 2);
        for (const Object* effect : effects) EXPECT_TRUE(effect->IsActive());
        driver.Wait(0.4F);
        // By 0.7 seconds neither text is active and both can be used again.
        EXPECT_FALSE(World::Find<DamageInfo>());
        for (const Object* effect : effects) EXPECT_FALSE(effect->IsActive());
    }
    // Two rounds of two texts leave two objects, not four, so the second round used those of the
    // first.
    EXPECT_EQ(DamageHintMgr::Instance()->Owner().ChildCount(), 2);
}

TEST_F(Running, TheSameSeedAndTouchesGiveTheSameRun) {
    const auto play = [&] {
        EnterMenu();
        Play();
        autopilot.SetEnabled(true);
        driver.Wait(30);
        return GameState();
    };
    play();  // so that both start from a save that has been played on
    const Json first = play();
    // Makes sure the run got somewhere, since two runs that stop at the start would be equal too.
    EXPECT_GT(first["brains"], 3);
    EXPECT_EQ(play(), first);
}

}  // namespace
