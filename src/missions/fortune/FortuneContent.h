#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"
#include "missions/rewards/FortuneReward.h"

namespace engine {
class Text;
}

/// The prizes of the lucky wheel.
class FortuneContent : public engine::Component {
public:
    static constexpr int SECTORS = 8;
    using Labels = std::array<engine::Text*, SECTORS>;

    /// Clockwise from the top.
    std::array<FortuneReward, SECTORS> fortuneRewards;
    /// For the tutorial to point at.
    engine::Object* spinObjectBtn = nullptr;
    // A template may set these; the spin goes by the labels of `FortuneDialog` and the cost of `LuckySpin`.
    std::vector<engine::Text*> itemsFortune_Landscape;
    std::vector<engine::Text*> itemsFortune_Portrail;
    int cost = 0;

    static void Describe(engine::TypeInfo& type);

    /// Writes the amounts on the sectors; that of a chest keeps its label.
    void InitItemFortune(const Labels& itemsFortune) const;
};
