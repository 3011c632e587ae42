/*
 * Turns catalogue items into theme cells and remembers which cell carries the border, so that
 * choosing another can take it away.
 */
#include "shop/themes/UIThemeShopSrollViewAdapter.h"

namespace {

constexpr int GEM_PRICE_SLOT = 1;

}  // namespace

void UIThemeShopSrollViewAdapter::InitShop() {
    // Forgets the old cell before the list is built anew.
    prevSelectedSlot = nullptr;
    ShopList::InitShop();
}

ThemeSlot UIThemeShopSrollViewAdapter::CreateNewModel(int index) const {
    const CatalogueItem& item = ItemOf(index);
    return {PositionOf(index), item.id, item.icon, item.title, item.description, item.prices[GEM_PRICE_SLOT]};
}

void UIThemeShopSrollViewAdapter::UpdateCellViewsHolder(ThemeSlotViewHolder& cell, int index) {
    cell.UpdateViews(Data(index), *this);
    if (cell.IsChosen()) prevSelectedSlot = &cell;
}

void UIThemeShopSrollViewAdapter::ShowVisibleBorder(ThemeSlotViewHolder& selectSlot) {
    // Hiding comes first, so choosing the same cell again leaves its border on.
    if (prevSelectedSlot) prevSelectedSlot->ShowSelectBorder(false);
    selectSlot.ShowSelectBorder(true);
    prevSelectedSlot = &selectSlot;
}
