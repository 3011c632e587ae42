#pragma once

#include <string>

#include "engine/routines/Tween.h"
#include "engine/scene/BindableEvent.h"
#include "engine/ui/Touchable.h"

namespace engine {

/// Sinks while it is pressed and fires when it is released. It is dimmed while it is not interactable.
class Button : public Touchable {
public:
    BindableEvent onClick;
    /// The `UiSound` of a click.
    std::string sound;
    /// Its size while pressed.
    float pressedScale = 0.93F;
    /// Its opacity while it is not interactable.
    float disabledAlpha = 0.55F;
    /// Swells and shrinks to draw the eye.
    bool idleLoop = false;

    static void Describe(TypeInfo& type);

    void Modify(Presentation& presentation) const override;
    void OnPress(const Touch& touch) override;
    void OnRelease() override;
    void OnClick(const Touch& touch) override;
    /// Back to its resting size at once.
    void ResetAnimation();

private:
    void OnDisable() override { ResetAnimation(); }
    void SinkTo(float depth, Ease ease);

    /// 1 when fully pressed. It changes only the drawing, so the area that can be touched stays whole.
    float m_depth = 0;
    Tween m_sinking;
};

}  // namespace engine
