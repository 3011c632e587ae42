/*
 * Follows starter items from the player's stock through the selection in the menu to the start of
 * a run, where the selected ones are taken.
 */
#include "engine/scene/Template.h"
#include "shop/ShopTest.h"
#include "shop/buffs/StarterItemEntry.h"
#include "shop/buffs/UIBuffLayout.h"

using namespace engine;
using testing::ElementsAre;

using StarterItemsTest = ShopTest;

TEST_F(StarterItemsTest, OnlyWhatIsOwnedAndSelectedIsUsedUp) {
    EnterMenu();
    EXPECT_FALSE(IsOn("BuffPanel"));
    Player().consumeObjects()[1] = 2;
    Player().consumeObjects()[3] = 1;
    // EnterMenu starts from the saved profile, so the stock must be saved before the menu is
    // entered again.
    LocalPlayerProfile::Instance()->SaveCommonData(false);
    EnterMenu();

    Tap("Slot1/IconBuff");
    EXPECT_EQ(TextOf("Slot1/lblNum"), "x1");
    Tap("Slot3/IconBuff");
    EXPECT_EQ(TextOf("Slot3/lblNum"), "x0");
    // A second tap takes the selection back; the label shows the stock less what is selected.
    Tap("Slot3/IconBuff");
    EXPECT_EQ(TextOf("Slot3/lblNum"), "x1");
    // Selects an item of which there is none, which must change nothing.
    World::Find<UIBuffLayout>()->SelectBuffSlot(*World::Find("Layout/Slot0"), 0);
    EXPECT_EQ(TextOf("Slot0/lblNum"), "x0");
    EXPECT_EQ(Player().consumeObjects()[1], 2);

    driver.Click("btnRun");
    EXPECT_TRUE(run().IsPlaying());
    EXPECT_THAT(run().m_markStarterItems, ElementsAre(false, true, false, false, false));
    // Item 1 falls from 2 to 1, while item 3 was deselected and stays at 1.
    EXPECT_THAT(std::span(Player().consumeObjects()).first(5), ElementsAre(0, 1, 0, 1, 0));
}

TEST_F(StarterItemsTest, AnEntryShowsItsItemOrNothing) {
    const Object& item = Template::Get("Shop/StarterItems").Instantiate().At("Item0");
    Player().consumeObjects()[2] = 7;
    item.Require<StarterItemEntry>().Setup(2);
    EXPECT_EQ(item.At<Text>("label").text, "Bonus + 10s");
    EXPECT_EQ(item.At<Text>("remain").text, "x 7");
    item.Require<StarterItemEntry>().Setup(9);
    EXPECT_EQ(item.At<Text>("label").text + item.At<Text>("remain").text, "");
}
