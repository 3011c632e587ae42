/*
 * Keeps one list of components per phase and walks it once per run. `Add` and `Remove` may be
 * called from inside a callback: a component remembers its slot in each list, so removal only
 * blanks that slot and nothing shifts under the walk. `Run` makes the outstanding `Start` calls
 * first and closes the gaps last.
 */
#include "engine/scene/Scheduler.h"

#include "engine/scene/World.h"

namespace engine {
namespace {

template <class Call>
void Broadcast(Call call) {
    for (Component* component : World::FindAll<Component>()) {
        if (!component->IsDestroyed()) call(*component);
    }
}

}  // namespace

void Scheduler::Add(Component& component) {
    if (!component.m_started) m_starting.emplace_back(&component);
    for (size_t phase = 0; phase < m_lists.size(); ++phase) {
        if (component.m_idle[phase]) continue;
        component.m_slots[phase] = static_cast<int>(m_lists[phase].size());
        m_lists[phase].push_back(&component);
    }
}

void Scheduler::Remove(Component& component) {
    for (size_t phase = 0; phase < m_lists.size(); ++phase) {
        const int slot = std::exchange(component.m_slots[phase], Component::UNLISTED);
        if (slot != Component::UNLISTED) m_lists[phase][slot] = nullptr;
    }
}

void Scheduler::RunStarts() {
    for (size_t i = 0; i < m_starting.size(); ++i) {  // by index: starts add to the list
        Component* component = m_starting[i];
        // The flag is set before the call, so a component listed twice starts once. One that has
        // stopped is skipped unstarted, and `Add` lists it again.
        if (component && component->m_running && !std::exchange(component->m_started, true)) component->Start();
    }
    m_starting.clear();
}

void Scheduler::Run(Component::Phase phase, void (Component::*call)()) {
    RunStarts();
    auto& list = m_lists[phase];
    // The count is taken up front, so components added by a callback wait for the next run.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        if (list[i]) (list[i]->*call)();
    }

    int kept = 0;
    for (Component* component : list) {
        if (!component) continue;
        // From {A, null, B} this makes {A, B} and gives B slot 1; a component idle in this phase
        // drops out.
        component->m_slots[phase] = component->m_idle[phase] ? Component::UNLISTED : kept;
        if (!component->m_idle[phase]) list[kept++] = component;
    }
    list.resize(kept);
}

void Scheduler::SendPause(bool paused) {
    Broadcast([=](Component& component) { component.OnAppPause(paused); });
}

void Scheduler::SendFocus(bool focused) {
    Broadcast([=](Component& component) { component.OnAppFocus(focused); });
}

void Scheduler::SendQuit() {
    Broadcast([](Component& component) { component.OnAppQuit(); });
}

}  // namespace engine
