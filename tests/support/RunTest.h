#pragma once

#include <string>
#include <vector>

#include "foundation/config/LevelConfig.h"
#include "playtest/Autopilot.h"
#include "run/Gameplay.h"
#include "support/GameTest.h"

/// Plays real runs, through the real start-up and the real physics, on a level of the test's own.
class RunTest : public GameTest {
protected:
    /// The text of a level file. One that is not `IsPlayable` makes the run generate another.
    static std::string Level(std::string heightMap, std::vector<PlacementObjectInfo> objects = {});
    /// That many columns of plain street.
    static std::string Flat(int columns) { return std::string(static_cast<size_t>(columns), '0'); }

    /// Every zone step of the runs to come plays this level.
    void UseLevel(const std::string& levelText);
    /// `Launch`, on the save as it is.
    void LaunchWithAutopilot();
    /// Launches the game with the tutorial done and waits for the main menu. Change the player's data after it.
    void EnterMenu();
    /// Starts a run from the menu, at the speed of that zone step and star stage (1 to 3).
    void Play(int zoneStep = 0, int starStage = 1);
    /// `UseLevel`, `EnterMenu` or the way back to it, and `Play` with a horde of that size.
    void StartRun(const std::string& levelText, int zombies = 1, int zoneStep = 0, int starStage = 1);

    static Gameplay& run() { return *Gameplay::Instance(); }
    /// Adds members at the head until the horde counts that many.
    static void GrowHorde(int zombies);
    /// How far the head is into the run's first level, in columns; negative on the way to it.
    float Column() const;
    /// Frames until the head has reached that column. False when the run ends first, or a minute passes without
    /// headway.
    bool RunTo(float column);
    /// Presses for that many seconds, and lets go.
    void Jump(float hold = 0);

    /// While false, `Play` moves the mission target's stars out of reach, so that they neither speed up nor end the
    /// run.
    bool missionsCount = false;
    /// Off until `autopilot.SetEnabled(true)`. It plays in the frames of `driver`.
    Autopilot autopilot;

private:
    void WatchForLevel();

    /// The distance run at which the head reaches the level.
    float m_levelStart = 0;
    bool m_levelBegun = true;
    bool m_usesOwnLevel = false;
};
