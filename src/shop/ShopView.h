#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "shop/ShopTabs.h"

namespace engine {
class Button;
class ScrollView;
class Text;
class UIElement;
}  // namespace engine

class DataBindingNinja;
class MonsterReviewManager;
class TabGroup;
class UIUpgradeShopScrollViewAdapter;

/// One page of the shop: its tabs, its counters, the ways out of it and the previews of hats and upgrades.
class ShopView : public engine::Component {
public:
    engine::Button* btnBackShop = nullptr;
    engine::Object* contentUI = nullptr;
    /// The variants of the upgrade panel; the upgrade list chooses among them.
    engine::Object* panelUpgrade = nullptr;
    engine::Object* panelUpgradeUnlocked = nullptr;
    engine::Object* panelUpgradeNotRequire = nullptr;
    /// The zombies that try hats on.
    MonsterReviewManager* monster = nullptr;

    static void Describe(engine::TypeInfo& type);

    // Raised for the shop tutorials, and only while one is on screen.
    static engine::Event<>& OnPressBackShop();
    static engine::Event<>& OnPressDiamond();

    void SwitchViewShop(IndexViewShop indexViewShop);
    /// Whether the first tab is that of the hats, and is there.
    bool StatusViewShopHat() const;
    /// Does nothing unless `StatusViewShopHat`.
    void SwitchViewHat(IndexHatShop indexHatShop);
    /// Takes the hat lists and the upgrade list back to their tops.
    void ResetScrollRect();
    /// True lets the list scroll, false holds it still.
    void FreezeScrollRectCoinShop(bool isActive);
    void FreezeScrollRectUpgrade(bool isActive);
    void UpdateNumberHat();

    /// Previews a step (0 to 3) of an upgrade row, which is a BonusType. A row without a form changes nothing.
    void ShowUpgrade(int indexUpgrade, int orderUpgrade);
    /// Shows that form preview and no other.
    void ActiveBonus(int indexBonus);
    void HideAllBonus();
    void HideAllMonsterUpgrade() { ShowAmountMonster(0); }
    void ShowAmountMonster(int amount);

    /// Switches the page on exactly when it is that of the present orientation.
    void ChangeMonsterView();

    /// Brings the page back after `Close`.
    void Open();
    /// Puts the page away and gives the menu back its horde and its boost panel; once for each `Open`.
    void Close();
    void BackToMainMenu();
    /// Opens the lucky spin.
    void MoveToGetToken();
    static void RunSoundFortune();
    void ClickHidePanelInfo();

    /// The shop stays open when it is touched outside its page.
    void HideIfClickedOutside() {}
    void ToggleAdsBanner() {}
    /// Whether the pointer is within a button's width to the right of its pivot and within its height of it.
    static bool IsContainButton(const engine::Object& btn);

private:
    void OnCreate() override { InitUI(); }
    void InitUI();
    void ClearUpgradeSelection();
    void PreviewNinja(engine::Object& ninja, int step);
    static engine::Routine ThrowShuriken(DataBindingNinja* ninja);
    static void PreviewGhost(engine::Object& ghost, int step);

    engine::UIElement* uiPanel = nullptr;
    engine::Text* txtLabelShop = nullptr;
    engine::Text* txtBoughtHat = nullptr;
    engine::Text* txtEquipHat = nullptr;
    engine::Button* btnGetToken = nullptr;
    engine::Button* btnDiamond = nullptr;
    std::vector<TabGroup*> tabGroups;
    std::vector<TabGroup*> tabGroupsHat;
    engine::ScrollView* scvHatCoinsShop = nullptr;
    engine::ScrollView* scvHatTokenShop = nullptr;
    engine::ScrollView* scvUpgradeShop = nullptr;
    UIUpgradeShopScrollViewAdapter* shopUpgrade = nullptr;
    /// The plain horde's previews, one for each zombie.
    std::vector<MonsterReviewManager*> monstersUpgrade;
    /// The previews of the eight forms, in the order of BonusType.
    std::vector<engine::Object*> upgradeBonus;
};
