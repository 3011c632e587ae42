#pragma once

#include <string>
#include <utility>

#include "engine/core/Shared.h"
#include "engine/scene/Object.h"

/// A `T` on a new top-level object that survives scene changes. Its OnCreate runs inside this call.
template <class T>
T& CreatePersistent(std::string objectName) {
    engine::Object& object = engine::Object::Create(std::move(objectName));
    object.MakePersistent();
    return object.Add<T>();
}

/// Where a manager with an accessor of its own keeps its one instance. Reads as null before that is made and after it
/// is gone.
template <class T>
engine::Weak<T>& InstanceSlot() {
    return engine::Shared<engine::Weak<T>>();
}
