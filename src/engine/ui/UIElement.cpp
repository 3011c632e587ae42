/*
 * Fades an element by running one presence value between 0 and 1 on a tween, while the visible
 * flag flips as soon as a show or hide is accepted. `Modify` makes alpha, visibility and
 * interactability from the two. Events go into one queue shared by all elements, which
 * `FireEvents` works off later.
 */
#include "engine/ui/UIElement.h"

#include "engine/core/Shared.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr float SMALLEST_POP = 0.72F;

struct DueEvents {
    std::vector<std::pair<Weak<UIElement>, BindableEvent UIElement::*>> queue;
};

}  // namespace

void UIElement::Describe(TypeInfo& type) {
    Visual::Describe(type);
    using Self = UIElement;
    type.Field("name", &Self::m_name).Field("visible", &Self::m_visible).Field("pop", &Self::pop);
    type.Field("showSeconds", &Self::showSeconds).Field("hideSeconds", &Self::hideSeconds);
    type.Field("raise", &Self::raise).Field("switchOffWhenHidden", &Self::switchOffWhenHidden);
    type.Field("onShowStart", &Self::onShowStart).Field("onShown", &Self::onShown);
    type.Field("onHideStart", &Self::onHideStart).Field("onHidden", &Self::onHidden);
    type.Handler("Show", &Self::Show).Handler("Hide", &Self::Hide);
}

UIElement* UIElement::Find(std::string_view name) {
    for (UIElement* element : World::Root().GetAllInChildren<UIElement>(Include::Inactive)) {
        if (element->Name() == name) return element;
    }
    return nullptr;
}

const std::string& UIElement::Name() const {
    return m_name.empty() ? Owner().name : m_name;
}

void UIElement::Show(bool instantly) {
    Owner().SetActive(true);
    if (raise) Owner().MoveToFront();
    FadeTo(true, instantly);
}

void UIElement::Hide(bool instantly) {
    FadeTo(false, instantly);
}

void UIElement::FadeTo(bool visible, bool instantly) {
    const bool changes = visible != m_visible;
    // A repeated call is ignored, unless it is an instant one that cuts short a fade under way.
    if (!changes && (IsSettled() || !instantly)) return;
    // The presence can be out of date while settled: an element that its template makes visible
    // still has 0 here, and would otherwise have no distance to fade when hidden.
    if (IsSettled()) SetPresence(m_visible ? 1 : 0);
    if (changes) Queue(visible ? &UIElement::onShowStart : &UIElement::onHideStart);
    m_visible = visible;
    // A running tween would go on writing the presence after an instant change.
    m_fading.Stop();

    const float target = visible ? 1 : 0;
    // A fade that turns back takes only its share of the time: hiding from a presence of 0.4 with
    // 0.15 seconds takes 0.06.
    const float seconds = (visible ? showSeconds : hideSeconds) * std::abs(target - m_presence);
    if (instantly || seconds <= 0) {
        SetPresence(target);
        Arrive();
        return;
    }
    m_fading = Tween::Value(this, m_presence, target, seconds, [this](float presence) { SetPresence(presence); })
                   .SetEase(Ease::Linear)
                   .OnRealTime()
                   .OnComplete([this] { Arrive(); });
}

void UIElement::SetPresence(float presence) {
    m_presence = presence;
    if (pop) pop->scale = Vec2{Lerp(SMALLEST_POP, 1.0F, Evaluate(Ease::OutBack, presence))};
}

void UIElement::Arrive() {
    Queue(m_visible ? &UIElement::onShown : &UIElement::onHidden);
    if (!m_visible && switchOffWhenHidden) Owner().SetActive(false);
}

void UIElement::Modify(Presentation& presentation) const {
    // A settled element keeps its alpha as it is, since its presence may never have been set.
    if (!IsSettled()) presentation.alpha *= Evaluate(Ease::OutCubic, m_presence);
    presentation.visible = presentation.visible && (m_visible || !IsSettled());
    presentation.interactable = presentation.interactable && m_visible;
}

void UIElement::Queue(BindableEvent UIElement::*event) {
    Shared<DueEvents>().queue.emplace_back(this, event);
}

void UIElement::FireEvents() {
    auto& queue = Shared<DueEvents>().queue;
    for (size_t i = 0; i < queue.size(); ++i) {  // by index: handlers add to the queue
        // Copied, because a handler that adds to the queue can move its entries in memory. What it
        // adds is fired in this same pass.
        const auto [element, event] = queue[i];
        if (!element) continue;
        // After an instant show and a hide in one frame, `m_visible` is false, so `onShown` is
        // dropped while both start events still fire.
        const bool overtaken = event == (element->m_visible ? &UIElement::onHidden : &UIElement::onShown);
        if (!overtaken) ((*element).*event).Invoke();
    }
    queue.clear();
}

}  // namespace engine
