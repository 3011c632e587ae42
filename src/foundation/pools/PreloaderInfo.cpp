/*
 * Keeps the copies of one pool and reads from each object's own active flag whether it is free, so
 * there is no separate mark to keep in step.
 */
#include "foundation/pools/PreloaderInfo.h"

#include <algorithm>

using engine::Object;

namespace {

bool IsDead(const Object* entry) {
    return entry == nullptr;
}

bool IsFree(const Object* entry) {
    return entry && !entry->IsActiveSelf();
}

}  // namespace

int PreloaderInfo::Size() const {
    // With 10 entries of which 2 read as null this gives 8, so a target of 10 counts as short.
    return static_cast<int>(std::ssize(Entries) - std::ranges::count_if(Entries, IsDead));
}

int PreloaderInfo::CountFree() const {
    return static_cast<int>(std::ranges::count_if(Entries, IsFree));
}

Object* PreloaderInfo::FirstFree() const {
    const auto entry = std::ranges::find_if(Entries, IsFree);
    return entry == Entries.end() ? nullptr : entry->Get();
}

Object& PreloaderInfo::Grow(Object& parent) {
    Object& copy = Sample->Instantiate(&parent);
    Entries.emplace_back(&copy);
    return copy;
}
