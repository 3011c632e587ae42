/*
 * Takes a test from launch to a chosen column of a level that it wrote itself. `StartRun` stores
 * the level text, reaches the menu by a launch or by resetting the current run, starts play and
 * fills up the horde. `Play` makes a first guess at where the level begins, and `WatchForLevel`,
 * hooked in before the driver's frames, corrects it until some of the level is laid. `Column` and
 * `RunTo` measure from there.
 */
#include "support/RunTest.h"

#include <nlohmann/json.hpp>

#include "foundation/config/DataConfigMrg.h"
#include "foundation/json/JsonRecord.h"
#include "missions/targets/MissionTargetManager.h"
#include "playtest/GameState.h"
#include "run/PlayerRecord.h"
#include "run/horde/BasePlayerObject.h"
#include "run/level/LevelLoader.h"
#include "run/level/LevelStreamer.h"
#include "run/step/RunSpeed.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/views/ViewManager.h"

using namespace engine;

namespace {

constexpr Vec2 FREE_SPOT{270, 700};

}  // namespace

std::string RunTest::Level(std::string heightMap, std::vector<PlacementObjectInfo> objects) {
    return JsonRecord::Write(
        LevelConfig{.Version = 'a', .HeightMap = std::move(heightMap), .PlacementObjects = std::move(objects)});
}

void RunTest::UseLevel(const std::string& levelText) {
    for (const ZoneParam& zone : DataConfigMrg::Instance()->zoneParams()) {
        SetResource(fmt::format("levels/{}_0_a.json", zone.GetIdName()), levelText);
    }
    m_usesOwnLevel = true;
}

void RunTest::LaunchWithAutopilot() {
    Launch();
    autopilot = {};
    autopilot.Attach(driver);
    // `Launch` has replaced the driver, so the hook has to be added again each time.
    driver.beforeFrame.Add([this] { WatchForLevel(); });
}

void RunTest::EnterMenu() {
    Player().SetHasDoneTutorial(true);
    LaunchWithAutopilot();
    driver.Until("MainMenu");
    // The daily gift opens by itself.
    driver.Wait(1);
    DialogManager::Instance()->HideAllDialog();
    driver.Wait(0.3F);
}

void RunTest::Play(int zoneStep, int starStage) {
    RunParts& parts = run().Parts();
    if (m_usesOwnLevel) {
        // Leaves each zone a single choice, the `_0_a` file that `UseLevel` wrote for it.
        for (UIZoneData& zone : parts.loader.zoneDataConfig) zone.tunnelConfig = {{"0", {"a"}}};
    }
    if (!missionsCount) MoveStarsOutOfReach();
    ViewManager::Instance()->SwitchView(ViewIndex::InGame, /*showInstantly=*/true);
    driver.Until("InGame");
    run().PlayGame();

    m_levelStart = run().mapWeight() + parts.streamer.BuiltUntil();
    m_levelBegun = false;
    if (zoneStep == 0 && starStage == 1) return;
    // As in a real run, the holes get their platforms for the speed of the zone step.
    parts.speed.m_realTunnelIdx = parts.streamer.m_tunnelIdx = zoneStep;
    parts.streamer.m_workingLevelConfig = parts.loader.LoadLevelMap();
    MissionTargetManager::Instance()->mCurrentMissionTarget = starStage;
}

void RunTest::StartRun(const std::string& levelText, int zombies, int zoneStep, int starStage) {
    UseLevel(levelText);
    if (Gameplay::Instance()) {
        run().ResetGame();
        DialogManager::Instance()->HideAllDialog();
        driver.Until("MainMenu");
    } else {
        EnterMenu();
    }
    Play(zoneStep, starStage);
    GrowHorde(zombies);
}

// The leading `::` in the body picks the free function; without it this would call itself for
// ever.
void RunTest::GrowHorde(int zombies) {
    ::GrowHorde(zombies);
}

void RunTest::WatchForLevel() {
    if (m_levelBegun) return;
    // The flat ground before it grows for as long as the pools are filling.
    const LevelStreamer& streamer = run().Parts().streamer;
    // The level's columns laid so far are taken off again: with the head at 10, ground built 25
    // ahead and 3 columns of the level laid, the level begins at 32.
    m_levelStart = run().mapWeight() + streamer.BuiltUntil() - static_cast<float>(streamer.m_levelSubStep);
    m_levelBegun = streamer.m_levelSubStep > 0;
}

float RunTest::Column() const {
    return run().mapWeight() - m_levelStart;
}

bool RunTest::RunTo(float column) {
    constexpr int PATIENCE_FRAMES = 3600;
    // A column already passed gives true without playing a frame, even when the run is over. Any
    // headway sets the count of stalled frames back to 0.
    for (int stalled = 0; Column() < column;) {
        if (!run().IsPlaying() || stalled > PATIENCE_FRAMES) return false;
        const float before = run().mapWeight();
        driver.Frame();
        stalled = run().mapWeight() > before ? 0 : stalled + 1;
    }
    return true;
}

void RunTest::Jump(float hold) {
    driver.Press(FREE_SPOT);
    driver.Wait(hold);
    driver.Release();
}
