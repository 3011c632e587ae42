#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "shop/ShopTabs.h"

class ShopView;
class UIHatCoinsShopScrollViewAdapter;
class UIUpgradeShopScrollViewAdapter;

/// The shop dialog. It has a page for each orientation and passes every request on to both.
class UIShop : public engine::Component {
public:
    /// While set, touches outside the page are not looked at.
    bool blockTouch = false;

    // What the shop tutorials point at.
    engine::Object* GetDiamondObject = nullptr;
    /// The buy buttons of the upgrade panel's variants.
    std::vector<engine::Object*> upgradeObjectsInfo;
    UIUpgradeShopScrollViewAdapter* upgradeScrollViewAdapter = nullptr;
    UIHatCoinsShopScrollViewAdapter* shopScrollViewAdapter = nullptr;

    static void Describe(engine::TypeInfo& type);

    /// The portrait page is the first.
    const std::vector<ShopView*>& ShopViews() const { return shopViews; }

    void SwitchViewShop(IndexViewShop indexViewShop);
    void SwitchViewHat(IndexHatShop indexHatShop);
    void ResetScrollRect();
    /// True lets the list scroll, false holds it still.
    void FreezeScrollRectCoinHat(bool isActive);
    void FreezeScrollRectUpgrade(bool isActive);
    void UpdateNumberHat();

    /// Offers 75 gold for a rewarded ad.
    void ShowAdsAndGet25Coins();
    /// The banner strip is always there, so there is nothing to switch.
    void ToggleAdsBanner() {}

private:
    void OnCreate() override;
    void Update() override;
    void OnShowStart();
    void OnHideStart();

    std::vector<ShopView*> shopViews;
};
