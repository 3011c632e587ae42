/*
 * Plays bonus forms in a simulated run and checks what each does to the horde: its opening show,
 * speed, jump height, what it hits, and the plain horde it hands back. Each test starts a run with
 * Begin, lets game time pass through driver, and reads the outcome from run(), Head(), Members()
 * or the world's objects. The two tests that loop over FORMS end each case in ExpectPlainHorde, so
 * nothing of a form may outlast it. Waits and placements are tuned to one another, so changing one
 * often shifts what the next check sees.
 */
#include "bonus/forms/CarriedEffect.h"
#include "bonus/ninja/NinjaObject.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Shared.h"
#include "engine/ui/UIElement.h"
#include "foundation/util/EnumName.h"
#include "shell/audio/SimpleSoundManager.h"
#include "support/HordeTest.h"
#include "world/coins/DiamondObject.h"

using namespace engine;
using enum BonusType;
using Sound = GameDefine::SOUND_EVENT;

namespace {

// None is left out, as it stands for the plain horde that is left when a form ends.
constexpr BonusType FORMS[] = {Wavelorn, Ninja, GiantZ, Dragon, Quarterback, Balloons, GoldZ, RiderZ};

class FormTest : public HordeTest {
protected:
    static bool IsLooping(Sound sound) { return SimpleSoundManager::Instance()->IsLoopMusicPlay(sound); }

    /// Nothing but that many plain zombies, running at the plain speed.
    void ExpectPlainHorde(int zombies, float speed) {
        EXPECT_EQ(run().currentBonusType(), None);
        EXPECT_EQ(run().CountZombie(), zombies);
        // Looks at the objects themselves as well as the run's count: a form's runner left behind
        // would be one too many, or show a type other than None.
        const auto runners = World::FindAll<BasePlayerObject>();
        EXPECT_EQ(std::ssize(runners), zombies);
        EXPECT_THAT(runners, testing::Each(testing::Property(&BasePlayerObject::Type, None)));
        EXPECT_FALSE(UIElement::Find("Transform")->IsVisible());
        // A loop does not end by itself, so one of these still playing means that a form went
        // without stopping it.
        for (const Sound loop :
             {Sound::wavelornSound, Sound::fireGiantSound, Sound::riderExistSound, Sound::GaintMovingSound}) {
            EXPECT_FALSE(IsLooping(loop)) << EnumName(loop);
        }
        // Distance over one second is the speed. The check itself therefore uses up a second of
        // the run.
        const float before = Distance();
        driver.Wait(1);
        EXPECT_NEAR(Distance() - before, speed, 0.1F);
    }
};

TEST_F(FormTest, EachBeginsWithItsShowAndHandsTheHordeBack) {
    for (const BonusType form : FORMS) {
        SCOPED_TRACE(EnumName(form));
        Begin(12, None, 0, Flat(200), /*zoneStep=*/1);
        const float speed = run().GetCurrenMoveXSpeed();
        TakePickup(form);
        driver.Frame();
        // Taken after the frame of the pickup, so that only movement during the show counts.
        const float start = Distance();
        driver.Wait(1.5F);
        EXPECT_EQ(Distance(), start);
        EXPECT_EQ(Head().Type(), form);
        EXPECT_EQ(run().CountZombie(), 12);
        const auto portraits = UIElement::Find("Transform")->Owner().At("portrait/effect").Children();
        EXPECT_EQ(std::ranges::count_if(portraits, &Object::IsActive), 1);

        // Makes 3.5 seconds since the pickup. The show must be over by now, or the second measured
        // next would come out short.
        driver.Wait(2);
        const float before = Distance();
        driver.Wait(1);
        // The wave runs at 0.8 of the plain speed and the rider 2 faster. With a plain speed of 10
        // that would be 8 and 12, and 10 for the other forms.
        EXPECT_NEAR(Distance() - before, form == Wavelorn ? speed * 0.8F : speed + (form == RiderZ ? 2 : 0), 0.1F);
        driver.WaitFor([] { return run().currentBonusType() == None; }, "the end of the form");
        driver.Wait(1);
        ExpectPlainHorde(12, speed);
    }
}

TEST_F(FormTest, NoWayOutOfAFormLeavesAnythingBehind) {
    Begin(3, None, 0, Flat(120), /*zoneStep=*/1);
    const float speed = run().GetCurrenMoveXSpeed();
    // Each entry leaves the form at another moment or by another route. The first does nothing,
    // because the loop below has by then waited only half a second, which is still inside the
    // show.
    const std::pair<const char*, Action> waysOut[] = {
        {"leaving in the show", [] {}},
        {"leaving afterwards", [&] { driver.Wait(3); }},
        {"another pickup in the show", [] { run().OnGainBonus(Balloons); }},
        {"another pickup afterwards", [&] { driver.Wait(3), TakePickup(GoldZ); }},
        {"dying and being revived",
         [&] {
             driver.Wait(3);
             // Putting all runners at x -6 is what brings up the Second_Chance screen awaited
             // next.
             for (auto* runner : World::FindAll<BasePlayerObject>()) runner->SetMapPos({-6, 0});
             driver.Until("Second_Chance");
             UIElement::Find("Second_Chance")->Hide(true);
             // Two zombies are revived, so the check below expects 2 and not the 3 of the start.
             run().OnReborn(2);
             driver.Wait(4);
             ExpectPlainHorde(2, speed);
         }},
    };
    for (const BonusType form : FORMS) {
        for (const auto& [name, wayOut] : waysOut) {
            SCOPED_TRACE(std::string(EnumName(form)) + ", " + name);
            TakePickup(form);
            driver.Wait(0.5F);
            wayOut();
            // Also sets up the next pass, which takes its pickup without a Begin of its own. The
            // speed read once before the loops must still hold here.
            Begin(3, None, 0, Flat(120), /*zoneStep=*/1);
            ExpectPlainHorde(3, speed);
        }
    }
}

TEST_F(FormTest, EachJumpsItsOwnHeight) {
    // Peak heights for a tap and for a held finger. Holding adds nothing for the wave (0.25 both
    // times) but lifts the ninja from 0.84 to 2.97. Balloons have no row: a finger makes them
    // sink.
    const struct {
        BonusType form;
        float tap;
        /// With the finger down for a second.
        float hold;
    } heights[] = {{None, 0.915F, 1.64F}, {Wavelorn, 0.25F, 0.25F},    {Ninja, 0.84F, 2.97F}, {GiantZ, 1.02F, 1.99F},
                   {Dragon, 0.51F, 2.5F}, {Quarterback, 0.64F, 1.24F}, {GoldZ, 0.64F, 1.24F}, {RiderZ, 0.76F, 1.37F}};
    for (const auto& [form, tap, hold] : heights) {
        SCOPED_TRACE(EnumName(form));
        Begin(3, form);
        EXPECT_NEAR(PeakOfJump(0), tap, 0.02F);
        EXPECT_NEAR(PeakOfJump(1, 3), hold, 0.07F);
        // The head must have landed again, not merely have passed its peak.
        EXPECT_NEAR(Head().mapPos().y, 0, 0.02F);
    }
}

TEST_F(FormTest, QuickTapsLiftTheWaveToItsCeilingWithItsRiders) {
    Begin(3, Wavelorn);
    // One tap lifts the wave by 0.25, so thirty in quick succession could add up to 7.5. The head
    // must stop at exactly 3.
    for (int tap = 0; tap < 30; ++tap) Jump(), driver.Wait(0.1F);
    EXPECT_FLOAT_EQ(Head().mapPos().y, 3);
    driver.Wait(4);
    // Once the taps stop, the last rider has to come down with the wave and stand in its own
    // place, 0.4 behind.
    EXPECT_NEAR(Members().back()->mapPos().x, -0.4F, 0.01F);
    EXPECT_NEAR(Members().back()->mapPos().y, 0, 0.01F);
}

TEST_F(FormTest, BalloonsRiseToTheCeilingAndSinkWhileTheFingerIsDown) {
    Begin(3, Balloons);
    EXPECT_FLOAT_EQ(Head().mapPos().y, 2.5F);
    // Half a second of pressing takes the head from 2.5 down to about 0.5.
    Jump(0.5F);
    EXPECT_NEAR(Head().mapPos().y, 0.5F, 0.15F);
    driver.Wait(2);
    // After the release every balloon has to be back at the ceiling, not just the head.
    for (const ZombieObject* balloon : Members()) EXPECT_FLOAT_EQ(balloon->mapPos().y, 2.5F);
}

TEST_F(FormTest, TheSnakeFollowsItsOwnHeadAndNotTheLastSnakes) {
    Begin(5, Dragon);
    Press();
    driver.Wait(0.3F);
    // The tail repeats the head's path with a delay: after 0.3 seconds the head is above 1 while
    // the tail has not left the ground. Later the tail reaches 2.5, the dragon's height for a held
    // jump.
    EXPECT_GT(Head().mapPos().y, 1);
    EXPECT_NEAR(Members().back()->mapPos().y, 0, 0.02F);
    driver.Wait(1.5F);
    EXPECT_NEAR(Members().back()->mapPos().y, 2.5F, 0.01F);

    // A second snake right after one that had risen to 2.5. If it took over the old path, its tail
    // would hang in the air just after the show.
    Begin(5);
    TakePickup(Dragon);
    driver.WaitFor([] { return !run().IsBusing(); }, "the end of the show");
    driver.Wait(0.1F);
    EXPECT_NEAR(Members().back()->mapPos().y, 0, 0.02F);
}

TEST_F(FormTest, TheGiantStompsAndEndsAtExactlyNoLife) {
    Begin(2, GiantZ);
    EXPECT_TRUE(IsLooping(Sound::GaintMovingSound));
    // Placing the human does not kill it yet; the stomp lands in the steps that follow.
    EXPECT_EQ(PlaceHuman(1).deadByBonus, None);
    driver.Wait(0.1F);
    EXPECT_EQ(World::Find<HumanObject>()->deadByBonus, GiantZ);
    driver.Wait(1);
    // The stomped human joins as a life: 2 + 1 = 3.
    EXPECT_EQ(run().CountZombie(), 3);

    // Under its feet, where the flame does not reach.
    for (int bomb = 0; bomb < 4; ++bomb) PlaceBomb(0.1F);
    // One frame settles all four bombs together. The giant has 3 lives, one fewer than the bombs,
    // and the count must stop at 0 instead of going below.
    driver.Frame();
    EXPECT_EQ(run().CountZombie(), 0);
    EXPECT_TRUE(run().BEnded());
}

TEST_F(FormTest, TheGiantOutgrowsAFullHordeAndHandsAFullOneBack) {
    Begin(GameDefines::MAX_ZOMBIES, GiantZ);
    // For a giant the count is its lives, which may pass the limit of a horde.
    for (int i = 0; i < 4; ++i) run().SignalGainZombie(Head().mapPos());
    EXPECT_EQ(run().CountZombie(), GameDefines::MAX_ZOMBIES + 4);
    // Lives turn back into zombies here, where the limit holds again and the four extra ones are
    // dropped.
    run().OnEndBonus();
    EXPECT_EQ(run().CountZombie(), GameDefines::MAX_ZOMBIES);
}

TEST_F(FormTest, ALateCatchGivesNoLifeToAGiantThatFell) {
    Begin(6, GiantZ);
    Head().SetMapPos({0, -8});
    driver.Wait(0.1F);
    // The late catch below proves something only if the fall has already ended the run.
    ASSERT_TRUE(run().BEnded());
    run().SignalGainZombie(Vec2{0});
    EXPECT_EQ(run().CountZombie(), 0);
}

TEST_F(FormTest, ABombThatTurnsIntoCoinsHurtsNobodyInTheSameStep) {
    for (const BonusType form : {None, Ninja, Dragon, Balloons, RiderZ}) {
        SCOPED_TRACE(EnumName(form));
        Begin(40, form);
        run().m_markStarterItems[static_cast<int>(ConsumeType::CoinsBomb)] = true;
        // Balloons float at 2.5 while the finger is up, so they are pressed down to where the
        // bombs lie.
        if (form == Balloons) Press();
        driver.Wait(1.5F);
        // Right among the members, until the draw is won.
        bool isCoins = false;
        for (int attempt = 0; attempt < 30 && !isCoins; ++attempt) {
            // Replaces what earlier attempts cost, so that each bomb meets a full crowd.
            GrowHorde(40);
            driver.Wait(0.6F);
            const int before = run().CountZombie();
            const BombObject& bomb = PlaceBomb(-0.8F);
            driver.Frame();
            isCoins = bomb.isBombTurnGold;
            driver.Wait(0.7F);
            // An ordinary bomb may cost one zombie, one that turned into coins none.
            ASSERT_GE(run().CountZombie(), before - (isCoins ? 0 : 1));
            // Thirty attempts take about 39 seconds and a form ends by itself, so it is taken anew
            // for the next attempt.
            run().OnGainBonus(form);
        }
        // Without a single win the case with the coins was not tried, so that fails too.
        EXPECT_TRUE(isCoins);
    }
}

TEST_F(FormTest, WhatARiderTakesTheWaveLeavesAlone) {
    // Placed there, a thing meets the wave and the riders in the same step, and the riders are told first.
    constexpr float AT_THE_WAVE = 0.2F;
    // Sums over all forms, so a thing credited to both the wave and a rider shows up as 2. The
    // size of destroyBom bounds the index into the other arrays, which must be at least as long.
    const auto counted = [] {
        const FormCounters& all = Counters();
        int sum = 0;
        for (size_t form = 0; form < std::size(all.destroyBom); ++form) {
            sum += all.destroyBom[form] + all.flipVehicleTime[form] + all.flipCarTime[form] + all.flipBusTime[form] +
                   all.flipTankTime[form];
        }
        return sum;
    };
    Begin(40, Wavelorn);
    int takings = 0;
    // Takings are told by the start of the clip's name. No name can start with two of these
    // prefixes, so a clip adds at most 1.
    Shared<Mixer>().onPlay.Add([&](const AudioClip& clip) {
        for (const std::string_view taking : {"bomb_", "explode_", "burn_", "flip_"})
            takings += clip.name.starts_with(taking);
    });
    const struct {
        const char* thing;
        // The lambdas below spell out their return type, because a deduced one would be a value
        // and not a reference to the placed object.
        std::function<BaseObject&(float)> place;
    } things[] = {
        {"bomb", [](float x) -> BaseObject& { return PlaceBomb(x); }},
        {"parked car", [](float x) -> BaseObject& { return PlaceParked(x, CAR_ID); }},
        {"racing car", [](float x) -> BaseObject& { return PlaceRacer(x); }},
    };
    for (const auto& [thing, place] : things) {
        SCOPED_TRACE(thing);
        const int countedBefore = counted();
        takings = 0;
        const Collider& body = *place(Head().mapPos().x + AT_THE_WAVE).Owner().Get<Collider>();
        // The collider stops running once the thing is taken.
        driver.WaitFor([&] { return !body.IsRunning(); }, "its taking", 1);
        // Leaves time for a second taking to be heard.
        driver.Wait(0.3F);
        EXPECT_EQ(takings, 1);
        EXPECT_LE(counted() - countedBefore, 1);
        GrowHorde(40);
    }
}

TEST_F(FormTest, MagnetsComeWithTheirUpgrade) {
    for (const auto& [form, level] : {std::pair{Quarterback, 2}, {Balloons, 2}, {RiderZ, 1}}) {
        // Tries the level just below and the level itself, for the quarterback 1 and then 2.
        for (const int bought : {level - 1, level}) {
            SCOPED_TRACE(std::string(EnumName(form)) + " " + std::to_string(bought));
            Begin(1, form, bought);
            run().CreateGoldGroup(0, {20, 0}, -1);
            auto& coin = *World::Find<DiamondObject>();
            // Ahead of the head and 1.1 above it, where a second of running does not gather it
            // without the magnet.
            coin.SetMapPos(Head().mapPos() + Vec2{2, 1.1F});
            driver.Wait(1);
            EXPECT_EQ(coin.HasGone(), bought == level);
        }
    }
}

TEST_F(FormTest, ShurikensAndFlamesDoNotOutliveTheirOwner) {
    for (const BonusType form : {Ninja, Dragon}) {
        SCOPED_TRACE(EnumName(form));
        Begin(1, form, 1);
        PlaceBomb(3);
        driver.WaitFor([] { return World::Find<CarriedEffect>() != nullptr; }, "the attack");
        // No frame passes between giving up the form and taking it again, so the effect has to go
        // at once and may not pass to the new owner.
        run().OnGainBonus(None);
        run().OnGainBonus(form);
        EXPECT_EQ(World::Find<CarriedEffect>(), nullptr);
    }
}

TEST_F(FormTest, AKilledNinjaStillCutsAndItsDeathClipRunsToTheEnd) {
    Begin(3, Ninja, NinjaObject::VEHICLE_LEVEL);
    auto& ninja = *World::Find<NinjaObject>();
    ninja.DieWithReason(DeathReason::Bomb);
    driver.Frame();
    // Slash is called directly on a ninja already dying, first at a human 8 ahead and then at a
    // car 4 ahead.
    ninja.Slash(Met::Human, PlaceHuman(ninja.mapPos().x + 8).Owner());
    VehicleObject& car = PlaceParked(ninja.mapPos().x + 4, CAR_ID);
    ninja.Slash(Met::Parked, car.Owner());
    EXPECT_TRUE(car.IsFlipping()) << "its sword reaches on";
    // Slashing after death must not keep the clip from ending: the horde of 3 has to come down to
    // 2 within three seconds.
    driver.WaitFor([] { return run().CountZombie() == 2; }, "the end of its death clip", 3);
}

TEST_F(FormTest, AHeldJumpIsNotVoicedInEveryStep) {
    for (const auto& [form, clip] : {std::pair{Quarterback, "quarterback_jump"}, {RiderZ, "rider_jump"}}) {
        Begin(1, form);
        int heard = 0;
        const HandlerId listener = Shared<Mixer>().onPlay.Add(
            [&, name = clip](const AudioClip& played) { heard += played.name.ends_with(name); });
        // Half a second is about 30 steps at 60 Hz, so a sound in each step would be heard some 30
        // times instead of twice.
        Jump(0.5F);
        // The listener writes to a variable that ends with this pass, while the mixer lives on.
        Shared<Mixer>().onPlay.Remove(listener);
        EXPECT_EQ(heard, 2) << "the take-off and the hold of " << clip;
    }
}

}  // namespace
