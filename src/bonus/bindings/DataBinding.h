#pragma once

#include <string>

#include "engine/animation/Animator.h"

/// Stands between an actor and its animator, so that no other code names a parameter. A subclass is a table of the
/// parameters that its actor has, and the game assigns to them: `dataBinding->Jump = true`.
class DataBinding : public engine::Component {
public:
    /// Unless the template names one, the first animator on or below the object.
    engine::Animator* ani = nullptr;

    static void Describe(engine::TypeInfo& type);

protected:
    enum class Kind {
        /// Assigning false does nothing.
        Trigger,
        /// A trigger whose clip plays faster as the run speeds up.
        Collision,
        Bool,
        /// A bool of which each assignment goes to the log.
        LoggedDead,
    };

    class Parameter {
    public:
        Parameter(DataBinding* binding, engine::AnimKey key, Kind kind = Kind::Trigger)
            : m_binding(binding), m_key(key), m_kind(kind) {}

        Parameter& operator=(bool value);

    private:
        DataBinding* m_binding;
        engine::AnimKey m_key;
        Kind m_kind;
    };

    void OnCreate() override;
    virtual void IncreaseSpeed() {}
};

/// The binding of a runner, whose collision clips keep pace with the run.
class RunnerBinding : public DataBinding {
public:
    /// The playback speed that `IncreaseSpeed` last set.
    float speed = 1;

    /// Plays as much faster as the run is now than at its start.
    void IncreaseSpeed() override;
    void SpeedNormal() { ani->speed = 1; }
    const std::string& GetCurrentNameAnimationClip() const { return ani->ClipName(); }
};
