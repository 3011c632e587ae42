#pragma once

#include "playtest/JumpPlanner.h"

class BaseObject;
class Driver;
class Gameplay;
struct FormTraits;

/// Plays a run by touches alone, looking at what lies ahead. It keeps clear of what would hurt its horde, and goes for
/// humans, coins, pickups and the vehicles that it can flip. Outside a run it does nothing.
class Autopilot {
public:
    /// From now on it decides the touch before each of the driver's frames. It must outlive their use.
    void Attach(Driver& driver);
    void SetEnabled(bool enabled) { m_enabled = enabled; }

private:
    void Decide();
    void Press(int frames);
    void Survey(const Gameplay& run, const FormTraits& form);
    void SurveyTerrain(const Gameplay& run);
    void SurveyObject(const BaseObject& object, const Gameplay& run, const FormTraits& form);

    JumpPlanner m_planner;
    bool m_enabled = false;
    /// Frames until the finger lifts, and until the next look ahead.
    int m_holding = 0;
    int m_resting = 0;
    /// The map x of the head, and how far the horde trails behind it, at the last look.
    float m_headX = 0;
    float m_hordeLength = 0;
};
