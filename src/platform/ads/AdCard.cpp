/*
 * Runs the full-screen card in one of two ways: with its close button at once, or with a countdown
 * that gives way to that button. Either way it captures the input until Close hides it and tells
 * the caller.
 */
#include "platform/ads/AdCard.h"

#include <fmt/core.h>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"

namespace platform {

using namespace engine;

void AdCard::Describe(TypeInfo& type) {
    Component::Describe(type);
    type.Field("element", &AdCard::element).Field("countdown", &AdCard::countdown);
    type.Field("closeButton", &AdCard::closeButton).Field("closeLabel", &AdCard::closeLabel);
    type.Field("progress", &AdCard::progress).Field("secondsLabel", &AdCard::secondsLabel);
    type.Handler("Close", &AdCard::Close);
}

void AdCard::Open(Action onClosed) {
    m_onClosed = std::move(onClosed);
    closeLabel->text = "CLOSE";
    SetCounting(false);
    Input::SetCaptured(true);
    element->Show();
}

void AdCard::OpenWithCountdown(float seconds, Action onWatched, Action onClosed) {
    // Must come first, since it sets the label and the callback; only the label is then changed.
    Open(std::move(onClosed));
    closeLabel->text = "COLLECT";
    StartRoutine(CountDown(seconds, std::move(onWatched)));
}

Routine AdCard::CountDown(float seconds, Action onWatched) {
    SetCounting(true);
    float left = seconds;
    while (left > 0) {
        // With 3 seconds in all and 2.25 left, the bar is a quarter full and the label rounds up
        // to 3.
        progress->fillAmount = 1 - left / seconds;
        secondsLabel->text = fmt::format("Reward in {}", std::ceil(left));
        co_await NextFrame{};
        left -= Time::RealDelta();
    }
    SetCounting(false);
    // The card stays open after this, so onWatched comes before onClosed.
    onWatched();
}

void AdCard::SetCounting(bool counting) {
    countdown->SetActive(counting);
    closeButton->Owner().SetActive(!counting);
}

void AdCard::Close() {
    // Ends a countdown that is still running, so a skipped one never calls onWatched.
    StopAllRoutines();
    // At once, since the game goes on in this frame and must not lose a touch to a fading card.
    element->Hide(/*instantly=*/true);
    Input::SetCaptured(false);
    // The callback is taken out before it runs, and after the input is released, so it may open
    // the card again without losing the new callback or capture.
    if (const Action onClosed = std::exchange(m_onClosed, {})) onClosed();
}

}  // namespace platform
