/*
 * Draws one cell of the upgrade list and hands taps on it to the adapter. UpdateUpgradeItem binds
 * the cell to its upgrade and must come before any refresh or tap, as both use the stored
 * pointers. CheckUnlockUpgrade can then be repeated alone to redraw the state after a purchase.
 */
#include "shop/upgrades/UpgradeSlotViewHolder.h"

#include "engine/audio/UiSound.h"
#include "engine/core/Shared.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/ShopTutorial.h"
#include "shop/upgrades/UIUpgradeShopScrollViewAdapter.h"

using namespace engine;

namespace {

struct UpgradeCellHooks {
    Event<> pressUpgrade;
};

}  // namespace

Event<>& UpgradeSlotViewHolder::OnPressUpgradeBtn() {
    return Shared<UpgradeCellHooks>().pressUpgrade;
}

void UpgradeSlotViewHolder::OnCreate() {
    slotObject = &Owner().At("Views");
    selectBorder = &slotObject->At("select");
    icon = &slotObject->At<Image>("icon");
    lockUpgrade = &slotObject->At("icon/lock");
    txtName = &slotObject->At<Text>("lblName");
    arrowAnim = &slotObject->At("Arrow");
    ownedMark = &slotObject->At("owned");
    outOfReach = &slotObject->At("outOfReach");
    priceTag = &slotObject->At("price");
    Owner().Require<Button>().onClick.Add(this, &UpgradeSlotViewHolder::ShowUpgradeInfo);
}

void UpgradeSlotViewHolder::UpdateUpgradeItem(const UpgradeSlot& data, UIUpgradeShopScrollViewAdapter& adapter) {
    // Only the address is kept, so the list's entry must outlive this binding.
    m_data = &data;
    m_adapter = &adapter;
    txtName->text = data.name;
    icon->picture = data.icon;
    ShowArrowAnim();
    CheckUnlockUpgrade();
}

void UpgradeSlotViewHolder::CheckUnlockUpgrade() {
    // Prerequisites are checked against the saved flags alone, so a free upgrade needs its flag
    // set to count as one.
    if (!m_data->currency) m_data->Grant();
    const bool isOwned = m_data->HasBoughtItem();
    lockUpgrade->SetActive(!isOwned);
    ownedMark->SetActive(isOwned);
    outOfReach->SetActive(!isOwned && !m_data->IsForSale());
    ShowSelectBorder(m_data->itemIndex == m_adapter->currentSelectIndx());

    priceTag->SetActive(!isOwned);
    // Past this point a price exists, because an upgrade without one counts as owned.
    if (isOwned) return;
    const bool costsGold = m_data->currency->currency == CataloguePrice::COINS;
    priceTag->At("iconCoin").SetActive(costsGold);
    priceTag->At("iconToken").SetActive(!costsGold);
    priceTag->At<Text>("txtPrice").text = UIUpgradeShopScrollViewAdapter::PriceText(*m_data);
}

void UpgradeSlotViewHolder::ShowUpgradeInfo() {
    // Checked before the event and the sound, so a tap on the wrong cell during a tutorial does
    // nothing at all.
    if (!isCanHandleInTut && ShopTutorial::IsGuiding()) return;
    ShopTutorial::Notify(OnPressUpgradeBtn());
    UiSound::Play("buttonClick");
    m_adapter->ShowUpgradeInfo(*this);
}

void UpgradeSlotViewHolder::ShowSelectBorder(bool visible) {
    selectBorder->SetActive(visible);
}

void UpgradeSlotViewHolder::ShowArrowAnim() {
    arrowAnim->SetActive(m_data->itemIndex % UpgradeSlot::STEPS_PER_ROW != 0);
}
