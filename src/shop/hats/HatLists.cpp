/*
 * Chooses the hats that a list offers by the price in its slot, and turns each into the model that
 * its cell shows.
 */
#include "shop/hats/HatLists.h"

#include "engine/core/Shared.h"
#include "engine/ui/Button.h"

namespace {

struct CoinListStatics {
    bool startInit = true;
};

}  // namespace

bool HatList::IsListed(const CatalogueItem& item) const {
    const int amount = item.prices[m_slot].amount;
    // An amount of 0 keeps a hat out of the gold and gem lists, but not out of the mission list.
    return m_slot == MISSIONS ? amount >= 0 : amount > 0;
}

HatSlot HatList::CreateNewModel(int index) const {
    const CatalogueItem& item = ItemOf(index);
    return {item.id, PositionOf(index), item.prices[m_slot], item.icon, item.title};
}

bool& UIHatCoinsShopScrollViewAdapter::startInit() {
    return engine::Shared<CoinListStatics>().startInit;
}

void UIHatCoinsShopScrollViewAdapter::UpdateCellViewsHolder(HatSlotViewHolder& cell, int index) {
    // Set for every index, so that a cell reused for another hat loses the flag.
    cell.isCanHandleInTut = index == 0;
    if (index == 0) slotCoinHat = &cell.btnBuyUseCoins->Owner();
    HatList::UpdateCellViewsHolder(cell, index);
}
