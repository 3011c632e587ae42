#pragma once

#include <mutex>
#include <vector>

#include "engine/scene/World.h"
#include "foundation/core/LoggerUtils.h"
#include "foundation/core/Persistent.h"

/// The base of a manager of which there is one: `class ViewManager : public Singleton<ViewManager>`.
///
/// A manager that carries template values must be active when it is first asked for, or a blank twin takes its place
/// for good. One that is found stays bound to its scene, unless that marks it persistent; see `Singleton_Template`.
template <class T, bool KEEPS_FOUND = false>
class Singleton : public engine::Component {
public:
    /// The first active `T` in the scene, or else a new one that survives scene changes; the same one from then on.
    /// Null for good once any `T` has been destroyed, as at quit: check it in OnDisable and OnDestroy.
    static T* Instance() {
        State& state = engine::Shared<State>();
        if (state.IsGone()) {
            LoggerUtils::LogWarningFormat(
                "[Singleton] Instance '{0}' already destroyed on application quit. Won't create again - returning "
                "null.",
                TypeName());
            return nullptr;
        }
        // Recursive, because a manager that is being created may ask for itself.
        const std::scoped_lock lock(state.lock);
        if (!state.instance) state.instance = FindOrCreate();
        return state.instance;
    }

    /// The instance if one is known already, else null. For optional managers: it neither searches nor creates.
    static T* Existing() {
        const State& state = engine::Shared<State>();
        return state.IsGone() ? nullptr : state.instance.Get();
    }

protected:
    /// Makes this the instance unless there is one. Call it in OnCreate if the object is then switched off.
    void RecordInstance() {
        State& state = engine::Shared<State>();
        const std::scoped_lock lock(state.lock);
        if (!state.instance) state.instance = static_cast<T*>(this);
    }

    /// An override must call this.
    void OnDestroy() override { engine::Shared<State>().applicationIsQuitting = true; }

private:
    struct State {
        engine::Weak<T> instance;
        std::recursive_mutex lock;
        bool applicationIsQuitting = false;

        bool IsGone() const { return applicationIsQuitting || instance.IsExpired(); }
    };

    static const std::string& TypeName() { return engine::TypeInfo::Of<T>().Name(); }

    static T* FindOrCreate() {
        const std::vector<T*> found = engine::World::FindAll<T>();
        if (found.empty()) {
            T& created = CreatePersistent<T>("(singleton) " + TypeName());
            LoggerUtils::LogFormat("[Singleton] An instance of {0} was created as '{1}'.", TypeName(),
                                   created.Owner().name);
            return &created;
        }
        if (found.size() > 1) {
            LoggerUtils::LogError(
                "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                "Reopening the scene might fix it.");
        } else {
            if (KEEPS_FOUND) found.front()->Owner().MakePersistent();
            LoggerUtils::LogFormat("[Singleton] Using instance already created: {0}", found.front()->Owner().name);
        }
        return found.front();
    }
};

namespace Simple_Utility_Template {

/// The base of the service managers. It differs in one point: a manager found in a scene survives scene changes too.
template <class T>
using Singleton_Template = Singleton<T, true>;

}  // namespace Simple_Utility_Template

using Simple_Utility_Template::Singleton_Template;
