#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>

#include "engine/FramePacer.h"
#include "engine/core/Time.h"

/// The main loop's pacing on a display that presents with vsync at a fixed rate, on a clock that moves only while the
/// loop works, sleeps or waits for a refresh.
class SimulatedDisplay {
public:
    /// Every `lateEvery`-th turn, if not 0, works so long that it misses a refresh.
    SimulatedDisplay(double hertz, int lateEvery = 0)
        : m_refresh(1 / hertz),
          m_lateEvery(lateEvery),
          m_pacer({.now = [this] { return TimePoint(); },
                   .sleepUntil = [this](Clock::time_point due) { m_now = std::max(m_now, Seconds(due)); }}) {}
    SimulatedDisplay(const SimulatedDisplay&) = delete;
    SimulatedDisplay& operator=(const SimulatedDisplay&) = delete;

    /// Seconds on the simulated clock.
    double Now() const { return m_now; }
    double Refresh() const { return m_refresh; }

    /// One turn of the loop: `play` gets the game time of each frame that it plays, the turn works and waits for the
    /// refresh at which it shows, and the pacer waits for the next turn. Answers when the turn showed.
    double Turn(const std::function<void(float)>& play) {
        m_pacer.PlayTurn([&](float seconds, bool /*last*/) { play(seconds); });
        const bool late = m_lateEvery > 0 && ++m_turns % m_lateEvery == 0;
        m_now += late ? LATE_SHARE * std::max<double>(engine::Time::FRAME, m_refresh) : WORK;
        m_now = std::ceil(m_now / m_refresh - ROUNDING) * m_refresh;
        const double shown = m_now;
        m_pacer.WaitForNext();
        return shown;
    }

private:
    using Clock = engine::FramePacer::Clock;
    /// Seconds that drawing a frame takes, and the share of a frame that a late one takes.
    static constexpr double WORK = 0.004;
    static constexpr double LATE_SHARE = 1.5;
    /// A present that falls on a refresh shows at it, whatever the rounding of its time.
    static constexpr double ROUNDING = 1e-9;

    static double Seconds(Clock::time_point time) {
        return std::chrono::duration<double>(time.time_since_epoch()).count();
    }
    Clock::time_point TimePoint() const {
        return Clock::time_point(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(m_now)));
    }

    /// Starts off the beat of the refreshes.
    double m_now = 100.0031;
    double m_refresh;
    int m_lateEvery;
    int m_turns = 0;
    /// Last, since it reads the clock as it is made.
    engine::FramePacer m_pacer;
};
