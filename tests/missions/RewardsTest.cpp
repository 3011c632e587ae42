/*
 * Follows rewards from their sources to the player's balances: the reward dialog, ad offers, daily
 * gifts, the wheel, the roulette and the settlement on quitting. A source hands its prize to
 * UITokenReward through InitReward, and the balance changes only when the dialog is taken or the
 * game settles what is owed. The tests therefore compare Balances before and after each step, and
 * use double taps, Back and missing ads to show that nothing is paid twice or lost. Launch stands
 * for a restart, and the shared clock decides whether a new day has begun.
 */
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"
#include "foundation/config/BuffInfo.h"
#include "missions/Draws.h"
#include "missions/MissionsTest.h"
#include "missions/fortune/LuckySpin.h"
#include "missions/rewards/UITokenReward.h"
#include "missions/rewards/UnclaimedRewards.h"
#include "run/Gameplay.h"
#include "shell/views/MainMenuView.h"
#include "shell/views/ViewManager.h"

using namespace engine;

namespace {

class RewardsTest : public MissionsTest {
protected:
    void SetUp() override { EnterMenu(); }

    static std::pair<int, int> Balances() { return {user().gold(), user().gem()}; }
    // Looks at the button's own flag, so the answer does not depend on whether the menu around it
    // is visible.
    static bool GiftButtonShows() { return MainMenuView::Instance()->dailyGift->IsActiveSelf(); }

    void Claim() {
        driver.Until("Reward");
        driver.Click("BotBar/btnClaim");
    }

    /// Starts again that many days later, and waits until the gifts have had their chance to open.
    void ComeBackAfter(int days) {
        // Moving the clock before Launch makes the new session begin on the later day. Zero days
        // is a plain restart on the same day.
        options.virtualClock = *options.virtualClock + TimeSpan::FromDays(days);
        Launch();
        driver.Until("MainMenu");
        // The gifts open with a delay: they must not be there as soon as the menu is, only within
        // the second that follows.
        EXPECT_FALSE(dialogs().IsVisible(DialogIndex::Daily_gift));
        driver.Wait(1);
    }

    /// The object with the highest middle.
    static Object& Topmost(const std::vector<Object*>& objects) {
        // World y grows upwards, so the largest y is the highest object; the wheel's pointer is at
        // the top.
        return **std::ranges::max_element(objects, {}, [](Object* object) { return object->WorldPosition().y; });
    }
};

TEST_F(RewardsTest, TheRewardDialogPaysWhatItShowsExactlyOnce) {
    int takes = 0;
    // The handler stays attached through all the offers below, so takes adds up over the whole
    // test.
    UITokenReward::Instance()->callback.Add([&] { ++takes; });
    const auto offer = [&](const auto& source) {
        UITokenReward::Instance()->InitReward(source);
        Show(DialogIndex::Reward);
    };

    offer(FortuneReward{.reward = 1500});
    // A refused ad must leave the single amount on offer, not cancel it.
    ClickWithoutAds("btnDouble");
    EXPECT_TRUE(Driver::ShowsText("1,500"));
    driver.Back();
    UITokenReward::Instance()->Claim(1);  // a second take pays nothing, though it calls the handlers
    EXPECT_EQ(Balances(), std::pair(1500, 0));

    offer(FortuneReward{.reward = 7, .typeFortune = TypeFortuneReward::Gem});
    // Two taps may lead to one ad and one doubling only: 7 becomes 14, not 28.
    DoubleClick("btnDouble");
    WatchAd();
    // The doubled award pops up from nothing.
    driver.WaitFor([] { return Driver::ShowsText("14"); }, "showing the doubled award", 1);
    // Doubling changes what is offered; the gems are paid when the dialog is left.
    EXPECT_EQ(Balances(), std::pair(1500, 0));
    driver.Back();
    EXPECT_EQ(Balances(), std::pair(1500, 14));

    offer(FortuneReward{.reward = 9, .typeFortune = TypeFortuneReward::FortuneChest});
    Claim();
    EXPECT_FALSE(user().IsRate());
    offer(5);
    Claim();
    // Only the plain number added gems, 14 + 5 = 19. The 9 of the chest went to neither balance.
    EXPECT_EQ(Balances(), std::pair(1500, 19));
    EXPECT_TRUE(user().IsRate());
    // The five are Back, the direct second Claim, Back on the doubled gems, and the two claims at
    // the end.
    EXPECT_EQ(takes, 5);
}

TEST_F(RewardsTest, TheOffersLeadToFreeGoldAndToTheWheel) {
    Show(DialogIndex::Trigger_ADS);
    ClickWithoutAds("btn_get");
    DoubleClick("btn_get");
    WatchAd();
    driver.Until("Reward");
    EXPECT_FALSE(dialogs().IsVisible(DialogIndex::Trigger_ADS));
    driver.Click("btnDouble");
    WatchAd();
    // The offer's 150 gold are doubled to 300, and the second tap must not pay them again.
    DoubleClick("btnClaimX2");
    EXPECT_EQ(Balances(), std::pair(300, 0));

    Show(DialogIndex::Trigger_Token);
    driver.Click("btn_find");
    driver.Until("Fortune");
    EXPECT_FALSE(dialogs().IsVisible(DialogIndex::Trigger_Token));
}

TEST_F(RewardsTest, ThreeGiftsADay) {
    driver.Wait(1);
    EXPECT_FALSE(dialogs().IsVisible(DialogIndex::Daily_gift));
    driver.Click("btn_daily_gift");
    driver.Until("Daily_gift");
    // The first gift needs no ad, so the claim follows directly. The other two are reached through
    // WatchAd.
    DoubleClick("slot_0/btn_claim");
    Claim();
    EXPECT_EQ(Balances(), std::pair(100, 0));

    ClickWithoutAds("slot_1/btn_claim");
    DoubleClick("slot_1/btn_claim");
    WatchAd();
    driver.Until("Reward");
    driver.Back();
    EXPECT_EQ(Balances(), std::pair(350, 0));

    // A restart on the same day must keep the count of gifts taken, so the third slot is the one
    // still open.
    ComeBackAfter(0);
    driver.Click("slot_2/btn_claim");
    WatchAd();
    Claim();
    EXPECT_EQ(Balances(), std::pair(350, 6));
    EXPECT_FALSE(dialogs().IsVisible(DialogIndex::Daily_gift) || GiftButtonShows());

    ComeBackAfter(0);
    EXPECT_FALSE(dialogs().IsVisible(DialogIndex::Daily_gift) || GiftButtonShows());
    // The new day brings back the dialog and the button, and the index starts again at the first
    // gift.
    ComeBackAfter(1);
    EXPECT_TRUE(dialogs().IsVisible(DialogIndex::Daily_gift) && GiftButtonShows());
    EXPECT_EQ(user().IndexDailyGift(), 0);
}

TEST_F(RewardsTest, TheGiftsDoNotOpenOverARewardThatWaits) {
    Launch();
    driver.Until("MainMenu");
    UITokenReward::Instance()->InitReward(FortuneReward{.reward = 150});
    Show(DialogIndex::Reward);
    // This wait covers the time in which the gifts would otherwise open. The reward only postpones
    // them: they follow once it has been taken.
    driver.Wait(1);
    Claim();
    driver.Until("Daily_gift");
    EXPECT_EQ(user().gold(), 150);
}

TEST_F(RewardsTest, TheGiftsDoNotOpenOverARunThatIsStartedAtOnce) {
    Launch();
    driver.Until("MainMenu");
    ViewManager::Instance()->SwitchView(ViewIndex::InGame);
    driver.Wait(1);
    EXPECT_FALSE(dialogs().IsVisible(DialogIndex::Daily_gift));
    // The opening is held back by the run, not dropped, so a return to the menu brings it.
    ViewManager::Instance()->SwitchView(ViewIndex::MainMenu);
    driver.Until("Daily_gift");
}

TEST_F(RewardsTest, TheGiftButtonReturnsAtMidnight) {
    // Puts the profile in the state after the third gift of today, without playing through the
    // gifts.
    user().SetCurDay(DateTime::Now().Day());
    user().SetIndexDailyGift(3);
    MainMenuView::Instance()->dailyGift->SetActive(false);
    driver.Wait(1);
    EXPECT_FALSE(GiftButtonShows());
    Time::SetWallClock(Time::WallClock() + TimeSpan::FromDays(1));
    // One frame must be enough for the menu to notice the new date; no restart is needed.
    driver.Frame();
    EXPECT_TRUE(GiftButtonShows());
}

TEST_F(RewardsTest, TheWheelStopsOnThePrizeThatItPays) {
    driver.Click("btn_spin");
    driver.Until("Fortune");
    ClickWithoutAds("Midbar/btn_spin");
    const Object& disc = *World::Find("circleFortune");
    std::vector<Object*> labels;
    // Labels are gathered in child order, so that labels[sector] is the label of the sector with
    // that index.
    for (const Object* sector : disc.Children()) labels.push_back(&sector->At("amount"));

    for (int sector = 0; sector < FortuneContent::SECTORS; ++sector) {
        SCOPED_TRACE(sector);
        // Starting each round from zero makes the balances equal to this prize alone.
        user().SetGold(0);
        user().SetGem(0);
        // Fixing the result in advance lets the loop visit each sector once without relying on
        // chance.
        dialogs().Find<LuckySpin>(DialogIndex::Fortune).SetPredictReward(sector);
        DoubleClick("Midbar/btn_spin");
        WatchAd();
        // Neither Back nor the back button may close the wheel while it turns, or the prize would
        // have no dialog to appear in. The assertion after the claim confirms that it is still
        // open.
        driver.Back();
        driver.Click("LeftBar/btn_back");
        Claim();
        ASSERT_TRUE(dialogs().IsVisible(DialogIndex::Fortune));

        const Object& underPointer = Topmost(labels);
        EXPECT_EQ(&underPointer, labels[sector]);
        // The expected payment is read from the picture and the number under the pointer, so a
        // mismatch between what is drawn and what is paid fails here.
        const bool showsGems = underPointer.Parent()->At<Image>("prize").picture->name.find("gem") != std::string::npos;
        const int shown = std::stoi(underPointer.Require<Text>().text);
        EXPECT_EQ(Balances(), showsGems ? std::pair(0, shown) : std::pair(shown, 0));
    }
    // Refused ads and second taps must not count as spins.
    EXPECT_EQ(statistics().trackingData.luckySpinData.numberOfSpinTime, FortuneContent::SECTORS);
    driver.Click("LeftBar/btn_back");
    driver.UntilGone("Fortune");
}

TEST_F(RewardsTest, TheRouletteStartsARunWithTheBuffInItsFrame) {
    DoubleClick("btnRoulette");
    // Once the roulette has started, no button accepts a click, and Back must not interrupt it
    // either.
    EXPECT_THAT(Driver::Buttons(), testing::IsEmpty());
    driver.Back();
    driver.WaitFor([] { return std::ranges::count(run().m_markStarterItems, true) > 0; }, "the arrival");

    const float frame = World::Find("Roulette/Spinning")->At("select").WorldRect().Center().x;
    // Picks the card whose centre is horizontally nearest to the frame; the tolerance of 2 below
    // then demands that it really stopped there.
    const BuffInfo* framed =
        std::ranges::min(World::Find("Roulette")->GetAllInChildren<BuffInfo>(), {},
                         [&](BuffInfo* card) { return std::abs(card->Owner().WorldRect().Center().x - frame); });
    EXPECT_NEAR(framed->Owner().WorldRect().Center().x, frame, 2);
    const std::array pictures{"humanPack", "doubleMonsters", "bonusTime", "coinsBomb", "coinsCar"};
    // The array is indexed by buffId, so its order must follow the ids of the buffs. An id beyond
    // it throws instead of reading past the end.
    EXPECT_THAT(framed->Owner().At<Image>("card/icon").picture->name, testing::EndsWith(pictures.at(framed->buffId)));

    driver.WaitFor([] { return run().IsPlaying(); }, "the run");
    // Checked again in the run itself: the buff must still be marked there, and no second one may
    // have joined it.
    EXPECT_EQ(std::ranges::count(run().m_markStarterItems, true), 1);
    EXPECT_TRUE(run().m_markStarterItems[framed->buffId]);
    EXPECT_FALSE(UIElement::Find("PopUp")->IsVisible());
}

TEST_F(RewardsTest, WhatIsEarnedAndNotTakenIsPaidOnceOnQuitting) {
    const auto freeGold = [&] {
        Show(DialogIndex::Trigger_ADS);
        driver.Click("btn_get");
        WatchAd();
        driver.Until("Reward");
    };
    // Returns while the wheel still turns, so a caller that wants the prize dialog has to wait for
    // it.
    const auto spinFor = [&](int sector) {
        driver.Click("btn_spin");
        driver.Until("Fortune");
        dialogs().Find<LuckySpin>(DialogIndex::Fortune).SetPredictReward(sector);
        driver.Click("Midbar/btn_spin");
        WatchAd();
    };
    // Each row gives a moment to stop at, the steps that lead there, and the gold and gems due by
    // then. For the doubled wheel prize, sector 1 holds 500 gold, hence 1000.
    const std::vector<std::tuple<const char*, std::function<void()>, std::pair<int, int>>> moments{
        {"at the offer's gold", freeGold, {150, 0}},
        {"at the doubled gold", [&] { freeGold(), driver.Click("btnDouble"), WatchAd(); }, {300, 0}},
        {"after the take", [&] { freeGold(), Claim(); }, {150, 0}},
        {"as the wheel turns", [&] { spinFor(6); }, {0, 25}},
        {"at the wheel's prize, doubled",
         [&] { spinFor(1), driver.Until("Reward"), driver.Click("btnDouble"), WatchAd(); },
         {1000, 0}},
        {"at the first gift",
         [&] { driver.Click("btn_daily_gift"), driver.Until("Daily_gift"), driver.Click("slot_0/btn_claim"); },
         {100, 0}},
    };
    for (const auto& [when, reach, paid] : moments) {
        SCOPED_TRACE(when);
        // Taken as copies before the steps, as the profile is replaced by the restart. Comparing
        // differences lets the rounds build on each other's balances.
        const auto [gold, gems] = Balances();
        reach();
        Launch();
        EXPECT_EQ(Balances(), std::pair(gold + paid.first, gems + paid.second));
        EnterMenu();
    }
    // Of all the moments only the last one took a daily gift, and the settlement must not lose
    // that it was taken.
    EXPECT_EQ(user().IndexDailyGift(), 1);

    // Shown again without a new prize, the dialog offers, and owes, the last one again.
    const int gold = user().gold();
    freeGold();
    Claim();
    Show(DialogIndex::Reward);
    Launch();
    // One 150 comes from the claim, the other from the repeated offer that was settled on leaving.
    EXPECT_EQ(user().gold(), gold + 2 * 150);
    EnterMenu();

    // Settling is a take: neither a claim after it nor a second settling pays again.
    freeGold();
    app->Quit();
    const std::pair<int, int> settled = Balances();
    UITokenReward::Instance()->Claim(1);
    UnclaimedRewards::Instance()->ClaimAll();
    EXPECT_EQ(Balances(), settled);
}

using DrawsTest = AppTest;

TEST_F(DrawsTest, TheLastWeightHasOneChanceLess) {
    std::array<double, 3> counts{};
    // The array holds running sums. With 2, 3, 5 the draw has four equally likely outcomes: 0 and
    // 1 give the first index, 2 the second, 3 the last. That makes 4000, 2000 and 2000 of 8000.
    // The standard deviation is at most about 45, so a tolerance of 200 hardly ever fails by
    // chance.
    for (int i = 0; i < 8000; ++i) ++counts.at(DrawByRunningSums(std::array{2, 3, 5}));
    EXPECT_THAT(counts, testing::Pointwise(testing::DoubleNear(200), {4000, 2000, 2000}));
}

}  // namespace
