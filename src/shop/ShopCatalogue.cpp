/*
 * Turns the catalogue's JSON into groups of items and finds groups by name and items by id. The
 * constructor reads group by group, checking each against its limits, and one bad item makes the
 * whole construction fail.
 */
#include "shop/ShopCatalogue.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Error.h"
#include "engine/core/Resources.h"
#include "engine/core/Shared.h"
#include "engine/render/Picture.h"
#include "foundation/defines/GameDefines.h"

using namespace engine;

namespace {

constexpr std::string_view FILE_NAME = "Config/ShopCatalogue.json";

/// What the saved flags and the lists demand of a group.
struct Limits {
    int mostItems;
    int fewestPrices;
};

Limits LimitsOf(std::string_view group) {
    if (group == ShopCatalogue::HATS) return {GameDefines::MAX_HAT, 4};
    if (group == ShopCatalogue::THEMES) return {GameDefines::MAX_THEME, 2};
    // Any other name, known or not, gets the limits of the upgrades.
    return {GameDefines::MAX_SKILL_UPGRADES, 1};
}

CatalogueItem ReadItem(const Json& json, const Limits& limits) {
    // Only the description may be absent; at() throws for the other keys.
    CatalogueItem item{json.at("id"),
                       json.at("title"),
                       json.value("description", ""),
                       &Picture::Get(json.at("icon").get<std::string>()),
                       {}};
    // A price is a pair of currency and amount, such as ["coins", 500].
    for (const Json& price : json.at("prices")) item.prices.push_back({price.at(0), price.at(1)});
    // Every group's minimum is at least 1, which is what keeps `prices` from being empty.
    if (std::ssize(item.prices) < limits.fewestPrices) throw Error("it needs {} prices", limits.fewestPrices);
    return item;
}

CatalogueGroup ReadGroup(const std::string& name, const Json& items) {
    const Limits limits = LimitsOf(name);
    CatalogueGroup group{name, {}};
    try {
        for (const Json& item : items) {
            // Tested before adding: with room for five, positions 0 to 4 pass and the sixth item
            // throws.
            if (std::ssize(group.items) == limits.mostItems) throw Error("the saved data has no room for it");
            group.items.push_back(ReadItem(item, limits));
        }
    } catch (const std::exception& problem) {
        // The failing item has not been added yet, so the size is its position counted from 0.
        throw Error("{}: item {} of {}: {}", FILE_NAME, group.items.size(), name, problem.what());
    }
    return group;
}

}  // namespace

int CatalogueGroup::IndexOf(std::string_view id) const {
    const auto found = std::ranges::find(items, id, &CatalogueItem::id);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

ShopCatalogue::ShopCatalogue() {
    const Json groups = Resources::ReadJson(FILE_NAME);
    // items() only refers to the document, so that must live in a local for the whole loop.
    for (const auto& [name, items] : groups.items()) m_groups.push_back(ReadGroup(name, items));
}

const CatalogueGroup* ShopCatalogue::FindGroup(std::string_view name) {
    const auto& groups = Shared<ShopCatalogue>().m_groups;
    const auto found = std::ranges::find(groups, name, &CatalogueGroup::name);
    // The pointer stays good because m_groups is filled in the constructor and not changed
    // afterwards.
    return found == groups.end() ? nullptr : &*found;
}
