#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

/// Owns every object in the scene. Its searches see active objects only and walk the whole tree, so keep what they
/// find.
class World {
public:
    World();

    /// The hidden parent of the top-level objects.
    static Object& Root();

    /// The first object whose path ends in `path`, or null.
    static Object* Find(std::string_view path);
    static std::vector<Object*> FindTagged(std::string_view tag);
    template <class T>
    static T* Find() {
        return Root().GetInChildren<T>();
    }
    template <class T>
    static std::vector<T*> FindAll() {
        return Root().GetAllInChildren<T>();
    }

    /// Destroys what is not persistent, then makes copies of the children of `scene` the new top-level objects.
    static void ReplaceScene(const Object& scene);
    static void DestroyAll();
    /// Keeps a destroyed object's memory for the callers that are still on the stack.
    static void Bury(std::unique_ptr<Object> object);
    static void FreeBuried();

private:
    static void RescuePersistent(Object& object);

    Object m_root{""};
    std::vector<std::unique_ptr<Object>> m_buried;
};

}  // namespace engine
