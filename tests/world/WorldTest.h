#pragma once

#include "foundation/player/LocalPlayerProfile.h"
#include "foundation/pools/GameObjectPreloader.h"
#include "missions/targets/MissionTargetManager.h"
#include "support/RunTest.h"

/// A real run, with ways to put things into it by hand and to see what they report.
class WorldTest : public RunTest {
protected:
    static constexpr int LONG_STREET = 60;

    void StartOnStreet(std::vector<PlacementObjectInfo> objects = {}, int zombies = 1) {
        StartRun(Level(Flat(LONG_STREET), std::move(objects)), zombies);
    }

    static PlacementObjectInfo At(int column, ObjectType type, int count = 1, float width = 1) {
        return {.ObjectType = type, .SizeX = width, .SizeY = 1, .MapX = column, .Count = count};
    }

    /// The objects of that pool that are in use.
    template <class T>
    static std::vector<T*> InUse() {
        std::vector<T*> found;
        GameObjectPreloader::QueryActivated(found);
        return found;
    }

    /// Makes the mission target count that trigger from now on, without ever earning a star. Answers the count.
    static const int& Counting(MissionTrigger trigger) {
        MissionInfo& target = *MissionTargetManager::Instance()->CurrentMissionTarget();
        target.type = static_cast<int>(trigger);
        target.target1 = target.target2 = target.target3 = 1'000'000;
        target.doing = 0;
        return target.doing;
    }

    struct Bird {
        int id = -1;
        int level = 0;
    };

    static void Equip(Bird first, Bird second) {
        UserData& player = LocalPlayerProfile::Instance()->gameData();
        for (const Bird& bird : {first, second}) {
            if (bird.id >= 0) player.ownedEggs()[bird.id] = bird.level;
        }
        player.SetEquipedBird0(first.id);
        player.SetEquipedBird1(second.id);
    }
};
