/*
 * Puts bombs, vehicles and racing cars into a running game and checks what they do to the horde,
 * the mission counters, the coins and the day's statistics. Most tests start on a street, spawn an
 * obstacle high above the runners and call its methods directly, so that nothing else touches it;
 * the others let the horde run into obstacles of the level. Obstacles come from pools, so several
 * tests use one twice to see that its last use leaves no trace.
 */
#include "WorldTest.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "foundation/statistics/LocalStatisticsTracker.h"
#include "run/HumanObject.h"
#include "run/horde/BasePlayerObject.h"
#include "world/coins/DiamondObject.h"
#include "world/obstacles/BombObject.h"
#include "world/obstacles/MovingCar.h"
#include "world/obstacles/VehicleObject.h"

using namespace engine;

namespace {

constexpr int BIN = 0;
constexpr int CAR = 2;
constexpr int BUS = 4;
constexpr int TANK = 5;

class Obstacles : public WorldTest {
protected:
    /// In sight, but high above the horde.
    static constexpr Vec2 ALOFT{4, 5};

    static VehicleObject& Park(int model) {
        // The names count from 1 and the models from 0: model 2 is spawned as VehicleObject_3.
        Object& object = *GameObjectPreloader::SpawnGameObject("VehicleObject_" + std::to_string(model + 1));
        object.SetParent(&run().objectHolder());
        auto& vehicle = object.Require<VehicleObject>();
        vehicle.SetMapPos(ALOFT);
        vehicle.Setup(model);
        return vehicle;
    }

    static BombObject& Lay() {
        auto& bomb = *run().SpawnGameObject<BombObject>();
        bomb.SetMapPos(ALOFT);
        bomb.Setup();
        return bomb;
    }

    static MovingCar& Race(float x, bool plane = false) {
        auto& car = *run().SpawnGameObject<MovingCar>();
        car.SetMoveArea({x, ALOFT.y}, {6, 1}, plane);
        return car;
    }

    static const std::string& Counter(const VehicleObject& vehicle) {
        return vehicle.Owner().At<Text>("Counter/Count").text;
    }
    // Passengers are children of their vehicle until they leave it, so this falls to 0 once it is
    // flipped.
    static size_t Passengers(const VehicleObject& vehicle) {
        return vehicle.Owner().GetAllInChildren<HumanObject>().size();
    }
    static const SESSION_DATA& Statistics() { return LocalStatisticsTracker::Instance()->sessionData; }
    static Object* Head() { return &run().GetHeadZombie()->Owner(); }
};

TEST_F(Obstacles, AHordeReportsEachJumpOnce) {
    StartRun(Level(Flat(8) + ".." + Flat(20) + ".." + Flat(30), {At(40, ObjectType::Vehicle, 3)}), 8);
    autopilot.SetEnabled(true);
    // The reference stays bound to a running count, so it is read again after each stretch.
    const int& holes = Counting(MissionTrigger::JUMP_HOLE);
    // The holes are at columns 8 and 30, both behind the horde by now. Eight runners jumped each
    // of them, yet each counts once.
    ASSERT_TRUE(RunTo(35));
    EXPECT_EQ(holes, 2);

    const int& obstacles = Counting(MissionTrigger::JUMP_OBSTACLE);
    ASSERT_TRUE(RunTo(50));
    EXPECT_EQ(obstacles, 1);
}

TEST_F(Obstacles, PushingAVehicleOverIsNoJumpAndWinsItsPassengers) {
    StartOnStreet({At(6, ObjectType::Vehicle, static_cast<int>(VehicleType::CAR))}, 5);
    const int& jumps = Counting(MissionTrigger::JUMP_OBSTACLE);
    ASSERT_TRUE(RunTo(16));
    // Five runners and the car's two passengers.
    EXPECT_EQ(run().CountZombie(), 7);
    EXPECT_EQ(jumps, 0);
}

TEST_F(Obstacles, ABombBurstsOnceAndOnlyAnExplosionClearsTheLosses) {
    StartOnStreet();
    const int& destroyed = Counting(MissionTrigger::DESTROY_BOMB_1G);
    int bombs = 0;
    // Each outcome is called twice on the same bomb. The second call must do nothing, so the
    // counter rises by one per bomb, to 3 in the end.
    for (const auto outcome : {&BombObject::CutByNinja, &BombObject::FreezeByGhost, &BombObject::Explosion}) {
        run().countZombieDeath = 5;
        BombObject& bomb = Lay();
        (bomb.*outcome)();
        (bomb.*outcome)();
        EXPECT_FALSE(bomb.Owner().IsActiveSelf());
        EXPECT_EQ(destroyed, ++bombs);
        EXPECT_EQ(run().countZombieDeath, outcome == &BombObject::Explosion ? 0 : 5);
    }
    EXPECT_TRUE(World::Find("Explosion_Bomb(Clone)"));
    // The effect outlives the bomb, which is already inactive, and must remove itself within this
    // time.
    driver.Wait(1.1F);
    EXPECT_FALSE(World::Find("Explosion_Bomb(Clone)"));

    BombObject& lucky = Lay();
    // A bomb marked this way explodes without counting as destroyed.
    lucky.isBombTurnGold = true;
    lucky.Explosion();
    EXPECT_EQ(destroyed, bombs);
}

TEST_F(Obstacles, ABombsHeightChoosesItsLook) {
    StartOnStreet();
    BombObject& bomb = Lay();
    bomb.EnableGroundBomb(true);
    // The height alone decides: at 1.12 Setup has to show the flying look, although the ground
    // look was switched on before.
    bomb.offsetPos = {0.5F, 1.12F};
    bomb.Setup();
    driver.Wait(0.1F);
    EXPECT_FALSE(bomb.Owner().At("Ground").IsActive());
    EXPECT_TRUE(bomb.Owner().At<Animator>("Air").IsRunning());
}

TEST_F(Obstacles, TwoRunnersInOneStepGetOneGroupOfCoins) {
    StartOnStreet();
    // Runs the same turn twice, as two runners touching the obstacle in one step would. The first
    // call must add coins and put the obstacle away, the second must add none.
    const auto expectOnce = [](Obstacle& obstacle, const Action& turn) {
        const size_t before = InUse<DiamondObject>().size();
        turn();
        const size_t coins = InUse<DiamondObject>().size();
        EXPECT_GT(coins, before);
        EXPECT_FALSE(obstacle.Owner().IsActiveSelf());
        turn();
        EXPECT_EQ(InUse<DiamondObject>().size(), coins);
    };
    for (const bool lucky : {false, true}) {
        BombObject& bomb = Lay();
        expectOnce(bomb, [&] { lucky ? bomb.BuffTurnGold({}) : bomb.TurnIntoGold(); });
        VehicleObject& bus = Park(BUS);
        driver.Wait(0.1F);
        expectOnce(bus, [&] { lucky ? bus.BuffTurnGold({}, Head()) : bus.TurnIntoGold(Head()); });
        MovingCar& racer = Race(20);
        expectOnce(racer, [&] { lucky ? racer.BuffTurnGold({}) : racer.TurnIntoGold(); });
    }
    EXPECT_EQ(Statistics().TotalDustBinGetInDay(), 2) << "the bus and the racer, by the golden touch alone";
    EXPECT_EQ(Statistics().TotalCarGetInDay(), 1) << "the bus once more";
    driver.Wait(2);
    // The horde starts with one runner and each bus brings four: 1 + 2 * 4 = 9.
    EXPECT_EQ(run().CountZombie(), 9) << "the passengers of both buses";
}

TEST_F(Obstacles, AVehicleCountsEachRunnerOnceAndFlipsAtTheLast) {
    StartOnStreet();
    const int& destroyed = Counting(MissionTrigger::DESTROY_VEHICLE);
    VehicleObject& car = Park(CAR);
    // Runner 7 hits twice but counts once, so four hits make 3 of the 4 needed.
    for (const int unit : {7, 7, 1, 2}) EXPECT_FALSE(car.OnHit(unit, nullptr));
    EXPECT_EQ(Counter(car), "3/4");
    EXPECT_EQ(Passengers(car), 2U);

    EXPECT_TRUE(car.OnHit(3, nullptr));
    // Runner 3 was the fourth and flipped the car. Later hits still return true, but neither they
    // nor another flip count again.
    EXPECT_TRUE(car.OnHit(4, nullptr));
    car.FlipByGiantZFlame();
    EXPECT_EQ(Counter(car), "4/4");
    EXPECT_EQ(Passengers(car), 0U);
    EXPECT_EQ(destroyed, 1);
}

TEST_F(Obstacles, EveryWreckPlaysItsClipAndLeavesAVehicleThatCanBeUsedAgain) {
    StartOnStreet();
    const int& destroyed = Counting(MissionTrigger::DESTROY_VEHICLE);
    // Pairs each clip with the calls that lead to it. In the last two rows the first call only
    // prepares the vehicle, and the second sets off the clip.
    const std::pair<const char*, void (*)(VehicleObject&)> wrecks[] = {
        {"Haunted", [](VehicleObject& v) { v.FlipByGhost(Head()); }},
        {"Frozen", [](VehicleObject& v) { v.FlipByGhostBlow(Head()); }},
        {"Whirled", [](VehicleObject& v) { v.FlipByTornado(Head()); }},
        {"Sliced", [](VehicleObject& v) { v.CutToPiecesByNinja(Head()); }},
        {"Tumble", [](VehicleObject& v) { v.BurnOnFlame(), v.FlipByGiantZFlame(); }},
        {"Punted", [](VehicleObject& v) { v.FlipByQuarterback(), v.PlayFlipCarAnim(Head()); }},
    };
    int count = 0;
    for (const auto& [clip, wreck] : wrecks) {
        SCOPED_TRACE(clip);
        VehicleObject& tank = Park(TANK);
        const auto& rig = tank.Owner().At<Animator>("Art/Rig");
        // From the second round on, these checks meet a tank that may have been wrecked before:
        // rig, flames, collider and counter must all be as new.
        EXPECT_TRUE(rig.Owner().IsActive());
        EXPECT_FALSE(tank.Owner().At("Art/Rig/Flames").IsActive());
        EXPECT_TRUE(tank.boxCollider2D()->IsEnabled());
        EXPECT_EQ(Counter(tank), "0/12");

        wreck(tank);
        driver.Wait(0.2F);
        EXPECT_EQ(rig.ClipName(), clip);
        EXPECT_FALSE(tank.boxCollider2D()->IsEnabled());
        driver.Wait(1.5F);
        EXPECT_FALSE(rig.Owner().IsActive());
        EXPECT_EQ(destroyed, ++count);
        // Gives the tank back to the pool, so that the next Park can get it again.
        tank.Owner().SetActive(false);
    }
    driver.Wait(1);
    // One passenger joins from each of the six wrecks: 1 + 6 = 7 runners, while the statistics
    // count five tanks.
    EXPECT_EQ(run().CountZombie(), 1 + count);
    EXPECT_EQ(Statistics().TotalTankGetInDay(), count - 1) << "a frozen one does not count";
}

TEST_F(Obstacles, AVehicleThatWasLeftBehindComesBackWithOnlyFreshPassengers) {
    StartOnStreet();
    VehicleObject& bin = Park(BIN);
    driver.WaitFor([&] { return !bin.Owner().IsActiveSelf(); }, "leaving it behind");
    EXPECT_LT(bin.mapPos().x, -8);
    // Getting the same object is what gives the next check its meaning: the old passenger must be
    // gone, and one new one aboard.
    ASSERT_EQ(&Park(BIN), &bin);
    EXPECT_EQ(Passengers(bin), 1U);
}

TEST_F(Obstacles, ARacerWaitsForTheHeadThenDrivesUntilItIsHit) {
    StartOnStreet();
    const float head = run().GetHeadZombie()->mapPos().x;
    // A racer starts when the head is within 5.5 units, so 5.51 keeps this one waiting and 5.49
    // lets the next one go.
    MovingCar& waiting = Race(head + 5.51F);
    waiting.OnGameStep(1);
    EXPECT_TRUE(waiting.IsStandby());

    MovingCar& racer = Race(head + 5.49F);
    racer.OnGameStep(1);
    racer.OnGameStep(1);
    const float x = racer.mapPos().x;
    // Both steps together take it 0.6 times the horde's speed to the left.
    EXPECT_NEAR(x, head + 5.49 - 0.6 * run().GetCurrenMoveXSpeed(), 0.001);

    const int& destroyed = Counting(MissionTrigger::DESTROY_VEHICLE);
    racer.FlipByGiantZFlame();
    // The racer has already been hit, so this must neither count again nor let it drive on.
    racer.HitByPlayer();
    racer.OnGameStep(1);
    EXPECT_EQ(racer.mapPos().x, x);
    EXPECT_EQ(destroyed, 1);
}

TEST_F(Obstacles, OnePoolServesCarsAndPlanes) {
    StartOnStreet();
    MovingCar& plane = Race(20, true);
    const auto& rig = plane.Owner().At<Animator>("Art/Rig");
    EXPECT_EQ(rig.GetRig(), &Rig::Get("Art/Vehicles/Plane"));
    plane.Owner().SetActive(false);

    // The same object now serves as a car, so Race has to replace the plane's rig and flag.
    ASSERT_EQ(&Race(20), &plane);
    EXPECT_FALSE(plane.isHelicopter());
    EXPECT_EQ(rig.GetRig(), &Rig::Get("Art/Vehicles/RacingCar"));
}

TEST_F(Obstacles, AtTopSpeedAPlanePassesOverheadAndACarKills) {
    const auto race = [](int column, ObjectType type) { return At(column, type, 10, 10); };
    StartRun(Level(Flat(LONG_STREET), {race(4, ObjectType::PlaneRace), race(30, ObjectType::CarRace)}), 1, 20, 3);
    // Being alive at column 30 shows that the plane from column 4 did no harm; the car from column
    // 30 then ends the run before 45.
    EXPECT_TRUE(RunTo(30));
    EXPECT_FALSE(RunTo(45));
}

}  // namespace
