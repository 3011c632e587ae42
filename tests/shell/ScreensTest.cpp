/*
 * Checks the start of the app, the views and dialogs, and the back key that goes through them.
 * Most tests enter the menu or begin a run, open something by a button or through its manager, and
 * let the driver play time until it has settled. The back list serves as a common measure: it
 * holds the open views and dialogs in the order in which the key would leave them, last entry
 * first. Callbacks are collected in counters or lists, so their number and order can be checked.
 */
#include "ShellTest.h"
#include "engine/audio/Mixer.h"
#include "engine/render/Picture.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/BackBtnManager.h"
#include "shell/boot/LoaderManager.h"
#include "shell/dialogs/CommonPopup.h"
#include "shell/dialogs/GiveWay.h"
#include "shell/dialogs/OneMoreChange.h"
#include "shell/dialogs/UIPopupToast.h"
#include "shell/views/IngameView.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using StartUpTest = ShellTest;
using ScreensTest = ShellTest;
using BackKeyTest = ShellTest;

constexpr const char* EXIT_QUESTION = "DO YOU WANT TO EXIT THE GAME?";

// Gives the names from the bottom of the list to the top, so the last one is what the back key
// acts on next.
std::vector<std::string> BackList() {
    std::vector<std::string> names;
    for (const UIElement* entry : BackBtnManager::Instance()->LstBack()) names.push_back(entry->Name());
    return names;
}

TEST_F(StartUpTest, TheFirstLaunchFillsTheBarAndRunsTheTutorialWithoutABackKey) {
    Launch();
    driver.WaitFor([] { return Scenes::Current() == "Loading"; }, "the loading screen", 1.1F);
    const LoaderManager& loader = *LoaderManager::Instance();
    EXPECT_TRUE(loader.IsLoadingDone());
    // The sizes have to agree first, since both lists are then read with the same index. Index 9
    // is Hat10 because the names count from one.
    ASSERT_EQ(loader.HatFronts().size(), loader.HatRears().size());
    EXPECT_EQ(loader.HatFronts().at(9)->name, "Hat/Monster/Hat10/front");
    EXPECT_EQ(loader.HatRears().at(9)->name, "Hat/Monster/Hat10/rear");
    driver.Wait(0.6F);
    EXPECT_TRUE(Driver::ShowsText("Now Loading."));
    driver.WaitFor([] { return IsOpen(DialogIndex::PanelBlack); }, "the cover", 0.6F);
    EXPECT_TRUE(Driver::ShowsText("100%"));

    driver.UntilGone("PanelBlack");
    // A first launch passes the menu by and goes straight into a tutorial run, where the back key
    // opens no pause menu.
    EXPECT_TRUE(run().IsPlaying() && run().m_bTutorialMode);
    driver.Back();
    EXPECT_FALSE(IsOpen(DialogIndex::IGM));
}

TEST_F(StartUpTest, TheMenuComesInTimeWithAnOfferThatTheBackKeyClosesAndThatComesOnce) {
    // Has to be set before the launch, which would otherwise lead into the tutorial as in the test
    // above.
    Player().SetHasDoneTutorial(true);
    Launch();
    driver.Until("MainMenu", 2.6F);
    driver.Frame();
    EXPECT_THAT(BackList(), ElementsAre("EmptyView", "MainMenu", "Trigger_ADS"));
    driver.Back();
    EXPECT_FALSE(IsOpen(DialogIndex::Trigger_ADS));
    // The one key press is used up by the offer and must not reach the menu below it, which would
    // ask to exit.
    EXPECT_FALSE(Driver::ShowsText(EXIT_QUESTION));

    // Leaves the menu and returns to it at once, which would bring the offer again if it were tied
    // to every showing of the menu.
    ViewManager::Instance()->SwitchView(ViewIndex::Buff, true);
    ViewManager::Instance()->SwitchView(ViewIndex::MainMenu, true);
    EXPECT_FALSE(IsOpen(DialogIndex::Trigger_ADS));
}

TEST_F(ScreensTest, APanelGivesWayToALaterDialogAndComesBackAfterIt) {
    EnterMenu();
    DialogManager& dialogs = *DialogManager::Instance();
    // Waits half a second for the fade to end and then lets the dialog's GiveWay write into a
    // fresh presentation, whose alpha tells how visible the panel is.
    const auto settledAlpha = [&](DialogIndex dialog) {
        driver.Wait(0.5F);
        Presentation presentation;
        dialogs.Find<GiveWay>(dialog).Modify(presentation);
        return presentation.alpha;
    };
    dialogs.ShowDialog(DialogIndex::Mission_Info);
    dialogs.ShowDialog(DialogIndex::Trigger_ADS);
    // The panel is not closed but faded to 0 while the later dialog is open, and returns to 1 when
    // that is hidden.
    EXPECT_EQ(settledAlpha(DialogIndex::Mission_Info), 0);
    EXPECT_EQ(settledAlpha(DialogIndex::Trigger_ADS), 1);
    dialogs.HideDialog(DialogIndex::Trigger_ADS);
    EXPECT_EQ(settledAlpha(DialogIndex::Mission_Info), 1);
}

TEST_F(ScreensTest, OnlyTheLatestSwitchIsCarriedOutAndOneToTheCurrentViewIsNone) {
    EnterMenu();
    ViewManager& views = *ViewManager::Instance();
    std::vector<std::string> arrivals;
    // The menu is already the current view, so this is no switch and its callback never runs. The
    // one to the HUD is replaced by the next line before it can be carried out, which leaves only
    // the last.
    views.SwitchView(ViewIndex::MainMenu, false, [&] { arrivals.emplace_back("menu"); });
    views.SwitchView(ViewIndex::InGame, false, [&] { arrivals.emplace_back("hud"); });
    views.SwitchView(ViewIndex::Buff, false, [&] { arrivals.emplace_back("buff"); });
    // A switch that is not immediate takes time, so nothing has changed yet in the frame of the
    // call.
    EXPECT_FALSE(IsShown(ViewIndex::Buff));
    driver.Wait(1);
    EXPECT_THAT(arrivals, ElementsAre("buff"));

    driver.Back();
    driver.Wait(1);
    EXPECT_TRUE(IsShown(ViewIndex::MainMenu));
    EXPECT_THAT(BackList(), ElementsAre("EmptyView", "MainMenu"));
}

// Only a switch to the menu runs its hooks; hiding the view above it for the back key just shows the menu again.
TEST_F(ScreensTest, TheMenuThatComesBackFromUnderAHiddenViewRunsNoHooks) {
    EnterMenu();
    int shows = 0;
    // Counts the menu's show hook from here on; the showing by EnterMenu is already past.
    MainMenuView::Instance()->OnShow.Add([&] { ++shows; });
    ViewManager& views = *ViewManager::Instance();
    views.SwitchView(ViewIndex::Buff);
    driver.Wait(1);
    ASSERT_THAT(BackList(), ElementsAre("EmptyView", "MainMenu", "Buff"));

    int hidden = 0;
    views.HideViewPushBackKey(ViewIndex::Buff, [&] { ++hidden; });
    driver.Wait(1);
    EXPECT_TRUE(IsShown(ViewIndex::MainMenu) && !IsShown(ViewIndex::Buff));
    // The manager must take the menu as its current view again, not just make it visible, or the
    // next switch would start from the wrong one.
    EXPECT_EQ(views.CurrentView(), views.FindView(ViewIndex::MainMenu));
    EXPECT_THAT(BackList(), ElementsAre("EmptyView", "MainMenu"));
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(shows, 0);
    // The counterpart: a real switch away and back does run the hook, which also proves that the
    // counter works.
    views.SwitchView(ViewIndex::Buff, true);
    views.SwitchView(ViewIndex::MainMenu, true);
    EXPECT_EQ(shows, 1);
}

TEST_F(ScreensTest, TheBreakLastsFourSecondsWhateverIsPressed) {
    EnterMenu();
    bool isOver = false;
    DialogManager::Instance()->ShowDialog(
        DialogIndex::LoadingPopupNative, [&] { isOver = true; }, true);
    // The key press must neither close the break nor shorten it.
    driver.Back();
    // The checks at 3.9 s and 4.1 s enclose the four seconds, and the callback must not run before
    // the dialog has gone.
    driver.Wait(3.9F);
    EXPECT_TRUE(IsOpen(DialogIndex::LoadingPopupNative) && !isOver);
    driver.Wait(0.2F);
    EXPECT_TRUE(!IsOpen(DialogIndex::LoadingPopupNative) && isOver);
}

TEST_F(ScreensTest, APopupAnswersAfterClosingAndStaysOutOfTheBackList) {
    EnterMenu();
    UIPopupToast& toast = *UIPopupToast::Instance();
    std::vector<std::string> answers;
    // The yes of the first question opens the second one. That works only if a popup closes before
    // it answers, or the closing would take the new question away with it.
    const auto askAgain = [&] { toast.ShowConfirmPopup("Sure?", {}, [&] { answers.emplace_back("not sure"); }); };
    toast.ShowConfirmPopup("Really?", askAgain, [&] { answers.emplace_back("no"); });
    driver.Until("PopUp");
    // The popup is open but is not in the list, even though the views under it are.
    EXPECT_THAT(BackList(), ElementsAre("EmptyView", "MainMenu"));
    driver.Click("btn_yes");
    driver.Until("PopUp");
    driver.Click("btn_no");
    // The no of the first question must not linger in the popup, which is used again for the
    // second.
    EXPECT_THAT(answers, ElementsAre("not sure"));

    toast.ShowPopup("Hello");
    driver.Until("PopUp");
    // A plain message has no yes button, so the click has to fail, and only the confirm button
    // closes it.
    EXPECT_THROW(driver.Click("btn_yes"), Error);
    driver.Click("btn_confirm");
    EXPECT_FALSE(IsOpen(DialogIndex::PopUp));

    toast.ShowLoadingPopup(3);
    driver.Wait(2.9F);
    EXPECT_TRUE(IsOpen(DialogIndex::LoadingPopup));
    driver.UntilGone("LoadingPopup", 0.5F);
}

TEST_F(ScreensTest, TheOlderPopupAnswersAndDestroysItself) {
    // The weak reference turns empty once the object is destroyed, which is how the end of the
    // popup is seen below.
    const Weak<Object> popup = &Template::Get("prefabs/CommonPopup").Instantiate();
    bool cancelled = false;
    popup->Require<CommonPopup>().ShowOkCancelPopup(
        "EGG", "Buy it?", [] { FAIL(); }, [&] { cancelled = true; });
    driver.Click("btnCancel");
    EXPECT_TRUE(cancelled && !popup);
}

TEST_F(ScreensTest, TheOlderSecondChanceRevivesWithoutAnAd) {
    BeginRun();
    LoseHorde();
    driver.Until("Second_Chance");
    DialogManager& dialogs = *DialogManager::Instance();
    // The present dialog is hidden at once, so the older popup alone decides how the lost run goes
    // on.
    dialogs.HideDialog(DialogIndex::Second_Chance, true);
    Object& popup = Template::Get("prefabs/OneMoreChange").Instantiate(&dialogs.Owner());
    popup.Require<OneMoreChange>().Show();
    driver.Click("btnReborn");
    EXPECT_FALSE(popup.IsActive());
    // Both are waited for, since a horde that is back in a run that stands still would not be a
    // revival.
    driver.WaitFor([] { return run().GetHeadZombie() && run().IsPlaying(); }, "the horde's return");
}

TEST_F(ScreensTest, HidingAllDialogsCallsBackOnceAndLeavesOnlyTheViewsInTheBackList) {
    EnterMenu();
    DialogManager& dialogs = *DialogManager::Instance();
    int calls = 0;
    // Two dialogs are open in each round, yet two calls are expected and not four. The second
    // round shows that the first callback is not kept and called again.
    for (int round = 0; round < 2; ++round) {
        dialogs.ShowDialog(DialogIndex::Setting);
        dialogs.ShowDialog(DialogIndex::Help);
        dialogs.HideAllDialog([&] { ++calls; });
        driver.Wait(0.5F);
    }
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(IsOpen(DialogIndex::Setting) || IsOpen(DialogIndex::Help));
    EXPECT_THAT(BackList(), ElementsAre("EmptyView", "MainMenu"));
}

TEST_F(ScreensTest, ThePauseMenuMeasuresItsTextAgainstTheNextStarAndItsBarAgainstTheThird) {
    BeginRun(1);
    MissionTargetManager::Instance()->DoMission(30);
    driver.Click("btn_pause");
    driver.Until("IGM");
    // The run already has its first star, so the text counts towards the second, at 50. The bar
    // gives 30 / 80 = 0.375, as the third star lies at 80.
    EXPECT_TRUE(Driver::ShowsText("30/50"));
    EXPECT_FLOAT_EQ(World::Find("TopBar/FrameProgressBar/Progress")->Require<Image>().fillAmount, 0.375F);
    driver.Click("btn_resume");
    EXPECT_TRUE(run().IsPlaying());
}

TEST_F(ScreensTest, BuffIconsOpenTheHelpAndLastForOneRun) {
    EnterMenu();
    driver.Click("btnRoulette");
    driver.WaitFor([] { return run().IsPlaying(); }, "the run's start");
    driver.Until("InGame");
    // Picks the buff icons out of the clickable buttons by their path, so an icon that cannot be
    // pressed does not count.
    const auto shownIcons = [] {
        auto buttons = Driver::Buttons();
        std::erase_if(buttons, [](const auto& button) { return button.path.find("/buff_") == std::string::npos; });
        return buttons;
    };
    // The test stops here unless there is exactly one icon, as the next line takes the first from
    // the list.
    ASSERT_EQ(shownIcons().size(), 1);
    driver.Tap(shownIcons().front().point);
    driver.Until("Help");
    EXPECT_FALSE(run().IsPlaying());
    driver.Click("Help/Frame/btn_cancel");
    EXPECT_TRUE(run().IsPlaying());

    run().ResetGame();
    driver.Until("MainMenu");
    // The same dialog is now opened from the menu. Closing it resumed the run a moment ago, but
    // here there is none to resume.
    DialogManager::Instance()->ShowDialog(DialogIndex::Help, {}, true);
    driver.Click("Help/Frame/btn_cancel");
    EXPECT_FALSE(run().IsPlaying()) << "the run must not go on behind the menu";
    BeginRun();
    // The buff belonged to the run that was reset, so a new run starts without an icon.
    EXPECT_TRUE(shownIcons().empty());
}

TEST_F(ScreensTest, TheTestControlsStepThroughTheirValues) {
    EnterMenu();
    std::vector<int> sizes;
    std::vector<std::string> forms;
    // Ten steps go from 10 to 100 and the eleventh wraps around to 1.
    for (int i = 0; i < 11; ++i) {
        MainMenuView::Instance()->InitZombieCountWhenStart();
        sizes.push_back(run().zombieInitCount);
    }
    EXPECT_THAT(sizes, ElementsAre(10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 1));
    // Eight bonuses come in turn and the ninth step returns to none.
    for (int i = 0; i < 9; ++i) {
        run().ingameView->CheatBonus();
        forms.push_back(run().ingameView->Owner().At<Text>("TestControls/TrickBonus/label").text);
    }
    EXPECT_THAT(forms, ElementsAre("Wavelorn", "Ninja", "GiantZ", "Dragon", "Quarterback", "Balloons", "GoldZ",
                                   "RiderZ", "None"));
}

TEST_F(ScreensTest, RatingPaysItsGemsAndIsNotAskedAgain) {
    EnterMenu();
    const int gems = Player().gem();
    // While a rating is due, the run button does not start a run.
    MainMenuView::Instance()->SetCanShowRate(true);
    driver.Click("btnRun");
    driver.Wait(1);
    EXPECT_FALSE(run().IsPlaying());

    DialogManager::Instance()->ShowDialog(DialogIndex::Rating, {}, true);
    driver.Click("btn_rate");
    driver.Until("Reward");
    driver.Click("btnClaim");
    EXPECT_EQ(Player().gem(), gems + 10);
    // Three finished targets would normally bring the question up, so the same number of changes
    // is made here to show that it stays away.
    for (int i = 0; i < 3; ++i) {
        MainMenuView::Instance()->ChangeMission();
        driver.Wait(1.2F);
        EXPECT_FALSE(MainMenuView::Instance()->CanShowRate());
    }
}

TEST_F(BackKeyTest, ClosesEachOfTheMenusDialogsAndThenAsksToExit) {
    EnterMenu();
    // Pairs of a button and the dialog it opens. Two buttons lead to the shop, which must close
    // the same way from either.
    for (const auto& [button, dialog] :
         std::initializer_list<std::pair<const char*, const char*>>{{"btn_settings", "Setting"},
                                                                    {"FrameBot/btn_shop", "Shop"},
                                                                    {"btn_upgrade", "Shop"},
                                                                    {"Offers/btn_spin", "Fortune"},
                                                                    {"btn_daily_gift", "Daily_gift"},
                                                                    {"btnInfoMission/well", "Mission_Info"}}) {
        SCOPED_TRACE(button);
        driver.Click(button);
        driver.Until(dialog);
        driver.Back();
        driver.UntilGone(dialog, 0.5F);
        EXPECT_THAT(BackList(), ElementsAre("EmptyView", "MainMenu"));
    }
    driver.Back();
    driver.Until("PopUp");
    EXPECT_TRUE(Driver::ShowsText(EXIT_QUESTION));
    // A second press takes the question back and does not count as a yes; only the button quits.
    driver.Back();
    EXPECT_FALSE(IsOpen(DialogIndex::PopUp) || app->IsQuitRequested());
    driver.Back();
    driver.Until("PopUp");
    driver.Click("btn_yes");
    EXPECT_TRUE(app->IsQuitRequested());
}

TEST_F(BackKeyTest, ClosesWhatWasOpenedFromTheResultOfALostRunButNotTheResult) {
    BeginRun();
    LoseHorde();
    driver.Until("Second_Chance");
    driver.Click("btn_skip");
    WatchAd();
    driver.Click("portrait/btn_shop");
    driver.Until("Shop");
    driver.Click("btn_get_token");
    driver.Until("Fortune");
    // Opened last and directly, so that it lies on top of the shop and the fortune dialog.
    DialogManager::Instance()->ShowDialog(DialogIndex::Help, {}, true);
    // The dialogs must close in the reverse order of their opening, one for each press.
    for (const DialogIndex top : {DialogIndex::Help, DialogIndex::Fortune, DialogIndex::Shop}) {
        EXPECT_TRUE(IsOpen(top));
        driver.Back();
        EXPECT_FALSE(IsOpen(top));
    }
    // With nothing left above it, the result ignores the key and has to be left by its own button.
    driver.Back();
    EXPECT_TRUE(IsOpen(DialogIndex::Result) && !IsOpen(DialogIndex::IGM));
    driver.Click("btn_restart");
    driver.Until("MainMenu");
}

TEST_F(BackKeyTest, DoesNothingWhileARunStarts) {
    EnterMenu();
    driver.Click("btnRun");
    // The presses fall between the click and the start of play, when neither a pause menu nor an
    // exit question may open.
    for (int presses = 0; presses < 10; ++presses) driver.Back();
    driver.Wait(1);
    EXPECT_FALSE(DialogManager::Instance()->IsShowingDialog());
    EXPECT_TRUE(run().IsPlaying());
}

TEST_F(BackKeyTest, PausesAndResumesARunAsTheReturnOfTheFocusPausesItButNotAfterItsEnd) {
    BeginRun();
    // Losing the focus and getting it back, with one frame for the game to respond.
    const auto leaveAndReturn = [this] {
        app->SetFocused(false);
        app->SetFocused(true);
        driver.Frame();
    };
    // The two interruptions are wrapped in one type so that they go through the same checks: run
    // and sound stop together, and the back key resumes both.
    for (const Action& interrupt : {Action([this] { driver.Back(); }), Action(leaveAndReturn)}) {
        interrupt();
        EXPECT_TRUE(IsOpen(DialogIndex::IGM) && !run().IsPlaying() && Shared<Mixer>().IsPaused());
        driver.Back();
        EXPECT_TRUE(!IsOpen(DialogIndex::IGM) && run().IsPlaying() && !Shared<Mixer>().IsPaused());
    }
    LoseHorde();
    // The run is over while the offer is open, so neither the key nor the focus may put a pause
    // menu over it.
    driver.Back();
    leaveAndReturn();
    EXPECT_TRUE(IsOpen(DialogIndex::Second_Chance) && !IsOpen(DialogIndex::IGM));
}

}  // namespace
