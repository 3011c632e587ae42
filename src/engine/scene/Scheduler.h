#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// Makes the per-frame calls on the running components, in the order in which they began to run.
class Scheduler {
public:
    void Add(Component& component);
    void Remove(Component& component);

    void RunStarts();
    void RunFixedUpdates() { Run(Component::FIXED_UPDATE, &Component::FixedUpdate); }
    void RunUpdates() { Run(Component::UPDATE, &Component::Update); }
    void RunAnimators() { Run(Component::ANIMATE, &Component::Animate); }
    void RunLateUpdates() { Run(Component::LATE_UPDATE, &Component::LateUpdate); }

    /// These reach every component of the active objects.
    static void SendPause(bool paused);
    static void SendFocus(bool focused);
    static void SendQuit();

private:
    void Run(Component::Phase phase, void (Component::*call)());

    std::vector<Weak<Component>> m_starting;
    /// A component that stops leaves a null behind, so that a list can change while it is walked.
    std::array<std::vector<Component*>, Component::PHASE_COUNT> m_lists;
};

}  // namespace engine
