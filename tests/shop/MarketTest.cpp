/*
 * Drives the market's tabs by taps and checks gold, gems, owned items and button states against
 * what a sale should leave. The fixture's helpers lay a list out, give one row or card a name of
 * its own and scroll it into reach, so that a tap by path hits that one. Some tests then call the
 * menu or the panel directly, to show that a sale is refused even when no button leads to it.
 * Prices come from the loaded config or from a table the test supplies, and both the table and the
 * balance must be in place before the market is opened.
 */
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "foundation/config/DataConfigMrg.h"
#include "shop/market/tabs/MarketObjectPanel.h"
#include "shop/market/tabs/MarketUpgradeEntry.h"
#include "shop/market/tabs/MarketUpgradePanel.h"
#include "support/OlderMenuTest.h"

using namespace engine;

namespace {

class MarketTest : public OlderMenuTest {
protected:
    // Places in the list of objects, counted from 0. They depend on the number and order of items
    // in the shipped table, so a new item there can shift them.
    static constexpr int HUMAN_PACK = 1;
    static constexpr int FIVE_HUMAN_PACKS = 6;
    // The skip for quest slot n stands in row 11 + n.
    static constexpr int FIRST_SKIP = 11;

    static Object& Row(int index) { return World::Find("Rows")->ChildAt(index); }
    static std::string TextOf(int row, std::string_view label) { return Row(row).At<Text>(label).text; }

    /// Scrolls to a row of the objects and opens it.
    void OpenRow(int index) {
        Driver::Texts();  // lays the list out
        // Gives the taps a path that fits this row alone. The name is not taken back, so a test
        // that opened a second row would have two objects called "Wanted".
        Row(index).name = "Wanted";
        // Turns the row's y into a scroll offset and stops 90 units short of it: a row at y = -800
        // scrolls to 710.
        World::Find<ScrollView>()->ScrollTo(-Row(index).LocalPosition().y - 90);
        Tap("Wanted/name");
        // The position is read again because opening a row changes the layout, and the wider
        // margin of 140 leaves more space above the opened row.
        World::Find<ScrollView>()->ScrollTo(-Row(index).LocalPosition().y - 140);
    }

    void TapUpgrade(int slot) {
        Driver::Texts();  // lays the list out
        // Takes the entries in the order FindAll returns them, which has to be the order of the
        // slots.
        Object& card = World::FindAll<MarketUpgradeEntry>().at(slot)->Owner();
        card.name = "Upgrade" + std::to_string(slot);
        // It is the card's parent that has a place in the list, so the offset comes from its
        // position and not from the card's own.
        World::Find<ScrollView>()->ScrollTo(-card.Parent()->LocalPosition().y - 90);
        Tap("Upgrade" + std::to_string(slot));
    }
};

TEST_F(MarketTest, APackCostsAllItsItemsAndIsRefusedOneCoinShort) {
    const int price = DataConfigMrg::Instance()->GetMarketConsumeObject(0)->Price * 5;
    Player().SetGold(price - 1);
    OpenMarket("Objects");
    OpenRow(FIVE_HUMAN_PACKS);
    EXPECT_TRUE(Shows("Human Pack x5"));
    EXPECT_TRUE(Shows("BUY\n" + std::to_string(price)));

    Tap("Wanted/Big/btnBuy");
    EXPECT_TRUE(Shows("Not enough gold"));
    EXPECT_EQ(Player().gold(), price - 1);
    EXPECT_EQ(Player().consumeObjects()[0], 0);

    // Dismisses the refusal; the row itself is still open and can be bought from without opening
    // it again.
    Tap("btnOk");
    Player().SetGold(price);
    Tap("Wanted/Big/btnBuy");
    EXPECT_TRUE(Shows("Gold: 0"));
    EXPECT_EQ(Player().consumeObjects()[0], 5);
    // Row 1 sells the same item singly, so a purchase made in the pack's row must refresh its
    // count too.
    EXPECT_THAT(TextOf(HUMAN_PACK, "desc"), testing::EndsWith(" (5 left)"));
}

TEST_F(MarketTest, APackOfOneIsNamedAsAPack) {
    // Only Gum has a Multipack, so it alone gets a second row, placed after the two single ones.
    // That row costs 10 * 1 = 10.
    SetResource("config_market_objects.csv",
                "Id,ObjectType,Name,Price,Slot,Multipack,Desc\n0,Consume,Gum,10,0,1,g\n1,Consume,Tea,20,1,0,t\n");
    // The config is a singleton that may already hold the shipped table, so it is read again
    // before the market builds its rows.
    DataConfigMrg::Instance()->Init();
    OpenMarket("Objects");
    EXPECT_EQ(TextOf(0, "name"), "Gum");
    EXPECT_EQ(TextOf(1, "name"), "Tea");
    EXPECT_EQ(TextOf(2, "name"), "Gum x1");
    EXPECT_EQ(TextOf(2, "Small/price"), "10");
}

TEST_F(MarketTest, ASkipFinishesItsQuestAndIsOfferedForUnfinishedQuestsOnly) {
    Player().SetGold(2500);
    // This stock is here so that a skip row that took its slot 0 for item 0 would show a count in
    // the text checked below.
    Player().consumeObjects()[0] = 7;
    // Slot 0 holds an open quest, slot 1 one that a process of 1 already completes, and slot 2
    // none.
    Player().activeQuests() = {QuestDetail{}, QuestDetail{.process = 1}, std::nullopt};
    OpenMarket("Objects");
    const auto isOffered = [](int slot) {
        return Row(FIRST_SKIP + slot).Require<MarketObjectEntry>().buyButton().interactable;
    };
    EXPECT_FALSE(isOffered(1));
    EXPECT_FALSE(isOffered(2));
    EXPECT_EQ(TextOf(FIRST_SKIP, "desc"), "");

    OpenRow(FIRST_SKIP);
    Tap("Wanted/Big/btnBuy");
    EXPECT_TRUE(Player().activeQuests()[0]->IsDone());
    EXPECT_FALSE(isOffered(0));
    // Calls the handler past the disabled button, for the slot without a quest.
    EXPECT_FALSE(Menu().OnBuySkipMission(MarketObjectPanel::CreatSkipMissionInfo(2)));
    EXPECT_EQ(Player().gold(), 1500);
}

TEST_F(MarketTest, ARowIgnoresTapsWhileItOpensAndIsClosedOnTheNextVisit) {
    OpenMarket("Objects");
    const Object* row = &Row(0);
    // Click does not wait for the row, so the tap after it lands while the row is still opening.
    // An open row is 260 high, a closed one 160.
    driver.Click("Row/name");
    Tap("Row/name");
    EXPECT_EQ(row->size.y, 260);

    Tap("btnBack");
    OpenMarket("Objects");
    // The same object serves both visits, so its open state has to be reset; it does not vanish
    // with the old list.
    EXPECT_EQ(&Row(0), row);
    EXPECT_EQ(row->size.y, 160);
    EXPECT_FALSE(IsOn("btnBuy"));
}

TEST_F(MarketTest, UpgradesAreSoldInOrderAndNeverTheFirstOfAGroup) {
    SetResource(
        "config_market_upgrades.csv",
        "Id,Name,Price,PotionRequire,Desc\n0,A,0,0,a\n1,B,1200,0,b\n2,C,10,0,c\n3,D,10,2,d\n4,E,10,0,e\n5,F,10,0,f\n");
    // Exactly the three sales below: 1200 for slot 1 and 10 each for slots 2 and 5.
    Player().SetGold(1220);
    OpenMarket("Upgrades");
    EXPECT_EQ(World::FindAll<MarketUpgradeEntry>().size(), 6U);

    // Slot 3 asks for potions; the player owns slot 4 from the start.
    for (const auto& [slot, isSold] :
         {std::pair{0, false}, {2, false}, {1, true}, {1, false}, {2, true}, {3, false}, {5, true}}) {
        TapUpgrade(slot);
        ASSERT_EQ(IsOn("Purchase"), isSold) << slot;
        Tap(isSold ? "Purchase/btnBuy" : "Information/btnClose");
        EXPECT_FALSE(IsOn("Detail"));
    }
    EXPECT_EQ(Player().gold(), 0);
    EXPECT_TRUE(Player().boughtSkillUpgrades()[2]);
}

TEST_F(MarketTest, TheFormsThatTheHordeLacksAreNotForSale) {
    constexpr int GOLD = 10000;
    Player().SetGold(GOLD);
    OpenMarket("Upgrades");
    MarketUpgradePanel& panel = *World::Find<MarketUpgradePanel>();
    // A save may hold the step before, as the market once sold these steps for nothing.
    for (const bool hasPrevious : {false, true}) {
        for (const int slot : {30, 31, 38, 39}) {
            SCOPED_TRACE(fmt::format("{}, {}", slot, hasPrevious));
            // Sets the step before to both values. For slot 31 that is slot 30, itself not for
            // sale, so owning it must not open the way to 31.
            Player().boughtSkillUpgrades()[slot - 1] = hasPrevious;
            const std::vector<bool> bought = Player().boughtSkillUpgrades();
            TapUpgrade(slot);
            EXPECT_TRUE(Shows("Not for sale: the horde has no such form."));
            EXPECT_FALSE(IsOn("Purchase"));

            // Repeats the attempt without the dialog, as the panel must refuse by itself.
            panel.OnFocusSkill(slot);
            panel.OnBuySkill();
            EXPECT_EQ(Player().boughtSkillUpgrades(), bought);
            EXPECT_EQ(Player().gold(), GOLD);
            panel.HideFocusSkillLayer();
        }
    }
}

TEST_F(MarketTest, GemsBuyGold) {
    const MarketCoinInfo& heap = DataConfigMrg::Instance()->marketCoinInfos().front();
    Player().SetGem(heap.PayValue);
    OpenMarket("Coins");
    EXPECT_FALSE(Shows("[GainValue]"));
    Tap("Row/name");
    Tap("btnBuy");
    // The first purchase used up the gems, so this one must be refused and leave the gold as it
    // was.
    Tap("btnBuy");
    EXPECT_TRUE(Shows("Not enough diamond"));
    EXPECT_EQ(Player().gem(), 0);
    EXPECT_EQ(Player().gold(), heap.GainValue);
}

TEST_F(MarketTest, SceneryNamesThePotionsThatAreStillMissing) {
    Player().SetPotion(2);
    OpenMarket("Accessories");
    EXPECT_FALSE(Shows("Old Town"));
    EXPECT_TRUE(Shows("Background: Factories"));
    // Two potions are enough for the first requirement, whose text goes away, but not for the one
    // of 4.
    EXPECT_FALSE(Shows("Require Potion 2"));
    EXPECT_TRUE(Shows("Require Potion 4"));
}

}  // namespace
