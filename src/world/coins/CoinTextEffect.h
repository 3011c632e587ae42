#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

/// The "+1" that drifts away from a taken coin.
class CoinTextEffect : public engine::Component {
public:
    static void Describe(engine::TypeInfo& type);

    /// Drifts off from where its object stands, and then switches that off.
    void Show(int coins);

private:
    engine::Text* textMesh = nullptr;
};
