/*
 * Kills a child process with SIGKILL at 200 different moments while it saves without pause, then
 * launches on the files it left. Each round must find more gold and more stars than the round
 * before. The profile and the statistics are saved by separate calls, so both are compared.
 */
#include <csignal>
#include <thread>

#include "FoundationTest.h"
#include "engine/storage/SaveFiles.h"
#include "engine/storage/Store.h"
#include "foundation/player/LocalPlayerProfile.h"
#include "foundation/statistics/LocalStatisticsTracker.h"

namespace {

class KilledWhileSavingTest : public FoundationTest {
protected:
    void Launch() {
        Restart();
        LocalStatisticsTracker::Instance()->Load({});
    }

    static UserData& Player() { return LocalPlayerProfile::Instance()->gameData(); }
    static int& Stars() { return LocalStatisticsTracker::Instance()->trackingData.playerData.maxScore; }

    static void EarnAndSave() {
        Player().SetGold(Player().gold() + 1);
        ++Stars();
        LocalPlayerProfile::Instance()->SaveCommonData(true);
        engine::Store::Save();
        LocalStatisticsTracker::Instance()->Save();
        engine::SaveFiles::Flush();
    }

    void SaveUntilKilled(std::chrono::microseconds lifetime) {
        Launch();
        // This first save is flushed before the killer thread exists, so even a lifetime of 0
        // leaves progress for the ASSERT_GT checks to find.
        EarnAndSave();
        const std::jthread killer([lifetime] {
            std::this_thread::sleep_for(lifetime);
            std::raise(SIGKILL);
        });
        while (true) EarnAndSave();
    }
};

TEST_F(KilledWhileSavingTest, TheNextLaunchFindsAllThatWasWritten) {
    constexpr int KILLS = 200;
    // The moments are spread over several saves.
    constexpr std::chrono::microseconds STEP{37};
    int gold = 0;
    int stars = 0;
    for (int kill = 0; kill < KILLS; ++kill) {
        app.reset();  // A fork would not take its threads along.
        // Lifetimes run from 0 to 199 * 37 = 7363 microseconds. The saving happens in the child,
        // so its progress reaches the Launch below through the files alone.
        ASSERT_EXIT(SaveUntilKilled(kill * STEP), testing::KilledBySignal(SIGKILL), "");
        Launch();
        ASSERT_GT(Player().gold(), gold) << "kill " << kill;
        ASSERT_GT(Stars(), stars) << "kill " << kill;
        gold = Player().gold();
        stars = Stars();
    }
}

}  // namespace
