#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class MarketBirdLevelGroup;

/// A bird that is offered for fusion, with its eggs.
class FusionEntry : public engine::Component {
public:
    static void Describe(engine::TypeInfo& type);

    engine::Button& button() const { return *m_button; }
    void Setup(int birdId);

private:
    engine::Text* m_nameText = nullptr;
    std::vector<engine::Image*> m_iconImages;
    std::vector<MarketBirdLevelGroup*> m_levelGroups;
    /// Shown when the bird has more eggs than a fusion takes.
    engine::Object* m_subLayer = nullptr;
    engine::Button* m_button = nullptr;
    int m_birdId = 0;
};
