/*
 * Checks what coins and companion birds bring in a run. The coin tests lay a group of four ahead
 * of the horde, let frames pass, and compare the gold of the run with what the mission was told.
 * Others ask the coin rules directly for the extras and chances that birds and items give, and the
 * rest look at the birds themselves, on the street and under the menu. Gold has to be read last,
 * since reading it ends the run.
 */
#include "WorldTest.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/TouchRouter.h"
#include "run/horde/BasePlayerObject.h"
#include "shop/boost/BoostControl.h"
#include "shop/boost/BoostItem.h"
#include "world/BirdObject.h"
#include "world/coins/CoinRules.h"
#include "world/coins/DiamondObject.h"

using namespace engine;

namespace {

constexpr int PHOENIX = 21;

class Coins : public WorldTest {
protected:
    /// A group of four, laid in a row on the street ahead of the horde.
    static std::vector<DiamondObject*> LayRow() {
        run().CreateGoldGroup(3, {}, 19);
        const auto coins = InUse<DiamondObject>();
        float x = 2;
        // `x` grows before it is used, so the four coins lie at 2.5, 3, 3.5 and 4.
        for (DiamondObject* coin : coins) coin->SetMapPos({x += 0.5F, 0.4F});
        return coins;
    }

    void Boost(int factor) {
        auto& boost = Make(R"({"BoostItem": {}})").Require<BoostItem>();
        boost.boost = factor;
        BoostControl::Instance()->currentBoost = &boost;
    }

    /// Ends the run.
    static int GoldOfTheRun() {
        run().Exit();
        return LocalPlayerProfile::Instance()->gameResultData().GoldCollected;
    }
};

TEST_F(Coins, ABoostMultipliesTouchedCoinsAndTheirPerfectExtra) {
    StartOnStreet({}, 6);
    Equip({PHOENIX, 1}, {});
    Boost(2);
    // A reference, not a copy: it is read only after the coins are taken, and must show the count
    // as it is then.
    const int& counted = Counting(MissionTrigger::COLL_COIN);
    EXPECT_TRUE(LayRow().front()->Owner().At("Glow").IsActive());

    driver.WaitFor([] { return Driver::ShowsText("PERFECT!"); }, "the praise");
    EXPECT_TRUE(Driver::ShowsText("+2"));
    driver.Wait(1.2F);
    EXPECT_THAT(InUse<DiamondObject>(), testing::IsEmpty());
    EXPECT_FALSE(Driver::ShowsText("PERFECT!"));
    EXPECT_EQ(counted, 8);
    // Four coins at double worth make 8, and the perfect group's extra of 10 is doubled to 20.
    EXPECT_EQ(GoldOfTheRun(), 8 + 20);
}

TEST_F(Coins, AMagnetTakesEachOnceWithoutMultiplyingTheExtraOrTellingTheMission) {
    StartOnStreet();
    Equip({PHOENIX, 1}, {});
    Boost(2);
    const int& counted = Counting(MissionTrigger::COLL_COIN);
    LayRow();
    // Without gravity the magnet does not fall. Its radius of 900 pixels is 7.5 columns of 120,
    // more than the 4 at which the row's last coin lies.
    Make(R"({"RigidBody": {"gravityScale": 0}, "CircleCollider": {"isTrigger": true, "radius": 900, "layer": "Radar"},
             "Absorb_Diamond_Trigger": {}})",
         &run().objectHolder());

    driver.Wait(2);
    EXPECT_THAT(InUse<DiamondObject>(), testing::IsEmpty());
    EXPECT_EQ(counted, 0);
    // The coins still count double, 4 times 2, but the extra stays at 10.
    EXPECT_EQ(GoldOfTheRun(), 8 + 10);
}

TEST_F(Coins, OneMissedCoinSpoilsTheGroup) {
    StartOnStreet();
    const int& perfect = Counting(MissionTrigger::COLL_COIN_PERFECT);
    // Lifts the last coin to a height of 3, out of the horde's way, while the other three stay at
    // 0.4. With no boost and no bird equipped, those three are worth 1 each.
    LayRow().back()->SetMapPos({3, 3});
    driver.Wait(5);
    EXPECT_THAT(InUse<DiamondObject>(), testing::IsEmpty());
    EXPECT_EQ(perfect, 0);
    EXPECT_EQ(GoldOfTheRun(), 3);
}

TEST_F(Coins, ACoinPutAwayInMidFlightComesBackAtRest) {
    StartOnStreet();
    DiamondObject& coin = *LayRow().front();
    driver.WaitFor([&] { return coin.Owner().scale.x > 1.5F; }, "the swelling");
    // Puts the whole group away while the first coin is still swollen, so that the next group has
    // to reuse it. A scale or position left over from the flight would show in the checks below.
    for (DiamondObject* any : InUse<DiamondObject>()) any->Owner().SetActive(false);

    run().CreateGoldGroup(3, {6, 3}, 19);
    driver.Wait(1);
    EXPECT_TRUE(coin.Owner().IsActive());
    EXPECT_EQ(coin.Owner().scale, Vec2(1));
    EXPECT_EQ(coin.Owner().position, coin.mapPos() * 120.0F);
}

TEST_F(Coins, BirdsAddUpTheirExtras) {
    EXPECT_EQ(CoinRules::ExtraPerfectCoin(), 0);
    Equip({6, 2}, {15, 2});
    EXPECT_EQ(CoinRules::ExtraPerfectCoin(), 11);
    Equip({6, -3}, {15, 2});
    // Bird 15 alone accounts for 8 of the 11 above, so bird 6 at level 2 gave the other 3. At
    // level -3 it must add nothing, rather than take something off.
    EXPECT_EQ(CoinRules::ExtraPerfectCoin(), 8) << "a damaged save's count below 0 is no level";
}

TEST_F(Coins, ItemsAndBirdsRaiseTheChanceOfCoins) {
    const struct {
        bool item;
        Bird first, second;
        int carsIn101, bombsIn101;
    } cases[] = {
        {false, {}, {}, 0, 0},     {true, {}, {}, 21, 21},           {true, {17, 3}, {}, 37, 21},
        {false, {2, 1}, {}, 0, 6}, {false, {3, 3}, {16, 2}, 11, 17}, {false, {PHOENIX, 1}, {2, 3}, 21, 29},
    };
    for (const auto& c : cases) {
        Equip(c.first, c.second);
        constexpr int ROUNDS = 400;
        int cars = 0;
        int bombs = 0;
        for (int draw = 0; draw < 101 * ROUNDS; ++draw) {
            cars += CoinRules::RandomCoinCar(c.item);
            bombs += CoinRules::RandomCoinBomb(c.item);
        }
        // Adding half a round before dividing rounds to the nearest whole. A chance of 21 in 101
        // should give 8400 hits in the 40400 draws, and 8200 to 8599 hits pass as 21.
        EXPECT_EQ((cars + ROUNDS / 2) / ROUNDS, c.carsIn101);
        EXPECT_EQ((bombs + ROUNDS / 2) / ROUNDS, c.bombsIn101);
    }
}

using Birds = Coins;

TEST_F(Birds, AnEquippedOneFliesAlongUnderItsName) {
    EnterMenu();
    // Equipped only after `EnterMenu`, whose launch replaces the app, and before `EnterGame`, so
    // that the game is entered with the bird in place.
    Equip({}, {0, 3});
    run().EnterGame();
    StartOnStreet();
    const auto birds = World::FindAll<BirdObject>();
    ASSERT_EQ(birds.size(), 1U);
    EXPECT_TRUE(Driver::ShowsText("Penny Sparrow"));
    EXPECT_EQ(birds[0]->mapPos() * 120.0F, birds[0]->Owner().position);

    // Its timer, were it stepped: at level 3 it pays after 16 seconds, and drops what is left over.
    for (const float seconds : {15.0F, 15.0F, 15.0F}) birds[0]->OnGameStep(seconds);
    EXPECT_EQ(GoldOfTheRun(), 2);
}

TEST_F(Birds, TheMenuCoversNeitherBirdNorItsName) {
    EnterMenu();
    Equip({14, 3}, {5, 3});
    run().EnterGame();
    const auto birds = World::FindAll<BirdObject>();
    ASSERT_EQ(birds.size(), 2U);
    for (const BirdObject* bird : birds) {
        for (const Object* part : {&bird->Owner().At("Rig"), &bird->Owner().At("Name")}) {
            const Rect rect = part->WorldRect();
            for (const Vec2 corner : {rect.min, rect.max, Vec2{rect.min.x, rect.max.y}, Vec2{rect.max.x, rect.min.y}}) {
                const Touchable* above = TouchRouter::HitAt(Screen::FromWorld(corner)).touchable;
                // The message is put together only when the check fails, and `above` is not null
                // then.
                EXPECT_EQ(above, nullptr) << part->Path() << " lies under " << above->Owner().Path();
            }
        }
    }
}

TEST_F(Birds, TheDoveAndTheChickTogetherPromiseFourZombies) {
    EnterMenu();
    Equip({5, 3}, {9, 3});
    EXPECT_EQ(run().BirdReborn(), 4);
}

}  // namespace
