#pragma once

#include "engine/scene/Fields.h"
#include "engine/ui/UIElement.h"

/// A screen or a popup of the older menu. The `UIElement` beside it fades it, and raises it over those opened before.
template <class Base = engine::Component>
class MenuScreen : public Base {
public:
    static void Describe(engine::TypeInfo& type) {
        Base::Describe(type);
        type.Handler("Hide", &MenuScreen::Hide);
    }

    bool IsShown() const { return Element().IsVisible(); }
    void Hide() { Element().Hide(); }

protected:
    void Open() { Element().Show(); }

private:
    engine::UIElement& Element() const { return this->Owner().template Require<engine::UIElement>(); }
};
