#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "engine/routines/Routine.h"

namespace engine {

class Component;

/// A started routine and what it waits for.
struct RoutineState {
    enum class Wait { GameTime, RealTime, Condition, EndOfFrame };

    RoutineState(Routine started, const Component& startedBy) : routine(std::move(started)), owner(&startedBy) {}

    Routine routine;
    const Component* owner;
    /// The innermost of the routines that await each other.
    std::coroutine_handle<> innermost;
    Wait wait = Wait::GameTime;
    double deadline = 0;
    std::function<bool()> condition;
    std::int64_t waitingSinceFrame = 0;
    bool ended = false;
    std::exception_ptr failure;
};

/// Resumes the app's routines, in the order in which they were started.
class RoutineRunner {
public:
    RoutineHandle Start(const Component& owner, Routine routine);
    void StopAll(const Component& owner);

    void RunFrame();
    void RunEndOfFrame();

private:
    static bool IsDue(const RoutineState& state);
    static void Resume(RoutineState& state);
    void ResumeAll(bool endOfFrame);

    std::vector<std::shared_ptr<RoutineState>> m_routines;
};

}  // namespace engine
