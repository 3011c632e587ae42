#pragma once

#include <vector>

#include "bonus/pickup/BonusObject.h"
#include "engine/scene/World.h"
#include "foundation/player/LocalPlayerProfile.h"
#include "foundation/pools/GameObjectPreloader.h"
#include "foundation/statistics/LocalStatisticsTracker.h"
#include "run/HumanObject.h"
#include "run/horde/ZombieController.h"
#include "run/horde/ZombieObject.h"
#include "support/RunTest.h"
#include "world/obstacles/BombObject.h"
#include "world/obstacles/MovingCar.h"
#include "world/obstacles/VehicleObject.h"

/// A `RunTest` that puts things in the horde's way by hand, and can give the horde any form at any level.
class HordeTest : public RunTest {
protected:
    static constexpr int BIN_ID = 0;
    static constexpr int CAR_ID = 2;
    static constexpr int TANK_ID = 5;

    /// Leaves the run that is under way, if any, and starts one whose members have all reached their places.
    void Begin(int zombies, BonusType form = BonusType::None, int level = 0, const std::string& ground = Flat(120),
               int zoneStep = 0) {
        if (Gameplay::Instance()) driver.Release();
        StartRun(Level(ground), zombies, zoneStep);
        if (ground != Flat(static_cast<int>(ground.size()))) RunTo(0);
        if (form != BonusType::None) {
            Upgrade(form, level);
            TakePickup(form);
            driver.WaitFor([] { return !run().IsBusing(); }, "the end of the show", 3);
        }
        driver.Wait(1.5F);
    }

    static void Upgrade(BonusType form, int level) {
        constexpr int STEPS = 4;
        const int first = static_cast<int>(form) * STEPS;
        for (int step = 0; step < STEPS; ++step) {
            LocalPlayerProfile::Instance()->gameData().boughtSkillUpgrades()[first + step] = step <= level;
        }
        run().UpdateBonusLevel(first);
    }

    /// Returns in the frame in which the horde runs into it.
    void TakePickup(BonusType form) {
        auto& pickup = *run().SpawnGameObject<BonusObject>();
        pickup.SetDropBonus(form);
        pickup.SetMapPos(Head().mapPos());
        driver.WaitFor([&] { return !pickup.IsRunning(); }, "taking the pickup", 1);
    }

    static HumanObject& PlaceHuman(float x) {
        auto& human = *run().SpawnGameObject<HumanObject>();
        human.Setup(-1, {x, 0}, false);
        return human;
    }

    static BombObject& PlaceBomb(float x) {
        auto& bomb = *run().SpawnGameObject<BombObject>();
        bomb.offsetPos = {};
        bomb.SetMapPos({x, 0});
        bomb.Setup();
        return bomb;
    }

    static VehicleObject& PlaceParked(float x, int id) {
        engine::Object& object = *GameObjectPreloader::SpawnGameObject("VehicleObject_" + std::to_string(id + 1));
        object.SetParent(&run().objectHolder());
        auto& vehicle = object.Require<VehicleObject>();
        vehicle.SetMapPos({x, 0});
        vehicle.Setup(id);
        return vehicle;
    }

    /// It sets off at once.
    static MovingCar& PlaceRacer(float x) {
        auto& car = *run().SpawnGameObject<MovingCar>();
        car.SetMoveArea({x, 0}, {x + 1, 1}, false);
        return car;
    }

    static float Distance() { return run().mapWeight(); }
    void Press() { driver.Press({270, 600}); }

    static BasePlayerObject& Head() { return *run().GetHeadZombie(); }
    /// Of any form but the giant, in slot order.
    static std::vector<ZombieObject*> Members() {
        auto members = engine::World::FindAll<ZombieObject>();
        std::ranges::sort(members, {}, &ZombieObject::alignIdx);
        return members;
    }
    static const FormCounters& Counters() { return LocalStatisticsTracker::Instance()->sessionData; }

    /// The highest that the head gets within that many seconds, the finger being down for the first `hold`.
    float PeakOfJump(float hold, float seconds = 2) {
        float peak = 0;
        Press();
        for (float time = 0; time < seconds; time += engine::Time::FRAME) {
            time >= hold ? driver.Release() : driver.Frame();
            peak = std::max(peak, Head().mapPos().y);
        }
        return peak;
    }
};
