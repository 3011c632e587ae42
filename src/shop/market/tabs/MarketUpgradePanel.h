#pragma once

#include <vector>

#include "shop/market/BaseMarketPanel.h"

namespace engine {
class Text;
}  // namespace engine

class MarketUpgradeGroup;

/// The tab of upgrades. A tap on a card opens a layer that describes it, and sells it when it is on offer.
class MarketUpgradePanel : public BaseMarketPanel {
public:
    static void Describe(engine::TypeInfo& type);

    void Setup() override;
    void OnFocusSkill(int idx);
    void OnBuySkill();
    void HideFocusSkillLayer();

private:
    static constexpr int NO_FOCUS = -1;

    std::vector<MarketUpgradeGroup*> m_upgradeGroups;
    engine::Object* m_fullDetailLayer = nullptr;
    engine::Object* m_fullDetailSmallLayer = nullptr;
    engine::Object* m_fullDetailBigLayer = nullptr;
    engine::Text* m_smallDescText = nullptr;
    engine::Text* m_bigDescText = nullptr;
    engine::Text* m_priceText = nullptr;
    int m_focusingUpgradeIdx = NO_FOCUS;
};
