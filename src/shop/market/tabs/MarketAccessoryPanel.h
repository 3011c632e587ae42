#pragma once

#include "shop/market/BaseMarketPanel.h"
#include "shop/market/CollapsibleEntry.h"

/// Shows a district's background and the potions that it asks for.
class MarketAccessoryEntry : public CollapsibleEntry {
public:
    static void Describe(engine::TypeInfo& type);

    /// Shows that one among the zones that ask for potions.
    void Setup(int accessorySlot);
    /// Backgrounds are not for sale.
    void OnBuyItem() {}

private:
    int m_accessorySlot = 0;
};

/// The tab of the backgrounds that potions unlock.
class MarketAccessoryPanel : public BaseMarketPanel {
public:
    void Setup() override;
};
