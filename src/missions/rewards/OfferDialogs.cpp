/*
 * Two offer dialogs, one giving gold for an ad and one leading to the Fortune dialog, on a shared
 * base. Each binds its buttons in OnCreate, once for the portrait and once for the landscape
 * layout, with the same action for both. OfferDialog supplies the binding, the closing and the
 * release of the shop's touch block.
 */
#include "missions/rewards/OfferDialogs.h"

#include "engine/audio/UiSound.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIElement.h"
#include "missions/rewards/UITokenReward.h"
#include "shell/audio/MusicManager.h"
#include "shell/dialogs/DialogManager.h"
#include "shop/Checkout.h"
#include "shop/UIShop.h"

using namespace engine;

Button* OfferDialog::Bind(std::string_view path, const Action& onClick) {
    auto& button = Owner().At<Button>(path);
    button.onClick.Add(this, onClick);
    return &button;
}

// The shop is looked up when hiding begins, not now, because it may open or close while this
// dialog exists.
void OfferDialog::Start() {
    Owner().Require<UIElement>().onHideStart.Add([] {
        const DialogManager& dialogs = *DialogManager::Instance();
        if (dialogs.IsVisible(DialogIndex::Shop)) dialogs.Find<UIShop>(DialogIndex::Shop).blockTouch = false;
    });
}

// The dialog's index comes from the name of its object, so renaming that object breaks closing.
void OfferDialog::Dismiss() const {
    DialogManager::Instance()->HideDialog(DialogManager::IndexOf(Owner().name), true);
}

void UITrigger_Ads::OnCreate() {
    const Action watch = [this] { WatchAdsAndGetCoin(FREE_GOLD); };
    const Action close = [this] { Close(); };
    btnWatchAds_lanscape = Bind("landscape/panel/btn_get", watch);
    btnBack_landscape = Bind("landscape/panel/btn_cancel", close);
    btnWatchAds_portrail = Bind("portrait/panel/btn_get", watch);
    btnBack_portrait = Bind("portrait/panel/btn_cancel", close);
}

void UITrigger_Ads::WatchAdsAndGetCoin(int coin) {
    UiSound::Play("sfxPurchase");
    Checkout::WatchAd([this, coin](bool rewarded) {
        // Without a reward the offer stays open, so the player can try again or cancel.
        if (!rewarded) return;
        UITokenReward::Instance()->InitReward(FortuneReward{.reward = coin});
        DialogManager::Instance()->ShowDialog(DialogIndex::Reward);
        Dismiss();
    });
}

void UITrigger_Ads::Close() const {
    UiSound::Play("sfxClose");
    Dismiss();
}

void UITrigger_Token::OnCreate() {
    const Action back = [this] { BackBtn(); };
    const Action find = [this] { FindBtn(); };
    btnBackPortrait = Bind("portrait/panel/btn_cancel", back);
    btnFindPortrait = Bind("portrait/panel/btn_find", find);
    btnBackLandscape = Bind("landscape/panel/btn_cancel", back);
    btnFindLandscape = Bind("landscape/panel/btn_find", find);
}

void UITrigger_Token::BackBtn() const {
    UiSound::Play("sfxClose");
    Dismiss();
}

// The Fortune dialog is requested before this one is dismissed, and the fortune sound is started
// ahead of both.
void UITrigger_Token::FindBtn() const {
    UiSound::Play("buttonClick");
    MusicManager::Instance()->RunSoundFortune();
    DialogManager::Instance()->ShowDialog(DialogIndex::Fortune);
    Dismiss();
}
