/*
 * Holds small helpers that put screens on a canvas, make room for the banner and find or hit-test
 * buttons.
 */
#include "shell/ScreenLayer.h"

#include <fmt/format.h>

#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"

using namespace engine;

UIElement& ScreenLayer::Build(std::string_view folder, std::string_view name, Object& layer) {
    Object& screen = Template::Get(fmt::format("{}/{}", folder, name)).Instantiate(&layer);
    screen.name = name;
    // Zero offsets on both corners put the screen's edges on its anchors.
    screen.SetOffsets(Vec2{0}, Vec2{0});
    return screen.Require<UIElement>();
}

void ScreenLayer::MakeRoomForBanner(Object& adsCanvas, Object& gameCanvas) {
    adsCanvas.SetActive(true);
    // Only the lower edge moves; the left, right and top offsets are kept.
    gameCanvas.SetOffsets({gameCanvas.OffsetMin().x, BANNER_HEIGHT}, gameCanvas.OffsetMax());
}

std::vector<Weak<Button>> ScreenLayer::AllButtons() {
    const std::vector<Button*> buttons = World::FindAll<Button>();
    return {buttons.begin(), buttons.end()};
}

bool ScreenLayer::IsAtButton(Vec2 screenPoint, const Object& button) {
    const Vec2 point = button.WorldMatrix().Inverse() * Screen::ToWorld(screenPoint);
    const Vec2 size = button.LocalRect().Size();
    // For a size of 200 by 80, the point (150, -60) counts, but (-10, 0) does not.
    return point.x >= 0 && point.x <= size.x && std::abs(point.y) <= size.y;
}
