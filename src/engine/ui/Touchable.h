#pragma once

#include "engine/input/Input.h"
#include "engine/render/Visual.h"

namespace engine {

/// Takes the touches on its object's rectangle, and so keeps them from what is drawn beneath. By itself it does nothing
/// with them: it is what a dialog's dimmed background blocks with.
class Touchable : public Visual {
public:
    /// When false it still blocks, but gets none of the calls below.
    bool interactable = true;

    static void Describe(TypeInfo& type);

    /// Once a touch has moved some way it goes to the nearest touchable, on or above the one pressed, that takes drags.
    /// The mouse wheel goes there too.
    virtual bool TakesDrags() const { return false; }

    virtual void OnPress(const Touch& /*touch*/) {}
    /// Always follows a press: when the touch ends, or is taken over by a drag elsewhere.
    virtual void OnRelease() {}
    /// After `OnRelease`, when the touch ended on it and was no drag.
    virtual void OnClick(const Touch& /*touch*/) {}
    /// In every frame of a drag, also while the finger rests.
    virtual void OnDrag(const Touch& /*touch*/) {}
    virtual void OnDragEnd() {}
    virtual void OnWheel(float /*notches*/) {}

protected:
    /// A point of the screen in the object's own space.
    Vec2 ToLocal(Vec2 screenPoint) const;
};

}  // namespace engine
