/*
 * Builds pools of game objects from templates ahead of play and hands the objects out. Init makes
 * one pool per accepted template, the Preload calls raise the pools' targets, and Update fills the
 * short pools one copy at a time through FillOne. The spawn calls take a free object or, when the
 * chosen pool has none, create one at once. The static calls reach the pools through Instance,
 * which creates the preloader on first use.
 */
#include "foundation/pools/GameObjectPreloader.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "engine/core/Error.h"
#include "foundation/config/LevelConfig.h"
#include "foundation/core/LoggerUtils.h"
#include "foundation/core/Persistent.h"
#include "foundation/defines/GameDefines.h"

using engine::Object;

namespace {

constexpr float SECONDS_BEFORE_EACH_COPY = 0.01f;
/// In the choice of a skin, one free object outweighs any difference in size.
constexpr int FREE_OBJECT_SCORE = 100;
/// No more platforms, and no more racing vehicles, are ever in sight together.
constexpr int MOST_IN_SIGHT = 2;

/// A kind of object with a pool for each skin.
struct SkinnedKind {
    std::string_view name;
    int skins;
    int crowdPerCopy;  ///< Every skin gets a copy for each so many of a crowd.
};
constexpr SkinnedKind HUMANS{"HumanObject", 6, 10};
constexpr SkinnedKind ZOMBIES{"ZombieObject", 3, 12};

std::string SkinName(std::string_view objectName, int skin) {
    return fmt::format("{}_{}", objectName, skin);
}

void PreloadSkins(const SkinnedKind& kind, int crowd) {
    // Without this, a crowd of 0 would still ask for (0 - 1) / 10 + 1 = 1 copy, as the division
    // drops the fraction.
    if (crowd <= 0) return;
    for (int skin = 1; skin <= kind.skins; ++skin) {
        // Rounds up: with 10 per copy, a crowd of 10 asks for 1 copy of each skin and a crowd of
        // 11 for 2.
        GameObjectPreloader::PreloadObject(SkinName(kind.name, skin), (crowd - 1) / kind.crowdPerCopy + 1);
    }
}

/// What the placements of one level ask of the pools.
struct LevelNeeds {
    int groundBuffers = 0;
    int movingCars = 0;
    int mostHumans = 0;
    int mostBombs = 0;
    std::set<int> vehicleIds;
    std::set<BonusType> forms;

    void Add(const PlacementObjectInfo& placement) {
        // What Count means depends on the type: a quantity for humans and bombs, a model index for
        // vehicles, a BonusType for bonuses.
        const int count = placement.Count;
        switch (placement.ObjectType) {
            using enum ObjectType;
            case Ground: groundBuffers += placement.MapY < 0 ? 1 : 0; break;
            case Human: mostHumans = std::max(mostHumans, std::min(count, GameDefines::MAX_ZOMBIES)); break;
            // The largest single placement counts, not the sum: 5 and 8 bombs give 8.
            case Bomb: mostBombs = std::max(mostBombs, count); break;
            case CarRace:
            case PlaneRace: ++movingCars; break;
            case Vehicle:
                if (count >= 0 && count < GameDefines::VEHICLE_MODELS) vehicleIds.insert(count);
                break;
            case Bonus:
                if (IsForm(BonusType{count})) forms.insert(BonusType{count});
                break;
            default: break;
        }
    }
};

void PreloadForm(BonusType form, int horde) {
    switch (form) {
        using enum BonusType;
        case Balloons: GameObjectPreloader::PreloadObject("BalloonObject", horde); break;
        case Dragon: GameObjectPreloader::PreloadObject("DragonObject", horde); break;
        case GoldZ: GameObjectPreloader::PreloadObject("GoldZObject", horde); break;
        case Ninja: GameObjectPreloader::PreloadObject("NinjaObject", horde); break;
        case GiantZ: GameObjectPreloader::PreloadObject("GiantZObject", 1); break;
        case Wavelorn: GameObjectPreloader::PreloadObject("WavelornObject", 1); break;
        default: break;
    }
}

}  // namespace

GameObjectPreloader* GameObjectPreloader::Instance() {
    engine::Weak<GameObjectPreloader>& instance = InstanceSlot<GameObjectPreloader>();
    if (!instance) {
        instance = &CreatePersistent<GameObjectPreloader>("GameObjectPreloader");
        instance->Init();
    }
    return instance;
}

void GameObjectPreloader::Init() {
    if (!m_objectsToPreload.empty()) return;
    const auto qualifies = engine::Shared<Qualifier>().qualifies;
    for (const engine::Template* sample : engine::Template::InFolder("preloads")) {
        if (qualifies && !qualifies(sample->Sample())) continue;
        // FindPool returns the first match, so a second pool of the same name could never be
        // reached.
        if (FindPool(sample->Name())) throw engine::Error("two templates under preloads/ are named {}", sample->Name());
        LoggerUtils::LogFormat("preload {0}", sample->Name());
        m_objectsToPreload.push_back({.ObjectName = sample->Name(), .Sample = sample, .Entries = {}});
    }
}

PreloaderInfo* GameObjectPreloader::FindPool(std::string_view objectName) {
    const auto pool = std::ranges::find(m_objectsToPreload, objectName, &PreloaderInfo::ObjectName);
    return pool == m_objectsToPreload.end() ? nullptr : &*pool;
}

void GameObjectPreloader::PreloadObject(std::string_view objectName, int poolSize) {
    if (PreloaderInfo* pool = Instance()->FindPool(objectName)) {
        // Requests do not add up; the largest stands. A target of 10 followed by a request for 4
        // stays 10.
        pool->NumberToPreload = std::max(pool->NumberToPreload, poolSize);
    } else {
        LoggerUtils::LogErrorFormat("[{0}] no exits to preload", objectName);
    }
}

void GameObjectPreloader::PreloadHuman(int poolSize) {
    PreloadSkins(HUMANS, poolSize);
}

void GameObjectPreloader::PreloadZombie(int poolSize) {
    PreloadSkins(ZOMBIES, poolSize);
}

void GameObjectPreloader::PreloadLevel(const LevelConfig& workingLevelConfig, int zomCount) {
    LevelNeeds needs;
    for (const PlacementObjectInfo& placement : workingLevelConfig.PlacementObjects) needs.Add(placement);
    // Adds the largest human group to zomCount before the cap; the zombies and the horde-sized
    // forms share this number.
    const int horde = std::min(GameDefines::MAX_ZOMBIES, needs.mostHumans + zomCount);

    PreloadObject("GroundBufferObject", std::min(MOST_IN_SIGHT, needs.groundBuffers));
    PreloadObject("BonusObject", needs.forms.empty() ? 0 : 1);
    PreloadObject("BombObject", needs.mostBombs);
    PreloadObject("MovingCar", std::min(MOST_IN_SIGHT, needs.movingCars));
    PreloadHuman(needs.mostHumans);
    PreloadZombie(horde);
    for (const BonusType form : needs.forms) PreloadForm(form, horde);
    // Model indices start at 0 and skin numbers at 1, so index 0 asks for VehicleObject_1.
    for (const int vehicleId : needs.vehicleIds) PreloadObject(SkinName("VehicleObject", vehicleId + 1), 1);
}

void GameObjectPreloader::Fetch() {
    constexpr int STREET_PIECES = 4;
    constexpr int COINS = 30;
    constexpr int CROWD = 10;
    PreloadObject("GroundObject", STREET_PIECES);
    PreloadObject("HoleObject", STREET_PIECES);
    PreloadObject("DiamondObject", COINS);
    PreloadZombie(CROWD);
    PreloadHuman(CROWD);
}

bool GameObjectPreloader::AllObjectsLoaded() {
    const GameObjectPreloader& self = *Instance();
    // A pending FillOne counts as not loaded, since it has yet to add its copy.
    return !self.m_bBusing && std::ranges::none_of(self.m_objectsToPreload, &PreloaderInfo::IsShort);
}

void GameObjectPreloader::Update() {
    if (m_bBusing) return;
    const auto pool = std::ranges::find_if(m_objectsToPreload, &PreloaderInfo::IsShort);
    if (pool == m_objectsToPreload.end()) return;
    // Set before the routine starts and cleared at its end, so that the updates in between do not
    // begin another copy.
    m_bBusing = true;
    // The routine keeps this pointer across its wait, so the list of pools must not be rearranged
    // meanwhile.
    StartRoutine(FillOne(&*pool));
}

engine::Routine GameObjectPreloader::FillOne(PreloaderInfo* pool) {
    co_await engine::Seconds{SECONDS_BEFORE_EACH_COPY};
    // The new copy is switched off because nobody has asked for it yet; ForceLoadNextObject hands
    // its copy straight to the caller instead.
    pool->Grow(Owner()).SetActive(false);
    m_bBusing = false;
}

Object* GameObjectPreloader::SpawnGameObject(std::string_view objectName) {
    PreloaderInfo* pool = Instance()->FindPool(objectName);
    return pool ? Instance()->Take(*pool) : nullptr;
}

Object* GameObjectPreloader::SpawnGameObjectWithAnySkin(std::string_view objectName) {
    PreloaderInfo* best = nullptr;
    int bestScore = 0;
    // Zombies stop after skin 3 at the latest; any other name goes on until a numbered pool is
    // missing, so a gap in the numbers ends the search.
    for (int skin = 1; objectName != ZOMBIES.name || skin <= ZOMBIES.skins; ++skin) {
        PreloaderInfo* pool = Instance()->FindPool(SkinName(objectName, skin));
        if (!pool) break;
        // Two free at size 5 score 195 and one free at size 3 scores 97, so the first wins; with
        // none free, sizes 4 and 6 score -4 and -6, and the smaller pool is chosen to grow.
        const int score = pool->CountFree() * FREE_OBJECT_SCORE - pool->Size();
        // A pool without a free object cannot displace one that has some, even where its score is
        // higher: one free at size 150 scores -50, none at size 10 scores -10. On a tie the lower
        // skin number stays.
        if (!best || (score > bestScore && (pool->FirstFree() || !best->FirstFree()))) {
            best = pool;
            bestScore = score;
        }
    }
    if (best) return Instance()->Take(*best);
    LoggerUtils::LogErrorFormat("no exits objectName with skin [{0}] ", objectName);
    return nullptr;
}

Object* GameObjectPreloader::SpawnOfClass(std::string_view className) {
    const bool skinned = className == HUMANS.name || className == ZOMBIES.name;
    Object* object = skinned ? SpawnGameObjectWithAnySkin(className) : SpawnGameObject(className);
    if (!object) LoggerUtils::LogErrorFormat("no have [{0}] in preloads resource", className);
    return object;
}

Object* GameObjectPreloader::Take(PreloaderInfo& pool) {
    Object* object = pool.FirstFree();
    if (!object) return ForceLoadNextObject(pool.ObjectName);
    object->SetActive(true);
    return object;
}

Object* GameObjectPreloader::ForceLoadNextObject(std::string_view objectName) {
    PreloaderInfo* pool = FindPool(objectName);
    if (!pool) return nullptr;
    LoggerUtils::LogFormat("ForceLoadNextObject [{0}] when pool {1}/{2}", objectName, pool->Entries.size(),
                           pool->NumberToPreload);
    return &pool->Grow(Owner());
}

void GameObjectPreloader::ClearAll() {
    GameObjectPreloader& self = *Instance();
    for (const PreloaderInfo& pool : self.m_objectsToPreload) {
        // A copy, because switching an object off runs its callbacks, and those may spawn.
        for (Object* entry : std::vector(pool.Entries)) {
            if (!entry || !entry->IsActiveSelf()) continue;
            entry->SetActive(false);
            // Brings the object back under the preloader, away from any parent that its user has
            // given it.
            entry->SetParent(&self.Owner());
        }
    }
}
