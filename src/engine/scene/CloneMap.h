#pragma once

#include <unordered_map>

#include "engine/core/Weak.h"

namespace engine {

/// Which copy belongs to which object or component while a tree is cloned.
class CloneMap {
public:
    void Add(const Tracked& source, Tracked& copy) { m_copies.emplace(&source, &copy); }

    /// The copy of `source`, or `source` itself when it lies outside the cloned tree.
    template <class T>
    T* Map(T* source) const {
        const auto found = m_copies.find(source);
        return found == m_copies.end() ? source : static_cast<T*>(found->second);
    }

private:
    std::unordered_map<const Tracked*, Tracked*> m_copies;
};

}  // namespace engine
