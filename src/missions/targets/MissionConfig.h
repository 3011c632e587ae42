#pragma once

#include <deque>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/core/Singleton.h"
#include "missions/daily/Mission.h"
#include "missions/targets/MissionInfo.h"

/// The table of mission targets and that of daily missions. Its lists share their records, and progress is written
/// into those.
class MissionConfig : public Singleton<MissionConfig> {
public:
    using Targets = std::vector<MissionInfo*>;

    /// Every enabled target, in the table's order.
    Targets m_missionConfigs;
    Targets m_missionForNewbie;
    /// The group quests, which follow the newbie targets.
    Targets m_missionGroup;
    /// A zero for each target: what the counters of the groups begin with.
    std::vector<int> m_missionGroupDiff;
    Targets m_missionCheat;
    /// The daily missions; empty until `InitMissionConfig`.
    std::vector<Mission> missions;

    /// Reads "missionTarget". A row whose group is not below the number of enabled rows is left out, and reported.
    /// Throws when the table is missing or no row is left.
    void InitMissionInfoConfig(const engine::Action& callback = {});
    /// Reads "config_quests".
    void InitMissionConfig(const engine::Action& callback = {});

    /// Every target; reads the table first if that is still to do.
    const Targets& MissionTargetConfigs();
    /// The number of different types.
    int AllTypeMission() const;
    Targets MissionsInfoOfType(int type, DifficultMisison difficult) const;
    /// The easy targets of a form.
    Targets MissionsInfoOfUpgrade(BonusType bonusType) const;
    /// The types of the targets that name a form, with equal neighbours given once.
    std::vector<int> TypeMissionHaveTransform() const;

    /// These append the targets of a difficulty to `m_missionCheat`.
    void AddMissionEasyGroup() { AddCheatGroup(DifficultMisison::Easy); }
    void AddMissionNormalGroup() { AddCheatGroup(DifficultMisison::Normal); }
    void AddMissionHardGroup() { AddCheatGroup(DifficultMisison::Hard); }

private:
    void AddCheatGroup(DifficultMisison difficult);

    /// Only grows, so that no target ever moves.
    std::deque<MissionInfo> m_records;
};
