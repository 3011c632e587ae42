#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "shop/ShopList.h"
#include "shop/upgrades/UpgradeSlotViewHolder.h"
#include "shop/upgrades/Upgrade_Element.h"

namespace engine {
class UIElement;
}

class ShopView;

/// The grid of upgrades, a form to a row, and the panel that describes and sells the selected one.
class UIUpgradeShopScrollViewAdapter : public ShopList<UpgradeSlot, UpgradeSlotViewHolder> {
public:
    static constexpr int NO_SELECTION = -1;

    /// The first cell, for the tutorial to point at; null until the list has started.
    engine::Object* slotUpgrade = nullptr;

    UIUpgradeShopScrollViewAdapter() : ShopList(ShopCatalogue::UPGRADES) {}

    static void Describe(engine::TypeInfo& type);

    /// The list has not been opened since it was made. The menu clears it.
    static bool& startInit();
    /// While set, the next upgrade costs nothing.
    static bool& hasInTut();
    /// Raised for the shop tutorials, and only while one is on screen.
    static engine::Event<>& OnBuyUpgrade();
    /// The price as the player reads it.
    static std::string PriceText(const UpgradeSlot& upgrade);

    void InitShop() override;

    /// The selected upgrade's index in the saved flags.
    int currentSelectIndx() const { return m_selected ? m_selected->itemIndex : NO_SELECTION; }
    /// Selects the cell's upgrade. A panel that is open for another one closes first.
    void ShowUpgradeInfo(const UpgradeSlotViewHolder& cell);
    /// Fills the panel for the selected upgrade and starts its preview.
    void UpdateUpgradeInfo(bool isShowUpgradeInfo);
    void HideUpgradeInfo();
    void ClearSelection();

    /// Buys the selected upgrade, wherever the list has scrolled since. False when nothing was bought.
    bool BuyUpgrade();

    /// The cell before that entry's, or null.
    UpgradeSlotViewHolder* GetPrevSiblingViewHolder(int index) const;

private:
    void OnCreate() override;
    void Start() override;
    bool IsListed(const CatalogueItem& item) const override { return item.prices.front().amount >= 0; }
    UpgradeSlot CreateNewModel(int index) const override { return UpgradeSlot::Of(Group(), PositionOf(index)); }
    void UpdateCellViewsHolder(UpgradeSlotViewHolder& cell, int index) override;

    void CheckConditionInUpgrade();

    engine::UIElement* panelUpgradeInfo = nullptr;
    std::vector<Upgrade_Element*> upgradeElement;
    ShopView* shopView = nullptr;
    const UpgradeSlot* m_selected = nullptr;
};
