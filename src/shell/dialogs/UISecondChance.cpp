/*
 * Runs the countdown of the revive offer and the ways out of it. `BeginCountDown` lets `Update`
 * drain the circle, and `Update` calls `Skip` when the time is up. A rewarded ad leads to `Revive`
 * instead, which goes through only while the dialog is visible and `OnReborn` agrees. Both ways
 * leave through `Close`, which ends the sound, the dialog and the countdown together.
 */
#include "shell/dialogs/UISecondChance.h"

#include "ads/AdsManager.h"
#include "engine/audio/UiSound.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/statistics/LocalStatisticsTracker.h"
#include "missions/targets/MissionTargetManager.h"
#include "run/Gameplay.h"
#include "shell/BackBtnManager.h"
#include "shell/audio/MusicManager.h"
#include "shell/audio/SimpleSoundManager.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/UIResult.h"
#include "shell/views/IngameView.h"
#include "shop/Checkout.h"

using namespace engine;

namespace {

// Kept in shared storage and not in the dialog, so that the static `watchAds` can hand out the
// flag without an instance.
struct ReviveAd {
    bool isWatched = false;
};

}  // namespace

void UISecondChance::Describe(TypeInfo& type) {
    Component::Describe(type);
    using Self = UISecondChance;
    type.Field("waitingTime", &Self::waitingTime).Handler("BeginCountDown", &Self::BeginCountDown);
    type.Handler("StopCountDown", &Self::StopCountDown).Handler("StopTimerSound", &Self::StopTimerSound);
}

bool& UISecondChance::watchAds() {
    return Shared<ReviveAd>().isWatched;
}

void UISecondChance::OnCreate() {
    const Object& offer = Owner().At("panel/second_chance");
    imgCountDownCircle = &offer.At<Image>("Frame/progress_bar");
    btnContinue = &offer.At<Button>("BotBar/btn_get");
    btnSkip = &offer.At<Button>("BotBar/btn_skip");
}

void UISecondChance::Start() {
    btnContinue->onClick.Add(this, &UISecondChance::WatchAdsEndContinue);
    btnSkip->onClick.Add(this, &UISecondChance::Skip);
}

// Undoes what the last countdown left behind: an empty circle, a spent clock and, after a timeout,
// a Continue button that takes no press.
void UISecondChance::BeginCountDown() {
    imgCountDownCircle->fillAmount = 1;
    btnContinue->interactable = true;
    hasVisibily = true;
    eslapedTime = 0;
}

void UISecondChance::Update() {
    if (!hasVisibily) return;
    eslapedTime += Time::Delta();
    // The share of the time that is left: with a `waitingTime` of 5, two seconds in, it is (5 - 2)
    // / 5 = 0.6. `waitingTime` must be above 0, as it is the divisor.
    const float remaining = (waitingTime - eslapedTime) / waitingTime;
    imgCountDownCircle->fillAmount = std::max(remaining, 0.0F);
    // At exactly 0 the offer still stands; it ends in the first frame that goes past it.
    if (remaining >= 0) return;
    btnContinue->interactable = false;
    // By way of `Close` this also clears `hasVisibily`, so the timeout fires once for each
    // countdown.
    Skip();
}

void UISecondChance::WatchAdsEndContinue() {
    UiSound::Play("buttonClick");
    StopTimerSound();
    // Raised before the ad is asked for, so that it already stands whenever the ad returns.
    watchAds() = true;
    Checkout::WatchAd([this](bool rewarded) {
        if (rewarded) Revive();
    });
}

void UISecondChance::Revive() {
    // The countdown can run out in the very frame of the press; a run that has been closed stays so.
    if (!DialogManager::Instance()->IsVisible(DialogIndex::Second_Chance)) return;
    // A refused revive returns before `Close`, leaving the dialog and its countdown as they are.
    if (!Gameplay::Instance()->OnReborn(zombieAmountReborn, true)) return;
    Close();
    BackBtnManager::Instance()->isEndGame = false;
    LocalStatisticsTracker::Instance()->TriggerAction(CollectAction::INGAME_REBORN);
}

void UISecondChance::Skip() {
    UiSound::Play("buttonClick");
    Close();
    MusicManager::Instance()->RunSoundResult();

    DialogManager& dialogs = *DialogManager::Instance();
    MissionInfo* target = MissionTargetManager::Instance()->CurrentMissionTarget();
    // The current target is the one not yet reached, so a value of 3 is announced as 2 targets
    // reached. At 1 none was reached, and the result dialog reports the failed target instead.
    if (target->currentTarget > 1) {
        // The fade and the interstitial are held back in this callback, so that they come after
        // the notice and do not cover it.
        const auto afterNotice = [&dialogs] {
            dialogs.ShowDialog(DialogIndex::FadeWin, {}, true);
            AdsManager::Instance()->ShowInterstitial(true);
        };
        Gameplay::Instance()->ingameView->ShowNotify(afterNotice,
                                                     fmt::format("YOU REACHED {} TARGET", target->currentTarget - 1));
        return;
    }
    dialogs.Find<UIResult>(DialogIndex::Result).currentMissionFailed = target;
    dialogs.ShowDialog(DialogIndex::Result);
    AdsManager::Instance()->ShowInterstitial(true);
    Gameplay::Instance()->Exit();
}

void UISecondChance::Close() {
    StopTimerSound();
    DialogManager::Instance()->HideDialog(DialogIndex::Second_Chance, true);
    StopCountDown();
}

void UISecondChance::StopTimerSound() {
    SimpleSoundManager::Instance()->StopMusic(GameDefine::SOUND_EVENT::timerMusic);
}
