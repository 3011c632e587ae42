#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/defines/GameEnums.h"
#include "foundation/player/QuestDetail.h"
#include "missions/quests/QuestInfo.h"

/// Makes the older menu's quests, and counts what happens towards those in the three saved slots.
class QuestMgr : public engine::Component {
public:
    /// How a value must relate to a quest's. A target is met by the last three only.
    enum Operator : int { AT_MOST = -2, LESS, EQUAL, GREATER, AT_LEAST };
    using Value = std::variant<int, bool, float, std::string, DeathReason, std::vector<bool>>;

    /// The one in the scene, or else a new one.
    static QuestMgr* Instance();
    /// The quest in that slot; null when there is none, or it is done.
    static QuestDetail* Unfinished(int slot);

    void Init() {}
    /// It is not put into a slot.
    static QuestDetail GenerateDetailQuest(const QuestInfo& questInfo, int level);

    /// Advances the quests of that id: by one, or for those that compare, to `nb01` when that meets their target.
    static void Trigger(int questId, int nb01, int nb01Operator);
    /// `Trigger`, once for each quest of that id whose second target `nb02` meets.
    static void Trigger2NB(int questId, int nb02, int nb02Operator, int nb01, int nb01Operator);
    /// `Trigger`, once for each quest of that id that is bound to that zone.
    static void TriggerAtScene(int questId, int bgId, int nb01, int nb01Operator);
    /// Triggers all that the action counts for; QuestActions.cpp lists the actions and their values. An unknown one is
    /// ignored. Throws when a value is missing or of another type.
    static void SignalAction(std::string_view actionName, const std::vector<Value>& list = {});
};
