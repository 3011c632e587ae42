/*
 * Creates quests from their kinds and advances those in the player's slots. Trigger is the one
 * place where progress changes and is saved; Trigger2NB and TriggerAtScene add a condition on the
 * quest and then pass on to it. The quests live in the player record, so apart from Instance the
 * functions work without the component.
 */
#include "missions/quests/QuestMgr.h"

#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "foundation/config/DataConfigMrg.h"
#include "foundation/core/Persistent.h"
#include "missions/daily/Mission.h"
#include "run/PlayerRecord.h"

using namespace engine;

namespace {

constexpr int HIGHEST_LEVEL = 2;

// The measured value stands on the left and the quest's own number on the right: 3 AT_MOST 5
// holds. An unknown operator never holds.
bool Holds(int value, int op, int target) {
    switch (op) {
        case QuestMgr::AT_MOST: return value <= target;
        case QuestMgr::LESS: return value < target;
        case QuestMgr::EQUAL: return value == target;
        case QuestMgr::GREATER: return value > target;
        case QuestMgr::AT_LEAST: return value >= target;
        default: return false;
    }
}

}  // namespace

QuestMgr* QuestMgr::Instance() {
    Weak<QuestMgr>& instance = InstanceSlot<QuestMgr>();
    if (!instance) instance = World::Find<QuestMgr>();
    if (!instance) instance = &Object::Create("QuestMgr").Add<QuestMgr>();
    return instance;
}

QuestDetail* QuestMgr::Unfinished(int slot) {
    auto& quests = Player().activeQuests();
    if (slot < 0 || slot >= std::ssize(quests)) return nullptr;
    return quests[slot] && !quests[slot]->IsDone() ? &*quests[slot] : nullptr;
}

QuestDetail QuestMgr::GenerateDetailQuest(const QuestInfo& questInfo, int level) {
    const int zones = static_cast<int>(DataConfigMrg::Instance()->zoneParams().size());
    QuestDetail quest;
    quest.id = questInfo.Id;
    quest.level = std::clamp(level, 0, HIGHEST_LEVEL);
    // The + 1 makes the upper bound count, as QuestInfo promises: 3 to 5 becomes Range(3, 6),
    // which gives 3, 4 or 5.
    quest.maxProcess = Random::Range(questInfo.Nb01Min, questInfo.Nb01Max + 1);
    quest.nb02 = Random::Range(questInfo.Nb02Min, questInfo.Nb02Max + 1);
    // Zone 0 is left out: with 4 zones the result is 1, 2 or 3. A quest without a zone gets -1,
    // which no real zone index matches in TriggerAtScene.
    quest.bg = questInfo.RanBg ? Random::Range(1, zones) : -1;
    quest.setTypeValue = questInfo.QuestTypeValue;
    return quest;
}

void QuestMgr::Trigger(int questId, int nb01, int nb01Operator) {
    for (std::optional<QuestDetail>& quest : Player().activeQuests()) {
        if (!quest || quest->id != questId) continue;
        const bool compares = quest->setTypeValue == static_cast<int>(QuestTypeValue::COMPARE);
        // Operators below EQUAL are turned away here even if they hold. With a target of 10,
        // AT_LEAST with 12 sets the progress to 12, while 7 leaves it as it was. Quests that count
        // skip this test and ignore both nb01 and its operator.
        if (compares && (nb01Operator < EQUAL || !Holds(nb01, nb01Operator, quest->maxProcess))) continue;
        quest->process = compares ? nb01 : quest->process + 1;
        LocalPlayerProfile::Instance()->SaveIngameData();
    }
}

void QuestMgr::Trigger2NB(int questId, int nb02, int nb02Operator, int nb01, int nb01Operator) {
    for (const std::optional<QuestDetail>& quest : Player().activeQuests()) {
        if (quest && quest->id == questId && Holds(nb02, nb02Operator, quest->nb02))
            Trigger(questId, nb01, nb01Operator);
    }
}

void QuestMgr::TriggerAtScene(int questId, int bgId, int nb01, int nb01Operator) {
    for (const std::optional<QuestDetail>& quest : Player().activeQuests()) {
        if (quest && quest->id == questId && quest->bg == bgId) Trigger(questId, nb01, nb01Operator);
    }
}
