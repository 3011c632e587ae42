#pragma once

#include "engine/scene/Component.h"
#include "shop/upgrades/UpgradeSlot.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

/// The widgets of one variant of the upgrade panel.
struct Upgrade_Element : engine::Component {
    engine::Text* txtPrice = nullptr;
    /// Its parent holds the whole price.
    engine::Object* iconCoin = nullptr;
    engine::Object* iconToken = nullptr;
    engine::Text* txtDescription = nullptr;
    engine::Text* txtNameUpgrade = nullptr;
    engine::Button* upgradeButton = nullptr;
    engine::Object* conditionRequire = nullptr;
    engine::Object* titleRequire = nullptr;
    const engine::Picture* disableButtonSprite = nullptr;
    const engine::Picture* activeButtonSprite = nullptr;
    UpgradeViewType viewType = UpgradeViewType::Normal;
    engine::Object* view = nullptr;

    static void Describe(engine::TypeInfo& type);

    /// Fills the widgets, and shows the variant when it is the one for that upgrade.
    void Show(const UpgradeSlot& upgrade, const std::string& priceText) const;
};
