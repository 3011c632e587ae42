#pragma once

#include "shop/ShopList.h"
#include "shop/hats/HatSlotViewHolder.h"

/// The hats that have a price in one slot of their price lists.
class HatList : public ShopList<HatSlot, HatSlotViewHolder> {
protected:
    enum PriceSlot { GOLD = 0, GEMS = 1, MISSIONS = 3 };

    explicit HatList(PriceSlot slot) : ShopList(ShopCatalogue::HATS), m_slot(slot) {}

    void UpdateCellViewsHolder(HatSlotViewHolder& cell, int index) override { cell.UpdateHat(Data(index)); }

private:
    bool IsListed(const CatalogueItem& item) const override;
    HatSlot CreateNewModel(int index) const override;

    PriceSlot m_slot;
};

class UIHatCoinsShopScrollViewAdapter : public HatList {
public:
    /// The gold button of the first cell, for the tutorial to point at; null until the list has started.
    engine::Object* slotCoinHat = nullptr;

    UIHatCoinsShopScrollViewAdapter() : HatList(GOLD) {}

    /// The list has not been opened since it was made. The menu clears it.
    static bool& startInit();

private:
    void OnCreate() override { startInit() = true; }
    void UpdateCellViewsHolder(HatSlotViewHolder& cell, int index) override;
};

class UIHatTokenShopScrollViewAdapter : public HatList {
public:
    UIHatTokenShopScrollViewAdapter() : HatList(GEMS) {}
};

class UIHatMissionShopScrollViewAdapter : public HatList {
public:
    UIHatMissionShopScrollViewAdapter() : HatList(MISSIONS) {}
};
