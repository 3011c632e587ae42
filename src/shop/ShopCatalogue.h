#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
struct Picture;
}

struct CataloguePrice {
    static constexpr std::string_view COINS = "coins";  ///< Gold.
    static constexpr std::string_view TOKEN = "token";  ///< Gems.
    static constexpr std::string_view MISSION = "mission";

    std::string currency;
    int amount = 0;
};

struct CatalogueItem {
    std::string id;
    std::string title;
    std::string description;
    const engine::Picture* icon = nullptr;
    /// Never empty.
    std::vector<CataloguePrice> prices;
};

/// The goods of one kind. An item's position is the index of its saved flags, so new items go at the end.
struct CatalogueGroup {
    std::string name;
    std::vector<CatalogueItem> items;

    /// The position of the first item with that id, or -1.
    int IndexOf(std::string_view id) const;
};

/// All that the shop sells, read once from Config/ShopCatalogue.json.
class ShopCatalogue {
public:
    static constexpr std::string_view UPGRADES = "UPGRADESHOP";
    static constexpr std::string_view HATS = "HATSHOP";
    static constexpr std::string_view THEMES = "THEMESHOP";

    /// Throws, naming the file and the item, when the catalogue is malformed.
    ShopCatalogue();

    /// Null when there is no such group; valid as long as the app.
    static const CatalogueGroup* FindGroup(std::string_view name);

private:
    std::vector<CatalogueGroup> m_groups;
};
