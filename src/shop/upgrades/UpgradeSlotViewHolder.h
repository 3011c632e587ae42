#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class UIUpgradeShopScrollViewAdapter;
struct UpgradeSlot;

/// A cell of the upgrade list. It shows an upgrade and selects it; the list does the selling.
class UpgradeSlotViewHolder : public engine::Component {
public:
    /// The cell can be used while a shop tutorial runs.
    bool isCanHandleInTut = false;
    engine::Object* slotObject = nullptr;

    /// Raised for the shop tutorials, and only while one is on screen.
    static engine::Event<>& OnPressUpgradeBtn();

    const UpgradeSlot& Data() const { return *m_data; }

    void UpdateUpgradeItem(const UpgradeSlot& data, UIUpgradeShopScrollViewAdapter& adapter);
    /// Shows whether the upgrade is owned, for sale or out of reach. A free one is granted here.
    void CheckUnlockUpgrade();
    /// What a tap on the cell does.
    void ShowUpgradeInfo();
    void ShowSelectBorder(bool visible);
    /// An arrow leads to every step of a row but the first.
    void ShowArrowAnim();

private:
    void OnCreate() override;

    const UpgradeSlot* m_data = nullptr;
    UIUpgradeShopScrollViewAdapter* m_adapter = nullptr;
    engine::Object* selectBorder = nullptr;
    engine::Object* lockUpgrade = nullptr;
    engine::Image* icon = nullptr;
    engine::Text* txtName = nullptr;
    engine::Object* arrowAnim = nullptr;
    engine::Object* ownedMark = nullptr;
    engine::Object* outOfReach = nullptr;
    engine::Object* priceTag = nullptr;
};
