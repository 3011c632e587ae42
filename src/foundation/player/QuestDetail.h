#pragma once

class JsonRecord;

/// A quest that the player has taken on, as it is saved.
struct QuestDetail {
    int id = 0;
    int level = 0;  ///< 0 to 2; sets what the quest is worth.
    int process = 0;
    int maxProcess = 1;
    int nb02 = -1;         ///< A second target, for the quests that need one.
    int bg = -1;           ///< The zone that the quest is bound to; -1 for none.
    int setTypeValue = 0;  ///< How it counts: a QuestTypeValue.

    bool IsDone() const { return process >= maxProcess; }
    /// Finishes this quest and the one in slot `i`, and marks the quests for writing.
    void DoneQuest(int i);
    /// 0 until it is done.
    int GetExpWhenDone() const;

    void Describe(JsonRecord& json);
};
