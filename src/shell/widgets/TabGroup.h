#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "shop/ShopTabs.h"

/// One tab button, and the objects that are shown while it is selected.
class TabGroup : public engine::Component {
public:
    /// Set by its controller.
    std::function<void(TabGroup&)> onTabSelect;
    /// What the tab stands for in the shop.
    IndexViewShop indexViewShop{};
    IndexHatShop indexHatShop{};

    static void Describe(engine::TypeInfo& type);

    void OnSelectTab();
    void TurnOn() { Turn(true); }
    void TurnOff() { Turn(false); }

private:
    void OnCreate() override;
    void Turn(bool on);

    std::vector<engine::Object*> tabGroup;
    /// The selected and the unselected look; they are switched only when both are given.
    engine::Object* objEnable = nullptr;
    engine::Object* objDisable = nullptr;
    /// May be null.
    engine::Object* title = nullptr;
};
