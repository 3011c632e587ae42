/*
 * Checks buying, wearing and trying on hats through the shop's own buttons. The coin and gem lists
 * are separate tabs whose cells each count from 0, while the player's record numbers the hats
 * through both. Buying goes through a yes or no question, and the tests change the scroll position
 * or the gold while it is open. Results are read from the record, the model in the shop and the
 * run.
 */
#include "engine/render/Picture.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Store.h"
#include "shop/ShopTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// Where the gem list begins in the common numbering: HatCell0 on the gem tab is hat 16.
constexpr int FIRST_GEM_HAT = 16;

class HatShopTest : public ShopTest {
protected:
    static int Price(int hat) { return PriceOf(ShopCatalogue::HATS, hat); }

    // Gives "none" when the model has no front piece, so a bare head can be compared like a hat.
    static std::string HatOnTheModel() {
        const Object* front = World::Find("HatModel/Monster2/hatFront");
        return front ? front->Require<Sprite>().picture->name : "none";
    }

    // Works for the coin list, where the cell's number is also the hat's.
    void Buy(int hat) {
        Tap(fmt::format("HatCell{}/Views/btn_unlock_coins", hat));
        Tap("btn_yes");
    }
};

}  // namespace

TEST_F(HatShopTest, ABoughtHatIsPaidOnceWornInTheMenuAndKept) {
    OpenShop("hats", 5000);
    Tap("HatCell1/Views/btn_unlock_coins");
    EXPECT_TRUE(Driver::ShowsText(fmt::format("Do you want to buy this hat with {} coins?", Price(1))));
    Tap("btn_no");
    EXPECT_EQ(Player().gold(), 5000);
    EXPECT_FALSE(Player().ownedHats()[1]);

    Buy(1);
    EXPECT_EQ(Player().gold(), 5000 - Price(1));
    EXPECT_EQ(Counted().amountConsumeGold, Price(1));
    EXPECT_FALSE(IsOn("HatCell1/Views/btn_unlock_coins"));
    // The picture folders count from 1, so hat 1 is Hat02. A bought hat is put on at once.
    EXPECT_EQ(HatOnTheModel(), "Hat/Monster/Hat02/front");

    driver.Back();
    driver.UntilGone("Shop");
    EXPECT_THAT(run().WearingHatId(), ElementsAre("hat_party_animal"));

    // Opens with no gold, so the hat shown as owned can come only from the earlier purchase.
    OpenShop("hats", 0);
    EXPECT_TRUE(IsOn("HatCell1/Views/btn_unequip"));
    EXPECT_EQ(TextOf("txtYourHat"), "Your Hat: 1");
    EXPECT_EQ(TextOf("txtEquippedHat"), "Equipped Hat: 1");
}

TEST_F(HatShopTest, TakingAHatOffOrPuttingItOnMarksTheRecord) {
    OpenShop("hats", 5000);
    Buy(0);
    // The hat is worn after buying, so it has to come off before it can be put on.
    for (const bool wear : {false, true}) {
        driver.Wait(2);
        // Taken right before the tap, to show that the tap changes the stored record and not just
        // the screen.
        const std::string before = Store::GetString(UserData::COMMON_DATA_KEY);
        Tap(wear ? "HatCell0/Views/btn_equip" : "HatCell0/Views/btn_unequip");
        EXPECT_EQ(Player().equippedHats()[0], wear);
        EXPECT_NE(Store::GetString(UserData::COMMON_DATA_KEY), before);
        EXPECT_EQ(TextOf("txtEquippedHat"), wear ? "Equipped Hat: 1" : "Equipped Hat: 0");
        EXPECT_EQ(run().WearingHatId().size(), wear ? 1U : 0U);
    }
}

TEST_F(HatShopTest, YesBuysTheHatThatWasAskedAboutAndOnlyIfItCanStillBePaid) {
    OpenShop("hats", 5000);
    Tap("HatCell0/Views/btn_unlock_coins");
    // Moves the list while the question is open, so yes has to go by the hat that was asked about,
    // not by the cells in view.
    ScrollTo("scvHatCoinsShop", 15);
    Tap("btn_yes");
    EXPECT_TRUE(Player().ownedHats()[0]);
    EXPECT_EQ(std::ranges::count(Player().ownedHats(), true), 1);
    EXPECT_EQ(Player().gold(), 5000 - Price(0));

    Tap("HatCell15/Views/btn_unlock_coins");
    // The gold was enough when the question opened. The price has to be checked again at yes, or
    // the gold would fall below zero.
    Player().SetGold(1);
    Tap("btn_yes");
    EXPECT_FALSE(Player().ownedHats()[15]);
    EXPECT_EQ(Player().gold(), 1);
}

TEST_F(HatShopTest, ShortOfGoldNothingHappensAndShortOfGemsMoreAreOffered) {
    OpenShop("hats", 1, 1);
    Tap("HatCell0/Views/btn_unlock_coins");
    EXPECT_FALSE(IsShown(DialogIndex::PopUp));

    Tap("tab_diamondHat");
    Tap("HatCell0/Views/btn_unlock_token");
    EXPECT_TRUE(IsShown(DialogIndex::Trigger_Token));
    driver.Back();

    // Exactly the price, so a purchase that is just affordable must pass and leave 0.
    Player().SetGem(PriceOf(ShopCatalogue::HATS, FIRST_GEM_HAT, 1));
    driver.Wait(0.5F);
    Tap("HatCell0/Views/btn_unlock_token");
    Tap("btn_yes");
    EXPECT_TRUE(Player().equippedHats()[FIRST_GEM_HAT]);
    EXPECT_EQ(Player().gem(), 0);
    EXPECT_EQ(Player().gold(), 1);
}

TEST_F(HatShopTest, TryingOnMovesTheBorderAcrossListsAndCostsNothing) {
    OpenShop("hats", 0);
    EXPECT_EQ(HatOnTheModel(), "none");
    // A tap on the cell itself, not its button, tries the hat on.
    Tap("HatCell2/Views");
    EXPECT_TRUE(IsOn("HatCell2/Views/select"));

    Tap("tab_diamondHat");
    Tap("HatCell0/Views");
    EXPECT_EQ(HatOnTheModel(), "Hat/Monster/Hat17/front");
    Tap("tab_coinHat");
    // Both lists share one selection, so trying on a gem hat takes the border off the coin hat.
    EXPECT_FALSE(IsOn("HatCell2/Views/select"));
    EXPECT_EQ(std::ranges::count(Player().ownedHats(), true), 0);
}
