/*
 * Works out how the player stands towards one upgrade, from its catalogue entry and the flags in
 * the player's profile. The flags are read afresh on each call, so a slot built before a purchase
 * still answers correctly after it. Price and free-step mark are fixed when the slot is built.
 */
#include "shop/upgrades/UpgradeSlot.h"

#include <algorithm>

#include "foundation/player/LocalPlayerProfile.h"
#include "foundation/util/NumberText.h"
#include "run/Gameplay.h"
#include "shop/upgrades/UpgradeConfig.h"

namespace {

std::optional<CataloguePrice> PriceOf(const CatalogueItem& item) {
    const auto found = std::ranges::find_if(item.prices, [](const CataloguePrice& price) { return price.amount > 0; });
    return found == item.prices.end() ? std::nullopt : std::optional(*found);
}

bool IsFlagSet(int upgradeIndex) {
    return LocalPlayerProfile::Instance()->gameData().boughtSkillUpgrades()[upgradeIndex];
}

}  // namespace

UpgradeSlot UpgradeSlot::Of(const CatalogueGroup& group, int itemIndex) {
    const CatalogueItem& item = group.items.at(itemIndex);
    UpgradeSlot slot;
    slot.itemIndex = itemIndex;
    slot.hatID = item.id;
    slot.currency = PriceOf(item);
    slot.icon = item.icon;
    slot.name = item.title;
    slot.description = item.description;
    // A free step counts as owned even while its flag is unset, so that flag must not block the
    // step after it.
    slot.m_followsFreeStep = itemIndex > 0 && !PriceOf(group.items[itemIndex - 1]);
    return slot;
}

UpgradeSlot::Place UpgradeSlot::PlaceInId() const {
    const std::string_view id = hatID;
    // The two characters before the separator: "10" in "upgrade_10_3", but "_2" in "upgrade_2_1".
    const std::string_view rowDigits = id.substr(id.size() - 4, 2);
    // "_2" is not a number, so its last character gives row 2. The step is read from one character
    // and must be a single digit.
    const int row = ParseInt(rowDigits).value_or(rowDigits.back() - '0');
    return {row, id.back() - '0'};
}

bool UpgradeSlot::HasBoughtItem() const {
    return !currency || IsFlagSet(itemIndex);
}

bool UpgradeSlot::HasBlock() const {
    // Index 4 opens a row and is never blocked; index 5 depends on flag 4.
    return itemIndex % STEPS_PER_ROW != 0 && !IsFlagSet(itemIndex - 1) && !m_followsFreeStep;
}

bool UpgradeSlot::CanUpgrade() const {
    // The projection turns each condition into its flag index. An empty list yields true.
    return std::ranges::all_of(Conditions(), IsFlagSet, UpgradeOfCondition);
}

std::span<const TypeConditionIndex> UpgradeSlot::Conditions() const {
    const ConditionUpgrade* record = UpgradeConfig::Instance()->FindUpgrade(ConditionOfUpgrade(itemIndex));
    if (!record) return {};
    return record->conditions;
}

UpgradeViewType UpgradeSlot::viewType() const {
    if (HasBoughtItem()) return UpgradeViewType::Unlocked;
    return isHaveCondition() ? UpgradeViewType::Normal : UpgradeViewType::NotRequire;
}

void UpgradeSlot::Grant() const {
    // Cells call this on every refresh of a free upgrade; stopping here avoids saving and telling
    // the run again.
    if (IsFlagSet(itemIndex)) return;
    LocalPlayerProfile* profile = LocalPlayerProfile::Instance();
    profile->gameData().boughtSkillUpgrades()[itemIndex] = true;
    profile->SaveCommonData(false);
    // While the game still loads there is no run; it reads the flags when it starts.
    if (Gameplay* run = Gameplay::Instance()) run->UpdateBonusLevel(itemIndex);
}
