#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "shop/ShopTest.h"
#include "shop/preview/UIZombieHatAvatar.h"

using namespace engine;

using ShopDialogTest = ShopTest;

TEST_F(ShopDialogTest, BothWaysOutGiveTheMenuItsBoostPanelBackAndTheShopOpensAgain) {
    OpenShop("themes", 0);
    EXPECT_EQ(TextOf("LabelShop"), "themes");
    const float& boostPanelAlpha = World::Find("panel_status")->Require<CanvasGroup>().alpha;
    for (const bool byKey : {true, false}) {
        EXPECT_EQ(boostPanelAlpha, 0);
        byKey ? driver.Back() : driver.Click("PagePortrait/btn_back");
        driver.Wait(0.5F);
        EXPECT_FALSE(IsShown(DialogIndex::Shop));
        EXPECT_EQ(boostPanelAlpha, 1);
        Tap("btn_upgrade");
        EXPECT_TRUE(Driver::ShowsText("upgrades"));
    }
    Tap("btn_get_token");
    EXPECT_TRUE(IsShown(DialogIndex::Fortune));
}

TEST_F(ShopDialogTest, OnlyAnAdThatIsSeenToItsEndPays) {
    OpenShop("hats", 0);
    driver.Click("Flatform/btn_ads");
    WatchAd(/*toTheEnd=*/false);
    EXPECT_TRUE(Driver::ShowsText("No Internet Connection!"));
    EXPECT_FALSE(IsShown(DialogIndex::Reward));
    Tap("btn_confirm");

    driver.Wait(4);
    driver.Click("Flatform/btn_ads");
    WatchAd();
    driver.Until("Reward");
    driver.Back();
    EXPECT_EQ(Player().gold(), 75);
}

TEST_F(ShopDialogTest, ABalanceLabelTakesEachChangeAtTheHeightOfItsPulse) {
    const Object& label = Template::Get("Shop/Balance").Instantiate().At("label");
    Wait(1);
    Player().SetGold(1000);
    Wait(0.2F);
    EXPECT_EQ(label.Require<Text>().text, "0");
    EXPECT_GT(label.scale.x, 1.2F);
    Wait(0.1F);
    EXPECT_EQ(label.Require<Text>().text, "1,000");

    Player().SetGold(9'999'999);
    Wait(1);
    EXPECT_EQ(label.Require<Text>().text, "9,999,999");
    EXPECT_EQ(label.scale.x, 1);
}

TEST_F(ShopDialogTest, TheAvatarWearsItsHatOnlyInTheSlotOfItsWalk) {
    Object& object = Template::Get("Shop/ZombieHatAvatar").Instantiate();
    auto& avatar = object.Require<UIZombieHatAvatar>();
    Frames();
    for (int draw = 0; draw < 100; ++draw) {
        const bool hasHat = draw % 2 == 0;
        avatar.SetWearingHatId(hasHat ? "Hat07" : "H");
        avatar.ChangeAnimation();
        ASSERT_NE(avatar.ZombieId(), 6);
        ASSERT_EQ(object.Require<Animator>().ClipName(), fmt::format("Move_{}", avatar.ZombieId()));
        for (int slot = 1; slot <= 12; ++slot) {
            const Sprite& hat = object.At<Sprite>(fmt::format("Hat_{}", slot));
            ASSERT_EQ(hat.color.a == 1 && hat.picture, hasHat && slot == avatar.ZombieId());
        }
    }
}
