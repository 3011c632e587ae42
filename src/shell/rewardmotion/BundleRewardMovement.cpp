/*
 * Flies reward items through three stages, appearing, travelling and arriving, each begun by the
 * callback of the one before. Icons come from a pool of objects that carry both an `Image` and a
 * `Sprite`, one of them enabled for each use. Other objects are flown as clones, from pools keyed
 * by their source. An icon is free while it is switched off, and the end of its flight does that;
 * clones are handed out in rotation.
 */
#include "shell/rewardmotion/BundleRewardMovement.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

constexpr int ITEM_ORDER = 100;
constexpr float UI_ITEM_SIZE = 50;

// The stages finish after this call has returned, so the lambdas copy the flight, which keeps its
// shared animations alive. The item is held by reference and must outlive its flight. `startAnim`
// has to be set, and `moveAnim` too wherever there is a target.
void Fly(Object& item, const RewardFlight& flight, bool onCanvas) {
    const Action arrive = [&item, flight] {
        // Switched off before the end animation, so an icon is free again while the target is
        // still answering.
        item.SetActive(false);
        // The target is held weakly and may have gone during the flight. Then the end animation is
        // left out, and `callBack` with it.
        if (flight.endAnim && flight.target) {
            flight.endAnim->DoAnim(*flight.target, flight.endDuration, /*isDoEndCallBackInstantly=*/true,
                                   flight.callBack);
        }
    };
    const Action travel = [=, &item] {
        // A target that went while the item was appearing leaves nowhere to travel, so the item is
        // just put away.
        if (!flight.target) {
            arrive();
        } else if (onCanvas) {
            flight.moveAnim->DoUIMoveAnim(item, *flight.target, flight.moveDuration, arrive);
        } else {
            flight.moveAnim->DoMoveAnim(item, *flight.target, flight.moveDuration, arrive);
        }
    };
    if (onCanvas) {
        flight.startAnim->DoUIAnim(flight.startPosition, item, flight.startDuration, travel);
    } else {
        flight.startAnim->DoAnim(flight.startPosition, item, flight.startDuration, travel);
    }
}

}  // namespace

void BundleRewardMovement::Describe(TypeInfo& type) {
    Component::Describe(type);
    using Self = BundleRewardMovement;
    type.Field("numberOfImagePool", &Self::numberOfImagePool).Field("objectsToPreload", &Self::objectsToPreload);
    type.Field("objectsToPreloadTimes", &Self::objectsToPreloadTimes)
        .Field("hidePoolInHierarchy", &Self::hidePoolInHierarchy);
}

void BundleRewardMovement::Start() {
    AddImageAndSpriteToPool();
    // The two lists are paired by index and the shorter one decides: with three objects and two
    // counts, the third object gets no copies.
    for (size_t i = 0; i < std::min(objectsToPreload.size(), objectsToPreloadTimes.size()); ++i) {
        addObjectToPool(*objectsToPreload[i], objectsToPreloadTimes[i]);
    }
    allObjectsLoaded = true;
}

void BundleRewardMovement::DoUIAnimRewardMovement(const Picture& sprite, int amoutReward, Object& canvasAnim,
                                                  const RewardFlight& flight) {
    for (int i = 0; i < amoutReward; ++i) {
        Image* image = GetReadyImageObject(true);
        if (!image) continue;
        image->picture = &sprite;
        // The pool hands its items out top-level, so the icon has to be put under the canvas
        // object before the flight places it.
        image->Owner().SetParentInPlace(&canvasAnim);
        image->Owner().size = Vec2{UI_ITEM_SIZE};
        Fly(image->Owner(), flight, /*onCanvas=*/true);
    }
}

void BundleRewardMovement::DoAnimRewardMovement(const Picture& sprite, int amoutReward, const RewardFlight& flight) {
    for (int i = 0; i < amoutReward; ++i) {
        Sprite* item = GetReadySpriteObject(true);
        if (!item) continue;
        item->picture = &sprite;
        Fly(item->Owner(), flight, /*onCanvas=*/false);
    }
}

void BundleRewardMovement::DoAnimRewardMovement(const Object& sourceObj, int amoutReward, const RewardFlight& flight) {
    for (int i = 0; i < amoutReward; ++i) DoAnimRewardMovement({GetNextObject(sourceObj, true)}, flight);
}

void BundleRewardMovement::DoAnimRewardMovement(const std::vector<Object*>& objects, const RewardFlight& flight) {
    for (Object* object : objects) {
        // `GetNextObject` gives null for an object without a pool or a copy that has been
        // destroyed, and the overload above passes that on.
        if (!object) continue;
        ResetObject(*object);
        Fly(*object, flight, /*onCanvas=*/false);
    }
}

void BundleRewardMovement::addObjectToPool(const Object& sourceObject, int number) {
    // The first call for an object creates its pool and later ones add to it. A `number` of 0
    // leaves an empty pool, which `GetNextObject` treats like none.
    Pool& pool = instantiatedObjects[&sourceObject];
    for (int i = 0; i < number; ++i) pool.copies.emplace_back(&sourceObject.Clone())->SetActive(false);
}

void BundleRewardMovement::removeObjectsFromPool(const Object& sourceObject) {
    // Taking the pool out of the map first means that no copy can be handed out while they are
    // being destroyed.
    const auto pool = instantiatedObjects.extract(&sourceObject);
    if (!pool) {
        Log::Info(fmt::format("[BundleRewardMovement] There is no pool of {} (ID:{})", sourceObject.name,
                              fmt::ptr(&sourceObject)));
        return;
    }
    for (auto copy = pool.mapped().copies.rbegin(); copy != pool.mapped().copies.rend(); ++copy) {
        // The pool holds its copies weakly, so some may already be gone.
        if (*copy) (*copy)->Destroy();
    }
}

void BundleRewardMovement::PreloadObject(const Object& sourceObj, int poolSize) {
    Instance()->addObjectToPool(sourceObj, poolSize);
}

void BundleRewardMovement::UnloadObjects(const Object& sourceObj) {
    Instance()->removeObjectsFromPool(sourceObj);
}

Object* BundleRewardMovement::GetNextObject(const Object& sourceObj, bool activateObject) {
    const auto found = Instance()->instantiatedObjects.find(&sourceObj);
    if (found == Instance()->instantiatedObjects.end() || found->second.copies.empty()) {
        Log::Problem(fmt::format("[BundleRewardMovement.GetNextPoolObject()] Object hasn't been preloaded: {} (ID:{})",
                                 sourceObj.name, fmt::ptr(&sourceObj)));
        return nullptr;
    }
    auto& [copies, cursor] = found->second;
    // The exchange gives the current index and stores the next: with three copies it runs 0, 1, 2,
    // 0. The check above has ruled out an empty pool, so the remainder has a divisor.
    Object* copy = copies[std::exchange(cursor, (cursor + 1) % copies.size())];
    if (copy && activateObject) copy->SetActive(true);
    return copy;
}

void BundleRewardMovement::AddImageAndSpriteToPool() {
    for (int i = 0; i < numberOfImagePool; ++i) {
        Object& item = Object::Create("ImageSpriteObject");
        item.SetActive(false);
        // The manager is persistent as well, and its pool has to last as long as it does.
        item.MakePersistent();
        // Both components are added up front, so that any item can serve on a canvas or in the
        // world; `TakeFromImagePool` picks one.
        item.Add<Sprite>();
        item.Add<Image>();
        auto& sorting = item.Add<SortingGroup>();
        sorting.SetLayer("UI");
        sorting.order = ITEM_ORDER;
        m_imageSpritePool.copies.emplace_back(&item);
    }
}

Object* BundleRewardMovement::TakeFromImagePool(bool asImage, bool setToVisible) {
    auto& [copies, cursor] = m_imageSpritePool;
    for (size_t i = cursor; i < copies.size(); ++i) {
        Object* item = copies[i];
        // Passes over items that were destroyed or are still in flight.
        if (!item || item->IsActiveSelf()) continue;
        item->Require<Image>().SetEnabled(asImage);
        item->Require<Sprite>().SetEnabled(!asImage);
        // Reset before it is switched on, so that nothing of its last flight shows.
        ResetObject(*item);
        item->SetActive(setToVisible);
        // Taking the last of 100 items gives (99 + 1) % 100 = 0, so the next search starts at the
        // front.
        cursor = (i + 1) % copies.size();
        return item;
    }
    return nullptr;
}

Image* BundleRewardMovement::GetReadyImageObject(bool setToVisible) {
    const Object* item = TakeFromImagePool(/*asImage=*/true, setToVisible);
    return item ? item->Get<Image>() : nullptr;
}

Sprite* BundleRewardMovement::GetReadySpriteObject(bool setToVisible) {
    const Object* item = TakeFromImagePool(/*asImage=*/false, setToVisible);
    return item ? item->Get<Sprite>() : nullptr;
}

void BundleRewardMovement::ResetObject(Object& obj) {
    obj.SetParentInPlace(nullptr);
    obj.scale = Vec2{1};
    obj.rotation = 0;
    // Undoes a fade from an earlier flight. Only the alpha is touched, so a tint stays.
    for (Graphic* graphic : obj.GetAllInChildren<Graphic>()) graphic->color.a = 1;
}
