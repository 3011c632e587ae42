#include <fmt/core.h>

#include "foundation/util/EnumName.h"
#include "run/RunParts.h"
#include "run/RunScore.h"
#include "support/HordeTest.h"

namespace {

using enum BonusType;

/// A form whose runners push parked vehicles, at the upgrade levels at which they do.
struct Pusher {
    BonusType form;
    int from;
    int to;
};

constexpr Pusher PUSHERS[] = {{None, 0, 0}, {RiderZ, 0, 3}, {Balloons, 0, 3}, {Ninja, 0, 1}, {Dragon, 0, 2}};

/// The runners that each model takes: two dust bins, two cars, a bus and four tanks.
constexpr std::array<int, GameDefines::VEHICLE_MODELS> COUNTS{2, 2, 4, 4, 8, 12, 12, 12, 12};

/// A horde meets a vehicle of that model at that column of a flat level that long. `horde` is a number of runners, or
/// one of `ONE_SHORT` and `FULL`, which measure it by the model's count.
struct Meeting {
    int columns;
    int column;
    int model;
    int horde;
};

constexpr int ONE_SHORT = -1;
constexpr int FULL = 0;

/// Where the pieces of the street join depends on the level's length, and the ground under the head decides how the
/// physics leaves it against a vehicle.
std::vector<Meeting> Meetings() {
    constexpr int CAR = 2;
    constexpr int BUS = 4;
    // The small hordes and the lengths at which a car and a bus were first seen to let runners through.
    std::vector<Meeting> meetings{{60, 10, CAR, 3}, {62, 10, CAR, 3}, {63, 20, CAR, 3},
                                  {60, 10, BUS, 1}, {62, 20, BUS, 1}, {63, 10, BUS, 1}};
    constexpr int SHORTEST = 12;
    constexpr int LONGEST = 100;
    // Each length with the next model; each model with every horde, and each of those at several places.
    for (int columns = SHORTEST; columns <= LONGEST; ++columns) {
        const int i = columns - SHORTEST;
        const int round = i / GameDefines::VEHICLE_MODELS;
        const int horde = std::array{1, ONE_SHORT, FULL}[round % 3];
        const int column = std::array{3, columns / 2, columns - 3}[round / 3 % 3];
        meetings.push_back({columns, column, i % GameDefines::VEHICLE_MODELS, horde});
    }
    return meetings;
}

class ParkedVehicles : public HordeTest, public testing::WithParamInterface<Pusher> {
protected:
    /// Seconds from the vehicle's appearance, ahead of the head, to the outcome.
    static constexpr float PATIENCE = 8;

    void Meet(const Meeting& row, int level) {
        const Pusher& pusher = GetParam();
        const int count = COUNTS[row.model];
        const int horde = row.horde > 0 ? row.horde : count + row.horde;
        const auto column = static_cast<float>(row.column);
        StartRun(Level(Flat(row.columns)), horde);
        if (pusher.form != None) {
            // The form lasts long enough from here on.
            constexpr float FORM_AHEAD = 8;
            RunTo(column - FORM_AHEAD);
            Upgrade(pusher.form, level);
            TakePickup(pusher.form);
            driver.WaitFor([] { return !run().IsBusing(); }, "the end of the show", 3);
            if (pusher.form == Balloons) Press();  // keeps them down on the street
        }
        driver.WaitFor([] { return std::ranges::all_of(Members(), &ZombieObject::isSpawnDone); }, "the run-in");
        constexpr float IN_SIGHT = 2.5F;
        ASSERT_TRUE(RunTo(column - IN_SIGHT));
        ASSERT_EQ(run().CountZombie(), horde);

        VehicleObject& vehicle = PlaceParked(column - Column(), row.model);
        ASSERT_EQ(vehicle.maxValue(), count);
        const engine::Collider& body = *vehicle.boxCollider2D();
        const auto stands = [&] { return body.IsRunning() && !vehicle.IsFlipping(); };
        float through = 0;
        for (float time = 0; time < PATIENCE && stands() && !run().BEnded(); time += engine::Time::FRAME) {
            driver.Frame();
            if (!stands()) break;
            for (const ZombieObject* member : Members()) {
                if (!member->IsInLeftSide(vehicle))
                    through = std::max(through, member->mapPos().x - vehicle.mapPos().x);
            }
        }
        EXPECT_EQ(through, 0) << "map units into the standing vehicle";
        EXPECT_EQ(run().currentBonusType(), pusher.form);
        if (horde < count) {
            EXPECT_TRUE(run().BEnded() && stands()) << "held until lost";
            EXPECT_EQ(EnumName(run().Parts().score.m_gameStatisticData.m_lastDeathReason), "BeBlocked");
        } else {
            EXPECT_TRUE(vehicle.IsFlipping());
            EXPECT_TRUE(RunTo(column + 5)) << "getting past";
            EXPECT_GE(run().CountZombie(), horde);
        }
        if (pusher.form == Balloons) driver.Release();
    }
};

TEST_P(ParkedVehicles, HoldTheRunnersThatHitThemUntilEnoughHaveHitToFlipThem) {
    const Pusher& pusher = GetParam();
    int level = pusher.from;
    for (const Meeting& row : Meetings()) {
        SCOPED_TRACE(fmt::format("model {} at column {} of {}, horde {}, level {}", row.model, row.column, row.columns,
                                 row.horde, level));
        Meet(row, level);
        level = level == pusher.to ? pusher.from : level + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(, ParkedVehicles, testing::ValuesIn(PUSHERS),
                         [](const auto& each) { return std::string(EnumName(each.param.form)); });

}  // namespace
