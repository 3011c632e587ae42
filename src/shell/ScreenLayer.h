#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/UIElement.h"

namespace engine {
class Button;
}

/// What the layer of views and the layer of dialogs have in common.
namespace ScreenLayer {

/// The height of the banner strip at the bottom of the screen, in units of the menus' canvas.
constexpr float BANNER_HEIGHT = 100;

/// Makes the template `folder`/`name` into a child of that name that fills `layer`.
engine::UIElement& Build(std::string_view folder, std::string_view name, engine::Object& layer);
/// Shows the banner's area, and raises the bottom edge of the game's area above it.
void MakeRoomForBanner(engine::Object& adsCanvas, engine::Object& gameCanvas);
/// Every active button that there is now.
std::vector<engine::Weak<engine::Button>> AllButtons();
/// Whether a point of the screen is within a button's width to the right of its pivot, and within its height of it.
bool IsAtButton(engine::Vec2 screenPoint, const engine::Object& button);

}  // namespace ScreenLayer
