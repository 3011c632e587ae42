#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "shop/ShopCatalogue.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

/// One hat as a list offers it.
struct HatSlot {
    std::string hatID;
    /// Its position in the catalogue's group, and so in the saved flags.
    int hatIndex = 0;
    /// The price in the list's currency.
    CataloguePrice currency;
    const engine::Picture* hatSprite = nullptr;
    std::string name;
};

/// A cell of a hat list: tries its hat on, sells it, and puts it on and off.
class HatSlotViewHolder : public engine::Component {
public:
    /// The cell can be used while a shop tutorial runs.
    bool isCanHandleInTut = false;
    engine::Object* slotObject = nullptr;
    engine::Button* btnBuyUseCoins = nullptr;

    /// The cell last tried on, in any list; null at first.
    static engine::Weak<HatSlotViewHolder>& currentSelectedHat();
    /// Raised for the shop tutorials, and only while one is on screen.
    static engine::Event<>& OnPressBuyBtn();

    const HatSlot& Data() const { return m_data; }
    int hatIndex() const { return m_data.hatIndex; }

    void UpdateHat(const HatSlot& data);
    void CheckUnlockHatByGold(const HatSlot& slot) { ShowOffer(slot, *btnBuyUseCoins, *txtCoinsPrice); }
    void CheckUnlockHatByToken(const HatSlot& slot) { ShowOffer(slot, *btnBuyUseToken, *txtTokenPrice); }
    void CheckUnlockHatByMission(const HatSlot& slot);

    /// Both ask before they charge.
    void BuyHatUseCoin();
    void BuyHatUseToken();

    void TryHat() { TryOn(m_data); }
    void EquipHat() { Equip(m_data); }
    void UnequipHat();
    /// Takes the lock off the cell and tries the hat on. It does not make the hat the player's.
    void UnlockHat();

private:
    void OnCreate() override;
    void ShowState();
    void ShowOffer(const HatSlot& slot, engine::Button& buyButton, engine::Text& priceText);
    bool IsHeldBackByTutorial() const;
    void ConfirmPurchase(std::string_view unit);

    // These take the hat, because the cell may show another by the time that a purchase is confirmed.
    void Buy(const HatSlot& hat);
    void Equip(const HatSlot& hat);
    void TryOn(const HatSlot& hat);

    HatSlot m_data;
    engine::Button* btnTryHat = nullptr;
    engine::Image* iconHat = nullptr;
    engine::Text* txtName = nullptr;
    engine::Object* lockIcon = nullptr;
    engine::Object* lockMission = nullptr;
    engine::Button* btnBuyUseToken = nullptr;
    engine::Button* btnEquip = nullptr;
    engine::Button* btnUnequip = nullptr;
    engine::Text* txtCoinsPrice = nullptr;
    engine::Text* txtTokenPrice = nullptr;
    engine::Object* countMission = nullptr;
    engine::Text* txtCountMission = nullptr;
    engine::Object* selectBorder = nullptr;
};
