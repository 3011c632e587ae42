#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

/// A text that drifts away from a taken coin: the coins gained, or the praise for a whole group.
class CoinTextEffect : public engine::Component {
public:
    static void Describe(engine::TypeInfo& type);

    /// Shows "+" and the number.
    void SetCoins(int coins);
    /// Sets off from where its object stands, and switches that off at the end.
    void Drift();

private:
    engine::Text* textMesh = nullptr;
    /// Its two moves, in pixels.
    std::array<engine::Vec2, 2> legs{};
    /// Whether it dwindles during the second.
    bool shrinks = false;
};
