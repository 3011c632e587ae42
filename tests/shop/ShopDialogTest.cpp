/*
 * Checks that the shop dialog keeps its accounts and its surroundings in order however it is left,
 * tapped or scrolled, and tries a few of its widgets alone. The dialog tests run in the whole game
 * through ShopTest, while the widget tests create one template and let time pass in small waits.
 * Where the moment matters they use driver.Click, which returns at once, and elsewhere Tap, which
 * also waits half a second.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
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
    // A reference, so each check reads the panel's present alpha and not the value at this point.
    const float& boostPanelAlpha = World::Find("panel_status")->Require<CanvasGroup>().alpha;
    // Each round starts with the shop open and ends by opening it again, which hides the panel for
    // the next round.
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
    // The shop was opened with no gold, so this also shows that the ad that was broken off paid
    // nothing.
    EXPECT_EQ(Player().gold(), 75);
}

TEST_F(ShopDialogTest, WhateverIsTappedTwiceScrolledOrEscapedAllThatIsOwnedWasPaidOnce) {
    constexpr int GOLD = 9000;
    constexpr int GEMS = 120;
    OpenShop("upgrades", GOLD, GEMS);
    // A copy, taken before the first move, against which the purchases are worked out at the end.
    UserData before = Player();
    for (int move = 0; move < 1500; ++move) {
        if (IsShown(DialogIndex::Trigger_Token)) driver.Back();
        if (!IsShown(DialogIndex::Shop)) {
            // The dialog may still be on its way out, and the menu's button is tapped only once it
            // has gone.
            driver.UntilGone("Shop");
            Tap("btn_shop");
        }
        std::vector<Driver::Target> buttons = Driver::Buttons();
        // These lead to ads and the wheel, which pay.
        std::erase_if(buttons, [](const Driver::Target& button) {
            return button.path.find("/Flatform/") != std::string::npos || button.path.ends_with("btn_spin");
        });
        // The upper bound is exclusive, as the index into the buttons below also needs. Of 20
        // kinds, one goes back, three drag and sixteen tap.
        const int kind = Random::Range(0, 20);
        if (kind == 0) {
            driver.Back();
        } else if (kind < 4) {
            driver.Drag({270, 600}, {270, Random::Range(400.0F, 760.0F)});
        } else if (!buttons.empty()) {
            const Vec2 point = buttons[Random::Range(0, static_cast<int>(buttons.size()))].point;
            // An even kind taps once, an odd one twice at the same point, whatever the first tap
            // has put there. The second is dropped if the first brought up the token dialog.
            for (int tap = 0; tap <= kind % 2 && !IsShown(DialogIndex::Trigger_Token); ++tap) driver.Tap(point);
        }
        driver.Wait(Random::Range(0.0F, 0.3F));
    }

    std::map<std::string, int> worth;
    const auto count = [&](std::string_view group, const std::vector<bool>& had, const std::vector<bool>& has) {
        // Without this the sums would also agree after a run in which nothing was sold.
        EXPECT_NE(had, has) << "nothing was bought from " << group;
        for (size_t i = 0; i < has.size(); ++i) {
            if (!has[i] || had[i]) continue;
            // An item may have prices in several currencies and is charged all of them, so each is
            // added to its own sum.
            for (const CataloguePrice& price : ShopCatalogue::FindGroup(group)->items.at(i).prices) {
                worth[price.currency] += price.amount;
            }
        }
    };
    count(ShopCatalogue::UPGRADES, before.boughtSkillUpgrades(), Player().boughtSkillUpgrades());
    count(ShopCatalogue::HATS, before.ownedHats(), Player().ownedHats());
    count(ShopCatalogue::THEMES, before.ownThemes(), Player().ownThemes());
    EXPECT_EQ(Player().gold(), GOLD - worth["coins"]);
    EXPECT_EQ(Player().gem(), GEMS - worth["token"]);
    EXPECT_GE(std::min(Player().gold(), Player().gem()), 0);
    EXPECT_EQ(Counted().numberOfEquippedHat, std::ranges::count(Player().equippedHats(), true));
}

TEST_F(ShopDialogTest, ABalanceLabelTakesEachChangeAtTheHeightOfItsPulse) {
    const Object& label = Template::Get("Shop/Balance").Instantiate().At("label");
    Wait(1);
    Player().SetGold(1000);
    // The pulse is still growing here and must show the old amount; the new one appears within the
    // next tenth of a second, when the label is largest.
    Wait(0.2F);
    EXPECT_EQ(label.Require<Text>().text, "0");
    EXPECT_GT(label.scale.x, 1.2F);
    Wait(0.1F);
    EXPECT_EQ(label.Require<Text>().text, "1,000");

    Player().SetGold(9'999'999);
    Wait(1);
    EXPECT_EQ(label.Require<Text>().text, "9,999,999");
    // The scale has to come back to exactly 1, or repeated changes could leave the label a little
    // larger or smaller.
    EXPECT_EQ(label.scale.x, 1);
}

TEST_F(ShopDialogTest, TheGemLabelRetracesItsSwellWhereTheGoldLabelShrinks) {
    EnterMenu();
    const Object& gold = *World::Find("gold/label");
    const Object& gems = *World::Find("gems/label");
    Wait(1);
    Player().SetGold(100);
    Player().SetGem(100);
    // A moment on the way back, where the two pulses differ most clearly; a second later both must
    // rest at 1.
    Wait(0.35F);
    EXPECT_GT(gems.scale.x, gold.scale.x + 0.1F);
    Wait(1);
    for (const Object* label : {&gold, &gems}) {
        EXPECT_EQ(label->Require<Text>().text, "100");
        EXPECT_EQ(label->scale.x, 1);
    }
}

TEST_F(ShopDialogTest, TheAvatarWearsItsHatOnlyInTheSlotOfItsWalk) {
    Object& object = Template::Get("Shop/ZombieHatAvatar").Instantiate();
    auto& avatar = object.Require<UIZombieHatAvatar>();
    Frames();
    // The walk can change with each draw, so many are taken, with and without a hat in turn. A hat
    // left over from the draw before would fail the check of all twelve slots.
    for (int draw = 0; draw < 100; ++draw) {
        const bool hasHat = draw % 2 == 0;
        avatar.SetWearingHatId(hasHat ? "Hat07" : "H");
        avatar.ChangeAnimation();
        ASSERT_NE(avatar.ZombieId(), 6);
        ASSERT_EQ(object.Require<Animator>().ClipName(), fmt::format("Move_{}", avatar.ZombieId()));
        for (int slot = 1; slot <= 12; ++slot) {
            const Sprite& hat = object.At<Sprite>(fmt::format("Hat_{}", slot));
            // A hat counts as worn only if it is both opaque and has a picture.
            ASSERT_EQ(hat.color.a == 1 && hat.picture, hasHat && slot == avatar.ZombieId());
        }
    }
}
