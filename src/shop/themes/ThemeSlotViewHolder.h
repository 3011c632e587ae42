#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "shop/ShopCatalogue.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class UIThemeShopSrollViewAdapter;

/// One theme of the town as the list offers it.
struct ThemeSlot {
    /// Its position in the catalogue's group, and so in the saved flags.
    int index = 0;
    /// Its id in the catalogue.
    std::string themeIndex;
    const engine::Picture* icon = nullptr;
    std::string name;
    std::string description;
    CataloguePrice currency;

    int price() const { return currency.amount; }
};

/// A cell of the theme list: sells its theme, and makes it the one that the town is drawn in.
class ThemeSlotViewHolder : public engine::Component {
public:
    const ThemeSlot& Data() const { return m_data; }
    int themeIndex() const { return m_data.index; }
    bool IsChosen() const;

    void UpdateViews(const ThemeSlot& slot, UIThemeShopSrollViewAdapter& adapter);
    void CheckUnlockTheme(const ThemeSlot& slot);
    /// On a theme that is not the chosen one yet, the border blinks as it appears.
    void ShowSelectBorder(bool visible);

    /// Chooses the theme. Its button is there only once the theme is owned.
    void Equip();
    /// Charges at once, and does not choose the theme.
    void BuyTheme();

private:
    void OnCreate() override;

    ThemeSlot m_data;
    UIThemeShopSrollViewAdapter* themeShopAdapter = nullptr;
    engine::Image* themeBG = nullptr;
    engine::Button* btnSelectTheme = nullptr;
    engine::Object* lockIcon = nullptr;
    engine::Image* selectBorder = nullptr;
    engine::Button* btnBuy = nullptr;
    engine::Text* price = nullptr;
    engine::Text* lbName = nullptr;
    engine::Text* lbDescription = nullptr;
};
