/*
 * Supplies what the hat tutorial's press steps need: the event that each waits for and the object
 * that its hand points at. The press runs from the menu's shop button to a hat's buy button and on
 * to the popup's Yes.
 */
#include "missions/tutorials/TutBuyHatDialog.h"

#include "foundation/statistics/LifetimeRecords.h"
#include "shell/dialogs/UIPopup.h"
#include "shell/views/MainMenuView.h"
#include "shop/UIShop.h"
#include "shop/hats/HatLists.h"

using namespace engine;

void TutBuyHatDialog::MarkDone(PlayerData& player) const {
    player.allowShowTutBuyHat = true;
}

Event<>& TutStep0::Hook() const {
    return MainMenuView::OnPressShop();
}

const Object* TutStep0::Target() const {
    return ObjectOf(MainMenuView::Instance()->shopBtn_P);
}

void TutStep2::LetScroll(bool scrolls) const {
    // The flag passes through unchanged, false on entering the step and true on leaving it.
    uiShop().FreezeScrollRectCoinHat(scrolls);
}

Event<>& TutStep2::Hook() const {
    return HatSlotViewHolder::OnPressBuyBtn();
}

const Object* TutStep2::Target() const {
    return uiShop().shopScrollViewAdapter->slotCoinHat;
}

Event<>& TutStep3::Hook() const {
    return UIPopup::OnPressYesBtn();
}
