/*
 * Registers the component types of the older menu, its market tabs and its birds in a single call.
 */
#include "shop/market/MarketComponents.h"

#include "shell/debug/TestingController.h"
#include "shop/birds/EggPopups.h"
#include "shop/birds/FusionEggPopup.h"
#include "shop/birds/FusionEntry.h"
#include "shop/birds/MarketBirdEntry.h"
#include "shop/birds/MarketBirdLevelGroup.h"
#include "shop/birds/MarketBirdPanel.h"
#include "shop/market/BrainCollection.h"
#include "shop/market/MainMenu.h"
#include "shop/market/MarketScreen.h"
#include "shop/market/tabs/MarketAccessoryPanel.h"
#include "shop/market/tabs/MarketCoinPanel.h"
#include "shop/market/tabs/MarketObjectPanel.h"
#include "shop/market/tabs/MarketUpgradeEntry.h"
#include "shop/market/tabs/MarketUpgradePanel.h"

void AddMarketComponents(engine::Registry& registry) {
    registry.Add<MainMenu, MarketScreen, BrainCollection, TestingController>();
    // Rows are listed beside their panels, since both are components. The shared bases
    // BaseMarketPanel and CollapsibleEntry are not listed; the latter has a protected constructor
    // and exists only as part of a derived row.
    registry.Add<MarketObjectPanel, MarketObjectEntry, MarketAccessoryPanel, MarketAccessoryEntry>();
    registry.Add<MarketUpgradePanel, MarketUpgradeGroup, MarketUpgradeEntry, MarketCoinPanel, MarketCoinEntry>();
    registry.Add<MarketBirdPanel, MarketBirdKindHeader, MarketBirdEntry, MarketBirdLevelGroup>();
    registry.Add<BuyEggPopup, BreakEggPopup, FusionEggPopup, FusionEntry>();
}
