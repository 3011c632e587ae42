#pragma once

#include <map>
#include <vector>

#include "engine/scene/Template.h"

namespace engine {

/// Hands out copies of effect templates, and takes a copy to be free again once it is switched off. The app has one:
/// `Shared<EffectPool>()`.
class EffectPool {
public:
    /// Makes sure of that many copies, so that none is made in the middle of the action.
    void Reserve(const Template& effect, int count);
    /// A free or new copy, placed under `parent` and then switched on.
    Object& Spawn(const Template& effect, Vec2 worldPosition, Object* parent = nullptr);
    void SwitchAllOff();

private:
    Object& Grow(const Template& effect);

    std::map<const Template*, std::vector<Weak<Object>>> m_copies;
    Weak<Object> m_shelf;
};

}  // namespace engine
