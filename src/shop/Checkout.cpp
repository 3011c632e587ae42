/*
 * Checks prices against the player's gold or gems, deducts them, and passes on the result of
 * rewarded ads. Pay goes through RequestFunds first, so a refused payment leaves both balances
 * alone.
 */
#include "shop/Checkout.h"

#include "ads/AdsManager.h"
#include "foundation/player/LocalPlayerProfile.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/UIPopupToast.h"
#include "shop/ShopCatalogue.h"

bool Checkout::RequestFunds(const CataloguePrice& price) {
    const UserData& player = LocalPlayerProfile::Instance()->gameData();
    if (price.currency == CataloguePrice::COINS) return player.gold() >= price.amount;
    if (price.currency != CataloguePrice::TOKEN) return false;
    if (player.gem() >= price.amount) return true;
    DialogManager::Instance()->ShowDialog(DialogIndex::Trigger_Token);
    return false;
}

bool Checkout::Pay(const CataloguePrice& price) {
    if (!RequestFunds(price)) return false;
    UserData& player = LocalPlayerProfile::Instance()->gameData();
    if (price.currency == CataloguePrice::COINS) {
        player.SetGold(player.gold() - price.amount);
    } else {
        // RequestFunds has refused every currency but COINS and TOKEN, so only gems get here, and
        // the balance covers the amount.
        player.SetGem(player.gem() - price.amount);
    }
    return true;
}

void Checkout::WatchAd(std::function<void(bool rewarded)> answer) {
    AdsManager::Instance()->ShowRewardedAds([answer = std::move(answer)](bool rewarded, AdsManager::AdError) {
        // The caller hears the result before the toast appears. `answer` is called unchecked, so
        // it must hold a function.
        answer(rewarded);
        if (!rewarded) UIPopupToast::Instance()->ShowPopup(UIPopupToast::NO_INTERNET);
    });
}
