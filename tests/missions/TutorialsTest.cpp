/*
 * Drives the tutorials and the state machine under them. FSMSystem keeps one current state and
 * passes its calls on to that state alone. A tutorial dialog is a chain of such states, each with
 * a hand that points at a button and a hook it listens to. FollowHand waits for a step, taps where
 * the hand points and raises the hook itself, so the steps must be followed in order. Results are
 * read from the player's data and the open dialogs.
 */
#include "engine/ui/Canvas.h"
#include "missions/MissionsTest.h"
#include "missions/fortune/LuckySpin.h"
#include "missions/tutorials/TutorialDialog.h"
#include "shell/dialogs/UIPopup.h"
#include "shell/views/MainMenuView.h"
#include "shop/ShopView.h"
#include "shop/hats/HatSlotViewHolder.h"
#include "shop/upgrades/UIUpgradeShopScrollViewAdapter.h"

using namespace engine;

namespace {

struct LoggingState : FSMState {
    // Not owned. It must be set before the machine is given the state, since adding the first
    // state already enters it. Both states write to one string, which records their order as well.
    std::string* log = nullptr;

    void OnEnter() override { Note("enter"); }
    // The cast accepts only a const char*, which a string literal becomes inside std::any. Another
    // type would throw.
    void OnEnter(const std::any& data) override { Note(std::any_cast<const char*>(data)); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnExit() override { Note("exit"); }
    void Note(const std::string& call) const { *log += Owner().name + ":" + call + " "; }
};

using FSMSystemTest = AppTest;

TEST_F(FSMSystemTest, OnlyTheCurrentStateIsCalled) {
    std::string log;
    auto& a = Object::Create("a").Add<LoggingState>();
    auto& b = Object::Create("b").Add<LoggingState>();
    a.log = b.log = &log;
    auto& machine = Object::Create("machine").Add<FSMSystem>();
    Frames();
    // The first state added is entered at once, while b is only registered and its data dropped.
    // Going to a again leaves and enters it anew, and going to b hands over the data in place of a
    // plain enter.
    machine.AddState(&a);
    machine.AddState(&b, "ignored");
    machine.GotoState(&a);
    machine.GotoState(&b, "data");
    Frames();
    // With the machine's object switched off, the next frame adds nothing to the log.
    machine.Owner().SetActive(false);
    Frames();
    EXPECT_EQ(log, "a:enter a:exit a:enter a:exit b:data b:update b:late ");
}

/// The shipped menus never raise the tutorials' hooks, so these tests do it for them.
class TutorialsTest : public MissionsTest {
protected:
    void Begin(DialogIndex dialog) {
        EnterMenu();
        // Step looks the dialog up by this value, so it has to be set before FollowHand is used.
        m_dialog = dialog;
        Show(dialog);
    }

    Object& Step() const { return dialogs().Find<TutorialDialog>(m_dialog).CurrentState()->Owner(); }

    /// Waits for that step, taps where its hand points and raises its hook.
    void FollowHand(const std::string& step, Event<>& hook) {
        driver.WaitFor([&] { return Step().name == step; }, step);
        // After a second the step is checked again, so one that moves on by itself without the tap
        // fails here.
        driver.Wait(1);
        ASSERT_EQ(Step().name, step);
        const Object& hand = Step().At("hand");
        ASSERT_TRUE(hand.IsActive());
        const Object& canvas = hand.GetInParent<Canvas>()->Owner();
        // The hand's position is taken into the canvas's own space and measured from its top left
        // corner. Taps count downwards, so y changes its sign: a hand 100 right of the corner and
        // 50 below it is (100, -50) here and is tapped at (100, 50).
        const Vec2 point = canvas.WorldMatrix().Inverse() * hand.WorldPosition() - canvas.LocalRect().At({0, 1});
        driver.Tap({point.x, -point.y});
        hook.Invoke();
        driver.Wait(0.6F);
        // A finished step must have taken its listener off, or a later press of that button would
        // still reach it.
        EXPECT_FALSE(hook.HasListeners());
    }

private:
    DialogIndex m_dialog = DialogIndex::None;
};

TEST_F(TutorialsTest, NoneRunsAsTheGameShips) {
    Launch("Loading");
    EXPECT_FALSE(UIUpgradeShopScrollViewAdapter::hasInTut());
    EXPECT_FALSE(MainMenuView::OnPressShop().HasListeners() || MainMenuView::OnPressUpgrade().HasListeners());
}

TEST_F(TutorialsTest, TheHandLeadsToAHat) {
    Begin(DialogIndex::TutorialBuyHat);
    user().SetGold(10000);
    FollowHand("step0", MainMenuView::OnPressShop());
    // Step 1 is not followed by hand. The wait in FollowHand lasts until step 2 is current.
    FollowHand("step2", HatSlotViewHolder::OnPressBuyBtn());
    FollowHand("step3", UIPopup::OnPressYesBtn());
    EXPECT_THAT(user().ownedHats(), testing::Contains(true));
    // Cleared first, so the true read below must come from the last step.
    player().allowShowTutBuyHat = false;
    FollowHand("step5", ShopView::OnPressBackShop());
    EXPECT_TRUE(player().allowShowTutBuyHat);
    EXPECT_FALSE(dialogs().IsShowingDialog());

    Show(DialogIndex::TutorialBuyHat);
    // A second showing starts from the beginning, not from the step where the first one ended.
    EXPECT_EQ(Step().name, "step0");
}

TEST_F(TutorialsTest, TheHandLeadsToAFreeUpgrade) {
    Begin(DialogIndex::TutorialUpgrade);
    FollowHand("step0", MainMenuView::OnPressUpgrade());
    FollowHand("step2", UpgradeSlotViewHolder::OnPressUpgradeBtn());
    FollowHand("step3", UIUpgradeShopScrollViewAdapter::OnBuyUpgrade());
    // No gold was given beforehand, so the tutorial's upgrade costs nothing.
    EXPECT_TRUE(user().boughtSkillUpgrades()[0]);
    player().allowShowTutUpgrade = false;
    FollowHand("step5", ShopView::OnPressBackShop());
    EXPECT_TRUE(player().allowShowTutUpgrade);
    EXPECT_FALSE(UIUpgradeShopScrollViewAdapter::hasInTut());
}

TEST_F(TutorialsTest, TheHandLeadsToASpinThatWinsTheFirstPrize) {
    Begin(DialogIndex::TutorialFortune);
    FollowHand("step0", MainMenuView::OnPressUpgrade());
    FollowHand("step1", ShopView::OnPressDiamond());
    EXPECT_TRUE(Driver::ShowsText("FREE"));
    FollowHand("step3", LuckySpin::OnPressBtnBuy());
    WatchAd();
    driver.UntilGone("TutorialFortune");
    driver.Until("Reward");
    driver.Back();
    // The gems equal the first prize alone, so nothing was paid for the spin and no other prize
    // was won.
    EXPECT_EQ(user().gem(), dialogs().Find<FortuneContent>(DialogIndex::Fortune).fortuneRewards[0].reward);
}

}  // namespace
