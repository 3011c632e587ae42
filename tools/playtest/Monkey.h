#pragma once

#include <cstdint>
#include <random>

#include "playtest/Driver.h"

/// Plays at random: it presses buttons, taps and drags anywhere, hits the back key and leaves the app and returns. It
/// never agrees to quit. The same seed gives the same game.
class Monkey {
public:
    /// The longest that it may go without a run beginning before the game counts as stuck, in seconds.
    static constexpr float PATIENCE = 300;

    Monkey(Driver& driver, std::uint32_t seed) : m_driver(&driver), m_random(seed) {}

    /// Throws `engine::Error`, listing the buttons on the screen, when the game is stuck.
    void Play(float seconds);
    /// How many runs it has seen begin.
    int Runs() const { return m_runs; }

private:
    void Act();
    void PressAButton();
    void Watch();
    float Between(float min, float max);
    engine::Vec2 AnyPoint();

    Driver* m_driver;
    std::mt19937 m_random;
    int m_runs = 0;
    int m_sessionsSeen = -1;
    float m_lastRunAt = 0;
};
