/*
 * Drives the game's real menus and runs by clicks and waits, as the shared base for the shell's
 * tests. BeginRun goes first, since the other steps need a run under way. LoseHorde ends the run
 * by deaths and LeaveByPauseMenu by the menu, and what follows may go on with WatchAd or
 * OpenChest. OpenChest sits through the ad itself, so a test must not call WatchAd before it.
 */
#pragma once

#include "engine/core/Error.h"
#include "missions/targets/MissionTargetManager.h"
#include "run/PlayerRecord.h"
#include "run/RunParts.h"
#include "run/horde/BasePlayerObject.h"
#include "run/level/LevelLoader.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/views/MainMenuView.h"
#include "shell/views/ViewManager.h"
#include "support/RunTest.h"
#include "support/SitThroughAd.h"

/// Goes round the game's loop by touches and keys, on an empty street.
class ShellTest : public RunTest {
protected:
    static constexpr int RUN_GOLD = 1234;
    static constexpr int RUN_BRAINS = 5;
    static constexpr int STAR_REWARD = 100;

    static bool IsOpen(DialogIndex dialog) { return DialogManager::Instance()->IsVisible(dialog); }
    static bool IsShown(ViewIndex view) { return ViewManager::Instance()->IsVisible(view); }
    static MissionInfo& Target() { return *MissionTargetManager::Instance()->CurrentMissionTarget(); }

    /// Presses Play, and leaves the run with `RUN_GOLD`, `RUN_BRAINS` and that many stars. Only the test reaches stars,
    /// and star k is worth k times `STAR_REWARD` in gold.
    void BeginRun(int stars = 0) {
        // A game that is already up is kept, so a test may enter the menu and set things up before
        // it calls this.
        UseLevel(Level(Flat(400)));
        if (!Gameplay::Instance()) EnterMenu();
        for (UIZoneData& zone : run().Parts().loader.zoneDataConfig) zone.tunnelConfig = {{"0", {"a"}}};
        MissionInfo& target = Target();
        target.type = static_cast<int>(MissionTrigger::RUN_METER) + 100;
        std::tie(target.target1, target.target2, target.target3) = std::tuple(20, 50, 80);
        std::tie(target.reward1, target.reward2, target.reward3) =
            std::tuple(STAR_REWARD, 2 * STAR_REWARD, 3 * STAR_REWARD);
        target.typeReward = TypeFortuneReward::Gold;

        driver.Click("btnRun");
        // Gold and brains are added once the run is playing, so they count towards this run.
        driver.WaitFor([] { return run().IsPlaying(); }, "the run's start");
        run().GainDiamon(RUN_GOLD, 0);
        GrowHorde(RUN_BRAINS);
        if (stars > 0) MissionTargetManager::Instance()->DoMission(target.Threshold(stars));
    }

    // Kills whichever zombie is at the head until none is left. No frame passes inside the loop,
    // so each kill has to take the head out of the horde at once, or the loop would not end.
    void LoseHorde() {
        while (BasePlayerObject* head = run().GetHeadZombie()) run().SignalKillZombie(head, DeathReason::Bomb);
        driver.WaitFor([] { return run().BEnded(); }, "the run's end");
    }

    void LeaveByPauseMenu() {
        driver.Click("btn_pause");
        // The click on the menu button has to wait until the pause dialog is up.
        driver.Until("IGM");
        driver.Click("btn_menu");
    }

    void WatchAd() {
        SitThroughAd(driver);
        driver.UntilGone("AdCard");
        driver.Wait(0.2F);
    }

    // Compares the end of the path, so a button is found whatever its parents are, and reads the
    // buttons afresh at each check.
    void UntilButton(std::string_view path) {
        const auto isIt = [&](const Driver::Target& button) { return button.path.ends_with(path); };
        driver.WaitFor([&] { return std::ranges::any_of(Driver::Buttons(), isIt); }, path);
    }

    /// From the finish notice to the open reward.
    void OpenChest() {
        WatchAd();
        UntilButton("openChest/button");
        driver.Click("openChest/button");
        driver.UntilGone("FadeWin");
    }
};
