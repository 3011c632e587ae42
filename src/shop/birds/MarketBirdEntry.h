#pragma once

#include <vector>

#include "shop/market/CollapsibleEntry.h"

namespace engine {
class Button;
}  // namespace engine

class MarketBirdLevelGroup;

/// The row of one bird, with its eggs.
class MarketBirdEntry : public CollapsibleEntry {
public:
    MarketBirdEntry() : CollapsibleEntry(/*growth=*/CLOSED_HEIGHT) {}
    static void Describe(engine::TypeInfo& type);

    engine::Button& equipButton() const { return *m_equipButton; }
    engine::Button& unequipButton() const { return *m_unequipButton; }
    void Setup(int birdId);
    void FillInfo();

    // The row does nothing itself: the panel listens to its buttons.
    void OnBuyItem() {}
    void OnEquip() {}
    void OnUnequip() {}

private:
    std::vector<MarketBirdLevelGroup*> m_levelGroups;
    engine::Button* m_equipButton = nullptr;
    engine::Button* m_unequipButton = nullptr;
    int m_birdId = 0;
};
