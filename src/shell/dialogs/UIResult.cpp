/*
 * Turns the outcome of a run into figures on screen and books it. `StartInit` zeroes the figures
 * and arms `m_resultIsDue`; `InitScore` uses that up, starts the count-up, restarts the mission
 * and credits the run. Since `OnAppQuit` calls `InitScore` as well, a result that was armed but
 * not yet shown is still credited when the app closes. The buttons lead to a rewarded ad, to the
 * shop or, by way of the ad break, back to the main menu.
 */
#include "shell/dialogs/UIResult.h"

#include "engine/audio/UiSound.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/player/LocalPlayerProfile.h"
#include "foundation/util/NumberText.h"
#include "missions/rewards/FortuneReward.h"
#include "missions/rewards/UITokenReward.h"
#include "missions/targets/MissionTargetManager.h"
#include "run/Gameplay.h"
#include "shell/audio/MusicManager.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/RunEnding.h"
#include "shell/views/ViewManager.h"
#include "shop/Checkout.h"
#include "shop/UIShop.h"

using namespace engine;

namespace {

// The gold paid for one rewarded ad.
constexpr int AD_GOLD = 25;
// For each of the two counts. They run one after the other, so together they take a second.
constexpr float COUNT_SECONDS = 0.5F;

}  // namespace

void UIResult::Describe(TypeInfo& type) {
    Component::Describe(type);
    type.Handler("StartInit", &UIResult::StartInit).Handler("InitScore", &UIResult::InitScore);
    type.Handler("PlaySoundBG", &UIResult::PlaySoundBG).Handler("RebootMission", &UIResult::RebootMission);
    type.Handler("ShowRateUI", &UIResult::ShowRateUI);
}

void UIResult::OnCreate() {
    const Object& portrait = Owner().At("portrait");
    frameTop_Portrail = &portrait.At("MainFrame/FrameTop");
    txtScore_Portrail = &portrait.At<Text>("MainFrame/FrameScore/lblScore");
    detail_Portrail = &portrait.At<Text>("MainFrame/FrameScore/lblDescription");
    txtGoldCollect_Portrail = &portrait.At<Text>("MainFrame/FrameBot/panel_coin/lblCoin");
    btnAds_Portrail = &portrait.At<Button>("MainFrame/FrameBot/btn_ads");
    btnShop_Portrail = &portrait.At<Button>("btn_shop");
    btnPlayAgain_Portrail = &portrait.At<Button>("btn_restart");
}

void UIResult::Start() {
    // Whatever already listens on the buttons is dropped first, so a press runs just the handler
    // added below.
    for (Button* button : {btnAds_Portrail, btnShop_Portrail, btnPlayAgain_Portrail}) {
        button->onClick.RemoveAllListeners();
    }
    btnAds_Portrail->onClick.Add(this, [this] {
        UiSound::Play("sfxPurchase");
        ShowAdsAndGetCoin(AD_GOLD);
    });
    btnShop_Portrail->onClick.Add(this, &UIResult::MoveToShop);
    btnPlayAgain_Portrail->onClick.Add(this, &UIResult::PlayAgain);
}

void UIResult::StartInit() {
    m_resultIsDue = true;
    // A count left over from an earlier showing would go on writing over the zeros set below.
    m_counting.Stop();
    btnAds_Portrail->Owner().SetActive(true);
    txtScore_Portrail->text = "0";
    txtGoldCollect_Portrail->text = "0";
    detail_Portrail->text.clear();
}

void UIResult::InitScore() {
    // The exchange reads the flag and clears it in one step. A second call, such as the one on
    // quitting after the dialog has already counted, ends here, so the gold is not credited twice.
    if (!std::exchange(m_resultIsDue, false)) return;
    // The target may be null. The description then stays empty, as `StartInit` left it, and the
    // progress counts to 0.
    if (currentMissionFailed) {
        detail_Portrail->text = FillMissionText(currentMissionFailed->detailProgress, currentMissionFailed->target1);
    }
    // Both figures are passed by value before the mission is restarted, so nothing the restart
    // does to the target can change what is counted.
    CountUp(currentMissionFailed ? currentMissionFailed->doing : 0,
            LocalPlayerProfile::Instance()->gameResultData().GoldCollected);
    canShowRate = false;
    RebootMission();
    // The credit does not wait for the count-up, which is only for show.
    RunEnding::CreditResult();
}

void UIResult::CountUp(int progress, int gold) {
    // `m_counting` is overwritten by each stage, so the stop in `StartInit` reaches the one that
    // is running.
    const auto countTo = [this](int end, void (UIResult::*show)(float)) {
        m_counting = Tween::Value(this, 0, static_cast<float>(end), COUNT_SECONDS, std::bind_front(show, this));
        return m_counting;
    };
    // The gold starts once the progress has arrived: with 30 and 1200, the score reads 30 after
    // half a second and the gold 1200 after a full one. The callback holds its own copy of
    // `countTo`, because the local one is gone by then.
    countTo(progress, &UIResult::UpdateScore).OnComplete([countTo, gold] { countTo(gold, &UIResult::UpdateGold); });
}

// The cast drops the fraction, so 7.9 is shown as 7 and the end value appears only as the tween
// arrives.
void UIResult::UpdateScore(float score) {
    txtScore_Portrail->text = std::to_string(static_cast<int>(score));
}

void UIResult::UpdateGold(float gold) {
    txtGoldCollect_Portrail->text = FormatN0(static_cast<int>(gold));
}

// An ad without a reward changes nothing, and the button stays for another try. After a paid one
// the button is hidden until the next `StartInit`.
void UIResult::ShowAdsAndGetCoin(int coin) {
    Checkout::WatchAd([this, coin](bool rewarded) {
        if (!rewarded) return;
        DialogManager::Instance()->ShowDialog(DialogIndex::Reward);
        UITokenReward::Instance()->InitReward(FortuneReward{.reward = coin, .typeFortune = TypeFortuneReward::Gold});
        btnAds_Portrail->Owner().SetActive(false);
    });
}

// The second showing only raises the shop, and gives its ad panel a new ad.
void UIResult::MoveToShop() {
    DialogManager& dialogs = *DialogManager::Instance();
    dialogs.ShowDialog(DialogIndex::Shop);
    dialogs.Find<UIShop>(DialogIndex::Shop).SwitchViewShop(IndexViewShop::hats);
    dialogs.ShowDialog(DialogIndex::Shop);
}

// Nothing is reset at the press itself: the work goes to the loading dialog as a callback, to be
// run from there.
void UIResult::PlayAgain() {
    const auto afterBreak = [this] {
        Gameplay::Instance()->ResetGame();
        PlaySoundBG();
        DialogManager::Instance()->HideDialog(DialogIndex::Result, true);
        ViewManager& views = *ViewManager::Instance();
        // `ResetGame` has begun this switch already; asking again would drop what it does on arrival.
        if (!views.IsVisible(ViewIndex::MainMenu) && !views.IsSwitching()) views.SwitchView(ViewIndex::MainMenu);
    };
    DialogManager::Instance()->ShowDialog(DialogIndex::LoadingPopupNative, afterBreak, true);
}

void UIResult::PlaySoundBG() {
    MusicManager::Instance()->RunSoundBG();
}

void UIResult::RebootMission() {
    MissionTargetManager::Instance()->RebootMission();
}

void UIResult::ShowRateUI() {
    if (!canShowRate) return;
    DialogManager::Instance()->ShowDialog(DialogIndex::Rating);
    // The status element is looked up by name and may be absent, in which case there is nothing to
    // hide.
    if (UIElement* status = UIElement::Find("MainMenu_status")) status->Hide();
}
