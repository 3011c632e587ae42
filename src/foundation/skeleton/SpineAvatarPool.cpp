/*
 * Clones animators from a set of named samples and keeps each clone for reuse. The samples are
 * collected once, by the first call that needs them. New looks up the name there, then searches
 * m_pools for a free clone and makes one only when it finds none. Update polls the clones marked
 * as in use and moves those that were switched off back under the holder.
 */
#include "foundation/skeleton/SpineAvatarPool.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "foundation/core/LoggerUtils.h"
#include "foundation/core/Persistent.h"

using engine::Animator;
using engine::Object;

namespace {

// Walks up from the sample to the root: a sample "b" below a child "a" of the root gets "a_b", and
// a direct child "a" just "a".
std::string KeyBelow(const Object& root, const Object& sample) {
    const bool outermost = &sample == &root || sample.Parent() == &root;
    return outermost ? sample.name : KeyBelow(root, *sample.Parent()) + "_" + sample.name;
}

}  // namespace

void SpineAvatarPool::Describe(engine::TypeInfo& type) {
    Component::Describe(type);
    type.Field("m_unsedHolder", &SpineAvatarPool::m_unsedHolder);
}

SpineAvatarPool* SpineAvatarPool::Instance() {
    engine::Weak<SpineAvatarPool>& instance = InstanceSlot<SpineAvatarPool>();
    if (instance) return instance;
    if (const engine::Template* prefab = engine::Template::Find("prefabs/SpineAvatarPool")) {
        Object& object = prefab->Instantiate();
        object.MakePersistent();
        instance = object.Get<SpineAvatarPool>();
    }
    return instance;
}

void SpineAvatarPool::Init() {
    for (Object* child : Owner().Children()) child->SetActive(false);
    samples();
}

const SpineAvatarPool::Samples& SpineAvatarPool::samples() {
    if (m_samples) return *m_samples;
    m_samples.emplace();
    // Inactive ones are included because Init has hidden the children by the time it collects
    // them.
    for (Animator* sample : Owner().GetAllInChildren<Animator>(engine::Include::Inactive)) {
        const std::string key = KeyBelow(Owner(), sample->Owner());
        if (!m_samples->emplace(key, sample).second) throw engine::Error("two avatar samples are named {}", key);
    }
    return *m_samples;
}

Animator* SpineAvatarPool::New(std::string_view spineName, Object* pr) {
    const auto sample = samples().find(spineName);
    if (sample == samples().end()) {
        LoggerUtils::LogErrorFormat("Dont have spine {0}", spineName);
        return nullptr;
    }
    if (!sample->second) return nullptr;

    // A clone that was destroyed stays in the list and is passed over. One that only its parent
    // hid is still active itself, so it is not free until Update has put it away.
    auto entry = std::ranges::find_if(m_pools, [spineName](const SpineInfo& info) {
        return info.spawnName == spineName && info.gameObject() && !info.gameObject()->IsActiveSelf();
    });
    if (entry == m_pools.end()) {
        const Object& copy = sample->second->Owner().Clone(pr ? pr : m_unsedHolder.Get());
        entry = m_pools.insert(m_pools.end(), {copy.Get<Animator>(), std::string(spineName)});
    }
    entry->bInUsed = true;
    Animator* animation = entry->skeletonAnimation;
    // The last user may have changed the scale of a reused clone.
    animation->Owner().scale = engine::Vec2{1};
    animation->Owner().SetActive(true);
    return animation;
}

void SpineAvatarPool::ClearAll() {
    for (const SpineInfo& info : m_pools) {
        if (Object* copy = info.gameObject()) PutAway(*copy);
    }
}

void SpineAvatarPool::Update() {
    for (SpineInfo& info : m_pools) {
        Object* copy = info.gameObject();
        if (!info.bInUsed || !copy) continue;
        // Only the direct parent is looked at: a clone stays in use when an object further up is
        // switched off.
        if (copy->IsActiveSelf() && (!copy->Parent() || copy->Parent()->IsActiveSelf())) continue;
        info.bInUsed = false;
        PutAway(*copy);
    }
}

void SpineAvatarPool::PutAway(Object& copy) {
    // Also one that only its parent hid: it would show again under the holder, and never count as free.
    copy.SetActive(false);
    copy.SetParent(m_unsedHolder);
}
