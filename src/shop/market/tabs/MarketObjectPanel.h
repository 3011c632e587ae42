#pragma once

#include <vector>

#include "foundation/config/ConfigRecords.h"
#include "shop/market/BaseMarketPanel.h"
#include "shop/market/CollapsibleEntry.h"

namespace engine {
class Button;
struct Picture;
}  // namespace engine

/// Sells a consumable or a pack of them, a scratch card, or the skipping of a quest.
class MarketObjectEntry : public CollapsibleEntry {
public:
    static void Describe(engine::TypeInfo& type);

    engine::Button& buyButton() const { return *m_buyButton; }
    /// A pack is named for its size, even a pack of one.
    void Setup(const MarketObjectInfo& marketObjectInfo, int multipack, bool isPack = false);
    void FillInfo();
    void OnBuyItem();

private:
    const engine::Picture* Icon() const;

    engine::Button* m_buyButton = nullptr;
    /// By slot.
    std::vector<const engine::Picture*> m_consumeIcons;
    const engine::Picture* m_ticketIcon = nullptr;
    const engine::Picture* m_skipIcon = nullptr;
    MarketObjectInfo m_marketObjectInfo;
    int m_multipack = 1;
    bool m_isPack = false;
};

/// The tab of single items, then their packs, then a skip for each quest slot.
class MarketObjectPanel : public BaseMarketPanel {
public:
    void Setup() override;
    void RefreshInfo() override;
    static MarketObjectInfo CreatSkipMissionInfo(int slot);
};
