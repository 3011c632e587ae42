/*
 * Resets a target for a new run, maps it to its stored record and puts numbers into the mission
 * texts.
 */
#include "missions/targets/MissionInfo.h"

#include "foundation/json/JsonRecord.h"

// `reward` is left as it is; the next star overwrites it.
void MissionInfo::Restart() {
    doing = 0;
    currentTarget = 1;
    isFinish = false;
}

void MissionInfo::Describe(JsonRecord& json) {
    json("id", id)("type", type)("typeName", typeName)("description", description);
    json("detailProgress", detailProgress)("detailDescript", detailDescript);
    json("target1", target1)("target2", target2)("target3", target3)("difficult", difficult);
    json("doing", doing)("currentTarget", currentTarget);
    json("reward", reward)("reward1", reward1)("reward2", reward2)("reward3", reward3);
    json("isFinish", isFinish)("isEnable", isEnable)("shorcutDetail", shorcutDetail)("nameIcon", nameIcon);
    json("missionGroup", missionGroup)("indexNewbie", indexNewbie)("bonusType", bonusType)("typeReward", typeReward);
}

std::string FillMissionText(std::string text, std::string_view value, std::string_view mark) {
    // The search goes on behind the inserted value, so a value that contains the mark itself
    // cannot keep the loop running. "%d of %d" with 5 becomes "5 of 5".
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) {
        text.replace(at, mark.size(), value);
    }
    return text;
}

std::string FillMissionText(std::string text, int value) {
    return FillMissionText(std::move(text), std::to_string(value));
}
