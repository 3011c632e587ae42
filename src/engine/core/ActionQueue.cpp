/*
 * Swaps the waiting list out under the mutex and runs it unlocked, so an action may itself post
 * without deadlock; such work waits for the next run.
 */
#include "engine/core/ActionQueue.h"

#include "engine/core/Shared.h"

namespace engine {

void ActionQueue::Post(Action action) {
    const std::scoped_lock lock(m_mutex);
    m_waiting.push_back(std::move(action));
}

bool ActionQueue::Run() {
    std::vector<Action> due;
    {
        const std::scoped_lock lock(m_mutex);
        due.swap(m_waiting);
    }
    for (const Action& action : due) action();
    return !due.empty();
}

ActionQueue& MainThread() {
    // A type of its own keeps this queue apart from any other shared ActionQueue.
    struct MainQueue : ActionQueue {};
    return Shared<MainQueue>();
}

}  // namespace engine
