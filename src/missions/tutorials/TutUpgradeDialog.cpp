/*
 * Supplies the upgrade tutorial's events and targets, and holds the static flag hasInTut up while
 * it runs. The flag is raised on entering the first step, raised again at the list, and lowered
 * when the last step has passed.
 */
#include "missions/tutorials/TutUpgradeDialog.h"

#include "foundation/statistics/LifetimeRecords.h"
#include "shop/UIShop.h"
#include "shop/upgrades/UIUpgradeShopScrollViewAdapter.h"

using namespace engine;

void TutUpgradeDialog::MarkDone(PlayerData& player) const {
    player.allowShowTutUpgrade = true;
}

void TutUpgrade0::OnEnter() {
    OpenUpgradesStep::OnEnter();
    UIUpgradeShopScrollViewAdapter::hasInTut() = true;
}

void TutUpgrade2::OnEnter() {
    // The list clears the flag when it is first opened, which may have been just now.
    UIUpgradeShopScrollViewAdapter::hasInTut() = true;
    ListStep::OnEnter();
}

void TutUpgrade2::LetScroll(bool scrolls) const {
    uiShop().FreezeScrollRectUpgrade(scrolls);
}

Event<>& TutUpgrade2::Hook() const {
    return UpgradeSlotViewHolder::OnPressUpgradeBtn();
}

const Object* TutUpgrade2::Target() const {
    return uiShop().upgradeScrollViewAdapter->slotUpgrade;
}

Event<>& TutUpgrade3::Hook() const {
    return UIUpgradeShopScrollViewAdapter::OnBuyUpgrade();
}

// Picks the last active button in the list's order: with three buttons of which the first two are
// active, it returns the second. With none active it returns null, and the hand stays where it is.
const Object* TutUpgrade3::Target() const {
    const Object* lastShown = nullptr;
    for (const Object* button : uiShop().upgradeObjectsInfo) {
        if (button->IsActive()) lastShown = button;
    }
    return lastShown;
}

void TutUpgrade5::OnPassed() {
    UIUpgradeShopScrollViewAdapter::hasInTut() = false;
}
