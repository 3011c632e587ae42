#pragma once

#include <variant>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/routines/Tween.h"
#include "foundation/core/Singleton.h"
#include "missions/targets/MissionInfo.h"

namespace engine {
class Image;
struct Picture;
}  // namespace engine

/// Counts the run's events towards the current mission target, awards its stars, ends the run at the third, and shows
/// the target in the menu, the HUD and the pause dialog. Progress lasts for one run.
class MissionTargetManager : public Singleton<MissionTargetManager> {
public:
    /// What a trigger brings along: `{}` for most, else a number of coins, a form or a time.
    using TriggerData = std::variant<std::monostate, int, BonusType, engine::DateTime>;

    static constexpr int REFRESH_COST = 12;  ///< Gems.

    /// The horde size from which RUN_LESS_METER and RUN_S_LESS count.
    int numberMonsterMissionType2 = 7;
    /// The run's speed tier: the star being worked for, and 1 again after the third.
    int mCurrentMissionTarget = 1;

    // The run sets and clears these.
    bool isStop = false;  ///< The counting by the second ends at its next tick.
    float meterRun = 0;
    int timeCount = 0;
    int timeCountBonus = 0;
    bool isRunLessMeter = false;  ///< The horde is big enough, as for `isRunLessTime`.
    bool isRunLessTime = false;
    bool isGetMonsterBonus = false;  ///< A pickup was taken and its form has not ended, as for `isColCoinBonus`.
    bool isColCoinBonus = false;
    bool isOnBonus = false;  ///< A form is in force and its show is over.
    bool isCountGainMonster = false;

    static void Describe(engine::TypeInfo& type);

    /// Null only before the loading has read the targets.
    MissionInfo* CurrentMissionTarget() const;
    void SetCurrentMissionTarget(MissionInfo* target) const;
    const std::vector<int>& DiffGroupMisison() const;

    /// Reports an event of the run. Ignored in the tutorial run, and unless the target counts that kind.
    void TriggerMission(MissionTrigger trigger, const TriggerData& data = {});
    /// Sets the progress.
    void DoMission(int value);
    /// Shows the progress on the HUD and awards every star that it has reached.
    void UpdateIngameMissionProgress();
    /// Fills the menu's target frame and the HUD's stars.
    void ShowMissionTarget();
    void ShowIconMission();
    /// The current target's icon; null when there is none of its name.
    const engine::Picture* CurrentIcon() const;

    /// Buys another target, or offers gems when the player has too few.
    void RefreshMission();
    /// Retires the target and brings in the next.
    void ResetMission(bool isRefreshMission);
    /// Starts the same target again for a new run.
    void RebootMission();

    /// Pops a star up and swells the chest, which then shows `spriteChest`.
    static void AnimStar(engine::Object& target, engine::Image& chest, const engine::Picture* spriteChest);

    /// For testing: these reach the next star, or all three.
    void CheatDone1Target();
    void CheatDoneAllTarget();

private:
    void CreateMissionTarget(bool isRefreshBtn);
    void ClearCounters();

    bool Counts(MissionTrigger trigger) const;
    /// Ends any other counting.
    void StartCounting(engine::Routine counting);
    /// Ticks once a second until `isStop`; with `hordeIsBig`, only while that holds.
    engine::Routine CountSeconds(void (MissionTargetManager::*tick)(), const bool* hordeIsBig = nullptr);
    engine::Routine RunCountTime() { return CountSeconds(&MissionTargetManager::AddSecond); }
    engine::Routine RunLessTime() { return CountSeconds(&MissionTargetManager::AddSecond, &isRunLessTime); }
    engine::Routine RunMeter() { return CountSeconds(&MissionTargetManager::AddDistance); }
    engine::Routine RunLessMeter() { return CountSeconds(&MissionTargetManager::AddDistance, &isRunLessMeter); }
    engine::Routine RunBonus() { return CountSeconds(&MissionTargetManager::AddSecondInForm); }
    void AddSecond();
    void AddDistance();
    void AddSecondInForm();
    void WatchNoDeathWindow(const TriggerData& data);
    engine::Routine CloseNoDeathWindow();

    void ShowProgress(const MissionInfo& target);
    void AwardStar(MissionInfo& target);

    std::vector<const engine::Picture*> missionIcon;
    /// The distance that the HUD's counter shows.
    float val = 0;
    engine::Tween m_countUp;
};
