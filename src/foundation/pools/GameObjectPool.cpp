/*
 * Lends copies of sample objects and needs no call to return them: switching a copy off frees it
 * for the next Take. Entries are added when no idle copy fits and are not removed; those whose
 * object has gone are passed over.
 */
#include "foundation/pools/GameObjectPool.h"

#include <algorithm>

#include "engine/scene/Fields.h"

using engine::Object;

void GameObjectPool::Describe(engine::TypeInfo& type) {
    Component::Describe(type);
    type.Field("m_defaultHolder", &GameObjectPool::m_defaultHolder);
}

const std::vector<engine::Weak<Object>>& GameObjectPool::samples() {
    if (!m_samples) {
        // Taken once, so objects put under the pool later do not become samples.
        const std::vector<Object*> children = Owner().Children();
        m_samples.emplace(children.begin(), children.end());
    }
    return *m_samples;
}

void GameObjectPool::Start() {
    for (Object* sample : samples()) {
        if (sample) sample->SetActive(false);
    }
}

const Object* GameObjectPool::FindSample(std::string_view objectName) {
    for (const Object* sample : samples()) {
        if (sample && sample->name == objectName) return sample;
    }
    return nullptr;
}

Object& GameObjectPool::Take(const Object& sample, Object* parent) {
    const auto free = std::ranges::find_if(m_pools, [&](const PoolEntry& entry) {
        // Copies are matched by the sample's name, so samples of one name share their copies.
        return entry.gameObject && !entry.IsInUse() && entry.spawnName == sample.name;
    });
    Object* copy = free == m_pools.end() ? nullptr : free->gameObject.Get();
    if (!copy) {
        copy = &sample.Clone(parent ? parent : m_defaultHolder.Get());
        m_pools.push_back({copy, sample.name});
    }
    // An earlier user may have left a reused copy at another scale.
    copy->scale = engine::Vec2{1};
    copy->SetActive(true);
    return *copy;
}

void GameObjectPool::ClearAll() {
    for (const PoolEntry& entry : m_pools) {
        if (entry.gameObject) entry.gameObject->SetActive(false);
    }
}

int GameObjectPool::CountActivated() const {
    return static_cast<int>(std::ranges::count_if(m_pools, &PoolEntry::IsInUse));
}
