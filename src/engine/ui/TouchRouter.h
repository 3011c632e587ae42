#pragma once

#include "engine/ui/Touchable.h"

namespace engine {

/// Hands the touch and the wheel to the touchables. The app has one: `Shared<TouchRouter>()`.
class TouchRouter {
public:
    struct Hit {
        Touchable* touchable = nullptr;
        /// Neither it nor a group above it is barred from answering.
        bool answers = false;
    };

    /// The topmost touchable at a point of the screen.
    static Hit HitAt(Vec2 screenPoint);

    /// For the `App`, once a frame.
    void Dispatch();

private:
    static Touchable* DragTakerOf(const Hit& hit);
    void Press(const Touch& touch);
    void Move(const Touch& touch);
    void Lift(const Touch& touch);

    Weak<Touchable> m_pressed;
    Weak<Touchable> m_dragTaker;
    bool m_dragging = false;
    Vec2 m_pressedAt{0};
};

}  // namespace engine
