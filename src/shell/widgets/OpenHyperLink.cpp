/*
 * Looks up the link under the pointer in each late update and tells the text which one to colour.
 * Clicks take a separate path that does not use the hovered link.
 */
#include "shell/widgets/OpenHyperLink.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "platform/Browser.h"

using namespace engine;

void OpenHyperLink::Describe(TypeInfo& type) {
    Touchable::Describe(type);
    type.Field("doesColorChangeOnHover", &OpenHyperLink::doesColorChangeOnHover);
    type.Field("hoverColor", &OpenHyperLink::hoverColor);
}

void OpenHyperLink::OnClick(const Touch& touch) {
    const Vec2 inWorld = Screen::ToWorld(touch.position);
    Log::Info(fmt::format("Click at POS: ({}, {})  World POS: ({}, {})", touch.position.x, touch.position.y, inWorld.x,
                          inWorld.y));
    if (const auto& links = Owner().Require<Text>().Links(); !links.empty()) platform::OpenUrl(links.front());
}

void OpenHyperLink::LateUpdate() {
    auto& text = Owner().Require<Text>();
    const Vec2 pointer = Screen::ToWorld(Input::PointerPosition());
    // The rectangle is tested first, so a pointer outside it gives -1 without asking the text.
    pCurrentLink = Owner().WorldRect().Contains(pointer) ? text.LinkAt(pointer) : -1;
    // Switching the colouring off sends -1 to the text only; pCurrentLink keeps the link that was
    // found.
    text.HighlightLink(doesColorChangeOnHover ? pCurrentLink : -1, hoverColor);
}
