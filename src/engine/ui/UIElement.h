#pragma once

#include <string>
#include <string_view>

#include "engine/render/Visual.h"
#include "engine/routines/Tween.h"
#include "engine/scene/BindableEvent.h"

namespace engine {

/// A view, a dialog or a panel that fades in and out on real time. While hidden it stays active, but is neither drawn
/// nor touched; while it hides it blocks touches without answering them.
///
/// Its events fire later in the frame, never inside the call, so a caller may add a listener and prepare the content
/// after showing it. `onShown` is dropped when a hide came first, and `onHidden` when a show did.
class UIElement : public Visual {
public:
    BindableEvent onShowStart;
    BindableEvent onShown;
    BindableEvent onHideStart;
    BindableEvent onHidden;

    float showSeconds = 0.25F;
    float hideSeconds = 0.15F;
    /// Grows to its size as the element appears; may be null.
    Object* pop = nullptr;
    /// Whether showing moves the object in front of its siblings.
    bool raise = true;
    bool switchOffWhenHidden = false;

    static void Describe(TypeInfo& type);
    /// Among all that exist, active or not; null when there is none.
    static UIElement* Find(std::string_view name);

    /// Its object's name, unless the template gives it another.
    const std::string& Name() const;
    /// True from the call of `Show` to that of `Hide`. It begins hidden unless its template says "visible".
    bool IsVisible() const { return m_visible; }
    /// No animation is under way.
    bool IsSettled() const { return !m_fading.IsRunning(); }

    /// Switches the object on. An element that is already visible is only raised.
    void Show(bool instantly = false);
    /// Hiding what is hidden does nothing.
    void Hide(bool instantly = false);

    void Modify(Presentation& presentation) const override;

    /// For the `App`: fires the events that are due.
    static void FireEvents();

private:
    void FadeTo(bool visible, bool instantly);
    void SetPresence(float presence);
    void Arrive();
    void Queue(BindableEvent UIElement::*event);

    std::string m_name;
    bool m_visible = false;
    /// From 0 when gone to 1 when fully there; it counts only while fading.
    float m_presence = 0;
    Tween m_fading;
};

}  // namespace engine
