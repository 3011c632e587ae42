/*
 * Wires the two buttons of the rating prompt and turns the answer into a reward or a plain close.
 * Both paths end in `Close`, which also tells the main menu not to offer the prompt again for now.
 */
#include "shell/settings/RateDialog.h"

#include "engine/audio/UiSound.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "missions/rewards/UITokenReward.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/settings/RatingManager.h"
#include "shell/views/MainMenuView.h"

using namespace engine;

void RateDialog::Describe(TypeInfo& type) {
    Component::Describe(type);
    type.Field("gem", &RateDialog::gem);
}

void RateDialog::OnCreate() {
    auto& btnCancel = Owner().At<Button>("panel/Frame/btn_cancel");
    auto& btnRate = Owner().At<Button>("panel/Frame/btn_rate");
    btnCancel.onClick.Add(this, &RateDialog::LostRewardRate);
    btnRate.onClick.Add(this, &RateDialog::ClaimRewardRate);
}

void RateDialog::ClaimRewardRate() {
    UiSound::Play("sfxClaim");
    // The reward is given in the callback, which `showRating` runs as soon as it has opened the
    // store page.
    RatingManager::Instance()->showRating({}, [this] {
        // The amount is handed over before the reward dialog is shown, and the prompt is hidden in
        // between.
        UITokenReward::Instance()->InitReward(gem);
        Close();
        DialogManager::Instance()->ShowDialog(DialogIndex::Reward);
    });
}

void RateDialog::LostRewardRate() {
    UiSound::Play("sfxClose");
    Close();
}

void RateDialog::Close() {
    MainMenuView::Instance()->SetCanShowRate(false);
    DialogManager::Instance()->HideDialog(DialogIndex::Rating, true);
}
