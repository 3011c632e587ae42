/*
 * Plays a horde of five into one thing at a time, for each form and upgrade level in a table, and
 * checks what becomes of both. Each row gives the thing's fate, the members lost and the change in
 * the form's statistics. A test instance per form picks its rows and starts a new run for each
 * level, so an encounter does not depend on the one before. A change in the game's balance shows
 * up here as a row that no longer holds.
 */
#include <fmt/core.h>

#include "foundation/util/EnumName.h"
#include "support/HordeTest.h"
#include "world/coins/DiamondObject.h"

namespace {

enum class Thing { Human, Bin, Car, Tank, Racer, Bomb, Hole };
enum class Fate { Stays, Gone, Coins };

constexpr int HORDE = 5;

/// What becomes of a horde of five and of the thing that it runs into, at the upgrade levels from `from` to `to`.
struct Encounters {
    BonusType form;
    // Both ends are included, so 0 to 3 means four encounters. Where the outcome changes with the
    // level, the form has a row for each range.
    int from;
    int to;
    Thing thing;
    Fate fate;
    // Counts only deaths; people who join from the thing are added separately in the check.
    int lost;
    /// What the statistics count for the form; -1 where that is left to chance.
    int counted;
};

using enum BonusType;
using enum Thing;
using enum Fate;

// Five members flip a car, which takes four, but not a tank. Balloons do not close up to push.
constexpr Encounters TABLE[] = {
    {None, 0, 0, Human, Gone, 0, 1},
    {None, 0, 0, Car, Gone, 0, 1},
    {None, 0, 0, Tank, Stays, HORDE, 0},
    {None, 0, 0, Racer, Gone, 1, 0},
    {None, 0, 0, Bomb, Gone, 1, 1},
    {None, 0, 0, Hole, Stays, HORDE, 0},

    {Wavelorn, 0, 3, Human, Gone, 0, 1},
    {Wavelorn, 0, 3, Tank, Gone, 0, 1},
    {Wavelorn, 0, 3, Racer, Gone, 0, 1},
    {Wavelorn, 0, 3, Bomb, Gone, 0, 1},
    {Wavelorn, 0, 3, Hole, Stays, 0, 0},

    {Ninja, 0, 3, Human, Gone, 0, 1},
    {Ninja, 0, 3, Car, Gone, 0, 1},
    {Ninja, 0, 1, Tank, Stays, HORDE, 0},
    {Ninja, 2, 3, Tank, Gone, 0, 1},
    {Ninja, 0, 1, Racer, Gone, 1, 1},
    {Ninja, 2, 3, Racer, Gone, 0, 1},
    {Ninja, -1, 0, Bomb, Gone, 1, 0},
    {Ninja, 1, 3, Bomb, Gone, 0, 1},
    {Ninja, 0, 3, Hole, Stays, HORDE, 0},

    {GiantZ, 0, 3, Human, Gone, 0, 2},
    {GiantZ, 0, 3, Tank, Gone, 0, -1},
    {GiantZ, 0, 3, Racer, Gone, 1, 4},
    {GiantZ, 0, 3, Bomb, Gone, 0, 1},
    {GiantZ, 0, 3, Hole, Stays, HORDE, 0},

    {Dragon, 0, 3, Human, Gone, 0, 1},
    {Dragon, 0, 2, Car, Gone, 0, 2},
    {Dragon, 0, 2, Tank, Stays, HORDE, 0},
    {Dragon, 3, 3, Tank, Gone, 0, 0},
    {Dragon, 0, 2, Racer, Gone, 1, 0},
    {Dragon, 3, 3, Racer, Gone, 0, 0},
    {Dragon, 0, 0, Bomb, Gone, 1, 0},
    {Dragon, 1, 3, Bomb, Gone, 0, 1},
    {Dragon, 0, 3, Hole, Stays, HORDE, 0},

    {Quarterback, 0, 3, Human, Gone, 0, 0},
    {Quarterback, 0, 3, Tank, Gone, 0, 1},
    {Quarterback, 0, 3, Racer, Gone, 0, 2},
    {Quarterback, 0, 3, Bomb, Gone, 0, 1},
    {Quarterback, 0, 3, Hole, Stays, HORDE, 0},

    {Balloons, 0, 3, Human, Gone, 0, 0},
    {Balloons, 0, 3, Bin, Gone, 0, 1},
    {Balloons, 0, 3, Tank, Stays, HORDE, 0},
    {Balloons, 0, 3, Racer, Gone, 1, 1},
    {Balloons, 0, 3, Bomb, Gone, 1, 1},
    {Balloons, 0, 3, Hole, Stays, 0, 0},

    {GoldZ, 0, 3, Human, Gone, 0, 0},
    {GoldZ, 0, 3, Tank, Coins, 0, 2},
    {GoldZ, 0, 3, Racer, Coins, 0, 1},
    {GoldZ, 0, 3, Bomb, Coins, 0, 1},
    {GoldZ, 0, 3, Hole, Stays, HORDE, 0},

    {RiderZ, 0, 3, Human, Gone, 0, 0},
    {RiderZ, 0, 3, Car, Gone, 0, 1},
    {RiderZ, 0, 3, Tank, Stays, HORDE, 0},
    {RiderZ, 0, 3, Racer, Gone, 1, 1},
    {RiderZ, 0, 3, Bomb, Gone, 1, 1},
    {RiderZ, 0, 3, Hole, Stays, 0, 0},
};

class EncounterTest : public HordeTest, public testing::WithParamInterface<BonusType> {
protected:
    // Needs the run to have taken the row's form, then lets it settle before counting starts. A
    // hole is part of the street's layout, while other things are placed ahead once the horde is
    // running.
    void Meet(const Encounters& row, int level) {
        constexpr int HOLE_COLUMN = 14;
        constexpr int HOLE_WIDTH = 7;
        const bool isHole = row.thing == Hole;
        // For a hole the street is 14 columns of ground, 7 of gap and 90 of ground again.
        Begin(HORDE, row.form, level, isHole ? Flat(HOLE_COLUMN) + std::string(HOLE_WIDTH, ' ') + Flat(90) : Flat(120));
        ASSERT_EQ(run().currentBonusType(), row.form);
        if (row.form == Balloons) Press();  // keeps them down on the street
        driver.Wait(1.2F);
        // Taken after the settling, so that only what the encounter itself adds is compared.
        const int countedBefore = Counted(row);

        // For a hole the goal lies 3 columns past its far edge: from column 6 that is 14 + 7 + 3 -
        // 6 = 18 further on. Other things stand 5 ahead, so 9 leaves 4 beyond them.
        const float goal = Distance() + (isHole ? HOLE_COLUMN + HOLE_WIDTH + 3 - Column() : 9);
        const engine::Collider* body = isHole ? nullptr : Place(row.thing).Owner().Get<engine::Collider>();
        Fate fate = Stays;
        driver.WaitFor(
            [&] {
                // The fate is fixed on the first check that finds the collider stopped, and coins
                // must be in the world by then to count. It is noted before the end condition is
                // tested, so a thing that goes in the last frame is not missed.
                if (body && !body->IsRunning() && fate == Stays)
                    fate = engine::World::Find<DiamondObject>() ? Coins : Gone;
                return Distance() > goal || run().CountZombie() == 0;
            },
            "getting past or dying");

        EXPECT_EQ(EnumName(fate), EnumName(row.fate));
        // People in the thing join unless it stays. A human gives 5 - 0 + 1 = 6, a racer that
        // takes one member 5 - 1 + 0 = 4, and a tank that stops the horde 5 - 5 + 0 = 0.
        EXPECT_EQ(run().CountZombie(), HORDE - row.lost + (row.fate == Stays ? 0 : HumansIn(row.thing)));
        if (row.counted >= 0) {
            EXPECT_EQ(Counted(row) - countedBefore, row.counted);
        }
    }

private:
    // Meet does not call this for a hole, so the default case stands for the bomb alone. A new
    // kind of thing needs a case of its own, or a bomb would be placed for it.
    static BaseObject& Place(Thing thing) {
        constexpr float AHEAD = 5;
        switch (thing) {
            case Human: return PlaceHuman(AHEAD);
            case Bin: return PlaceParked(AHEAD, BIN_ID);
            case Car: return PlaceParked(AHEAD, CAR_ID);
            case Tank: return PlaceParked(AHEAD, TANK_ID);
            case Racer: return PlaceRacer(AHEAD);
            default: return PlaceBomb(AHEAD);
        }
    }

    // Racers, bombs and holes hold nobody. For parked vehicles the number comes from the game's
    // own seat table, so the expected size of the horde follows a change there.
    static int HumansIn(Thing thing) {
        if (thing != Bin && thing != Car && thing != Tank) return thing == Human ? 1 : 0;
        const int id = thing == Bin ? BIN_ID : (thing == Car ? CAR_ID : TANK_ID);
        return static_cast<int>(GameDefines::VEHICLE_PEOPLE_SIT_MAP[id].size());
    }

    // Anything but a human or a bomb is counted over the four vehicle counters together, so it
    // does not matter under which of them a vehicle is filed. Holes end up here too, and their
    // rows expect no change.
    static int Counted(const Encounters& row) {
        const FormCounters& all = Counters();
        const auto form = static_cast<size_t>(row.form);
        if (row.thing == Human) return all.eatHumanTime[form];
        if (row.thing == Bomb) return all.destroyBom[form];
        return all.flipVehicleTime[form] + all.flipCarTime[form] + all.flipBusTime[form] + all.flipTankTime[form];
    }
};

TEST_P(EncounterTest, EachThingMeetsItsFateAtEveryLevel) {
    for (const Encounters& row : TABLE) {
        // The form is tested in the loop's condition, so rows of other forms run zero times.
        for (int level = row.from; row.form == GetParam() && level <= row.to; ++level) {
            SCOPED_TRACE(fmt::format("{} at level {}", EnumName(row.thing), level));
            Meet(row, level);
        }
    }
}

// A form that is missing from this list would have its rows in the table skipped without a word.
// The name generator ends each test's name with its form, so that one form can be run alone.
INSTANTIATE_TEST_SUITE_P(, EncounterTest,
                         testing::Values(None, Wavelorn, Ninja, GiantZ, Dragon, Quarterback, Balloons, GoldZ, RiderZ),
                         [](const auto& each) { return std::string(EnumName(each.param)); });

}  // namespace
