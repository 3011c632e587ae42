#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

/// Hands out reusable copies of the children of its own object, which it hides. A copy is in use while its own active
/// flag is on.
class GameObjectPool : public engine::Component {
public:
    static void Describe(engine::TypeInfo& type);

    /// The children that the pool's object had when this was first asked.
    const std::vector<engine::Weak<engine::Object>>& samples();
    /// Sets the parent of new copies for which the caller names none.
    void SerDefaultHolder(engine::Object* defaultHolder) { m_defaultHolder = defaultHolder; }

    /// The `T` of an active, unscaled copy of the sample; null without a sample or such a component. Only a new copy
    /// goes under `pr`: one that is reused keeps its parent.
    template <class T>
    T* New(const engine::Object* sampleGO, engine::Object* pr) {
        return sampleGO ? Take(*sampleGO, pr).Get<T>() : nullptr;
    }
    /// The same for the sample of that name.
    template <class T>
    T* New(std::string_view objectName, engine::Object* pr = nullptr) {
        return New<T>(FindSample(objectName), pr);
    }
    /// The same for the sample that is named after the class `T`.
    template <class T>
    T* New(engine::Object* pr = nullptr) {
        return New<T>(engine::TypeInfo::Of<T>().Name(), pr);
    }

    /// Switches every copy off where it is.
    void ClearAll();
    int CountActivated() const;

    /// Refills `list` with the `T` of every copy in use that has one.
    template <class T>
    void QueryActivated(std::vector<T*>& list) const {
        list.clear();
        for (const PoolEntry& entry : m_pools) {
            if (T* component = entry.IsInUse() ? entry.gameObject->Get<T>() : nullptr) list.push_back(component);
        }
    }

private:
    struct PoolEntry {
        engine::Weak<engine::Object> gameObject;
        std::string spawnName;

        bool IsInUse() const { return gameObject && gameObject->IsActiveSelf(); }
    };

    void Start() override;
    const engine::Object* FindSample(std::string_view objectName);
    engine::Object& Take(const engine::Object& sample, engine::Object* parent);

    std::optional<std::vector<engine::Weak<engine::Object>>> m_samples;
    engine::Weak<engine::Object> m_defaultHolder;
    std::vector<PoolEntry> m_pools;
};
