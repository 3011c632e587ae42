/*
 * Runs the market's tabs and keeps the balances above them current. Show finds the panels, sets
 * each of them up and opens the first tab; OnShowTab then switches by index. After a purchase
 * RefreshInfo updates the open panel, while the balances need no such call, because Update
 * compares them every frame.
 */
#include "shop/market/MarketScreen.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/util/NumberText.h"
#include "run/PlayerRecord.h"
#include "shop/birds/MarketBirdPanel.h"
#include "shop/market/tabs/MarketAccessoryPanel.h"
#include "shop/market/tabs/MarketCoinPanel.h"
#include "shop/market/tabs/MarketObjectPanel.h"
#include "shop/market/tabs/MarketUpgradePanel.h"

using namespace engine;

void MarketScreen::Describe(TypeInfo& type) {
    MenuScreen::Describe(type);
    using Self = MarketScreen;
    type.Field("m_tabButtons", &Self::m_tabButtons).Field("m_potionText", &Self::m_potionText);
    type.Field("m_coinText", &Self::m_coinText).Field("m_gemText", &Self::m_gemText);
    type.Handler("OnShowTab", &Self::OnShowTab);
}

void MarketScreen::Show() {
    Open();
    // The order must match m_tabButtons, as one index serves both. Inactive panels are included
    // because OnShowTab leaves all but one switched off.
    m_marketPanels = {
        Owner().GetInChildren<MarketObjectPanel>(Include::Inactive),
        Owner().GetInChildren<MarketAccessoryPanel>(Include::Inactive),
        Owner().GetInChildren<MarketUpgradePanel>(Include::Inactive),
        Owner().GetInChildren<MarketBirdPanel>(Include::Inactive),
        Owner().GetInChildren<MarketCoinPanel>(Include::Inactive),
    };
    for (BaseMarketPanel* panel : m_marketPanels) {
        if (panel) panel->Setup();
    }
    OnShowTab(0);
    ShowBalances(/*always=*/true);
}

void MarketScreen::OnShowTab(int tab) {
    for (int i = 0; i < TABS; ++i) {
        // The open tab's button is disabled, so it cannot be pressed again.
        m_tabButtons[i]->interactable = i != tab;
        m_tabButtons[i]->Owner().At("on").SetActive(i == tab);
        if (m_marketPanels[i]) m_marketPanels[i]->Owner().SetActive(i == tab);
    }
}

void MarketScreen::RefreshInfo() {
    for (BaseMarketPanel* panel : m_marketPanels) {
        if (panel && panel->Owner().IsActiveSelf()) panel->RefreshInfo();
    }
}

void MarketScreen::ShowBalances(bool always) {
    // The exchange stands before the "||" so that the new value is stored even when always is
    // true; the texts are built from the stored value. Going from 500 to 450 stores 450 and
    // returns true, and the next frame returns false.
    const auto changed = [always](int& last, int now) { return std::exchange(last, now) != now || always; };
    if (changed(m_lastPotion, Player().potion())) m_potionText->text = "Potion: " + std::to_string(m_lastPotion);
    if (changed(m_lastCoin, Player().gold())) m_coinText->text = "Gold: " + FormatN0(m_lastCoin);
    if (changed(m_lastGem, Player().gem())) m_gemText->text = "Gem: " + FormatN0(m_lastGem);
}
