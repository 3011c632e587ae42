#pragma once

#include <string_view>

#include "engine/core/NameMap.h"
#include "engine/scene/TypeInfo.h"

namespace engine {

/// The component types that templates may name, by their class names. The app has one: `Shared<Registry>()`.
class Registry {
public:
    template <class... Types>
    void Add() {
        (m_types.emplace(TypeInfo::Of<Types>().Name(), &TypeInfo::Of<Types>()), ...);
    }

    const TypeInfo* Find(std::string_view name) const {
        const auto found = m_types.find(name);
        return found == m_types.end() ? nullptr : found->second;
    }

private:
    NameMap<const TypeInfo*> m_types;
};

}  // namespace engine
