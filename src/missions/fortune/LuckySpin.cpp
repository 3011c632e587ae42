/*
 * Runs the wheel from the press to the prize. `Spin` settles the sector and shows an ad; if that
 * is rewarded, `HandleSpin` records the prize as owed, turns the disc to the sector and, when it
 * stops, hands the prize to the reward dialog. While it turns, `SetSpinning` disables the button
 * and holds `canBackBtn` down, which also blocks `PlaySoundBG` and `ShowHelp`.
 */
#include "missions/fortune/LuckySpin.h"

#include <numeric>

#include "engine/audio/UiSound.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/player/LocalPlayerProfile.h"
#include "foundation/statistics/LocalStatisticsTracker.h"
#include "missions/Draws.h"
#include "missions/rewards/UITokenReward.h"
#include "missions/rewards/UnclaimedRewards.h"
#include "shell/BackBtnManager.h"
#include "shell/audio/MusicManager.h"
#include "shell/audio/SFXManager.h"
#include "shell/dialogs/DialogManager.h"
#include "shop/Checkout.h"

using namespace engine;

namespace {

constexpr float FULL_TURN = 360;
// 360 / 8 = 45 degrees.
constexpr float SECTOR_ANGLE = FULL_TURN / FortuneContent::SECTORS;
/// Eight turns, and then a little short of the first sector's middle.
constexpr float FIRST_SECTOR_END = 8 * FULL_TURN + 18.75F;
/// The mean speed of a spin.
constexpr float DEGREES_PER_SECOND = 1000;

struct TutorialHook {
    Event<> pressed;
};

void CountSpin(int sector) {
    LocalStatisticsTracker& statistics = *LocalStatisticsTracker::Instance();
    statistics.TriggerAction(CollectAction::LUCKY_SPIN_WHEEL);
    statistics.TriggerAction(CollectAction::LUCKY_RECIEVE_REWARD, sector);
    statistics.trackingData.playerData.allowShowTutFortune = true;
    statistics.Save();
}

}  // namespace

void LuckySpin::Describe(TypeInfo& type) {
    Component::Describe(type);
    using Self = LuckySpin;
    type.Field("cost", &Self::cost).Field("txtPrice", &Self::txtPrice).Field("RatioPrizeList", &Self::RatioPrizeList);
    type.Handler("ShowHelp", &Self::ShowHelp);
}

Event<>& LuckySpin::OnPressBtnBuy() {
    return Shared<TutorialHook>().pressed;
}

void LuckySpin::Start() {
    fortuneContent = &Owner().Require<FortuneContent>();
    // The default weights sum to 5, 12, 22, 42, 82, 92, 95, 97, so the fifth sector has 40 chances
    // in 97. The sums are built here and not with the members, because the weights are a field
    // that a template may set.
    std::partial_sum(RatioPrizeList.begin(), RatioPrizeList.end(), RatioPrizeSum.begin());
}

void LuckySpin::SetPredictReward(int rewardIndex) {
    hasSetPredictReward = true;
    predictRewardIndex = rewardIndex;
}

int LuckySpin::DrawSector() {
    // The exchange clears the flag as it reads it, so a predicted sector serves one draw and the
    // next goes by weight again.
    return std::exchange(hasSetPredictReward, false) ? predictRewardIndex : DrawByRunningSums(RatioPrizeSum);
}

void LuckySpin::Spin(const Wheel& wheel) {
    UiSound::Play("sfxPurchase");
    const int sector = DrawSector();
    if (spinning) return;
    Checkout::WatchAd([this, wheel, sector](bool rewarded) {
        if (rewarded) HandleSpin(wheel, sector);
    });
}

void LuckySpin::HandleSpin(const Wheel& wheel, int prizeIndex) {
    // The ad has paid for the prize; the turn only shows it.
    UITokenReward::OweUnseen(*this, [this, prizeIndex] { return fortuneContent->fortuneRewards.at(prizeIndex); });
    SetSpinning(wheel, true);
    SFXManager::Instance()->PlaySound(TypeSound::Spin_Button);
    LocalPlayerProfile::Instance()->SaveCommonData(false);

    Object& disc = *wheel.circleHandle;
    // Folding the angle into one turn keeps the next spin moving forwards. A disc left at 2988.75
    // would have to turn back to reach the first sector at 2898.75; folded to 108.75, it has 2790
    // degrees to go.
    disc.rotation = Repeat(disc.rotation, FULL_TURN);
    // For index 2 this is 2880 + 18.75 + 90 = 2988.75 degrees, which takes about 2.99 seconds from
    // 0.
    const float end = FIRST_SECTOR_END + SECTOR_ANGLE * static_cast<float>(prizeIndex);
    const float seconds = (end - disc.rotation) / DEGREES_PER_SECOND;
    Tween::Rotate(disc, end, seconds).SetEase(Ease::OutCirc).OnComplete([this, wheel, prizeIndex] {
        SetSpinning(wheel, false);
        DialogManager::Instance()->ShowDialog(DialogIndex::Reward);
        UITokenReward::Instance()->InitReward(fortuneContent->fortuneRewards.at(prizeIndex));
        UnclaimedRewards::Instance()->Take(*this);  // the Reward dialog owes it now
        SetCost(cost);
    });
    // Counted as soon as the disc starts, not when it stops.
    CountSpin(prizeIndex);
}

void LuckySpin::SetSpinning(const Wheel& wheel, bool turns) {
    spinning = turns;
    BackBtnManager::Instance()->canBackBtn = !turns;
    Button& button = *wheel.btnSpin;
    button.Owner().Require<Image>().picture = turns ? wheel.btnInactive : wheel.btnActive;
    button.interactable = button.idleLoop = !turns;
    button.ResetAnimation();
}

void LuckySpin::SetCost(int spinCost) {
    txtPrice->text = spinCost != 0 ? "WATCH ADS" : "FREE";
}

void LuckySpin::PlaySoundBG() {
    if (!BackBtnManager::Instance()->canBackBtn) return;
    DialogManager& dialogs = *DialogManager::Instance();
    // The token dialog is closed along with the wheel, but only if it is open.
    if (dialogs.IsVisible(DialogIndex::Trigger_Token)) dialogs.HideDialog(DialogIndex::Trigger_Token);
    dialogs.HideDialog(DialogIndex::Fortune);
    MusicManager::Instance()->RunSoundBG();
}

void LuckySpin::ShowHelp() {
    if (BackBtnManager::Instance()->canBackBtn) DialogManager::Instance()->ShowDialog(DialogIndex::Help);
}
