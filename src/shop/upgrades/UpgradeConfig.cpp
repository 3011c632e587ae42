/*
 * Turns the prerequisite records on child objects into lookups by upgrade. Each record resolves
 * its spelled names into enum values when it is created; the config collects pointers to the
 * records and takes the icons from the catalogue. Two numberings meet here: conditions count from
 * 1, icons and saved flags from 0.
 */
#include "shop/upgrades/UpgradeConfig.h"

#include "engine/scene/Fields.h"
#include "foundation/util/EnumName.h"
#include "shop/ShopCatalogue.h"

using namespace engine;

// This must name the last enumerator. If a row is added after it, the new names are neither
// offered as choices nor accepted as prerequisites.
template <>
inline constexpr int ENUM_LAST<TypeConditionIndex> = static_cast<int>(TypeConditionIndex::Rider_4);

namespace {

std::vector<std::string_view> ConditionNames() {
    std::vector<std::string_view> names;
    for (int value = 0; value <= ENUM_LAST<TypeConditionIndex>; ++value) {
        names.push_back(EnumName(static_cast<TypeConditionIndex>(value)));
    }
    return names;
}

}  // namespace

void ConditionUpgrade::Describe(TypeInfo& type) {
    Component::Describe(type);
    using Self = ConditionUpgrade;
    type.Field("nameUpgrade", &Self::nameUpgrade).Choice("currentType", &Self::currentType, ConditionNames());
    type.Field("conditions", &Self::m_conditionNames);
}

void ConditionUpgrade::OnCreate() {
    const auto names = ConditionNames();
    for (const std::string& name : m_conditionNames) {
        // The search skips position 0, so "None" throws like an unknown name. Positions equal enum
        // values: "Monster_2" is found at 2.
        const auto found = std::find(names.begin() + 1, names.end(), name);
        if (found == names.end()) throw Error("{}: there is no upgrade \"{}\"", Owner().Path(), name);
        conditions.push_back(static_cast<TypeConditionIndex>(found - names.begin()));
    }
}

void UpgradeConfig::OnCreate() {
    conditionUpgrades = Owner().GetAllInChildren<ConditionUpgrade>();
    if (const CatalogueGroup* upgrades = ShopCatalogue::FindGroup(ShopCatalogue::UPGRADES)) {
        for (const CatalogueItem& item : upgrades->items) conditionSprite.push_back(item.icon);
    }
}

const ConditionUpgrade* UpgradeConfig::FindUpgrade(TypeConditionIndex typeConditionIndex) const {
    const auto found = std::ranges::find(conditionUpgrades, typeConditionIndex, &ConditionUpgrade::currentType);
    return found == conditionUpgrades.end() ? nullptr : *found;
}

const Picture* UpgradeConfig::FindSpriteOfCondition(TypeConditionIndex typeConditionIndex) const {
    // Monster_1 reads icon 0. `None` becomes -1, which `at` rejects by throwing, as it does when
    // the catalogue group was not found.
    return conditionSprite.at(UpgradeOfCondition(typeConditionIndex));
}

std::vector<TypeConditionIndex> UpgradeConfig::FindListCondition(TypeConditionIndex typeConditionIndex) const {
    std::vector<TypeConditionIndex> all;
    for (const ConditionUpgrade* record : conditionUpgrades) {
        if (record->currentType != typeConditionIndex) continue;
        all.insert(all.end(), record->conditions.begin(), record->conditions.end());
    }
    return all;
}
