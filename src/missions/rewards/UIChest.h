#pragma once

#include <array>

#include "engine/core/Event.h"
#include "foundation/core/Singleton.h"

namespace engine {
class Animator;
class Image;
class UIElement;
struct Picture;
}  // namespace engine

/// The Chest dialog: it gives one random starter item, or two after an ad.
class UIChest : public Singleton<UIChest> {
public:
    /// The weights of the items, in the order of ConsumeType.
    enum BUFF_RATIO {
        PACK_OF_CIVILLIAN = 20,
        DOUBLE_ZOMBIE = 20,
        BONUS_PLUS_SECOND = 20,
        COINS_BOMB = 20,
        COINS_CAR = 20,
    };

    /// The chest has been opened in this showing.
    bool isOpen = false;
    /// Fires when the item is granted. The dialog never clears it.
    engine::Event<> callbackToMisManager;

    static void Describe(engine::TypeInfo& type);

    /// Finds the widgets; before any `InitGiftPack`.
    void InitUI();
    /// Draws an item and shuts the chest; for every showing.
    void InitGiftPack();
    void OpenState();
    /// Takes one, or two after an ad. Only the first grant of a showing counts.
    void ClaimBoost(bool x2);

private:
    static constexpr int KINDS = 5;

    void Start() override;
    void ShowTakeButtons(bool shown) const;
    void Grant(int count);
    void FlyOut(int count) const;

    std::array<const engine::Picture*, KINDS> buffSprites{};
    std::array<int, KINDS> RatioPrizeList{PACK_OF_CIVILLIAN, DOUBLE_ZOMBIE, BONUS_PLUS_SECOND, COINS_BOMB, COINS_CAR};
    std::array<int, KINDS> RatioPrizeSum{};
    engine::Image* buffSprite = nullptr;
    engine::Image* buffRewardSprite1 = nullptr;
    engine::Image* buffRewardSprite2 = nullptr;
    engine::Object* btnOpen = nullptr;
    engine::Object* btnClaim = nullptr;
    engine::Object* btnClaimX2 = nullptr;
    engine::UIElement* uiChest = nullptr;
    engine::UIElement* chest_open = nullptr;
    engine::Animator* aniChest = nullptr;
    int randomPrizeIdx = 0;
    bool m_granted = false;
};
