#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Shared.h"
#include "engine/scene/Object.h"
#include "foundation/pools/PreloaderInfo.h"

struct LevelConfig;

/// The pools of everything that a run places in the world, one for each template under "preloads/".
///
/// An object is in use while its own active flag is on, so switching it off gives it back, and it may be handed out
/// again in the same frame. Pools fill towards their targets in the background and only grow. An object hangs under
/// the preloader until its user gives it another parent.
class GameObjectPreloader : public engine::Component {
public:
    /// Never null. The first call registers the pools.
    static GameObjectPreloader* Instance();
    /// Registers a pool for every template that qualifies (see `PoolOnly`); does nothing the second time.
    void Init();
    /// From now on only templates whose object carries a `T` qualify for a pool; until then every one does.
    template <class T>
    static void PoolOnly() {
        engine::Shared<Qualifier>().qualifies = [](const engine::Object& sample) { return sample.Get<T>() != nullptr; };
    }

    /// Raises the target of one pool to at least `poolSize`.
    static void PreloadObject(std::string_view objectName, int poolSize);
    /// Raise the target of every skin for a crowd of that size.
    static void PreloadHuman(int poolSize);
    static void PreloadZombie(int poolSize);
    /// Raises the targets for a level whose `Count`s are already vehicle ids and forms, and a horde of `zomCount`.
    static void PreloadLevel(const LevelConfig& workingLevelConfig, int zomCount);
    /// Raises the targets for the start of the first run.
    static void Fetch();
    /// Every pool has reached its target. The fill makes an object every other frame and halts at time scale 0.
    static bool AllObjectsLoaded();

    /// An object of that pool, activated, and made on the spot when none is free. Null when there is no such pool.
    static engine::Object* SpawnGameObject(std::string_view objectName);
    /// The same from the pools NAME_1, NAME_2 and so on, preferring the skin with the most free objects.
    static engine::Object* SpawnGameObjectWithAnySkin(std::string_view objectName);
    /// An object of the pool named after the class `T`, of any skin for humans and zombies; null when there is none.
    /// Parked vehicles are taken by the name of their model instead.
    template <class T>
    static T* Spawn() {
        const engine::Object* object = SpawnOfClass(engine::TypeInfo::Of<T>().Name());
        return object ? object->Get<T>() : nullptr;
    }
    /// Adds one active object to the pool, whatever its target. Null when there is no such pool.
    engine::Object* ForceLoadNextObject(std::string_view objectName);

    /// Switches off every object in use and takes it back under the preloader.
    static void ClearAll();

    /// Refills `list` with the `T` of every object in use, and `listGround` with the `Ground` of those that have one.
    template <class T, class Ground>
    static void QueryAllActivated(std::vector<T*>& list, std::vector<Ground*>& listGround) {
        list.clear();
        listGround.clear();
        for (const PreloaderInfo& pool : Instance()->m_objectsToPreload) {
            pool.AppendActivated(list);
            pool.AppendActivated(listGround);
        }
    }

    /// Refills `list` with the objects in use of the one pool that is named after the class `T`.
    template <class T>
    static void QueryActivated(std::vector<T*>& list) {
        list.clear();
        if (const PreloaderInfo* pool = Instance()->FindPool(engine::TypeInfo::Of<T>().Name())) {
            pool->AppendActivated(list);
        }
    }

    /// The pool of that template, or null.
    PreloaderInfo* FindPool(std::string_view objectName);

private:
    struct Qualifier {
        bool (*qualifies)(const engine::Object& sample) = nullptr;
    };

    void Update() override;
    engine::Routine FillOne(PreloaderInfo* pool);
    engine::Object* Take(PreloaderInfo& pool);
    static engine::Object* SpawnOfClass(std::string_view className);

    /// In the order of registration, which is the order of filling. It never changes after `Init`.
    std::vector<PreloaderInfo> m_objectsToPreload;
    bool m_bBusing = false;
};
