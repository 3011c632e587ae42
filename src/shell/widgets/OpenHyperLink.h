#pragma once

#include "engine/core/Color.h"
#include "engine/ui/Touchable.h"

/// Colours the link under the pointer in its object's rich text. A click anywhere on the text opens its first link.
class OpenHyperLink : public engine::Touchable {
public:
    bool doesColorChangeOnHover = true;
    engine::Color hoverColor = engine::Color::Hex(0x3C78FF);

    static void Describe(engine::TypeInfo& type);

    bool isLinkHighlighted() const { return pCurrentLink != -1; }
    void OnClick(const engine::Touch& touch) override;

private:
    void LateUpdate() override;

    int pCurrentLink = -1;
};
