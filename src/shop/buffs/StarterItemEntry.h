#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

/// Shows a starter item's name and how many of it are left.
class StarterItemEntry : public engine::Component {
public:
    static void Describe(engine::TypeInfo& type);

    engine::Button* button() const { return m_button; }
    /// Both texts are empty for a slot that the market does not know.
    void Setup(int comsumeSlot);

private:
    engine::Button* m_button = nullptr;
    engine::Text* m_nameText = nullptr;
    engine::Text* m_remainText = nullptr;
};
