#pragma once

#include <string>
#include <vector>

#include "engine/scene/Template.h"

/// One pool of the run: a template, its copies, and how many of them there should be.
struct PreloaderInfo {
    std::string ObjectName;
    const engine::Template* Sample = nullptr;
    /// In the order of their making. One that was left in a scene when that unloaded reads as null and does not count.
    std::vector<engine::Weak<engine::Object>> Entries;
    int NumberToPreload = 0;

    int Size() const;
    int CountFree() const;
    bool IsShort() const { return Size() < NumberToPreload; }
    engine::Object* FirstFree() const;
    /// Appends a copy of the template under `parent`, as active as the template is.
    engine::Object& Grow(engine::Object& parent);

    /// Appends the `T` of each entry in use that has one.
    template <class T>
    void AppendActivated(std::vector<T*>& list) const {
        for (const engine::Object* entry : Entries) {
            if (!entry || !entry->IsActiveSelf()) continue;
            if (T* component = entry->Get<T>()) list.push_back(component);
        }
    }
};
