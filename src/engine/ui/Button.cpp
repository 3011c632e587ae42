/*
 * Animates a press by moving `m_depth` between 0 and 1 with a tween, which `Modify` turns into a
 * scale each time it is asked.
 */
#include "engine/ui/Button.h"

#include "engine/audio/UiSound.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

constexpr float SINK_SECONDS = 0.09F;
constexpr float IDLE_SWELL = 0.025F;
constexpr float IDLE_DEGREES_PER_SECOND = 260;

}  // namespace

void Button::Describe(TypeInfo& type) {
    Touchable::Describe(type);
    type.Field("onClick", &Button::onClick).Field("sound", &Button::sound).Field("idleLoop", &Button::idleLoop);
    type.Field("pressedScale", &Button::pressedScale).Field("disabledAlpha", &Button::disabledAlpha);
}

void Button::Modify(Presentation& presentation) const {
    if (!interactable) presentation.alpha *= disabledAlpha;
    const float swell = idleLoop && interactable ? std::sin(Radians(Time::RealNow() * IDLE_DEGREES_PER_SECOND)) : 0;
    // The swell counts only as far as the button is up: at depth 1 the size is exactly
    // `pressedScale`.
    const float size = Lerp(1 + swell * IDLE_SWELL, pressedScale, m_depth);
    const Vec2 middle = Owner().LocalRect().Center();
    // The shift keeps the middle in place. With the middle at 100 and a size of 0.93, it is scaled
    // to 93 and moved by 7.
    presentation.matrix = presentation.matrix * Affine::From(middle * (1 - size), 0, Vec2{size});
}

void Button::OnPress(const Touch& /*touch*/) {
    SinkTo(1, Ease::OutQuad);
}

void Button::OnRelease() {
    SinkTo(0, Ease::OutBack);
}

void Button::OnClick(const Touch& /*touch*/) {
    UiSound::Play(sound);
    onClick.Invoke();
}

void Button::ResetAnimation() {
    m_sinking.Stop();
    m_depth = 0;
}

void Button::SinkTo(float depth, Ease ease) {
    // The old tween must not go on setting `m_depth` beside the new one, which starts from
    // wherever it has got to.
    m_sinking.Stop();
    m_sinking = Tween::To(this, m_depth, depth, SINK_SECONDS).SetEase(ease).OnRealTime();
}

}  // namespace engine
