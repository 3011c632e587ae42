#pragma once

#include <vector>

#include "shop/market/BaseMarketPanel.h"

namespace engine {
class Text;
}  // namespace engine

class MarketBirdEntry;

/// The heading over the birds of one kind.
class MarketBirdKindHeader : public engine::Component {
public:
    static void Describe(engine::TypeInfo& type);
    engine::Text& kindNameText() const { return *m_kindNameText; }

private:
    engine::Text* m_kindNameText = nullptr;
};

/// The market's tab of birds, where the two that fly with the horde are chosen.
class MarketBirdPanel : public BaseMarketPanel {
public:
    static void Describe(engine::TypeInfo& type);

    void Setup() override;
    void RefreshInfo() override;
    void OnBuyButtonClicked();
    void OnFusionButtonClicked();
    void OnEquipBird(int birdId);
    void OnUnequipBird(int birdId);
    /// Writes the names of the birds in the two slots.
    void ReloadEquipedBird();

private:
    void BuildRows();

    // The first header and the first row, of which the others are copies.
    MarketBirdKindHeader* m_sampleKindHeader = nullptr;
    MarketBirdEntry* m_sampleBirdEntry = nullptr;
    std::vector<MarketBirdEntry*> m_birdEntries;
    engine::Text* m_slot1Text = nullptr;
    engine::Text* m_slot2Text = nullptr;
};
