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

void OfferDialog::BindButtons(std::string_view name, const Action& onClick) {
    for (const char* layout : {"portrait/panel", "landscape/panel"}) {
        Owner().At(layout).At<Button>(name).onClick.Add(this, onClick);
    }
}

void OfferDialog::Start() {
    Owner().Require<UIElement>().onHideStart.Add([] {
        const DialogManager& dialogs = *DialogManager::Instance();
        if (dialogs.IsVisible(DialogIndex::Shop)) dialogs.Find<UIShop>(DialogIndex::Shop).blockTouch = false;
    });
}

void OfferDialog::Dismiss() const {
    DialogManager::Instance()->HideDialog(DialogManager::IndexOf(Owner().name), true);
}

void UITrigger_Ads::OnCreate() {
    BindButtons("btn_get", [this] { WatchAdsAndGetCoin(FREE_GOLD); });
    BindButtons("btn_cancel", [this] { Close(); });
}

void UITrigger_Ads::WatchAdsAndGetCoin(int coin) {
    UiSound::Play("sfxPurchase");
    Checkout::WatchAd([this, coin](bool rewarded) {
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
    BindButtons("btn_find", [this] { FindBtn(); });
    BindButtons("btn_cancel", [this] { BackBtn(); });
}

void UITrigger_Token::BackBtn() const {
    UiSound::Play("sfxClose");
    Dismiss();
}

void UITrigger_Token::FindBtn() const {
    UiSound::Play("buttonClick");
    MusicManager::Instance()->RunSoundFortune();
    DialogManager::Instance()->ShowDialog(DialogIndex::Fortune);
    Dismiss();
}
