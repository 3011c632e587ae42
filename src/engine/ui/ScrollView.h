#pragma once

#include "engine/ui/Touchable.h"

namespace engine {

/// Shows a part of a larger child, which a drag or the wheel moves along one axis and which glides on after a flick.
/// What lies outside the view's rectangle is cut off.
class ScrollView : public Touchable {
public:
    Object* content = nullptr;
    bool horizontal = false;

    static void Describe(TypeInfo& type);

    /// How far the content's top edge lies above the view's, or its left edge to the left.
    float Offset() const;
    float MaxOffset() const;
    /// Goes there, as far as the content reaches, and stops gliding.
    void ScrollTo(float offset);
    /// The offset's change in a second.
    float Velocity() const { return m_velocity; }
    bool IsDragged() const { return m_dragged; }

    void Modify(Presentation& presentation) const override;
    bool TakesDrags() const override { return content != nullptr; }
    void OnPress(const Touch& /*touch*/) override { m_velocity = 0; }
    void OnDrag(const Touch& touch) override;
    void OnDragEnd() override { m_dragged = false; }
    void OnWheel(float notches) override;

protected:
    void LateUpdate() override;
    /// The content has moved.
    virtual void OnScrolled() {}

private:
    /// The direction in which the content moves as the offset grows.
    Vec2 Axis() const { return horizontal ? Vec2{-1, 0} : Vec2{0, 1}; }
    void MoveTo(float offset);

    float m_velocity = 0;
    bool m_dragged = false;
};

}  // namespace engine
