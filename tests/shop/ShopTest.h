#pragma once

#include "engine/scene/World.h"
#include "engine/ui/RecyclingGrid.h"
#include "engine/ui/Text.h"
#include "foundation/statistics/LocalStatisticsTracker.h"
#include "run/PlayerRecord.h"
#include "shell/dialogs/DialogManager.h"
#include "shop/ShopCatalogue.h"
#include "support/RunTest.h"

/// A player in the real game's menu, who uses the shop by touches.
class ShopTest : public RunTest {
protected:
    static ShopData& Counted() { return LocalStatisticsTracker::Instance()->trackingData.shopData; }
    static bool IsShown(DialogIndex dialog) { return DialogManager::Instance()->IsVisible(dialog); }

    static int PriceOf(std::string_view group, int item, int slot = 0) {
        return ShopCatalogue::FindGroup(group)->items.at(item).prices.at(slot).amount;
    }

    /// Whether an object whose path ends so is switched on.
    static bool IsOn(std::string_view path) { return engine::World::Find(path) != nullptr; }
    static std::string TextOf(std::string_view path) {
        const engine::Object* label = engine::World::Find(path);
        return label ? label->Require<engine::Text>().text : "(hidden)";
    }
    static void ScrollTo(std::string_view list, int index) {
        engine::World::Find(list)->Require<engine::RecyclingGrid>().ScrollToIndex(index);
    }

    /// Clicks, and waits for whatever opens or closes.
    void Tap(std::string_view path) {
        driver.Click(path);
        driver.Wait(0.5F);
    }

    /// Launches the game and opens the shop on "hats", "upgrades" or "themes" with these balances.
    void OpenShop(const std::string& tab, int gold, int gems = 0) {
        EnterMenu();
        Player().SetGold(gold);
        Player().SetGem(gems);
        Tap("btn_shop");
        Tap("tab_" + tab);
    }

    /// Sits the ad out, or closes it as soon as that can be done.
    void WatchAd(bool toTheEnd = true) {
        driver.Until("AdCard");
        if (toTheEnd) driver.Wait(3.2F);
        Tap(toTheEnd ? "AdCard/Frame/btnClose" : "btnSkip");
    }
};
