#pragma once

#include <optional>
#include <vector>

#include "foundation/json/JsonRecord.h"
#include "foundation/player/BaseData.h"
#include "foundation/player/QuestDetail.h"

/// The quests under way, stored under "ingameData".
struct IngameData : BaseData {
    static constexpr int QUEST_SLOTS = 3;

    std::vector<std::optional<QuestDetail>> activeQuests;

    /// Quests outlast a reset of the player's data.
    void Reset() {}

    void Describe(JsonRecord& json) { json("version", version)("activeQuests", activeQuests); }
};
