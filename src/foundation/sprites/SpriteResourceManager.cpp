/*
 * Looks pictures up by name through two caches, one for single pictures and one for whole folders,
 * both held by a persistent component that is made on first use.
 */
#include "foundation/sprites/SpriteResourceManager.h"

#include "foundation/core/Persistent.h"

using engine::Picture;

namespace {

// The key is the name as given, without the "sprites/" prefix that the loader gets. A null or
// empty result is stored too, so a missing picture is not searched for again.
template <class Value>
const Value& Cached(engine::NameMap<Value>& cache, std::string_view name, Value (*load)(std::string_view path)) {
    auto entry = cache.find(name);
    if (entry == cache.end()) entry = cache.emplace(name, load("sprites/" + std::string(name))).first;
    return entry->second;
}

}  // namespace

SpriteResourceManager& SpriteResourceManager::Instance() {
    engine::Weak<SpriteResourceManager>& instance = InstanceSlot<SpriteResourceManager>();
    if (!instance) instance = &CreatePersistent<SpriteResourceManager>("SpriteResourceManager");
    return *instance;
}

const Picture* SpriteResourceManager::GetSprite(std::string_view spriteName) {
    return Cached(Instance().m_cachedSprites, spriteName, Picture::Find);
}

const std::vector<const Picture*>& SpriteResourceManager::GetSprites(std::string_view folder) {
    return Cached(Instance().m_cachedFolferSprites, folder, Picture::InFolder);
}

const Picture* SpriteResourceManager::GetDiceSprite(int val) {
    // A value of 3 looks for "sprites/play-screen/dice/3".
    return GetSprite("play-screen/dice/" + std::to_string(val));
}
