/*
 * Blinks a prompt with an endless tween while polling the input on every frame, and asks `Main`
 * for the menu scene when something goes down.
 */
#include "shell/title/InitScreen.h"

#include "engine/input/Input.h"
#include "engine/routines/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "shell/title/Main.h"

using namespace engine;

namespace {

// The time of one way: a full blink takes 1 second, and the prompt reaches full opacity after
// 0.25.
constexpr float BLINK_SECONDS = 0.5F;
/// The opacity is cut off at 1, so the prompt is solid for half of the time.
constexpr float BLINK_PEAK = 2;

bool AnythingWentDown() {
    // Relies on the keys being numbered from 0 up to `RightMouse`; one numbered after it would go
    // unnoticed.
    for (int key = 0; key <= static_cast<int>(Key::RightMouse); ++key) {
        if (Input::WentDown(Key{key})) return true;
    }
    const auto touch = Input::GetTouch();
    // A finger that was already down does not count.
    return touch && touch->phase == Touch::Phase::Began;
}

}  // namespace

void InitScreen::Describe(TypeInfo& type) {
    Component::Describe(type);
    using Self = InitScreen;
    type.Field("m_tapImage", &Self::m_tapImage);
}

void InitScreen::Start() {
    const auto fade = [this](float value) { m_tapImage->color = Color{}.WithAlpha(std::min(value, 1.0F)); };
    Tween::Value(this, 0, BLINK_PEAK, BLINK_SECONDS, fade)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::FOREVER, Tween::Loop::PingPong);
}

void InitScreen::Update() {
    if (AnythingWentDown()) Main::Instance()->LoadScene("MainMenu");
}
