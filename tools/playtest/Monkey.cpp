/*
 * Repeats one random act, a rest and a look at the session counter until the time is up. `Act`
 * draws the kind of act, and every draw goes through `m_random`, so adding or reordering draws
 * changes the game that a seed gives. `Watch` must run regularly, as it both counts the runs and
 * throws when none begins for too long.
 */
#include "playtest/Monkey.h"

#include "engine/core/Error.h"
#include "engine/render/Camera.h"
#include "foundation/statistics/LocalStatisticsTracker.h"

using namespace engine;

namespace {

// The shares of its actions, in percent; the rest are taps.
constexpr float BUTTONS = 50;
constexpr float BACK_KEYS = 14;
constexpr float DRAGS = 4;
constexpr float FOCUS_CHANGES = 2;

constexpr float LONGEST_HOLD = 0.4F;
constexpr float LONGEST_REST = 1.2F;

bool AsksToQuit() {
    return Driver::ShowsText("DO YOU WANT TO EXIT THE GAME?");
}

}  // namespace

void Monkey::Play(float seconds) {
    for (const float end = Time::RealNow() + seconds; Time::RealNow() < end;) {
        Act();
        // Mostly short, so that touches also fall into the moments in which a screen comes or goes.
        const float rest = Between(0, 1);
        // A draw of 0.5 rests for 0.15 s.
        m_driver->Wait(rest * rest * rest * LONGEST_REST);
        Watch();
    }
}

void Monkey::Act() {
    float draw = Between(0, 100);
    // Each call takes its share off what is left: 60 becomes 46, then -4, which is a button. The
    // shares sum to 70, so 30 percent are taps.
    const auto falls = [&](float share) { return (draw -= share) < 0; };
    if (falls(BACK_KEYS)) return m_driver->Back();
    // While the quit question shows, whatever is not a back key goes to the buttons.
    if (falls(BUTTONS) || AsksToQuit()) return PressAButton();
    if (falls(DRAGS)) {
        // Drawn apart, as the order in which arguments are evaluated is not fixed.
        const Vec2 from = AnyPoint();
        return m_driver->Drag(from, AnyPoint());
    }
    if (falls(FOCUS_CHANGES)) {
        App::Current().SetFocused(false);
        App::Current().SetFocused(true);
        return m_driver->Frame();
    }
    m_driver->Press(AnyPoint());
    m_driver->Wait(Between(0, LONGEST_HOLD));
    m_driver->Release();
}

void Monkey::PressAButton() {
    std::vector<Driver::Target> buttons = Driver::Buttons();
    // Only while that question shows; elsewhere a `btn_yes` may be pressed.
    if (AsksToQuit()) std::erase_if(buttons, [](const auto& button) { return button.path.ends_with("btn_yes"); });
    if (buttons.empty()) return m_driver->Frame();
    m_driver->Tap(buttons[m_random() % buttons.size()].point);
}

void Monkey::Watch() {
    const int sessions = LocalStatisticsTracker::Instance()->trackingData.playerData.numberSessionPlay;
    // The first look finds -1 and only starts the clock; later changes count as runs.
    if (sessions != m_sessionsSeen) {
        if (m_sessionsSeen >= 0) ++m_runs;
        m_sessionsSeen = sessions;
        m_lastRunAt = Time::RealNow();
    }
    if (Time::RealNow() - m_lastRunAt <= PATIENCE) return;
    std::string buttons;
    for (const Driver::Target& button : Driver::Buttons()) buttons += " " + button.path;
    throw Error("no run began for {} s; the buttons on the screen:{}", PATIENCE, buttons.empty() ? " none" : buttons);
}

float Monkey::Between(float min, float max) {
    return Lerp(min, max, static_cast<float>(m_random()) / static_cast<float>(std::mt19937::max()));
}

Vec2 Monkey::AnyPoint() {
    const float x = Between(0, 1);
    return Vec2{x, Between(0, 1)} * Screen::Size();
}
