/*
 * Takes one theme through refusal, purchase, selection and a second launch of the game.
 */
#include "shop/ShopTest.h"

using ThemeShopTest = ShopTest;

TEST_F(ThemeShopTest, AThemeIsBoughtThenChosenShownAndKept) {
    // One gem is less than the theme costs, so the first attempt leads to the token dialog.
    OpenShop("themes", 0, 1);
    EXPECT_TRUE(IsOn("ThemeCell0/select"));
    EXPECT_FALSE(IsOn("ThemeCell3/SelectBtn"));
    Tap("ThemeCell3/btn_buy");
    EXPECT_TRUE(IsShown(DialogIndex::Trigger_Token));
    EXPECT_FALSE(Player().ownThemes()[3]);
    driver.Back();
    driver.Wait(0.5F);

    Player().SetGem(500);
    Tap("ThemeCell3/btn_buy");
    EXPECT_EQ(Player().gem(), 500 - PriceOf(ShopCatalogue::THEMES, 3, 1));
    EXPECT_EQ(Counted().numberOfBoughtTheme, 1);
    // Buying does not select: theme 0 stays in use until the select button is tapped.
    EXPECT_EQ(Player().indexCurrentThemeSelect(), 0);

    Tap("ThemeCell3/SelectBtn");
    EXPECT_FALSE(IsOn("ThemeCell0/select"));
    EXPECT_TRUE(IsOn("ThemeCell3/select"));
    EXPECT_TRUE(IsOn("Theme3(Clone)"));

    OpenShop("themes", 0);
    EXPECT_TRUE(IsOn("ThemeCell3/select"));
    EXPECT_TRUE(IsOn("Theme3(Clone)"));
}
