#pragma once

#include <map>
#include <memory>
#include <vector>

#include "foundation/core/Singleton.h"
#include "shell/rewardmotion/AnimTweens.h"

namespace engine {
class Image;
class Sprite;
struct Picture;
}  // namespace engine

/// How each item of a reward appears, travels and arrives.
struct RewardFlight {
    /// Anchored for a flight on a canvas, otherwise in the world.
    engine::Vec2 startPosition{0};
    engine::Weak<engine::Object> target;
    std::shared_ptr<const IAnimTween> startAnim;
    std::shared_ptr<const IAnimMovingTween> moveAnim;
    /// Without one, nothing happens on arrival.
    std::shared_ptr<const IAnimEndMovingTween> endAnim;
    float startDuration = 0;
    float moveDuration = 0;
    float endDuration = 0;
    /// Once for each item, as it arrives.
    engine::Action callBack{};
};

/// Sends a number of icons or objects from a point to a target, out of pools of its own. An item that the pools cannot
/// give is left out.
class BundleRewardMovement : public Singleton_Template<BundleRewardMovement> {
public:
    static void Describe(engine::TypeInfo& type);

    void DoUIAnimRewardMovement(const engine::Picture& sprite, int amoutReward, engine::Object& canvasAnim,
                                const RewardFlight& flight);
    void DoAnimRewardMovement(const engine::Picture& sprite, int amoutReward, const RewardFlight& flight);
    /// With copies of a preloaded object.
    static void DoAnimRewardMovement(const engine::Object& sourceObj, int amoutReward, const RewardFlight& flight);
    static void DoAnimRewardMovement(const std::vector<engine::Object*>& objects, const RewardFlight& flight);

    void addObjectToPool(const engine::Object& sourceObject, int number);
    void removeObjectsFromPool(const engine::Object& sourceObject);
    static void PreloadObject(const engine::Object& sourceObj, int poolSize);
    static void UnloadObjects(const engine::Object& sourceObj);
    static bool AllObjectsLoaded() { return Instance()->allObjectsLoaded; }
    /// The copies in turn, in use or not; null when the object was not preloaded.
    static engine::Object* GetNextObject(const engine::Object& sourceObj, bool activateObject);

    void AddImageAndSpriteToPool();
    /// Null when none is free between the last one taken and the end of the pool.
    engine::Image* GetReadyImageObject(bool setToVisible);
    engine::Sprite* GetReadySpriteObject(bool setToVisible);
    /// Makes it top-level, unscaled, unturned and opaque.
    static void ResetObject(engine::Object& obj);

private:
    struct Pool {
        std::vector<engine::Weak<engine::Object>> copies;
        size_t cursor = 0;
    };

    void OnCreate() override { Owner().MakePersistent(); }
    void Start() override;
    engine::Object* TakeFromImagePool(bool asImage, bool setToVisible);

    int numberOfImagePool = 100;
    /// For a tool that lists the scene; the game draws the same either way.
    bool hidePoolInHierarchy = false;
    std::vector<engine::Object*> objectsToPreload;
    std::vector<int> objectsToPreloadTimes;
    bool allObjectsLoaded = false;
    Pool m_imageSpritePool;
    std::map<const engine::Object*, Pool> instantiatedObjects;
};
