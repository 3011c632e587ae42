/*
 * Runs coroutines across frames. Start runs a routine up to its first wait; each co_await then
 * goes through await_transform, which notes in the shared RoutineState what is awaited and which
 * coroutine to resume. RunFrame resumes those whose wait is over, and RunEndOfFrame those that
 * wait for the end of the frame. Stopping only sets a flag, so it can happen while the list is
 * being walked; ended routines are removed after the end-of-frame pass.
 */
#include "engine/routines/RoutineRunner.h"

#include "engine/core/Time.h"

namespace engine {
namespace {

using Wait = RoutineState::Wait;

/// Sixty frames of a sixtieth of a second must count as one second, whatever the rounding.
constexpr double TIME_TOLERANCE = 1e-5;

Routine::Pause BeginWait(Routine::promise_type& promise, Wait wait, float seconds = 0) {
    RoutineState& state = *promise.state;
    state.innermost = Routine::Handle::from_promise(promise);
    state.wait = wait;
    state.deadline = Time::Precise(wait == Wait::RealTime) + seconds;
    state.waitingSinceFrame = Time::FrameCount();
    return {};
}

}  // namespace

void Routine::promise_type::unhandled_exception() const {
    state->failure = std::current_exception();
}

Routine::Pause Routine::promise_type::await_transform(Seconds wait) {
    return BeginWait(*this, Wait::GameTime, wait.seconds);
}

Routine::Pause Routine::promise_type::await_transform(RealSeconds wait) {
    return BeginWait(*this, Wait::RealTime, wait.seconds);
}

Routine::Pause Routine::promise_type::await_transform(NextFrame /*wait*/) {
    // The deadline is already reached, so only the frame check in IsDue holds the routine back
    // until the next frame.
    return BeginWait(*this, Wait::RealTime);
}

Routine::Pause Routine::promise_type::await_transform(EndOfFrame /*wait*/) {
    return BeginWait(*this, Wait::EndOfFrame);
}

Routine::Pause Routine::promise_type::await_transform(const Until& wait) {
    // A routine that has just stopped itself must suspend here even if the condition holds, or it
    // would run on past this wait.
    if (!state->ended && wait.condition()) return {.ready = true};
    state->condition = wait.condition;
    return BeginWait(*this, Wait::Condition);
}

Routine::Transfer Routine::promise_type::await_transform(const Routine& inner) {
    // The inner routine shares the state, so its waits suspend the whole chain, and its end goes
    // back to the caller without a turn of the runner.
    inner.m_handle.promise().state = state;
    inner.m_handle.promise().caller = Handle::from_promise(*this);
    return {inner.m_handle};
}

bool RoutineHandle::IsRunning() const {
    const auto state = m_state.lock();
    return state && !state->ended;
}

void RoutineHandle::Stop() const {
    if (const auto state = m_state.lock()) state->ended = true;
}

RoutineHandle RoutineRunner::Start(const Component& owner, Routine routine) {
    const auto state = std::make_shared<RoutineState>(std::move(routine), owner);
    state->routine.m_handle.promise().state = state.get();
    state->innermost = state->routine.m_handle;
    m_routines.push_back(state);
    Resume(*state);
    return RoutineHandle(state);
}

void RoutineRunner::StopAll(const Component& owner) {
    for (const auto& state : m_routines) {
        if (state->owner == &owner) state->ended = true;
    }
}

void RoutineRunner::RunFrame() {
    ResumeAll(/*endOfFrame=*/false);
}

void RoutineRunner::RunEndOfFrame() {
    ResumeAll(/*endOfFrame=*/true);
    std::erase_if(m_routines, [](const auto& state) { return state->ended; });
}

void RoutineRunner::ResumeAll(bool endOfFrame) {
    // The count is fixed beforehand: routines started during the walk have already run to their
    // first wait. They may move the vector's storage, but not the states it points to.
    for (size_t i = 0, count = m_routines.size(); i < count; ++i) {
        RoutineState& state = *m_routines[i];
        if (state.ended || (state.wait == Wait::EndOfFrame) != endOfFrame) continue;
        if (endOfFrame || IsDue(state)) Resume(state);
    }
}

bool RoutineRunner::IsDue(const RoutineState& state) {
    if (state.waitingSinceFrame == Time::FrameCount()) return false;
    if (state.wait == Wait::Condition) return state.condition();
    return Time::Precise(state.wait == Wait::RealTime) + TIME_TOLERANCE >= state.deadline;
}

void RoutineRunner::Resume(RoutineState& state) {
    state.innermost.resume();
    // Only the outermost handle tells whether the whole chain is done.
    if (state.routine.m_handle.done() || state.failure) state.ended = true;
    if (state.failure) std::rethrow_exception(state.failure);
}

}  // namespace engine
