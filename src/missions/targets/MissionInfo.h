#pragma once

#include <string>
#include <string_view>

#include "foundation/defines/GameEnums.h"
#include "missions/rewards/FortuneReward.h"
#include "missions/targets/MissionTrigger.h"

class JsonRecord;

enum class DifficultMisison { Easy, Normal, Hard };

/// A goal for one run, with three stars to earn. The field names are the stored names.
///
/// The managers never free a target that they have handed out, so a plain pointer to one stays good.
struct MissionInfo {
    static constexpr int STARS = 3;

    int id = 0;
    int type = 0;  ///< A MissionTrigger.
    std::string typeName;
    std::string description;     ///< With "%d" for a threshold.
    std::string detailProgress;  ///< The description, for the HUD.
    std::string detailDescript;  ///< The description, for the menu.
    int target1 = 0;
    int target2 = 0;
    int target3 = 0;
    DifficultMisison difficult = DifficultMisison::Easy;
    int doing = 0;          ///< The progress in this run.
    int currentTarget = 1;  ///< The star being worked for; it stays 3 when that one is earned.
    int reward = 0;         ///< That of the highest star reached.
    int reward1 = 0;
    int reward2 = 0;
    int reward3 = 0;
    bool isFinish = false;  ///< The third star is earned.
    bool isEnable = false;
    std::string shorcutDetail;  ///< With "%d" for what is left to do.
    std::string nameIcon;
    int missionGroup = 0;  ///< Shared by the difficulties of one goal.
    int indexNewbie = 0;   ///< Its place among a new player's first targets; 0 for none.
    BonusType bonusType = BonusType::None;
    TypeFortuneReward typeReward = TypeFortuneReward::Gold;

    MissionTrigger Trigger() const { return static_cast<MissionTrigger>(type); }
    /// Of star 1, 2 or 3.
    int Threshold(int star) const { return star == 1 ? target1 : star == 2 ? target2 : target3; }
    int RewardOf(int star) const { return star == 1 ? reward1 : star == 2 ? reward2 : reward3; }
    /// Back to no progress and no star.
    void Restart();

    void Describe(JsonRecord& json);
};

/// Orders targets as a new player gets them.
struct CompareMissionInfo {
    bool operator()(const MissionInfo* a, const MissionInfo* b) const { return a->indexNewbie < b->indexNewbie; }
};

/// A mission's text with `value` in the place of every `mark`.
std::string FillMissionText(std::string text, std::string_view value, std::string_view mark = "%d");
std::string FillMissionText(std::string text, int value);
