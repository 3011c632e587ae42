#pragma once

#include <array>
#include <string_view>

#include "engine/core/Weak.h"
#include "engine/routines/Routine.h"

namespace engine {

class Collider;
class Object;
class TypeInfo;
class Visual;
struct Contact;

/// One behaviour of an object. It runs while it is enabled and its object is active in the tree.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    /// Lists the fields and handlers that templates may name. A subclass that adds some hides this with its own, which
    /// calls its base's first.
    static void Describe(TypeInfo& type);

    /// Not yet set in the constructor.
    Object& Owner() const { return *m_owner; }
    const TypeInfo& Info() const { return *m_type; }

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool IsRunning() const { return m_running; }

    /// Runs the routine up to its first wait. It ends when the object is switched off, and never begins on one that is.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Lets the renderer pick out what it draws without a cast.
    virtual Visual* AsVisual() { return nullptr; }

protected:
    /// Once, inside the call that first makes the object active in the tree. Template fields are set; components
    /// further down the tree exist but have not had this call yet.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, after `OnEnable` and before the first update.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// The object stopped being active in the tree; also comes when the component is disabled.
    virtual void OnSwitchedOff() {}
    /// The object or one of its ancestors got another parent.
    virtual void OnParentChanged() {}
    /// Only after `OnCreate`.
    virtual void OnDestroy() {}

    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppQuit() {}

    /// These come from inside `Physics::Simulate`, for the object's own colliders and for those on its rigid body.
    virtual void OnContactBegin(const Contact& /*contact*/) {}
    virtual void OnContactEnd(const Contact& /*contact*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

private:
    friend class Object;
    friend class PhysicsWorld;
    friend class Scheduler;

    enum Phase { FIXED_UPDATE, UPDATE, ANIMATE, LATE_UPDATE, PHASE_COUNT };
    static constexpr int UNLISTED = -1;

    // The calls of every frame, in their order. One that is not overridden takes the component off that phase's list.
    virtual void FixedUpdate() { m_idle[FIXED_UPDATE] = true; }
    virtual void Update() { m_idle[UPDATE] = true; }
    virtual void Animate() { m_idle[ANIMATE] = true; }
    virtual void LateUpdate() { m_idle[LATE_UPDATE] = true; }

    /// Makes whichever callbacks are owed for the present flags; callbacks may change those again.
    void Settle();
    void Dispose();

    Object* m_owner = nullptr;
    const TypeInfo* m_type = nullptr;
    bool m_enabled = true;
    bool m_created = false;
    bool m_switchedOn = false;
    bool m_running = false;
    bool m_started = false;
    std::array<bool, PHASE_COUNT> m_idle{};
    std::array<int, PHASE_COUNT> m_slots{UNLISTED, UNLISTED, UNLISTED, UNLISTED};
};

}  // namespace engine
