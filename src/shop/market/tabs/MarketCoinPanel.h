#pragma once

#include <vector>

#include "foundation/config/ConfigRecords.h"
#include "shop/market/BaseMarketPanel.h"
#include "shop/market/CollapsibleEntry.h"

namespace engine {
struct Picture;
}  // namespace engine

/// Sells a heap of gold for gems.
class MarketCoinEntry : public CollapsibleEntry {
public:
    void SetInfo(const MarketCoinInfo& marketCoinInfo);
    void SetIcon(const engine::Picture* icon);
    void OnBuyItem();
    static void Describe(engine::TypeInfo& type);

private:
    /// The name gives up room for the description.
    void SetOpening(float share) override;

    MarketCoinInfo m_marketCoinInfo;
};

/// The tab of the heaps of gold.
class MarketCoinPanel : public BaseMarketPanel {
public:
    static void Describe(engine::TypeInfo& type);
    void Setup() override;

private:
    /// By row; the last one serves all further rows.
    std::vector<const engine::Picture*> m_icons;
};
