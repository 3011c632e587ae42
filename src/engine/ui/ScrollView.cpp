/*
 * Moves the content under the view and keeps the speed of that movement. Drags and the wheel set
 * `m_velocity`, and `LateUpdate` lets it fade once no drag holds the content. Every move passes
 * through `MoveTo`, which clamps the offset and then tells the subclass through `OnScrolled`.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

/// A glide loses this many times its speed in a second, so it goes on for its speed over this.
constexpr float FRICTION = 5;
// A fading speed never reaches 0 by itself, so below this the glide ends.
constexpr float SLOWEST_GLIDE = 8;
constexpr float WHEEL_STEP = 90;

}  // namespace

void ScrollView::Describe(TypeInfo& type) {
    Touchable::Describe(type);
    type.Field("content", &ScrollView::content).Field("horizontal", &ScrollView::horizontal);
}

float ScrollView::Offset() const {
    if (!content) return 0;
    constexpr Vec2 TOP_LEFT{0, 1};
    // Compares the two top left corners in the view's space: a content top at 150 over a view top
    // at 100 gives 50.
    return glm::dot(content->LocalPosition() + content->LocalRect().At(TOP_LEFT) - Owner().LocalRect().At(TOP_LEFT),
                    Axis());
}

float ScrollView::MaxOffset() const {
    if (!content) return 0;
    return std::max(0.0F, glm::dot(content->LocalRect().Size() - Owner().LocalRect().Size(), glm::abs(Axis())));
}

void ScrollView::ScrollTo(float offset) {
    m_velocity = 0;
    MoveTo(offset);
}

void ScrollView::MoveTo(float offset) {
    if (!content) return;
    const float reached = std::clamp(offset, 0.0F, MaxOffset());
    // Hitting an end stops the glide, which would otherwise go on pushing against it.
    if (reached != offset) m_velocity = 0;
    content->position += Axis() * (reached - Offset());
    OnScrolled();
}

void ScrollView::Modify(Presentation& presentation) const {
    presentation.clip = presentation.clip.Intersection(presentation.matrix.Bounds(Owner().LocalRect()));
}

void ScrollView::OnDrag(const Touch& touch) {
    const float moved = glm::dot(ToLocal(touch.position) - ToLocal(touch.position - touch.delta), Axis());
    m_dragged = true;
    // Smooths out uneven frames: from rest, a steady drag at 100 gives 40, then 64. The lower
    // limit on the time keeps a very short frame from inflating the speed.
    m_velocity = Lerp(m_velocity, moved / std::max(Time::RealDelta(), Time::FRAME), 0.4F);
    MoveTo(Offset() + moved);
}

void ScrollView::OnWheel(float notches) {
    // A glide covers its speed over `FRICTION`, so one notch moves the content by about
    // `WHEEL_STEP`.
    m_velocity -= notches * WHEEL_STEP * FRICTION;
}

void ScrollView::LateUpdate() {
    if (m_dragged || m_velocity == 0) return;
    m_velocity *= std::exp(-FRICTION * Time::RealDelta());
    if (std::abs(m_velocity) < SLOWEST_GLIDE) m_velocity = 0;
    MoveTo(Offset() + m_velocity * Time::RealDelta());
}

}  // namespace engine
