/*
 * Tests the shop's list of upgrades: what may be bought, what it costs, and what the panel and the
 * stage show for the selected row. Most tests select a cell by its place in the list and buy with
 * the panel's button, then compare ownership, balances and statistics. Where the button is missing
 * or not enough, they call BuyUpgrade on the list itself, which acts on the current selection and
 * must refuse by its own checks.
 */
#include <nlohmann/json.hpp>

#include "engine/core/Error.h"
#include "engine/core/Resources.h"
#include "engine/ui/UIElement.h"
#include "shop/ShopTest.h"
#include "shop/upgrades/UIUpgradeShopScrollViewAdapter.h"

using namespace engine;

namespace {

using UpgradeList = UIUpgradeShopScrollViewAdapter;

// The first of the ghost's four cells, used as a place in the list.
constexpr int GHOST = 16;
/// The rows without a form are not listed, so later upgrades have a lower place in the list.
constexpr int MIDAS_CELL = 28;
constexpr int RIDER_CELL = 32;

class UpgradeShopTest : public ShopTest {
protected:
    // Takes the number of the upgrade, not its cell, and gives its first price in whatever
    // currency that is.
    static int Price(int upgrade) { return PriceOf(ShopCatalogue::UPGRADES, upgrade); }
    static bool Owns(int upgrade) { return Player().boughtSkillUpgrades()[upgrade]; }
    static UpgradeList& List() { return *World::Find<UpgradeList>(); }
    static bool IsPanelOpen() { return UIElement::Find("Shop_panel_info")->IsVisible(); }

    void Select(int cell) {
        // The grid recycles its cells, so one far down the list has no object to tap until it is
        // scrolled to.
        ScrollTo("scvUpgradeShop", cell);
        Tap(fmt::format("UpgradeCell{}", cell));
    }

    static std::vector<std::string> Previews() {
        std::vector<std::string> names;
        for (const Object* preview : World::Find("UpgradeStage/Previews")->Children()) {
            if (preview->IsActive()) names.push_back(preview->name);
        }
        return names;
    }
};

}  // namespace

TEST_F(UpgradeShopTest, StepsAreBoughtInOrderGrowTheHordeAndAreKept) {
    OpenShop("upgrades", 5000);
    Select(1);
    EXPECT_TRUE(IsOn("titleRequire"));
    // Step 1 needs step 0, so the panel offers no button that could be clicked.
    EXPECT_THROW(driver.Click("btn_buy"), Error);
    EXPECT_FALSE(List().BuyUpgrade());

    for (const int step : {0, 1}) {
        Select(step);
        Tap("btn_buy");
        EXPECT_TRUE(Driver::ShowsText("OWNED"));
        // The upgrade just bought is still selected, and a second purchase of it must be refused.
        EXPECT_FALSE(List().BuyUpgrade());
    }
    EXPECT_EQ(Player().gold(), 5000 - Price(0) - Price(1));
    EXPECT_EQ(Counted().amountConsumeGold, Price(0) + Price(1));
    EXPECT_EQ(Counted().numberOfBoughtUpgarade, 2);
    EXPECT_EQ(run().CountZombie(), 3);

    // Enters the menu anew, so that the size of the horde comes from what was saved.
    EnterMenu();
    EXPECT_EQ(run().CountZombie(), 3);
}

TEST_F(UpgradeShopTest, NothingIsSoldWithoutItsPriceOrItsPrerequisites) {
    constexpr int TORNADO_SPEED = 7;  // Costs gems.
    OpenShop("upgrades", 0);
    Player().SetGold(Price(0) - 1);
    Select(0);
    Tap("btn_buy");
    EXPECT_FALSE(Owns(0));

    Player().SetGold(9999);
    // There is gold enough here, so only the missing prerequisites can stop the sale.
    Select(GHOST);
    EXPECT_FALSE(List().BuyUpgrade());

    // Grants the step before by hand, which leaves the gems as the one thing that is missing.
    Player().boughtSkillUpgrades()[TORNADO_SPEED - 1] = true;
    Select(TORNADO_SPEED);
    Tap("btn_buy");
    EXPECT_TRUE(IsShown(DialogIndex::Trigger_Token));
    EXPECT_FALSE(Owns(TORNADO_SPEED));
    EXPECT_EQ(Player().gold(), 9999);
    EXPECT_EQ(Player().gem(), 0);
}

TEST_F(UpgradeShopTest, AfterScrollingTheUpgradeOnThePanelIsTheOneBought) {
    OpenShop("upgrades", 5000);
    Select(0);
    // Moves the selected cell out of view, where its object may come to show another upgrade; the
    // button must still buy upgrade 0.
    ScrollTo("scvUpgradeShop", RIDER_CELL);
    auto expected = Player().boughtSkillUpgrades();
    expected[0] = true;
    Tap("btn_buy");
    EXPECT_EQ(Player().boughtSkillUpgrades(), expected);
    EXPECT_EQ(Player().gold(), 5000 - Price(0));
}

TEST_F(UpgradeShopTest, ThePanelListsExactlyThePrerequisitesOfWhatIsNotOwned) {
    OpenShop("upgrades", 0);
    struct Case {
        int cell;
        const char* first;
        const char* second;
    };
    // Cells with two, one and no prerequisites take turns, so a name left over from the cell
    // before would be noticed. "(hidden)" is what TextOf gives for a label that is not on.
    for (const Case& c :
         {Case{MIDAS_CELL, "A Gang", "Ghost Dragon"}, Case{1, "Company", "(hidden)"}, Case{4, "(hidden)", "(hidden)"},
          Case{RIDER_CELL, "A Gang", "Quarterback"}, Case{0, "(hidden)", "(hidden)"}}) {
        SCOPED_TRACE(c.cell);
        Select(c.cell);
        EXPECT_TRUE(IsPanelOpen());
        EXPECT_EQ(TextOf("icon0/name0"), c.first);
        EXPECT_EQ(TextOf("icon1/name1"), c.second);
    }
}

TEST_F(UpgradeShopTest, EachRowPreviewsItsOwnForm) {
    OpenShop("upgrades", 0);
    EXPECT_EQ(Previews().size(), 1U);
    Select(3);
    EXPECT_EQ(Previews().size(), 5U);

    // Each form fills four cells: Wave has 4 to 7, Ghost starts at 16 and Rider at 4 + 7 * 4 = 32.
    int cell = 4;
    for (const char* form : {"Wave", "Ninja", "Giant", "Ghost", "Quarterback", "Balloons", "Gold", "Rider"}) {
        for (int step = 0; step < 4; ++step) {
            Select(cell++);
            EXPECT_THAT(Previews(), testing::ElementsAre(form));
        }
    }
    Select(GHOST + 1);
    // The flame is short-lived: it still burns after the half second that Select waits, and is out
    // a second later.
    EXPECT_TRUE(IsOn("Ghost/Flame"));
    driver.Wait(1);
    EXPECT_FALSE(IsOn("Ghost/Flame"));
}

TEST_F(UpgradeShopTest, TheBackKeyClosesThePanelFirstAndNoSelectionOutlivesTheShop) {
    OpenShop("upgrades", 0);
    Select(0);
    driver.Back();
    driver.Wait(0.5F);
    EXPECT_FALSE(IsPanelOpen());
    EXPECT_TRUE(IsShown(DialogIndex::Shop));

    // Leaves while the panel is on its way from one upgrade to the next.
    Select(0);
    // Click does not wait, so the back key arrives while the panel is changing. That one press
    // must close the shop and the panel together.
    driver.Click("UpgradeCell1");
    driver.Back();
    driver.Wait(0.5F);
    EXPECT_FALSE(IsShown(DialogIndex::Shop));
    EXPECT_FALSE(IsPanelOpen());
    EXPECT_EQ(List().currentSelectIndx(), UpgradeList::NO_SELECTION);
}

TEST_F(UpgradeShopTest, TheTutorialsFirstPurchaseIsFreeButCountsItsPrice) {
    OpenShop("upgrades", 0);
    UpgradeList::hasInTut() = true;
    Select(0);
    EXPECT_EQ(TextOf("btn_buy/price/txtPrice"), "FREE");
    Tap("btn_buy");
    EXPECT_TRUE(Owns(0));
    EXPECT_EQ(Player().gold(), 0);
    // The statistics count the full price although no gold was taken.
    EXPECT_EQ(Counted().amountConsumeGold, Price(0));

    // Step 0 is now owned, so step 1 lacks nothing but its price: the gift covers one purchase
    // only.
    Select(1);
    EXPECT_FALSE(List().BuyUpgrade());
}

TEST_F(UpgradeShopTest, AnUpgradeWithoutAPriceIsGrantedWhenItIsSeen) {
    Json catalogue = Resources::ReadJson("Config/ShopCatalogue.json");
    // Sets the amount of the first upgrade's first price to 0. The catalogue must be replaced
    // before the game is launched.
    catalogue["UPGRADESHOP"][0]["prices"][0][1] = 0;
    SetResource("Config/ShopCatalogue.json", catalogue.dump());
    OpenShop("upgrades", 0);
    EXPECT_TRUE(Owns(0));
    EXPECT_EQ(run().GetBonusLevel(BonusType::None), 0);
}
