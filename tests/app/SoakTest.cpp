// Endurance. As it stands this is short; scripts/soak runs it at length.

#include <malloc.h>

#include "playtest/Monkey.h"
#include "run/PlayerRecord.h"
#include "support/Environment.h"
#include "support/RunTest.h"

namespace {

// Counts only blocks that are allocated, both in the heap and mapped on their own. Memory that was
// freed but is still kept by the allocator does not look like a leak.
double MegabytesInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

using SoakTest = RunTest;

TEST_F(SoakTest, RandomAndSkilledPlayNeverSticksOverdrawsOrLeaks) {
    // The pools fill up as the forms and the largest hordes first occur.
    constexpr int SETTLING_MINUTES = 15;
    constexpr double MOST_GROWTH_MB = 8;
    const int minutes = FromEnvironment("SOAK_MINUTES", 3);
    options.seed = FromEnvironment("SOAK_SEED", 1);
    EnterMenu();
    Player().SetGold(20000);
    Player().SetGem(200);
    // Checked before each frame, so a balance that dips below zero for a moment is caught too.
    driver.beforeFrame.Add([] { ASSERT_TRUE(Player().gold() >= 0 && Player().gem() >= 0); });

    Monkey monkey(driver, *options.seed);
    double settled = 0;
    for (int minute = 1; minute <= minutes && !HasFailure(); ++minute) {
        const bool skilled = minute % 3 == 0;
        // Minutes 3, 6, 9 and so on go to the autopilot, which needs a run under way; the monkey
        // plays on until there is one.
        if (skilled) {
            while (!run().IsPlaying()) monkey.Play(1);
            autopilot.SetEnabled(true);
            driver.Wait(60);
            autopilot.SetEnabled(false);
        } else {
            monkey.Play(60);
        }
        // The mark moves until minute 15. A run of 40 minutes is thus measured against minute 15,
        // while one of 3 compares its end with itself.
        if (minute <= SETTLING_MINUTES) settled = MegabytesInUse();
    }
    EXPECT_LE(MegabytesInUse(), settled + MOST_GROWTH_MB);
    fmt::print("seed {}: {} minutes, {} runs, heap {:.1f} MB once settled and {:.1f} MB at the end\n", *options.seed,
               minutes, monkey.Runs(), settled, MegabytesInUse());
}

}  // namespace
