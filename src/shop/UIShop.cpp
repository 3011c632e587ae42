/*
 * Holds the shop dialog together: it finds the pages once, in OnCreate, and repeats each tab,
 * scroll and counter request on all of them, so that both orientations stay in step. The dialog's
 * own show and hide events drive Open and Close, which take effect only on a page that is running.
 */
#include "shop/UIShop.h"

#include "engine/scene/Fields.h"
#include "engine/ui/UIElement.h"
#include "missions/rewards/FortuneReward.h"
#include "missions/rewards/UITokenReward.h"
#include "shell/dialogs/DialogManager.h"
#include "shop/Checkout.h"
#include "shop/ShopTutorial.h"
#include "shop/ShopView.h"
#include "shop/boost/BoostControl.h"
#include "shop/hats/HatLists.h"
#include "shop/upgrades/UIUpgradeShopScrollViewAdapter.h"

using namespace engine;

namespace {

// What ShowAdsAndGet25Coins offers; the figure in the handler's name does not count.
constexpr int GOLD_FOR_AN_AD = 75;

}  // namespace

void UIShop::Describe(TypeInfo& type) {
    Component::Describe(type);
    type.Field("GetDiamondObject", &UIShop::GetDiamondObject).Field("upgradeObjectsInfo", &UIShop::upgradeObjectsInfo);
    type.Field("upgradeScrollViewAdapter", &UIShop::upgradeScrollViewAdapter);
    type.Field("shopScrollViewAdapter", &UIShop::shopScrollViewAdapter);
    type.Handler("ShowAdsAndGet25Coins", &UIShop::ShowAdsAndGet25Coins);
}

void UIShop::OnCreate() {
    // Inactive children are included because the page of the other orientation is switched off and
    // would otherwise be missed.
    shopViews = Owner().GetAllInChildren<ShopView>(Include::Inactive);
    auto& dialog = Owner().Require<UIElement>();
    dialog.onShowStart.Add(this, &UIShop::OnShowStart);
    dialog.onHideStart.Add(this, &UIShop::OnHideStart);
}

void UIShop::Update() {
    if (blockTouch) return;
    for (ShopView* page : shopViews) page->HideIfClickedOutside();
}

void UIShop::OnShowStart() {
    BoostControl::Instance()->SetVisiblePanelStatus(false);
    for (ShopView* page : shopViews) page->Open();
    UpdateNumberHat();
}

// The back key hides the dialog without going through a page's back button.
void UIShop::OnHideStart() {
    for (ShopView* page : shopViews) {
        // After a press on the page's back button the page is already closed, and Close returns at
        // once.
        if (page->IsRunning()) page->Close();
    }
}

void UIShop::SwitchViewShop(IndexViewShop indexViewShop) {
    for (ShopView* page : shopViews) page->SwitchViewShop(indexViewShop);
}

void UIShop::SwitchViewHat(IndexHatShop indexHatShop) {
    for (ShopView* page : shopViews) page->SwitchViewHat(indexHatShop);
}

void UIShop::ResetScrollRect() {
    for (ShopView* page : shopViews) page->ResetScrollRect();
}

void UIShop::FreezeScrollRectCoinHat(bool isActive) {
    for (ShopView* page : shopViews) page->FreezeScrollRectCoinShop(isActive);
}

void UIShop::FreezeScrollRectUpgrade(bool isActive) {
    for (ShopView* page : shopViews) page->FreezeScrollRectUpgrade(isActive);
}

void UIShop::UpdateNumberHat() {
    for (ShopView* page : shopViews) page->UpdateNumberHat();
}

// Does nothing while a tutorial guides the player. The gold is offered only if the ad's callback
// reports a reward, and InitReward comes before ShowDialog so that the amount is set when the
// dialog opens.
void UIShop::ShowAdsAndGet25Coins() {
    if (ShopTutorial::IsGuiding()) return;
    Checkout::WatchAd([](bool rewarded) {
        if (!rewarded) return;
        UITokenReward::Instance()->InitReward(FortuneReward{.reward = GOLD_FOR_AN_AD});
        DialogManager::Instance()->ShowDialog(DialogIndex::Reward);
    });
}
