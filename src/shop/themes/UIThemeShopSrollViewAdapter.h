#pragma once

#include "shop/ShopList.h"
#include "shop/themes/ThemeSlotViewHolder.h"

/// The list of the town's themes.
class UIThemeShopSrollViewAdapter : public ShopList<ThemeSlot, ThemeSlotViewHolder> {
public:
    UIThemeShopSrollViewAdapter() : ShopList(ShopCatalogue::THEMES) {}

    void InitShop() override;
    /// Moves the border to that cell.
    void ShowVisibleBorder(ThemeSlotViewHolder& selectSlot);

private:
    ThemeSlot CreateNewModel(int index) const override;
    void UpdateCellViewsHolder(ThemeSlotViewHolder& cell, int index) override;

    ThemeSlotViewHolder* prevSelectedSlot = nullptr;
};
