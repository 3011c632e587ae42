/*
 * Closes a won run in stages: `Award` notes what is owed, `RunAnim` pops the stars and grows a
 * chest, `OpenChest` hands over to the Reward dialog, and `SwitchMainMenu` leads through the ad
 * break to the menu. `Award` must come before the chest is opened, because the reward is read from
 * `missionPass`. It also sets two flags that are cleared on first use, so the gold and the
 * tutorial counts are added once for a win, whether the normal path or a quit gets there first.
 */
#include "shell/dialogs/FadeWinDialog.h"

#include "engine/animation/Animator.h"
#include "engine/audio/UiSound.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "foundation/statistics/LocalStatisticsTracker.h"
#include "missions/rewards/UITokenReward.h"
#include "missions/rewards/UnclaimedRewards.h"
#include "missions/targets/MissionDataManager.h"
#include "missions/targets/MissionInfo.h"
#include "run/Gameplay.h"
#include "shell/audio/MusicManager.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/RunEnding.h"
#include "shell/views/MainMenuView.h"
#include "shell/views/ViewManager.h"

using namespace engine;

namespace {

// The peak of the pop, before the star settles at scale 1.
constexpr float STAR_SWELL = 2;
// A star takes two of these steps, one up and one back, so three stars take 1.5 seconds before the
// chest begins to grow.
constexpr float STAR_STEP_SECONDS = 0.25F;
constexpr float CHEST_SCALE = 0.6F;
constexpr float CHEST_GROW_SECONDS = 1;
constexpr float CHEST_OPEN_SECONDS = 0.85F;
constexpr float FLASH_SECONDS = 0.11F;
constexpr AnimKey OPEN = "Open";

}  // namespace

void FadeWinDialog::Describe(TypeInfo& type) {
    Component::Describe(type);
    using Self = FadeWinDialog;
    type.Field("fade", &Self::fade).Field("titleTarget", &Self::titleTarget).Field("star", &Self::star);
    type.Field("goldChest", &Self::goldChest).Field("oldChest", &Self::oldChest).Field("openChest", &Self::openChest);
    type.Field("chestGift", &Self::chestGift).Field("chestOldGift", &Self::chestOldGift);
    type.Handler("RunAnim", &Self::RunAnim).Handler("OpenChest", &Self::OpenChest);
}

void FadeWinDialog::Award(MissionInfo& passed) {
    missionPass = &passed;
    m_resultIsDue = m_tutorialTurnIsDue = true;
    MissionDataManager::Instance()->OwePass();
    // The reward is read from `missionPass` when the lambda runs, not now, so the target must stay
    // alive while the reward is owed.
    UITokenReward::OweUnseen(
        *this, [this] { return FortuneReward{.reward = missionPass->reward, .typeFortune = missionPass->typeReward}; });
}

void FadeWinDialog::RunAnim() {
    MusicManager::Instance()->StopSoundBonus();
    // With a `currentTarget` of 0, neither a star nor a chest appears.
    if (currentTarget >= 1) PopStarsFrom(0);
    LocalStatisticsTracker::Instance()->Save();
}

// Calls itself again when a star has settled, so the stars pop one after another. With a
// `currentTarget` of 2, it pops `star[0]` as star 1, then `star[1]` as star 2, and at `first` = 2
// it presents the chest. The `min` keeps a larger target from reading past the last star.
void FadeWinDialog::PopStarsFrom(int first) {
    if (first >= std::min(currentTarget, MissionInfo::STARS)) return PresentChest();
    AnimStar(*star.at(first), first + 1, [this, first] { PopStarsFrom(first + 1); });
}

void FadeWinDialog::AnimStar(Object& target, int indexStar, Action callback) {
    target.scale = Vec2{0};
    target.SetActive(true);
    RunEnding::PlayStarSound(indexStar);
    // The return to scale 1 starts when the swell is complete, and `callback` runs after that
    // second tween, which is what keeps the stars in sequence.
    Tween::Scale(target, STAR_SWELL, STAR_STEP_SECONDS)
        .SetEase(Ease::OutBack)
        .OnComplete([&target, callback = std::move(callback)] {
            Tween::Scale(target, 1, STAR_STEP_SECONDS).SetEase(Ease::InOutBack).OnComplete(callback);
        });
}

void FadeWinDialog::PresentChest() {
    // The full number of stars earns the gold chest, and fewer bring the old one.
    Object& chest = currentTarget == MissionInfo::STARS ? *goldChest : *oldChest;
    Tween::Scale(chest, CHEST_SCALE, CHEST_GROW_SECONDS).SetEase(Ease::InOutBack).OnComplete([this] {
        openChest->SetActive(true);
    });
}

void FadeWinDialog::OpenChest() {
    // The routine lasts about 0.96 seconds (0.85 + 0.11), and a press in that time must not start
    // a second one.
    if (m_opening.IsRunning()) return;
    UiSound::Play("sfxOpenChest");
    // Both chests are told to open, whichever was presented. The other one still has the scale of
    // 0 from `ResetDialog`.
    chestGift->SetBool(OPEN, true);
    chestOldGift->SetBool(OPEN, true);
    MainMenuView::Instance()->UpdateChest();
    m_opening = StartRoutine(TurnIntoReward());
}

Routine FadeWinDialog::TurnIntoReward() {
    co_await Seconds{CHEST_OPEN_SECONDS};
    fade->SetActive(true);
    UITokenReward& reward = *UITokenReward::Instance();
    reward.InitReward(*missionPass);
    UnclaimedRewards::Instance()->Take(*this);  // the Reward dialog owes it now
    // Removing before adding leaves one registration, so one claim leads to the menu once.
    reward.callback.Remove(this, &FadeWinDialog::SwitchMainMenu);
    reward.callback.Add(this, &FadeWinDialog::SwitchMainMenu);
    DialogManager::Instance()->ShowDialog(DialogIndex::Reward);

    co_await Seconds{FLASH_SECONDS};
    // `OnCreate` resets the look just once, so it has to be reset here for the next win.
    ResetDialog();
    DialogManager::Instance()->HideDialog(DialogIndex::FadeWin, true);
    CountTowardsShopTutorials();
    LocalStatisticsTracker::Instance()->Save();
    fade->SetActive(false);
}

void FadeWinDialog::CountTowardsShopTutorials() {
    // The exchange reads and clears the flag in one step, so a quit after the chest has been
    // opened does not count the win again.
    if (!std::exchange(m_tutorialTurnIsDue, false)) return;
    PlayerData& player = LocalStatisticsTracker::Instance()->trackingData.playerData;
    ++player.countShowTutBuyHat;
    ++player.countShowTutFortune;
    ++player.countShowTutUpgrade;
}

void FadeWinDialog::ResetDialog() {
    chestGift->SetBool(OPEN, false);
    chestOldGift->SetBool(OPEN, false);
    for (Object* shown : {star[0], star[1], star[2], goldChest, oldChest}) shown->scale = Vec2{0};
    openChest->SetActive(false);
}

void FadeWinDialog::SwitchMainMenu() {
    // The callback belongs to the shared reward screen. Unless it is taken off here, a later
    // reward from elsewhere would lead into this path too.
    UITokenReward::Instance()->callback.Remove(this, &FadeWinDialog::SwitchMainMenu);
    // In a run, this is held back for `DialogManager::BREAK_SECONDS`, which is 4 seconds.
    const auto afterBreak = [this] {
        MainMenuView::Instance()->StatusStarFrame(true);
        // The gold is credited before `ResetGame`, so that the result is recorded before this call
        // resets the run.
        CreditRun();
        Gameplay::Instance()->ResetGame();
        MusicManager::Instance()->RunSoundBG();
        ViewManager::Instance()->SwitchView(ViewIndex::MainMenu);
    };
    DialogManager::Instance()->ShowDialog(DialogIndex::LoadingPopupNative, afterBreak, true);
}

void FadeWinDialog::CreditRun() {
    if (!std::exchange(m_resultIsDue, false)) return;
    // The notice resets the run as it fades; a quit under it or under the last star comes before that.
    if (Gameplay* run = Gameplay::Instance()) run->RecordResultBeforeExit();
    RunEnding::CreditResult();
}
