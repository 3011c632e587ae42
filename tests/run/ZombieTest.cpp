/*
 * Checks how the members of a horde take their slots, jump, push, lead, wear hats and die. Most
 * tests start a run with Begin, place obstacles at a distance ahead of the horde, advance time
 * through the driver and then read the members' state. Members returns them in marching order with
 * the leader first, and its contents change with kills, newcomers and changes of lead. Pointers
 * kept from an earlier call are therefore compared with a fresh one to show what moved.
 */
#include "support/HordeTest.h"

#include "bonus/bindings/DataBindings.h"
#include "engine/render/SortingGroup.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// Looked up on each call, because a test may begin several runs. A controller must exist in the
// scene, as the result is dereferenced unchecked.
ZombieController& Horde() {
    return *World::Find<ZombieController>();
}

TEST_F(HordeTest, NewMembersFillTheSlotsInOrderAndReuseWhatIsFree) {
    Begin(12);
    std::vector<int> slots;
    for (const ZombieObject* member : Members()) {
        slots.push_back(member->alignIdx());
        // Each slot number stands 0.02 further back, so slot 90 runs 1.8 behind the head.
        EXPECT_NEAR(member->mapPos().x, -0.02F * static_cast<float>(member->alignIdx()), 0.03F);
    }
    EXPECT_THAT(slots, ElementsAre(0, 1, 10, 20, 21, 30, 40, 50, 60, 70, 80, 90));

    // The seventh member holds slot 40. The newcomer must take that gap and not a slot behind 90.
    run().SignalKillZombie(Members()[6], DeathReason::Bomb);
    const ZombieObject* newcomer = Horde().NewInstanseZombieObject({0, 0});
    EXPECT_EQ(newcomer->alignIdx(), 40);
    EXPECT_EQ(newcomer->Owner().name, "Zom_2");

    GrowHorde(100);
    // A full horde yields null, so callers have to check the result.
    EXPECT_EQ(Horde().NewInstanseZombieObject({0, 0}), nullptr);
}

TEST_F(HordeTest, FollowersRepeatTheHeadsJumpOnTheSameSpot) {
    for (const float hold : {0.0F, 0.6F}) {
        Begin(10);
        std::map<const ZombieObject*, float> takeOffs;
        std::map<const ZombieObject*, float> peaks;
        const auto members = Members();
        // Map positions are relative to the moving horde, so the distance is added to get the spot
        // on the street. try_emplace keeps the first airborne frame only. The handler refers to
        // locals of this pass and has to be removed before they go.
        const HandlerId watch = driver.beforeFrame.Add([&] {
            for (const ZombieObject* member : members) {
                if (member->isJumping()) takeOffs.try_emplace(member, Distance() + member->mapPos().x);
                peaks[member] = std::max(peaks[member], member->mapPos().y);
            }
        });
        Jump(hold);
        driver.Wait(2);
        driver.beforeFrame.Remove(watch);
        for (const ZombieObject* member : members) {
            EXPECT_NEAR(takeOffs[member], takeOffs[members[0]], 0.08F) << member->alignIdx();
            EXPECT_NEAR(peaks[member], peaks[members[0]], 0.06F) << member->alignIdx();
        }
    }
}

TEST_F(HordeTest, ATapInMidJumpIsDroppedWhenEarlyAndWaitsWhenLate) {
    // Both cases are judged 0.9 seconds after the first jump, when that jump is over. Anyone in
    // the air then owes it to the second tap, which counts at 0.5 seconds but not at 0.3.
    for (const auto& [after, jumpsAgain] : {std::pair{0.3F, false}, {0.5F, true}}) {
        Begin(1);
        Jump();
        driver.Wait(after);
        Press();
        driver.Wait(0.9F - after);
        EXPECT_EQ(Head().isJumping(), jumpsAgain) << after;
    }
}

TEST_F(HordeTest, TheStreetNeverHaltsAndNobodySinksWhileHumansAreCaught) {
    Begin(20);
    for (const float x : {2.0F, 2.6F, 3.2F, 6.0F}) PlaceHuman(x);
    for (int frame = 0; frame < 240; ++frame) {
        const float before = Distance();
        driver.Frame();
        // Checked per frame, since a halt of a single frame would vanish in an average. The four
        // humans then bring 20 to 24.
        ASSERT_NEAR(Distance() - before, run().GetCurrenMoveXSpeed() * run().dtGameTime(), 0.002F) << frame;
        ASSERT_NEAR(Head().mapPos().y, 0, 0.01F) << frame;
    }
    EXPECT_EQ(run().CountZombie(), 24);
}

TEST_F(HordeTest, NobodyTripsWhereTheStreetIsJoinedOrStaysSunkAfterALanding) {
    for (const int zoneStep : {0, 12}) {
        StartRun(Level(Flat(30)), 20, zoneStep);
        Jump(0.5F);
        driver.Wait(1.5F);
        for (int frame = 0; frame < 600; ++frame) {
            driver.Frame();
            for (const ZombieObject* member : Members()) ASSERT_NEAR(member->mapPos().y, 0, 0.025F) << frame;
        }
    }
}

// The tank holds the horde short of the wall until a long jump clears it. Getting 6 beyond shows
// that the horde runs on freely, and nobody may be lost or left marked as a second leader.
TEST_F(HordeTest, ABlockedHordeCanJumpFreeAndKeepsOneLeader) {
    Begin(3);
    const float wall = Distance() + 2;
    PlaceParked(2, TANK_ID);
    driver.Wait(1.2F);
    EXPECT_LT(Distance(), wall);
    Jump(0.6F);
    driver.WaitFor([&] { return Distance() > wall + 6; }, "getting past", 5);
    EXPECT_EQ(run().CountZombie(), 3);
    EXPECT_TRUE(Head().isLeader);
    EXPECT_EQ(std::ranges::count(Members(), true, &ZombieObject::isLeader), 1);
}

// Nobody jumps here, so the run ends at the tank. The revived members must not keep the mark of
// touching a vehicle, which belonged to the lost run.
TEST_F(HordeTest, ThoseWhoDiedPushingComeBackWithoutTheirVehicle) {
    Begin(3);
    PlaceParked(2, TANK_ID);
    driver.WaitFor([] { return run().BEnded(); }, "being left behind");
    run().OnReborn(3);
    driver.WaitFor([] { return run().CountZombie() == 3; }, "the revive");
    for (const ZombieObject* member : Members()) EXPECT_FALSE(member->IsCollsionWithCar());
}

TEST_F(HordeTest, TheLeadPassesToTheNextSlotOnlyWhenSomeoneIsAhead) {
    Begin(3);
    const auto before = Members();
    Horde().SignalStuck(0);
    EXPECT_EQ(Members(), before);

    // Puts the third member ahead of the head. A signal of 5 still changes nothing, while 10 sends
    // the old head to the back. The lead goes to the next in order, not to the one who is in
    // front.
    before[2]->SetMapPos({1, 0});
    Horde().SignalStuck(5);
    EXPECT_EQ(Members(), before);
    Horde().SignalStuck(10);
    EXPECT_THAT(Members(), ElementsAre(before[1], before[2], before[0]));
    EXPECT_EQ(&Head(), before[1]);
    EXPECT_EQ(Head().Owner().Require<SortingGroup>().order, 8);
}

TEST_F(HordeTest, ANewcomerPassesBombsWhileItAppearsAndSurvivesThemWhileItRunsIn) {
    Begin(1);
    ZombieObject& newcomer = *Horde().NewInstanseZombieObject({3, 0});
    const BombObject& passed = PlaceBomb(3.3F);
    driver.Wait(0.1F);
    EXPECT_TRUE(passed.IsRunning());
    // Taken out of the scene so that only the second bomb can meet the newcomer. By then 0.45
    // seconds have passed: the bomb goes off, but the newcomer lives.
    passed.Owner().SetActive(false);

    driver.Wait(0.35F);
    const BombObject& setOff = PlaceBomb(newcomer.mapPos().x + 0.3F);
    driver.Frame();
    EXPECT_FALSE(setOff.IsRunning());
    EXPECT_FALSE(newcomer.hasBeenKilled);
}

TEST_F(HordeTest, ARacerKillsAtAnySpeedAndFrameRate) {
    for (const float frame : {0.015F, 0.02F, 0.033F}) {
        // The starts lie 0.1 apart so that the racer's steps fall differently around the zombie
        // for each frame time. A hit tested only at the end of a step could be jumped over in some
        // of the combinations.
        for (const float x : {5.0F, 5.1F, 5.2F, 5.3F}) {
            Begin(1, BonusType::None, 0, Flat(120), /*zoneStep=*/12);
            PlaceRacer(x);
            for (float time = 0; time < 0.6F; time += frame) driver.Frame(frame);
            // The ended run is tested first, so the first member is read only while the run goes
            // on.
            EXPECT_TRUE(run().BEnded() || Members()[0]->hasBeenKilled) << frame << " " << x;
        }
    }
}

TEST_F(HordeTest, EachEquippedHatIsWornOnceAndPassedOn) {
    UseLevel(Level(Flat(120)));
    EnterMenu();
    // Hats are chosen in the menu, before the run hands them out. With two equipped and three
    // members, the last goes bareheaded.
    auto& equipped = LocalPlayerProfile::Instance()->gameData().equippedHats();
    std::fill(equipped.begin(), equipped.end(), false);
    equipped[1] = equipped[3] = true;
    Begin(3);
    const auto members = Members();
    // Copied as text, because its wearer is killed before the comparison.
    const std::string hat = members[1]->wearingHatId;
    EXPECT_EQ(run().GetHatIndex(members[0]->wearingHatId), 1);
    EXPECT_EQ(run().GetHatIndex(hat), 3);
    EXPECT_EQ(members[2]->wearingHatId, "");
    EXPECT_FALSE(members[2]->Owner().At("Monster/hatFront").IsActive());

    run().SignalKillZombie(members[1], DeathReason::Hole);
    EXPECT_EQ(Horde().NewInstanseZombieObject({0, 0})->wearingHatId, hat);
}

TEST_F(HordeTest, ACollisionClipKeepsPaceWithTheRunAndThenSlowsAgain) {
    Begin(1, BonusType::None, 0, Flat(120), /*zoneStep=*/4);
    DataBindingMonster& binding = *Members()[0]->dataBinding;
    binding.Collide = false;
    EXPECT_EQ(binding.ani->speed, 1);

    PlaceHuman(2);
    driver.WaitFor([&] { return binding.GetCurrentNameAnimationClip() == "Monster_Collide"; }, "the lunge");
    // The clip's speed is the run's speed divided by 3, so a run at 6 would play it twice as fast.
    // Half a second later it must be back at 1.
    EXPECT_FLOAT_EQ(binding.ani->speed, run().GetCurrenMoveXSpeed() / 3);
    driver.Wait(0.5F);
    EXPECT_EQ(binding.ani->speed, 1);
}

}  // namespace
