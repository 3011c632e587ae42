#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Text;
class UIElement;
}  // namespace engine

namespace platform {

/// What the desktop shows in the place of a full-screen ad. It covers the game, keeps all input from it, and stays
/// until the player closes it.
class AdCard : public engine::Component {
public:
    static void Describe(engine::TypeInfo& type);

    void Open(engine::Action onClosed);
    /// Calls `onWatched` after that many real seconds, unless the player skips it before.
    void OpenWithCountdown(float seconds, engine::Action onWatched, engine::Action onClosed);

private:
    engine::Routine CountDown(float seconds, engine::Action onWatched);
    void SetCounting(bool counting);
    void Close();

    engine::UIElement* element = nullptr;
    engine::Button* closeButton = nullptr;
    engine::Text* closeLabel = nullptr;
    /// Holds the bar, its label and the button that skips.
    engine::Object* countdown = nullptr;
    engine::Image* progress = nullptr;
    engine::Text* secondsLabel = nullptr;

    engine::Action m_onClosed;
};

}  // namespace platform
