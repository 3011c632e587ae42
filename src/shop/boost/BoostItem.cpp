/*
 * Counts a tier's time down in a routine that goes on only while isRunBoost is set, so the flag
 * has to be true before CountDown is called.
 */
#include "shop/boost/BoostItem.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

using namespace engine;

void BoostItem::Describe(TypeInfo& type) {
    Component::Describe(type);
    type.Field("boost", &BoostItem::boost).Field("timeMax", &BoostItem::timeMax);
}

void BoostItem::CountDown(Action callback) {
    pauseCountDown = false;
    // Without the stop, a second call would leave two routines taking seconds from the same time.
    m_counting.Stop();
    m_counting = StartRoutine(Count(std::move(callback)));
}

Routine BoostItem::Count(Action callback) {
    while (isRunBoost) {
        // Tested before the next second is taken: from 2 the label goes to 1, then 0, and the
        // callback comes a second after that.
        if (time < 1) {
            boostUI->SetActive(false);
            isRunBoost = false;
            if (callback) callback();
            co_return;
        }
        if (pauseCountDown) {
            co_await NextFrame{};
        } else {
            --time;
            timeMainMenu->text = timeCountDown->text = FormatTime();
        }
        co_await Seconds{1};
    }
}

void BoostItem::ResetBoost() {
    pauseCountDown = false;
    time = timeMax;
    m_counting.Stop();
}

void BoostItem::ShowBoost() {
    pauseCountDown = true;
    timeCountDown->text = FormatTime();
}

std::string BoostItem::FormatTime() const {
    constexpr int MINUTE = 60;
    return fmt::format("{:02}:{:02}", time / MINUTE, time % MINUTE);
}
