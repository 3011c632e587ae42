// Endurance. As they stand these are short; scripts/soak runs them at length.

#include <malloc.h>
#include <sys/wait.h>

#include <csignal>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "engine/storage/SaveFiles.h"
#include "foundation/statistics/LocalStatisticsTracker.h"
#include "playtest/Monkey.h"
#include "run/PlayerRecord.h"
#include "support/RunTest.h"

using namespace engine;

namespace {

int FromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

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
    driver.beforeFrame.Add([] { ASSERT_TRUE(Player().gold() >= 0 && Player().gem() >= 0); });

    Monkey monkey(driver, *options.seed);
    double settled = 0;
    for (int minute = 1; minute <= minutes && !HasFailure(); ++minute) {
        const bool skilled = minute % 3 == 0;
        if (skilled) {
            while (!run().IsPlaying()) monkey.Play(1);
            autopilot.SetEnabled(true);
            driver.Wait(60);
            autopilot.SetEnabled(false);
        } else {
            monkey.Play(60);
        }
        if (minute <= SETTLING_MINUTES) settled = MegabytesInUse();
    }
    EXPECT_LE(MegabytesInUse(), settled + MOST_GROWTH_MB);
    fmt::print("seed {}: {} minutes, {} runs, heap {:.1f} MB once settled and {:.1f} MB at the end\n", *options.seed,
               minutes, monkey.Runs(), settled, MegabytesInUse());
}

/// Saves the player's data and the statistics over and over, until the process is killed.
[[noreturn]] void SaveForEver(const AppOptions& options, int readyPipe) {
    const App app(options);
    LocalStatisticsTracker::Instance()->Load({});
    for (bool first = true;; first = false) {
        Player().SetGold(Player().gold() + 1);
        LocalStatisticsTracker::Instance()->Save();
        App::Current().Frame(1);
        App::Current().Frame(1);
        if (!first) continue;
        SaveFiles::Flush();
        close(readyPipe);
    }
}

TEST_F(SoakTest, AKillInTheMiddleOfSavingLeavesReadableSaves) {
    std::mt19937 random;
    int gold = 0;
    for (int kills = FromEnvironment("SOAK_KILLS", 10); kills > 0; --kills) {
        app.reset();
        std::array<int, 2> ready{};
        ASSERT_EQ(pipe(ready.data()), 0);
        const pid_t saver = fork();
        if (saver == 0) SaveForEver(options, ready[1]);
        close(ready[1]);
        char nothing = 0;
        ASSERT_EQ(read(ready[0], &nothing, 1), 0);
        close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20'000));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);

        Restart();
        EXPECT_TRUE(Json::accept(SaveFiles::Read("LocalStatisticsTracker").value_or("")));
        ASSERT_GT(Player().gold(), gold);
        gold = Player().gold();
    }
}

}  // namespace
