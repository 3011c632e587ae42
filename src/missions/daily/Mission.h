#pragma once

#include <string>
#include <vector>

class JsonRecord;

/// ONE and ADD count occurrences; COMPARE takes a measured value.
enum class QuestTypeValue { ONE, ADD, COMPARE };

/// A LIMIT mission is offered only while something is left to buy for it.
enum class TypeMission { NONE, MULTI, LIMIT, ONE };

/// One task of the daily missions. The field names are the stored names.
struct Mission {
    static constexpr int REWARD_GOLD = 0;
    static constexpr int REWARD_GEMS = 1;

    int Id = 0;  ///< An idQuest.
    int Nb01Min = 1;
    int Nb01Max = 1;  ///< The goal is drawn from below this.
    ::QuestTypeValue QuestTypeValue = ::QuestTypeValue::ADD;
    int progress = 0;
    int maxProgress = 0;     ///< The goal.
    std::string FormatText;  ///< With "%nb01" for the goal.
    int slot = 0;
    int reward = 0;
    TypeMission typeMission = TypeMission::NONE;
    int bonus = 0;  ///< The BonusType that it needs.
    int typeReward = REWARD_GOLD;

    bool IsDone() const { return progress >= maxProgress; }

    void Describe(JsonRecord& json);
};

struct MissionLst {
    std::vector<Mission> mis;

    void Describe(JsonRecord& json);
};

/// The daily missions as they are stored.
struct MissionData {
    MissionLst missionLst;

    /// Every task of the table, none of them begun.
    static MissionData From(std::vector<Mission> table);

    void Describe(JsonRecord& json);
};
