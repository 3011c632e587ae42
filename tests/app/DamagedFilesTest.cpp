// The real game is started and played on damaged files, each case in a process of its own, so that a crash or a hang
// names its case. DAMAGE_CASES sets how many there are of each kind, and DAMAGE_FIRST the number of the first.

#include <unistd.h>

#include <fstream>
#include <iostream>
#include <map>

#include "Damage.h"
#include "engine/core/Error.h"
#include "engine/core/Resources.h"
#include "foundation/json/JsonRecord.h"
#include "playtest/Monkey.h"
#include "run/PlayerRecord.h"
#include "shell/dialogs/DialogManager.h"
#include "support/Environment.h"
#include "support/RunTest.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

constexpr int USUAL_CASES = 12;
/// In real seconds; a case needs less than one.
constexpr unsigned PATIENCE = 60;
constexpr float RUN_SECONDS = 20;
constexpr float MONKEY_SECONDS = 20;
constexpr int ZONE_STEPS = 20;
constexpr int HORDE = 8;

/// Without the objects for which the run would set the whole level aside, so that the other odd ones get played.
std::string WithoutRejectedObjects(const std::string& levelText) {
    std::optional<LevelConfig> level = JsonRecord::Read<LevelConfig>(levelText);
    if (!level) return levelText;
    std::erase_if(level->PlacementObjects, [&](const PlacementObjectInfo& object) {
        return !LevelConfig{.HeightMap = level->HeightMap, .PlacementObjects = {object}}.IsPlayable();
    });
    return JsonRecord::Write(*level);
}

class DamagedFilesTest : public RunTest {
protected:
    using Files = std::map<std::string, std::string>;

    /// Makes the save of a player who has been around, from which every case starts.
    void SetUp() override {
        missionsCount = true;
        RemoveResource("levels/none.json");  // The cases share this test's own copy of the resources.
        EnterMenu();
        Player().SetGold(50'000);
        Player().SetGem(500);
        Player().ownedEggs()[4] = 2;
        Player().SetEquipedBird0(4);
        Monkey(driver, 1).Play(120);
        Quit();
        for (const auto& file : fs::directory_iterator(options.dataFolder)) {
            save[file.path().filename()] = ReadTextFile(file.path()).value();
        }
    }

    void Quit() {
        driver = {};
        app.reset();
    }

    void WriteSave(const Files& files) const {
        fs::remove_all(options.dataFolder);
        fs::create_directories(options.dataFolder);
        for (const auto& [name, text] : files) std::ofstream(options.dataFolder / name, std::ios::binary) << text;
    }

    static std::string Shipped(const std::string& path) {
        return ReadTextFile(BuildFolder() / "resources" / path).value();
    }

    static std::vector<std::string> ShippedFiles(const fs::path& folder, std::string_view extension) {
        std::vector<std::string> paths;
        for (const auto& file : fs::directory_iterator(BuildFolder() / "resources" / folder)) {
            if (file.path().extension() == extension) paths.push_back(folder / file.path().filename());
        }
        std::ranges::sort(paths);
        return paths;
    }

    /// Through the start-up into a run, and from there at random through the screens.
    void PlayAWhile(Damage& damage) {
        LaunchWithAutopilot();
        driver.WaitFor([] { return Gameplay::Instance() != nullptr; }, "the start-up");
        driver.Wait(2);
        if (!run().IsPlaying()) {
            DialogManager::Instance()->HideAllDialog();
            driver.Wait(0.3F);
            Play(static_cast<int>(damage.Below(ZONE_STEPS)));
            GrowHorde(HORDE);
        }
        autopilot.SetEnabled(true);
        driver.Wait(RUN_SECONDS);
        autopilot.SetEnabled(false);
        if (run().IsPlaying() && Player().HasDoneTutorial()) run().ResetGame();
        Monkey(driver, damage.Below(1000)).Play(MONKEY_SECONDS);
    }

    void ExpectNoCrashOrHang(const std::function<void(Damage&)>& playCase) {
        const int first = FromEnvironment("DAMAGE_FIRST", 0);
        const int end = first + FromEnvironment("DAMAGE_CASES", USUAL_CASES);
        for (int number = first; number < end; ++number) {
            WriteSave(save);
            EXPECT_EXIT(PlayAndExit(playCase, number), testing::ExitedWithCode(0), "") << "case " << number;
        }
    }

    Files save;

private:
    void PlayAndExit(const std::function<void(Damage&)>& playCase, int number) {
        alarm(PATIENCE);
        Damage damage(number);
        options.seed = number;
        // Half of the launches fall on a new day, with its gift and its missions.
        if (number % 2 == 1) options.virtualClock = DateTime::From(2030, 3, 15, 12);
        playCase(damage);
        Quit();
        std::_Exit(0);
    }
};

TEST_F(DamagedFilesTest, Saves) {
    ASSERT_THAT(save["store.json"], testing::HasSubstr("KEY_MS_Target"));
    ASSERT_TRUE(save.contains("LocalStatisticsTracker"));
    ExpectNoCrashOrHang([this](Damage& damage) {
        for (auto& [name, text] : save) text = damage.ToJson(text);
        WriteSave(save);
        PlayAWhile(damage);
    });
}

TEST_F(DamagedFilesTest, Levels) {
    const std::vector<std::string> levels = ShippedFiles("levels", ".json");
    ExpectNoCrashOrHang([&](Damage& damage) {
        Restart();
        const std::string level = damage.ToJson(Shipped(levels[damage.Below(levels.size())]));
        UseLevel(damage.Below(4) == 0 ? level : WithoutRejectedObjects(level));
        PlayAWhile(damage);
    });
}

// The game may refuse to start on a damaged table, but then it must say which.
TEST_F(DamagedFilesTest, Tables) {
    const std::vector<std::string> tables = ShippedFiles("", ".csv");
    RemoveResource("levels");  // Only generated levels read every column of the zones' tables.
    ExpectNoCrashOrHang([&](Damage& damage) {
        for (const std::string& table : tables) SetResource(table, Shipped(table));
        const std::string& table = tables[damage.Below(tables.size())];
        SetResource(table, damage.ToTable(Shipped(table)));
        std::cerr << "damaged: " << table << '\n';
        // A new player has no saved missions to fall back on.
        if (damage.Below(2) == 0) {
            WriteSave({{"store.json", R"({"commonData": "{\"hasDoneTutorial\": true, \"gold\": 50000}"})"}});
        }
        try {
            PlayAWhile(damage);
        } catch (const Error& error) {
            const bool namesTable =
                std::string_view(error.what()).find(fs::path(table).stem().string()) != std::string_view::npos;
            if (!namesTable || Gameplay::Instance()) throw;
        }
    });
}

}  // namespace
