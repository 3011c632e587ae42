#pragma once

#include <string>

/// A kind of quest, from which `QuestMgr` makes quests.
struct QuestInfo {
    int IdGroup = 0;
    int Id = 0;
    int PotionRequire = 0;
    // The bounds of the target and of the second target, all included.
    int Nb01Min = 0;
    int Nb01Max = 0;
    int Nb02Max = 0;
    int Nb02Min = 0;
    bool RanBg = false;  ///< The quest is bound to a zone other than the first.
    int QuestTypeValue = 0;
    int MaxLevel = 0;
    std::string FormatText;
};
