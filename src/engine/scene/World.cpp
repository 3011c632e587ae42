/*
 * Keeps the one tree of live objects, reached through `Shared<World>()`, and searches, replaces
 * and empties it. Replacing a scene goes in steps that depend on each other: persistent objects
 * are moved out of harm's way, the rest is destroyed, and only then are the copies adopted and
 * settled.
 */
#include "engine/scene/World.h"

#include "engine/core/Shared.h"
#include "engine/scene/CloneMap.h"

namespace engine {

World::World() {
    m_root.m_active = true;
    m_root.m_isSceneRoot = true;
}

Object& World::Root() {
    return Shared<World>().m_root;
}

Object* World::Find(std::string_view path) {
    Object* found = nullptr;
    Root().Visit(Include::ActiveOnly, [&](Object& object) {
        // The walk goes on after a match, so the check of `found` is what keeps the first one.
        if (!found && object.PathEndsWith(path)) found = &object;
    });
    return found;
}

std::vector<Object*> World::FindTagged(std::string_view tag) {
    std::vector<Object*> found;
    Root().Visit(Include::ActiveOnly, [&](Object& object) {
        if (object.tag == tag) found.push_back(&object);
    });
    return found;
}

void World::RescuePersistent(Object& object) {
    // Detached, it outlives the parent that is about to be destroyed. Its children go with it, so
    // they are not searched.
    if (object.m_persistent) {
        object.SetParent(nullptr);
        return;
    }
    for (Object* child : object.Children()) RescuePersistent(*child);
}

void World::ReplaceScene(const Object& scene) {
    RescuePersistent(Root());
    for (Object* object : Root().Children()) {
        if (!object->m_persistent) object->Destroy();
    }

    CloneMap clones;
    // The first pass fills `clones`, which the second needs to copy the fields.
    auto copy = scene.CopyTree(clones);
    scene.CopyFieldsTo(*copy, clones);

    // The whole scene is marked active before the first callback, so that its objects can find each other there.
    std::vector<Component*> components;
    for (Object* object : copy->Children()) Root().Adopt(object->Detach()).MarkActive(components);
    Object::Settle(components, 0);
}

void World::DestroyAll() {
    while (Root().ChildCount() > 0) Root().ChildAt(0).Destroy();
}

void World::Bury(std::unique_ptr<Object> object) {
    Shared<World>().m_buried.push_back(std::move(object));
}

void World::FreeBuried() {
    Shared<World>().m_buried.clear();
}

}  // namespace engine
