#pragma once

#include <array>

#include "shell/title/MenuScreen.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class BaseMarketPanel;

/// The older menu's market: the balances over five tabs, for objects, accessories, upgrades, birds and coins.
class MarketScreen : public MenuScreen<> {
public:
    static void Describe(engine::TypeInfo& type);

    /// Sets every tab up from the tables and the player's data, and shows the first.
    void Show();
    void OnShowTab(int tab);
    void RefreshInfo();

private:
    static constexpr int TABS = 5;

    void Update() override { ShowBalances(/*always=*/false); }
    void ShowBalances(bool always);

    std::array<engine::Button*, TABS> m_tabButtons{};
    /// Null where the template has no such tab.
    std::array<BaseMarketPanel*, TABS> m_marketPanels{};
    engine::Text* m_potionText = nullptr;
    engine::Text* m_coinText = nullptr;
    engine::Text* m_gemText = nullptr;
    int m_lastPotion = -1;
    int m_lastCoin = -1;
    int m_lastGem = -1;
};
