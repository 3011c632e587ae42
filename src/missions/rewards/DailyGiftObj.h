#pragma once

#include <string>

#include "missions/rewards/FortuneReward.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

/// One gift of the day's row, and the widgets of its slot.
struct DailyGiftObj {
    std::string name{};  ///< Only for those who read the template.
    engine::Text* reward = nullptr;
    engine::Object* claimBtn = nullptr;
    engine::Object* receivedBtn = nullptr;
    engine::Object* nonClaimBtn = nullptr;
    int giftValue = 0;
    TypeFortuneReward typeGift = TypeFortuneReward::Gold;

    static void Describe(engine::TypeInfo& type);

    /// The slot's three looks: to be taken now, not yet, and taken.
    void ClaimActive() const { ShowOnly(claimBtn); }
    void NonClaimActive() const { ShowOnly(nonClaimBtn); }
    void ReceivedActive() const { ShowOnly(receivedBtn); }

private:
    void ShowOnly(const engine::Object* shown) const;
};
