#pragma once

#include <mutex>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

/// Carries work from any thread to the one that runs the queue.
class ActionQueue {
public:
    /// Safe on any thread.
    void Post(Action action);
    /// Runs, in order and outside the lock, what was posted before this call. False when that was nothing.
    bool Run();

private:
    std::mutex m_mutex;
    std::vector<Action> m_waiting;
};

/// The queue that the app runs at the start of every frame. Fetch it on the main thread, then post from anywhere.
ActionQueue& MainThread();

}  // namespace engine
