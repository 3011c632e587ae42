/*
 * Runs the panel around the slots: it passes work on to each `SlotMission` and decides whether the
 * big reward shows its progress or its claim button. `Init` comes first, since the other methods
 * use the widgets and the slot list it finds. `CheckFinishAllMission` is the one place that works
 * out `bigRewardAvailable`, and it is run again once the chest has been granted.
 */
#include "missions/daily/UIPanelMission.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/player/LocalPlayerProfile.h"
#include "missions/daily/SlotMission.h"
#include "missions/rewards/UIChest.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/views/MainMenuView.h"

using namespace engine;

void UIPanelMission::Init() {
    bigReward_Claim = &Owner().At("panel_big_reward/panel_claim");
    bigReward_Progress = &Owner().At("panel_big_reward/panel_progress");
    bigReward_Progress_Img = &bigReward_Progress->At<Image>("progress_bar");
    progressLb = bigReward_Progress->GetInChildren<Text>();
    iconNotify = MainMenuView::Instance()->iconNotify;
    listSlotMission = Owner().ChildAt(0).GetAllInChildren<SlotMission>();
    bigReward_Claim_Btn = &bigReward_Claim->Require<Button>();
    // These listeners are added without removing earlier ones, so a second `Init` would make one
    // press act twice.
    bigReward_Claim_Btn->onClick.Add(this, &UIPanelMission::ClaimBigReward);
    btnClose = &Owner().At<Button>("btn_cancel");
    btnClose->onClick.Add(CloseDialog);
}

void UIPanelMission::CreateAndReloadMission() {
    // The position in the list is the slot's number: the third widget takes the tasks whose `slot`
    // is 2 and uses index 2 in the saved lists. Reordering the children would therefore mix up
    // saved tasks.
    for (int i = 0; i < std::ssize(listSlotMission); ++i) listSlotMission[i]->ReloadMissionInSlot(i);
    for (int i = 0; i < std::ssize(listSlotMission); ++i) listSlotMission[i]->CreateMission(i);
}

void UIPanelMission::UpdateCountDown(const std::string& time) {
    for (SlotMission* slot : listSlotMission) slot->UpdateCountDown(time);
}

void UIPanelMission::CheckNotify() {
    // Called for its effect: each slot refreshes its progress and switches between bar and claim
    // button.
    for (SlotMission* slot : listSlotMission) slot->CheckClaimMission();
}

void UIPanelMission::CheckFinishAllMission() {
    const bool taken = LocalPlayerProfile::Instance()->gameData().ClaimBigReward();
    const auto all = std::ssize(listSlotMission);
    // Counting also refreshes and saves the progress of each slot, as `CheckDoneMission` does
    // both. Once the chest is taken the count is skipped and stands at 0, so the panel goes back
    // to its progress view.
    const auto done = taken ? 0 : std::ranges::count_if(listSlotMission, &SlotMission::CheckDoneMission);
    bigRewardAvailable = !taken && done >= all;
    StatusProgressAndClaim(!bigRewardAvailable);
    if (bigRewardAvailable) return;
    // With 2 of 4 done the bar fills to 0.5 and the label reads "2 / 4". The test for 0 also
    // avoids dividing 0 by 0 when the panel has no slots.
    bigReward_Progress_Img->fillAmount = done == 0 ? 0 : static_cast<float>(done) / static_cast<float>(all);
    progressLb->text = fmt::format("{} / {}", done, all);
}

void UIPanelMission::StatusProgressAndClaim(bool isStatus) {
    bigReward_Progress->SetActive(isStatus);
    bigReward_Claim->SetActive(!isStatus);
}

void UIPanelMission::ClaimBigReward() {
    DialogManager::Instance()->ShowDialog(DialogIndex::Chest);
    Event<>& granted = UIChest::Instance()->callbackToMisManager;
    granted.Remove(this, &UIPanelMission::HandleClaimBigReward);
    granted.Add(this, &UIPanelMission::HandleClaimBigReward);
}

void UIPanelMission::HandleClaimBigReward() {
    // Has to precede the check, which reads this flag to take the claim button away.
    LocalPlayerProfile::Instance()->gameData().SetClaimBigReward(true);
    CheckFinishAllMission();
}

void UIPanelMission::CloseDialog() {
    DialogManager::Instance()->HideDialog(DialogIndex::Daily_mission, true);
}
