#pragma once

#include <string>
#include <vector>

#include "engine/scene/Object.h"

/// Makes screens from the templates that are named after their classes, and sizes lists of like entries.
class UIHelper : public engine::Component {
public:
    /// Made on first use; it survives scene changes.
    static UIHelper* Instance();

    /// An active, unscaled copy of "prefabs/<T>" at the origin of its parent. Null when there is no such template.
    template <class T>
    static T* New(engine::Object* parentHolder = nullptr) {
        const engine::Object* object = NewObject(engine::TypeInfo::Of<T>().Name(), parentHolder);
        return object ? object->Get<T>() : nullptr;
    }

    /// Switches the first `size` entries on and the rest off. Missing ones are cloned from the first, beside it.
    template <class T>
    static void ResizeListEntries(std::vector<T*>& entries, int size) {
        if (!entries.empty()) ResizeListEntries(entries, *entries.front(), entries.front()->Owner().Parent(), size);
    }

    /// The same, with the missing ones cloned from `sample` under `pr`.
    template <class T>
    static void ResizeListEntries(std::vector<T*>& entries, const T& sample, engine::Object* pr, int size) {
        while (std::ssize(entries) < size) entries.push_back(&sample.Owner().Clone(pr).template Require<T>());
        for (int i = 0; i < std::ssize(entries); ++i) entries[i]->Owner().SetActive(i < size);
    }

    /// The same for the children of `holder`, which are all `T`s. Answers the `size` that are switched on.
    template <class T>
    static std::vector<T*> ResizeChildren(engine::Object& holder, int size) {
        std::vector<T*> entries = holder.GetAllInChildren<T>(engine::Include::Inactive);
        ResizeListEntries(entries, size);
        if (std::ssize(entries) > size) entries.resize(size);
        return entries;
    }

private:
    static engine::Object* NewObject(const std::string& className, engine::Object* parent);
};
