/*
 * Adds the shop's component types to the engine's registry, one call for each area: the main
 * screen, hats, themes, upgrades, boosts, buffs and previews. The market's types come last,
 * through a function of their own that works on the same registry.
 */
#include "shop/ShopComponents.h"

#include "engine/scene/Registry.h"
#include "shop/InfoInShop.h"
#include "shop/ShopView.h"
#include "shop/UIShop.h"
#include "shop/UIUserMoneyWatcher.h"
#include "shop/boost/BoostControl.h"
#include "shop/buffs/StarterItemEntry.h"
#include "shop/buffs/UIBuff.h"
#include "shop/buffs/UIBuffLayout.h"
#include "shop/hats/HatLists.h"
#include "shop/market/MarketComponents.h"
#include "shop/preview/MonsterReviewManager.h"
#include "shop/preview/MonsterReviewObject.h"
#include "shop/preview/UIZombieHatAvatar.h"
#include "shop/themes/UIThemeShopSrollViewAdapter.h"
#include "shop/upgrades/UIUpgradeShopScrollViewAdapter.h"
#include "shop/upgrades/UpgradeConfig.h"

void AddShopComponents(engine::Registry& registry) {
    // The types are template arguments, so a new one needs its header included above.
    registry.Add<UIShop, ShopView, InfoInShop, UIUserMoneyWatcher>();
    // The three hat lists are separate types, so each is named here.
    registry.Add<UIHatCoinsShopScrollViewAdapter, UIHatTokenShopScrollViewAdapter, UIHatMissionShopScrollViewAdapter,
                 HatSlotViewHolder>();
    registry.Add<UIThemeShopSrollViewAdapter, ThemeSlotViewHolder>();
    registry
        .Add<UIUpgradeShopScrollViewAdapter, UpgradeSlotViewHolder, Upgrade_Element, UpgradeConfig, ConditionUpgrade>();
    registry.Add<BoostControl, BoostItem>();
    registry.Add<UIBuff, UIBuffLayout, StarterItemEntry>();
    registry.Add<MonsterReviewManager, MonsterReviewObject, UIZombieHatAvatar>();
    AddMarketComponents(registry);
}
