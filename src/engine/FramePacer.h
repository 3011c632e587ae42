#pragma once

#include <chrono>
#include <functional>

namespace engine {

/// Holds the main loop to 60 frames a second whatever the display does, and plays the game in frames of 60 Hz.
///
/// A display that refreshes at about 60 Hz paces the loop by itself. Behind a faster one, or none, the loop sleeps to
/// an exact beat of 60 Hz. Behind a slower one, or after a late frame, one turn of the loop plays two or more frames,
/// so that the game takes the same steps on every display. What the rounding to whole frames leaves over is made up in
/// later turns, so game time keeps to the wall clock.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// The time and the sleep of the machine; a test puts a simulated display behind them.
    struct Machine {
        std::function<Clock::time_point()> now = Clock::now;
        std::function<void(Clock::time_point)> sleepUntil;
    };

    FramePacer() : FramePacer(Machine{}) {}
    explicit FramePacer(Machine machine);

    /// Plays the turn that begins now: `play(seconds, last)` once for each frame that the turn counts, possibly none;
    /// `last` is set for the one that should be drawn. A turn more than a few frames late plays them as one long
    /// frame, and one after a stall of a second or more plays a frame of a second.
    template <class Play>
    void PlayTurn(Play&& play) {
        const Turn turn = BeginTurn();
        for (int frame = 1; frame <= turn.frames; ++frame) play(turn.seconds, frame == turn.frames);
    }
    /// After the turn is presented: sleeps until the next one is due, unless the display has already held the loop
    /// for about a frame or longer.
    void WaitForNext();
    /// After the loop has stood still: the next turn plays one frame.
    void Restart();

private:
    struct Turn {
        int frames;
        float seconds;  ///< Of each frame.
    };

    Turn BeginTurn();

    Machine m_machine;
    Clock::time_point m_began;
    /// When the current turn was due to begin.
    Clock::time_point m_due;
    /// Seconds of wall time not yet played, or played ahead when negative; never more than half a frame.
    double m_owed = 0;
};

}  // namespace engine
