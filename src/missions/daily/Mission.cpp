/*
 * Names the stored fields of the daily missions and makes a fresh list from a table of tasks.
 */
#include "missions/daily/Mission.h"

#include "foundation/json/JsonRecord.h"

void Mission::Describe(JsonRecord& json) {
    json("Id", Id)("Nb01Min", Nb01Min)("Nb01Max", Nb01Max)("QuestTypeValue", QuestTypeValue);
    json("progress", progress)("maxProgress", maxProgress)("FormatText", FormatText)("slot", slot);
    json("reward", reward)("typeMission", typeMission)("bonus", bonus)("typeReward", typeReward);
}

void MissionLst::Describe(JsonRecord& json) {
    json("mis", mis);
}

MissionData MissionData::From(std::vector<Mission> table) {
    for (Mission& mission : table) {
        // With a goal of 0, a progress of 0 would already count as done in IsDone; -1 does not.
        mission.progress = -1;
        mission.maxProgress = 0;
    }
    return {{std::move(table)}};
}

void MissionData::Describe(JsonRecord& json) {
    json("missionLst", missionLst);
}
