/*
 * Shows the row of daily gifts and starts the claim of the next one. The saved gift index decides
 * everything: which look a slot gets, whether an ad comes first and which gift is offered. This
 * class only reads that index; DailyGiftManager raises it once the Reward dialog reports the
 * claim.
 */
#include "missions/rewards/DailyGiftDialog.h"

#include "engine/audio/UiSound.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/player/LocalPlayerProfile.h"
#include "missions/rewards/DailyGiftManager.h"
#include "missions/rewards/UITokenReward.h"
#include "shell/dialogs/DialogManager.h"
#include "shop/Checkout.h"

using namespace engine;

namespace {

int NextGift() {
    return LocalPlayerProfile::Instance()->gameData().IndexDailyGift();
}

// Exactly one character may follow the prefix: "slot_3" passes, "slot_10" does not.
bool IsSlot(const Object& object) {
    constexpr std::string_view PREFIX = "slot_";
    return object.name.starts_with(PREFIX) && object.name.size() == PREFIX.size() + 1;
}

}  // namespace

void DailyGiftDialog::Describe(TypeInfo& type) {
    Component::Describe(type);
    type.Field("lstDailyGift", &DailyGiftDialog::lstDailyGift);
}

void DailyGiftDialog::OnCreate() {
    const Object& panel = Owner().At("panel");
    backBtn = &panel.At<Button>("Frame/btn_cancel");
    backBtn->onClick.Add(this, &DailyGiftDialog::BackBtn);
    slotGift = panel.Children();
    std::erase_if(slotGift, [](const Object* child) { return !IsSlot(*child); });
    // Slots and gifts are paired by position, so this must come before the loop indexes
    // lstDailyGift. Spare gifts without a slot are allowed.
    if (slotGift.size() > lstDailyGift.size()) throw Error("{}: there are more slots than gifts", Owner().Path());

    for (size_t i = 0; i < slotGift.size(); ++i) {
        DailyGiftObj& gift = lstDailyGift[i];
        gift.claimBtn = &slotGift[i]->At("btn_claim");
        gift.receivedBtn = &slotGift[i]->At("panel_received");
        gift.nonClaimBtn = &slotGift[i]->At("panel_non_claim");
        gift.reward->text = fmt::format("+{}", gift.giftValue);
        gift.claimBtn->Require<Button>().onClick.Add(this, &DailyGiftDialog::ClaimGift);
    }
}

// With a saved index of 2, slots 0 and 1 look received, slot 2 can be claimed and the later ones
// must wait. An index past the last slot makes them all look received.
void DailyGiftDialog::CheckGiftAvailable() const {
    for (int i = 0; i < std::ssize(slotGift); ++i) {
        if (i == NextGift()) {
            lstDailyGift[i].ClaimActive();
        } else if (i > NextGift()) {
            lstDailyGift[i].NonClaimActive();
        } else {
            lstDailyGift[i].ReceivedActive();
        }
    }
}

// Every slot's button leads here, and the saved index picks the gift, not the button pressed.
void DailyGiftDialog::ClaimGift() {
    UiSound::Play("sfxClaim");
    if (NextGift() == 0) {
        OfferNextGift();
        return;
    }
    Checkout::WatchAd([this](bool rewarded) {
        if (rewarded) OfferNextGift();
    });
}

void DailyGiftDialog::OfferNextGift() const {
    // The index equals the list's size once the last gift is taken, and then there is nothing to
    // offer.
    if (NextGift() < 0 || NextGift() >= std::ssize(lstDailyGift)) return;
    UITokenReward& reward = *UITokenReward::Instance();
    // An offer may have been left unclaimed with its handler still attached. Removing it first
    // keeps a single one, as two would move the index on by two for one claim.
    reward.callback.Remove(DailyGiftManager::Instance(), &DailyGiftManager::HandleGetGift);
    reward.callback.Add(DailyGiftManager::Instance(), &DailyGiftManager::HandleGetGift);
    DialogManager::Instance()->ShowDialog(DialogIndex::Reward);
    reward.InitReward(lstDailyGift[NextGift()]);
}

void DailyGiftDialog::BackBtn() {
    UiSound::Play("sfxClose");
    DialogManager::Instance()->HideDialog(DialogIndex::Daily_gift);
}
