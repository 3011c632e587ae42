/*
 * Turns the frame's raw touch and wheel into calls on touchables. A press stores two targets from
 * one hit test: the touchable under the finger, for press, release and click, and the nearest one
 * on or above it that takes drags. Both stay in members until the touch ends; once the finger has
 * moved far enough, the drag target takes the touch over from the pressed one.
 */
#include "engine/ui/TouchRouter.h"

#include "engine/core/Shared.h"
#include "engine/render/Camera.h"
#include "engine/render/Stage.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

/// In screen units: a touch that moves less is still a tap.
constexpr float DRAG_THRESHOLD = 10;

}  // namespace

// Walks the gathered entries from the back, as the later ones lie on top. A touchable that does
// not answer still ends the search, so nothing beneath it is hit.
TouchRouter::Hit TouchRouter::HitAt(Vec2 screenPoint) {
    const Vec2 point = Screen::ToWorld(screenPoint);
    if (!Screen::View().Contains(point)) return {};
    const auto entries = Shared<Stage>().Gather();
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        const Presentation& shown = entry->presentation;
        auto* touchable = dynamic_cast<Touchable*>(entry->visual);
        if (!touchable || !shown.blocksTouches || !shown.clip.Contains(point)) continue;
        const Rect rect = touchable->Owner().LocalRect();
        const Affine matrix = touchable->Owner().WorldMatrix();
        // The world bounds are a coarse test; the point taken back into local space decides, which
        // matters for a rotated rectangle.
        if (matrix.Bounds(rect).Contains(point) && rect.Contains(matrix.Inverse() * point)) {
            return {touchable, shown.interactable && touchable->interactable};
        }
    }
    return {};
}

Touchable* TouchRouter::DragTakerOf(const Hit& hit) {
    for (Object* object = hit.touchable ? &hit.touchable->Owner() : nullptr; object; object = object->Parent()) {
        auto* touchable = object->Get<Touchable>();
        if (touchable && touchable->IsRunning() && touchable->interactable && touchable->TakesDrags()) return touchable;
    }
    return nullptr;
}

void TouchRouter::Dispatch() {
    if (Input::Wheel() != 0) {
        if (Touchable* taker = DragTakerOf(HitAt(Input::PointerPosition()))) taker->OnWheel(Input::Wheel());
    }
    const auto touch = Input::GetRawTouch();
    if (!touch) return;
    if (touch->phase == Touch::Phase::Began) {
        Press(*touch);
        return;
    }
    // Comes before `Lift`, so a touch that crosses the threshold in its last frame ends as a drag
    // and not as a click.
    Move(*touch);
    if (touch->phase == Touch::Phase::Ended || touch->phase == Touch::Phase::Cancelled) Lift(*touch);
}

void TouchRouter::Press(const Touch& touch) {
    const Hit hit = HitAt(touch.position);
    m_pressed = hit.answers ? hit.touchable : nullptr;
    // Looked up even when the hit does not answer, so a list can still be dragged by a disabled
    // button in it.
    m_dragTaker = DragTakerOf(hit);
    m_pressedAt = touch.position;
    if (m_pressed) m_pressed->OnPress(touch);
}

void TouchRouter::Move(const Touch& touch) {
    if (!m_dragTaker || !m_dragTaker->IsRunning()) return;
    // Tested only until the drag starts: 6 across and 8 up makes 10 and starts it, and moving back
    // to the start does not undo it.
    if (!m_dragging && glm::distance(touch.position, m_pressedAt) < DRAG_THRESHOLD) return;
    m_dragging = true;
    // Clearing `m_pressed` here keeps `Lift` from releasing or clicking it again.
    if (m_pressed && m_pressed != m_dragTaker) std::exchange(m_pressed, nullptr)->OnRelease();
    m_dragTaker->OnDrag(touch);
}

void TouchRouter::Lift(const Touch& touch) {
    const bool dragged = std::exchange(m_dragging, false);
    const Weak<Touchable> dragTaker = std::exchange(m_dragTaker, nullptr);
    const Weak<Touchable> pressed = std::exchange(m_pressed, nullptr);
    if (dragged && dragTaker) dragTaker->OnDragEnd();
    if (!pressed) return;
    // Tested before `OnRelease`, whose handler may move or hide things and so change the result.
    const Hit hit = HitAt(touch.position);
    pressed->OnRelease();
    if (!dragged && touch.phase == Touch::Phase::Ended && hit.answers && hit.touchable == pressed) {
        pressed->OnClick(touch);
    }
}

}  // namespace engine
