#include "engine/FramePacer.h"

#include <cmath>
#include <thread>
#include <utility>

#include "engine/core/Time.h"

namespace engine {
namespace {

using Seconds = std::chrono::duration<double>;

constexpr double FRAME = Time::FRAME;
/// A turn this close to a frame plays exactly one, so that the jitter of the timer does not show as stutter; and a
/// display that holds the loop this close to a frame paces it. Either keeps game time within this share of the wall
/// clock.
constexpr double ON_TIME = 0.01 * FRAME;
/// More frames in one turn would cost more time than they make up; a turn so late plays them as one.
constexpr int MOST_FRAMES_IN_A_TURN = 4;
/// A longer turn is a stall, which later turns do not make up.
constexpr double LONGEST_FRAME = 1;

FramePacer::Clock::duration Frames(double frames) {
    return std::chrono::duration_cast<FramePacer::Clock::duration>(Seconds(frames * FRAME));
}

}  // namespace

FramePacer::FramePacer(Machine machine) : m_machine(std::move(machine)) {
    if (!m_machine.sleepUntil) m_machine.sleepUntil = [](Clock::time_point due) { std::this_thread::sleep_until(due); };
    Restart();
}

void FramePacer::Restart() {
    m_due = m_machine.now();
    m_began = m_due - Frames(1);
    m_owed = 0;
}

FramePacer::Turn FramePacer::BeginTurn() {
    const auto now = m_machine.now();
    const double measured = Seconds(now - std::exchange(m_began, now)).count();
    if (measured >= LONGEST_FRAME) {
        m_owed = 0;
        return {.frames = 1, .seconds = static_cast<float>(LONGEST_FRAME)};
    }
    if (std::abs(measured - FRAME) <= ON_TIME) return {.frames = 1, .seconds = Time::FRAME};
    m_owed += measured;
    const int frames = static_cast<int>(std::lround(m_owed / FRAME));
    m_owed -= frames * FRAME;
    if (frames > MOST_FRAMES_IN_A_TURN) return {.frames = 1, .seconds = static_cast<float>(frames) * Time::FRAME};
    return {.frames = frames, .seconds = Time::FRAME};
}

void FramePacer::WaitForNext() {
    const auto now = m_machine.now();
    const auto next = m_due + Frames(1);
    if (Seconds(next - now).count() > ON_TIME) {
        // Kept to the beat rather than to the moment of waking, so that oversleeping does not add up.
        m_machine.sleepUntil(next);
        m_due = next;
    } else {
        // Held by a display of about 60 Hz, which keeps its own beat, or by a late turn: the beat starts anew.
        m_due = now;
    }
}

}  // namespace engine
