/*
 * Fills one hat cell and turns its clicks into purchases, equipping and previews. UpdateHat copies
 * a hat into m_data, and ShowState then picks by its currency which locks and buttons appear. A
 * purchase runs from a buy handler through ConfirmPurchase to Buy, which marks the hat as owned
 * and goes on to Equip; that saves, redraws the cell and ends in TryOn. The owned and equipped
 * flags stay in the player's record and are read afresh at each step. OnCreate must have found the
 * widgets before a hat is shown.
 */
#include "shop/hats/HatSlotViewHolder.h"

#include "engine/audio/UiSound.h"
#include "engine/core/Shared.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/defines/GameDefine.h"
#include "foundation/player/LocalPlayerProfile.h"
#include "foundation/statistics/LocalStatisticsTracker.h"
#include "foundation/util/NumberText.h"
#include "run/Gameplay.h"
#include "run/PlayerRecord.h"
#include "shell/audio/SimpleSoundManager.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/UIPopupToast.h"
#include "shop/Checkout.h"
#include "shop/ShopTutorial.h"
#include "shop/ShopView.h"
#include "shop/preview/MonsterReviewManager.h"

using namespace engine;

namespace {

/// Only shown: nothing counts missions towards a hat.
constexpr const char* MISSIONS_FOR_A_HAT = "3";

// One instance serves the cells of all lists, so a click in one list can take the border off a
// cell in another. The reference is weak because a list may destroy its cells while one of them is
// still selected.
struct HatCellStatics {
    Weak<HatSlotViewHolder> selected;
    Event<> pressBuy;
};

// The saved flags go by hatIndex, not by hatID, so a hat's place in the catalogue group must match
// its place in the flags.
bool IsOwned(const HatSlot& hat) {
    return Player().ownedHats()[hat.hatIndex];
}

void SaveEquipped(const HatSlot& hat, bool isEquipped) {
    // Changed before the save, so that the save already sees the new flag. The flags of other hats
    // are left alone.
    Player().equippedHats()[hat.hatIndex] = isEquipped;
    LocalPlayerProfile::Instance()->SaveCommonData(false);
    LocalStatisticsTracker::Instance()->TriggerAction(isEquipped ? CollectAction::SHOP_EQUIP_HAT
                                                                 : CollectAction::SHOP_UNEQUIP_HAT);
}

}  // namespace

Weak<HatSlotViewHolder>& HatSlotViewHolder::currentSelectedHat() {
    return Shared<HatCellStatics>().selected;
}

Event<>& HatSlotViewHolder::OnPressBuyBtn() {
    return Shared<HatCellStatics>().pressBuy;
}

void HatSlotViewHolder::OnCreate() {
    slotObject = &Owner().At("Views");
    const Object& views = *slotObject;
    // The button for trying on sits on "Views" itself, so the whole cell reacts to a tap; the
    // other widgets are looked up by name beneath it.
    btnTryHat = &views.Require<Button>();
    iconHat = &views.At<Image>("icon");
    txtName = &views.At<Text>("lblName");
    lockIcon = &views.At("lock");
    lockMission = &views.At("lockMission");
    btnBuyUseCoins = &views.At<Button>("btn_unlock_coins");
    btnBuyUseToken = &views.At<Button>("btn_unlock_token");
    btnEquip = &views.At<Button>("btn_equip");
    btnUnequip = &views.At<Button>("btn_unequip");
    txtCoinsPrice = btnBuyUseCoins->Owner().GetInChildren<Text>();
    txtTokenPrice = btnBuyUseToken->Owner().GetInChildren<Text>();
    countMission = &views.At("countMission");
    txtCountMission = countMission->GetInChildren<Text>();
    selectBorder = &views.At("select");

    // The two buy buttons are bound directly, without the click sound that bindWithClick plays
    // ahead of its handler.
    btnBuyUseCoins->onClick.Add(this, &HatSlotViewHolder::BuyHatUseCoin);
    btnBuyUseToken->onClick.Add(this, &HatSlotViewHolder::BuyHatUseToken);
    const auto bindWithClick = [this](Button& button, void (HatSlotViewHolder::*handler)()) {
        button.onClick.Add(this, [this, handler] {
            SimpleSoundManager::Instance()->PlayMusic(GameDefine::SOUND_EVENT::Sound_Click, true, false);
            (this->*handler)();
        });
    };
    bindWithClick(*btnTryHat, &HatSlotViewHolder::TryHat);
    bindWithClick(*btnEquip, &HatSlotViewHolder::EquipHat);
    bindWithClick(*btnUnequip, &HatSlotViewHolder::UnequipHat);
}

void HatSlotViewHolder::UpdateHat(const HatSlot& data) {
    // Must come before ShowState, which reads m_data and not the argument.
    m_data = data;
    // A cell that is filled again may still carry the border from its former hat.
    selectBorder->SetActive(false);
    iconHat->picture = data.hatSprite;
    iconHat->SetNativeSize();
    txtName->text = data.name;
    ShowState();
}

// A currency other than these three leaves the locks and buttons as they were.
void HatSlotViewHolder::ShowState() {
    const std::string& currency = m_data.currency.currency;
    if (currency == CataloguePrice::COINS) CheckUnlockHatByGold(m_data);
    if (currency == CataloguePrice::TOKEN) CheckUnlockHatByToken(m_data);
    if (currency == CataloguePrice::MISSION) CheckUnlockHatByMission(m_data);
}

// Leaves one of three buttons on: buy for a hat not owned, equip for one owned but not worn,
// unequip for one that is worn. With isOwned true and isEquipped false, for example, the lock and
// the buy button go off and only btnEquip comes on.
void HatSlotViewHolder::ShowOffer(const HatSlot& slot, Button& buyButton, Text& priceText) {
    const bool isOwned = IsOwned(slot);
    const bool isEquipped = Player().equippedHats()[slot.hatIndex];
    lockIcon->SetActive(!isOwned);
    buyButton.Owner().SetActive(!isOwned);
    btnEquip->Owner().SetActive(isOwned && !isEquipped);
    btnUnequip->Owner().SetActive(isOwned && isEquipped);
    priceText.text = FormatN0(slot.currency.amount);
}

void HatSlotViewHolder::CheckUnlockHatByMission(const HatSlot& /*slot*/) {
    txtCountMission->text = std::string(MISSIONS_FOR_A_HAT);
    lockMission->SetActive(true);
    countMission->SetActive(true);
}

bool HatSlotViewHolder::IsHeldBackByTutorial() const {
    // Without a running tutorial the flag has no effect, and the cell is free to use.
    return !isCanHandleInTut && ShopTutorial::IsGuiding();
}

void HatSlotViewHolder::BuyHatUseCoin() {
    // Both buy buttons are bound in every cell, whatever the currency, so each handler itself
    // turns away an owned hat or one with another kind of price.
    if (IsHeldBackByTutorial() || IsOwned(m_data) || m_data.currency.currency != CataloguePrice::COINS) return;
    // Sent before the funds are looked at, so a tutorial hears of the press even if no purchase
    // follows.
    ShopTutorial::Notify(OnPressBuyBtn());
    ConfirmPurchase("coins");
}

void HatSlotViewHolder::BuyHatUseToken() {
    if (IsOwned(m_data) || m_data.currency.currency != CataloguePrice::TOKEN) return;
    ConfirmPurchase("diamonds");
}

void HatSlotViewHolder::ConfirmPurchase(std::string_view unit) {
    // When the request is refused, the question is not asked. Nothing is charged here; that waits
    // for Buy.
    if (!Checkout::RequestFunds(m_data.currency)) return;
    DialogManager::Instance()->ShowDialog(DialogIndex::PopUp);
    UIPopupToast::Instance()->ShowConfirmPopup(
        fmt::format("Do you want to buy this hat with {} {}?", FormatN0(m_data.currency.amount), unit),
        [this, hat = m_data] { Buy(hat); });
}

void HatSlotViewHolder::Buy(const HatSlot& hat) {
    // Ownership is tested again because time has passed since the question was put. It stands
    // first, so an owned hat never reaches Pay, and a failed payment leaves the flags unchanged.
    if (IsOwned(hat) || !Checkout::Pay(hat.currency)) return;
    // Has to precede Equip, which returns at once for a hat that is not owned. The profile save
    // inside SaveEquipped also comes after this.
    Player().ownedHats()[hat.hatIndex] = true;
    UiSound::Play("sfxOpenChest");
    LocalStatisticsTracker* statistics = LocalStatisticsTracker::Instance();
    const bool paidGold = hat.currency.currency == CataloguePrice::COINS;
    statistics->TriggerAction(
        paidGold ? CollectAction::SHOP_BUY_HAT_USING_COIN : CollectAction::SHOP_BUY_HAT_USING_TOKEN,
        hat.currency.amount);
    Equip(hat);
    statistics->trackingData.playerData.allowShowTutBuyHat = true;
    statistics->Save();
}

void HatSlotViewHolder::Equip(const HatSlot& hat) {
    if (!IsOwned(hat)) return;
    SaveEquipped(hat, true);
    // Redraws from m_data, the hat that the cell shows now, while the save and the preview use the
    // hat passed in.
    ShowState();
    TryOn(hat);
    Gameplay::Instance()->AddHatFromShop(hat.hatID);
}

void HatSlotViewHolder::UnequipHat() {
    if (!IsOwned(m_data)) return;
    SaveEquipped(m_data, false);
    ShowState();
    Gameplay::Instance()->RemoveHatFromShop(m_data.hatID);
}

void HatSlotViewHolder::TryOn(const HatSlot& hat) {
    // Equip has already saved the hat by this point, so a tutorial holds back only the preview and
    // the border.
    if (IsHeldBackByTutorial()) return;
    MonsterReviewManager* preview = Owner().GetInParent<ShopView>()->monster;
    preview->SetHatIdWearing(hat.hatIndex);
    preview->ReviewHatOfMonster(hat.hatIndex);
    // The old border goes off before the new one comes on; in the other order, trying the same
    // cell twice would switch its own border off.
    if (currentSelectedHat()) currentSelectedHat()->selectBorder->SetActive(false);
    // If hat 4 was bought but the cell has since been filled with hat 7, 4 == 7 is false and the
    // cell gets no border.
    selectBorder->SetActive(hat.hatIndex == hatIndex());
    currentSelectedHat() = this;
}

void HatSlotViewHolder::UnlockHat() {
    const std::string& currency = m_data.currency.currency;
    if (currency == CataloguePrice::COINS || currency == CataloguePrice::TOKEN) lockIcon->SetActive(false);
    if (currency == "missions") lockMission->SetActive(false);
    btnEquip->Owner().SetActive(true);
    TryHat();
}
