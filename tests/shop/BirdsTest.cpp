/*
 * Checks buying, hatching, fusing and equipping birds, partly by direct calls to Birds and partly
 * by taps in the market. The player's egg counts, indexed by bird, are the state the tests share
 * with the shop: they set them up or read them to see what a purchase or fusion did. Tests with
 * their own bird table must call Init after replacing it. The last test follows an equipped bird
 * into a run.
 */
#include <numeric>

#include "foundation/config/DataConfigMrg.h"
#include "shell/dialogs/DialogManager.h"
#include "shop/birds/Birds.h"
#include "shop/birds/FusionEntry.h"
#include "shop/birds/MarketBirdLevelGroup.h"
#include "support/OlderMenuTest.h"
#include "world/BirdObject.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class BirdsTest : public OlderMenuTest {
protected:
    // A reference into the player's record, so writing through it changes what the player owns.
    static std::vector<int>& Eggs() { return Player().ownedEggs(); }
    static int AllEggs() { return std::accumulate(Eggs().begin(), Eggs().end(), 0); }
};

TEST_F(BirdsTest, TheOddsOfAnEggFollowTheBestBird) {
    const auto outcomes = [](BirdKind best) {
        std::array<int, 5> counts{};
        // The highest roll is included: rolls 0 to 100 give the 101 outcomes of Classic, while
        // Super has 106 and Ultra 109.
        for (int roll = 0; roll <= Birds::HighestRoll(best); ++roll)
            ++counts.at(static_cast<size_t>(Birds::KindOfRoll(best, roll)));
        return counts;
    };
    EXPECT_THAT(outcomes(BirdKind::Classic), ElementsAre(101, 0, 0, 0, 0));
    EXPECT_THAT(outcomes(BirdKind::Super), ElementsAre(100, 6, 0, 0, 0));
    EXPECT_THAT(outcomes(BirdKind::Ultra), ElementsAre(100, 5, 2, 2, 0));
    EXPECT_EQ(outcomes(BirdKind::Legendary), outcomes(BirdKind::Ultra));
}

TEST_F(BirdsTest, AnEggIsBoughtOnceForADoubleClickAndThePopupStaysWithoutGems) {
    // Enough for two eggs at 30 each, so the 30 left over shows that the second tap bought
    // nothing.
    Player().SetGem(60);
    OpenMarket("Birds");
    Tap("Birds/btnBuy");
    // The point is kept because the popup may be closing by the second tap, which must still land
    // on the same spot.
    const Vec2 button = Driver::Buttons().back().point;
    driver.Tap(button);
    driver.Tap(button);
    driver.Wait(0.4F);
    EXPECT_EQ(AllEggs(), 1);
    EXPECT_EQ(Player().gem(), 30);

    Menu().OnShowBuyEggPopup();
    driver.Wait(0.4F);
    // One gem short of the price.
    Player().SetGem(29);
    Tap("Frame/btnBuy");
    EXPECT_TRUE(Shows("Not enough diamond"));
    EXPECT_TRUE(IsOn("BuyEggPopup(Clone)"));
    EXPECT_EQ(AllEggs(), 1);
}

TEST_F(BirdsTest, AKindWithoutBirdsIsNeitherSoldNorFusedInto) {
    // The table holds no Classic bird, which is what a player without birds would get, and nothing
    // above Super to fuse into.
    SetResource("config_birds.csv", "Id,Name,Kind\n0,Puffin,Super\n1,Owl,Super\n");
    DataConfigMrg::Instance()->Init();
    Player().SetGem(30);
    EXPECT_FALSE(Menu().OnBuyEgg());
    EXPECT_EQ(Player().gem(), 30);

    // Three eggs each would make a pair, but the next kind has no birds.
    Eggs()[0] = Eggs()[1] = 3;
    EXPECT_THAT(Birds::FusionOffers(), IsEmpty());
}

TEST_F(BirdsTest, AnEggHatchesFromTheFirstRunOfItsKind) {
    // Tit is Classic too, but Puffin separates it from the first two, so eggs hatch into birds 0
    // and 1 alone.
    SetResource("config_birds.csv", "Id,Name,Kind\n0,Robin,Classic\n1,Wren,Classic\n2,Puffin,Super\n3,Tit,Classic\n");
    DataConfigMrg::Instance()->Init();
    constexpr int EGGS = 30;
    Player().SetGem(EGGS * 30);
    for (int egg = 0; egg < EGGS; ++egg) ASSERT_TRUE(Menu().OnBuyEgg());
    EXPECT_EQ(Eggs()[0] + Eggs()[1], EGGS);
    // The product is above zero only if both birds have hatched.
    EXPECT_GT(Eggs()[0] * Eggs()[1], 0);
}

TEST_F(BirdsTest, FusionIsOfferedForPairsOfOneKindBelowLegendary) {
    for (const int bird : {0, 4, 10, 17, 19, 20, 21}) Eggs()[bird] = 3;
    // A bird needs three eggs to be offered. With two, 11 drops out and leaves 10 without a
    // partner; 20 and 21 have enough but are Legendary.
    Eggs()[11] = 2;
    EXPECT_THAT(Birds::FusionOffers(), ElementsAre(0, 4, 17, 19));
    // Once 17 is picked, the offers narrow to its possible partners, without 17 itself.
    EXPECT_THAT(Birds::FusionOffers(17), ElementsAre(19));
    EXPECT_EQ(Birds::Fuse(17, 19), 20);
}

TEST_F(BirdsTest, FusingTradesEggsAndFreesTheSlotOfABirdWithNoneLeft) {
    Eggs()[1] = 3;
    Eggs()[4] = 8;
    // The order matters: bird 1 takes the first slot and bird 4 the second, which the last two
    // checks rely on.
    ASSERT_TRUE(Birds::Equip(1) && Birds::Equip(4));
    EXPECT_FALSE(Birds::Equip(0));
    OpenMarket("Birds");
    Tap("btnFusion");
    Tap("Entry");
    Tap("Entry");
    // Cancelling must bring back both picked entries and use up no eggs: 3 + 8 is still 11.
    Tap("btnCancel");
    EXPECT_EQ(World::FindAll<FusionEntry>().size(), 2U);
    EXPECT_EQ(AllEggs(), 11);

    Tap("Entry");
    Tap("Entry");
    Tap("btnFuse");
    EXPECT_TRUE(Shows("Professor Owl"));
    std::vector<int> marks;
    for (const auto* group : World::FindAll<MarketBirdLevelGroup>()) marks.push_back(group->Level());
    EXPECT_THAT(marks, ElementsAre(3, 2, 1));

    // Starts the menu anew, so the checks see what was kept. Fusing took three eggs from each
    // bird, 3 - 3 = 0 and 8 - 3 = 5, and added one of bird 11.
    Launch("MainMenu");
    EXPECT_THAT((std::array{Eggs()[1], Eggs()[4], Eggs()[11]}), ElementsAre(0, 5, 1));
    EXPECT_EQ(Player().equipedBird0(), CommonData::NO_BIRD);
    EXPECT_EQ(Player().equipedBird1(), 4);
}

TEST_F(BirdsTest, ABirdThatIsEquippedHereFliesInTheRealRun) {
    Eggs()[0] = 1;
    Player().SetHasDoneTutorial(true);
    OpenMarket("Birds");
    Tap("Bird/name");
    Tap("btnEquip");
    Tap("btnUnequip");
    EXPECT_EQ(Player().equipedBird0(), CommonData::NO_BIRD);
    Tap("btnEquip");
    Tap("btnBack");
    Tap("btnQuests");

    Menu().OnPlayButtonClicked();
    driver.WaitFor([] { return Scenes::Current() == "MainGame_AfterLoad"; }, "the main scene");
    EXPECT_FALSE(IsOn("MissionScreen(Clone)"));
    driver.Wait(2);
    // Dialogs still open in the main scene would be in the way of the run button.
    DialogManager::Instance()->HideAllDialog();
    driver.Wait(0.3F);
    Tap("btnRun");
    driver.Wait(1);
    EXPECT_TRUE(run().IsPlaying());
    EXPECT_EQ(World::FindAll<BirdObject>().size(), 1U);
}

}  // namespace
