#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "missions/rewards/DailyGiftObj.h"

namespace engine {
class Button;
}

/// The row of the day's gifts. The first is free, and each later one takes an ad.
class DailyGiftDialog : public engine::Component {
public:
    /// In the order of the slots.
    std::vector<DailyGiftObj> lstDailyGift;

    static void Describe(engine::TypeInfo& type);

    /// Hands the next gift to the Reward dialog.
    void ClaimGift();
    void BackBtn();
    /// Gives every slot its look.
    void CheckGiftAvailable() const;

private:
    void OnCreate() override;
    void OfferNextGift() const;

    std::vector<engine::Object*> slotGift;
    engine::Button* backBtn = nullptr;
};
