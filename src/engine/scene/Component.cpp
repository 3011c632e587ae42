/*
 * Keeps a component's callbacks in step with its flags and with its object's activity. Changes go
 * through Settle, which compares what should hold with what was last announced. Routines hang on
 * the object's activity alone, so a disabled component on an active object can still start them.
 */
#include "engine/scene/Component.h"

#include "engine/core/Shared.h"
#include "engine/routines/RoutineRunner.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scheduler.h"

namespace engine {

void Component::Describe(TypeInfo& type) {
    type.Field("enabled", &Component::m_enabled);
}

void Component::SetEnabled(bool enabled) {
    if (enabled == m_enabled) return;
    m_enabled = enabled;
    Settle();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!Owner().IsActive()) return {};
    return Shared<RoutineRunner>().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    Shared<RoutineRunner>().StopAll(*this);
}

void Component::Settle() {
    if (Owner().IsActive()) {
        m_switchedOn = true;
        // The flag is set before the callback, here and below, so a nested Settle from inside it
        // does not repeat the call.
        if (!std::exchange(m_created, true)) OnCreate();
    }
    if (const bool shouldRun = m_enabled && Owner().IsActive(); shouldRun != m_running) {
        m_running = shouldRun;
        if (shouldRun) {
            Shared<Scheduler>().Add(*this);
            OnEnable();
        } else {
            Shared<Scheduler>().Remove(*this);
            OnDisable();
        }
    }
    if (m_switchedOn && !Owner().IsActive()) {
        m_switchedOn = false;
        StopAllRoutines();
        OnSwitchedOff();
    }
}

void Component::Dispose() {
    if (std::exchange(m_created, false)) OnDestroy();
    MarkDestroyed();
}

}  // namespace engine
