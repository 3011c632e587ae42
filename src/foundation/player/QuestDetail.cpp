/*
 * Finishes a quest, works out its experience and lists its stored members for JsonRecord.
 */
#include "foundation/player/QuestDetail.h"

#include "foundation/json/JsonRecord.h"
#include "foundation/player/LocalPlayerProfile.h"

void QuestDetail::DoneQuest(int i) {
    process = maxProcess;
    LocalPlayerProfile& profile = *LocalPlayerProfile::Instance();
    // The caller may hold a copy, so the stored quest is finished as well; an empty slot is
    // skipped, and `at` throws for an index outside the list.
    if (std::optional<QuestDetail>& stored = profile.gameData().activeQuests().at(i)) {
        stored->process = stored->maxProcess;
    }
    profile.SaveIngameData();
}

int QuestDetail::GetExpWhenDone() const {
    constexpr int EXP_PER_LEVEL = 5;
    // Levels count from 0, so level 2 gives (2 + 1) * 5 = 15.
    return IsDone() ? (level + 1) * EXP_PER_LEVEL : 0;
}

void QuestDetail::Describe(JsonRecord& json) {
    json("id", id);
    json("level", level);
    json("process", process);
    json("maxProcess", maxProcess);
    json("nb02", nb02);
    json("bg", bg);
    json("setTypeValue", setTypeValue);
}
