/*
 * Keeps copies of effect templates for reuse, found by the template's address. Spawn takes the
 * first switched-off copy or has Grow make one, so whatever switches a copy off thereby returns
 * it.
 */
#include "engine/animation/EffectPool.h"

namespace engine {

void EffectPool::Reserve(const Template& effect, int count) {
    while (std::ssize(m_copies[&effect]) < count) Grow(effect);
}

Object& EffectPool::Spawn(const Template& effect, Vec2 worldPosition, Object* parent) {
    auto& copies = m_copies[&effect];
    // Destroyed copies go first, since the search below dereferences what it visits.
    std::erase_if(copies, [](const Weak<Object>& copy) { return copy.IsExpired(); });
    const auto free = std::ranges::find_if(copies, [](const Object* copy) { return !copy->IsActiveSelf(); });
    // Grow appends to this same vector, which may invalidate `free`, so the iterator must not be
    // used after this line.
    Object& copy = free == copies.end() ? Grow(effect) : **free;
    copy.SetParent(parent);
    copy.SetWorldPosition(worldPosition);
    copy.SetActive(true);
    return copy;
}

void EffectPool::SwitchAllOff() {
    for (const auto& [effect, copies] : m_copies) {
        for (Object* copy : copies) {
            if (copy) copy->SetActive(false);
        }
    }
}

Object& EffectPool::Grow(const Template& effect) {
    if (!m_shelf) {
        m_shelf = &Object::Create("EffectPool");
        m_shelf->MakePersistent();
        m_shelf->SetActive(false);
    }
    Object& copy = effect.Instantiate(m_shelf);
    copy.SetActive(false);
    m_copies[&effect].emplace_back(&copy);
    return copy;
}

}  // namespace engine
