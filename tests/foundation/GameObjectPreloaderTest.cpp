/*
 * Checks pools that are filled ahead of need from templates under "preloads". Preload calls set a
 * target for each pool, frames then create objects until the targets are met, and Spawn takes a
 * free object or makes another. An object is free when its own active flag is off, which is the
 * state that spawning, clearing and querying all share. The fixture replaces the shipped templates
 * by bare ones, so the pools and their names are known.
 */
#include "foundation/pools/GameObjectPreloader.h"

#include <map>

#include "FoundationTest.h"
#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/scene/Registry.h"
#include "foundation/config/LevelConfig.h"

using engine::Object;
using Pools = GameObjectPreloader;

namespace {

// The others derive from this component, so a query for it finds objects of each kind.
struct Actor : engine::Component {};
struct HoleObject : Actor {};
struct GroundObject : Actor {};
struct HumanObject : Actor {};

class GameObjectPreloaderTest : public FoundationTest {
protected:
    GameObjectPreloaderTest() {
        // All this has to happen before the first call of Instance(): the shipped templates go,
        // the components become known to the registry, and only templates with an Actor are given
        // pools.
        RemoveResource("preloads");
        engine::Shared<engine::Registry>().Add<Actor, HoleObject, GroundObject, HumanObject>();
        Pools::PoolOnly<Actor>();
        AddTemplates("HoleObject", {"HoleObject"});
        AddTemplates("GroundObject", {"GroundObject", "GroundBufferObject"});
        AddTemplates("HumanObject", {"HumanObject_1", "HumanObject_2", "HumanObject_3"});
        AddTemplates("Actor", {"ZombieObject_3", "BombObject", "MovingCar", "BonusObject", "BalloonObject",
                               "GiantZObject", "NinjaObject", "RiderZObject", "VehicleObject_1", "VehicleObject_9"});
    }

    void AddTemplates(const std::string& component, const std::vector<std::string>& poolNames) {
        for (const std::string& name : poolNames) {
            SetResource("preloads/" + name + ".json", "{\"" + component + "\": {}}");
            names.push_back(name);
        }
    }

    // The name must belong to a pool, since the result of the search is used without a check.
    static PreloaderInfo& Pool(const std::string& name) { return *Pools::Instance()->FindPool(name); }

    /// The pools that have a target.
    std::map<std::string, int> Targets() const {
        std::map<std::string, int> targets;
        for (const std::string& name : names) {
            if (Pool(name).NumberToPreload > 0) targets[name] = Pool(name).NumberToPreload;
        }
        return targets;
    }

    static void Stock(const std::string& name, int free, int size) {
        // Makes new objects one by one and leaves the first ones switched off: with free 1 and
        // size 2, entry 0 is free and entry 1 in use.
        for (int i = 0; i < size; ++i) Pools::Instance()->ForceLoadNextObject(name)->SetActive(i >= free);
    }

    std::vector<std::string> names;
};

PlacementObjectInfo Placed(ObjectType type, int count, int lane = 0) {
    return {.ObjectType = type, .MapY = lane, .Count = count};
}

TEST_F(GameObjectPreloaderTest, OnlyTemplatesOfRunObjectsGetAPool) {
    // The Actor sits on a child and not on the template's own object, which is not enough for a
    // pool.
    SetResource("preloads/Notes.json", R"({"/Note": {"Actor": {}}})");
    EXPECT_EQ(Pools::Instance()->FindPool("Notes"), nullptr);
    EXPECT_NE(Pools::Instance()->FindPool("HoleObject"), nullptr);
}

TEST_F(GameObjectPreloaderTest, CrowdsAreSpreadOverSkinsAndTargetsOnlyRise) {
    // The numbers fit one human of each skin for every 10 in the crowd and one zombie of each for
    // every 12, rounded up: 100 gives 10 and 9. The final crowd of 1 lowers nothing.
    for (const auto& [crowd, humans, zombies] :
         {std::tuple(0, 0, 0), {10, 1, 1}, {11, 2, 1}, {12, 2, 1}, {13, 2, 2}, {100, 10, 9}, {1, 10, 9}}) {
        Pools::PreloadHuman(crowd);
        Pools::PreloadZombie(crowd);
        EXPECT_EQ(Pool("HumanObject_2").NumberToPreload, humans) << crowd;
        EXPECT_EQ(Pool("ZombieObject_3").NumberToPreload, zombies) << crowd;
    }
}

TEST_F(GameObjectPreloaderTest, ALevelRaisesTheTargetsOfWhatItPlaces) {
    using enum ObjectType;
    LevelConfig level;
    // For a vehicle, Count chooses which one: 8 below leads to VehicleObject_9, so 9 and -1 here
    // lead to names without a pool. Ground in lane 0 asks for nothing either.
    level.PlacementObjects = {Placed(Ground, 1), Placed(Vehicle, 9), Placed(Vehicle, -1), Placed(Bonus, 11),
                              Placed(Hole, 1)};
    Pools::PreloadLevel(level, 0);
    EXPECT_TRUE(Targets().empty());

    level.PlacementObjects = {Placed(Ground, 1, -1), Placed(Ground, 1, -1), Placed(Ground, 1, -1), Placed(CarRace, 10),
                              Placed(PlaneRace, 10), Placed(Human, 20),     Placed(Human, 3),      Placed(Bomb, 3),
                              Placed(Bomb, 2),       Placed(Vehicle, 8),    Placed(Bonus, 6),      Placed(Bonus, 3),
                              Placed(Bonus, 10)};
    Pools::PreloadLevel(level, 95);
    // The largest placement counts, not the sum: bombs of 3 and 2 ask for 3, and crowds of 20 and
    // 3 ask for two of each skin, where 23 would ask for three.
    const std::map<std::string, int> expected = {
        {"GroundBufferObject", 2}, {"MovingCar", 2},       {"HumanObject_1", 2}, {"HumanObject_2", 2},
        {"HumanObject_3", 2},      {"ZombieObject_3", 9},  {"BombObject", 3},    {"VehicleObject_9", 1},
        {"BonusObject", 1},        {"BalloonObject", 100}, {"GiantZObject", 1}};
    EXPECT_EQ(Targets(), expected);
}

TEST_F(GameObjectPreloaderTest, FillsPoolAfterPoolEveryOtherFrameOfGameTime) {
    Pools::PreloadObject("HoleObject", 1);
    Pools::PreloadObject("BombObject", 2);
    // One object every other frame makes two bombs in four frames. The hole was requested first
    // but waits until the bomb pool is full.
    Frames(4);
    EXPECT_EQ(Pool("BombObject").CountFree(), 2);
    EXPECT_EQ(Pool("HoleObject").Size(), 0);

    // With game time stopped nothing is loaded, so the hole is still missing after ten frames.
    engine::Time::SetScale(0);
    Frames(10);
    EXPECT_FALSE(Pools::AllObjectsLoaded());

    // The pools and their targets outlast the scene, and loading carries on in the next one.
    ChangeScene();
    engine::Time::SetScale(1);
    Frames(1);
    EXPECT_TRUE(Pools::AllObjectsLoaded());
}

TEST_F(GameObjectPreloaderTest, ReusesWhatIsSwitchedOffAndGrowsWhenDry) {
    Object& holder = Object::Create("holder");
    Object* first = Pools::SpawnGameObject("BombObject");
    first->SetParent(&holder);
    // The object is inactive through its parent, but its own flag is still on, so it must not be
    // handed out a second time.
    holder.SetActive(false);
    Object* second = Pools::SpawnGameObject("BombObject");
    EXPECT_NE(second, first) << "only an object's own flag frees it";
    EXPECT_TRUE(second->IsActive());

    // Clearing also brings objects back from other parents to the pool's own object.
    Pools::ClearAll();
    EXPECT_EQ(first->Parent(), &Pools::Instance()->Owner());
    EXPECT_EQ(Pools::SpawnGameObject("BombObject"), first);
    EXPECT_TRUE(first->IsActive());
    EXPECT_EQ(Pools::SpawnGameObject("Nothing"), nullptr);
    // The pool exists, but its name has no numbered skins to choose from.
    EXPECT_EQ(Pools::SpawnGameObjectWithAnySkin("BombObject"), nullptr);
}

TEST_F(GameObjectPreloaderTest, PrefersTheSkinWithMostFreeThenTheSmallest) {
    Stock("HumanObject_1", 2, 5);
    Stock("HumanObject_2", 2, 3);
    Stock("HumanObject_3", 0, 3);
    std::string skins;
    // The size of the literal includes its terminating zero and so equals the length of
    // "HumanObject_"; the character at that index is the skin's digit.
    for (int i = 0; i < 6; ++i) skins += Pools::Spawn<HumanObject>()->Owner().name.at(std::size("HumanObject"));
    // Skins 1 and 2 both have two free, and the smaller pool 2 goes first. Then 1 has more, then
    // they tie at one, then 1 has the last. With none free, pools 2 and 3 tie at three objects; 2
    // grows to four, which leaves 3 the smallest.
    EXPECT_EQ(skins, "212123");
}

TEST_F(GameObjectPreloaderTest, QueriesSeeWhatIsInUse) {
    Stock("HoleObject", 1, 2);
    Stock("GroundBufferObject", 0, 1);
    Stock("HumanObject_1", 0, 1);
    // The lists start with a null entry to show that a query empties them before it fills them.
    std::vector<Actor*> all{nullptr};
    std::vector<GroundObject*> grounds{nullptr};
    Pools::QueryAllActivated(all, grounds);
    // One hole, one ground and one human are in use; the free hole is not counted.
    EXPECT_EQ(all.size(), 3u);
    EXPECT_EQ(grounds.size(), 1u);

    std::vector<HoleObject*> holes;
    Pools::QueryActivated(holes);
    EXPECT_EQ(holes, std::vector{Pool("HoleObject").Entries[1]->Get<HoleObject>()});
    std::vector<HumanObject*> humans{nullptr};
    Pools::QueryActivated(humans);
    // A human from HumanObject_1 is in use, yet this query does not see it: it does not reach
    // pools with a numbered name, unlike the query for all.
    EXPECT_TRUE(humans.empty());
}

TEST_F(GameObjectPreloaderTest, ObjectsLostWithTheirSceneAreMadeAgain) {
    Pools::PreloadObject("BombObject", 1);
    Object* bomb = Pools::SpawnGameObject("BombObject");
    // Moved out of the pool into the scene, the bomb is destroyed along with the scene.
    bomb->SetParent(&Object::Create("holder"));
    bomb->SetActive(false);
    ChangeScene();
    // The pool still remembers the lost object here, so clearing has to cope with entries that no
    // longer exist. The target of 1 stands, and the next frames make a replacement.
    Pools::ClearAll();
    EXPECT_FALSE(Pools::AllObjectsLoaded());
    Frames(2);
    EXPECT_EQ(Pool("BombObject").CountFree(), 1);
}

}  // namespace
