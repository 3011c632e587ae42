#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

/// One tier of the coin boost, and its countdown in whole seconds of game time.
class BoostItem : public engine::Component {
public:
    /// What each coin is worth while the tier runs.
    int boost = 1;
    int timeMax = 0;
    /// Seconds left.
    int time = 0;
    bool pauseCountDown = false;
    /// Clearing it ends the countdown at its next step, without the callback.
    bool isRunBoost = false;

    /// The time labels in the run and in the menu, and the menu's indicator.
    engine::Text* timeCountDown = nullptr;
    engine::Text* timeMainMenu = nullptr;
    engine::Object* boostUI = nullptr;

    static void Describe(engine::TypeInfo& type);

    /// Starts counting, and takes the first second at once. `callback` runs when the time is up.
    void CountDown(engine::Action callback);
    /// Stops counting and goes back to the full time.
    void ResetBoost();
    /// Holds the countdown and shows the time in the run.
    void ShowBoost();
    void PauseBoost(bool isPause) { pauseCountDown = isPause; }
    /// "01:59".
    std::string FormatTime() const;

private:
    engine::Routine Count(engine::Action callback);

    engine::RoutineHandle m_counting;
};
