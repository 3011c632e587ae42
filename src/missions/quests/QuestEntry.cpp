/*
 * One row of the quest screen, whose skip button finishes the quest in a given slot and then has
 * the parent MissionScreen redraw its counts and rows.
 */
#include "missions/quests/QuestEntry.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "missions/quests/MissionScreen.h"
#include "missions/quests/QuestMgr.h"

using namespace engine;

void QuestEntry::Describe(TypeInfo& type) {
    Component::Describe(type);
    using Self = QuestEntry;
    type.Field("m_iconImage", &Self::m_iconImage).Field("m_descText", &Self::m_descText);
    type.Field("m_processTxt", &Self::m_processTxt).Field("skipObj", &Self::skipObj);
    type.Field("claimObj", &Self::claimObj).Field("SkipBtn", &Self::SkipBtn);
    type.Handler("SkipMission", &Self::SkipMission);
}

void QuestEntry::SkipMission(int indexQuestDetail) {
    QuestDetail* quest = QuestMgr::Unfinished(indexQuestDetail);
    // Null covers a slot out of range, an empty one and a quest already done, so pressing skip
    // twice finishes a quest once.
    if (!quest) return;
    quest->DoneQuest(indexQuestDetail);
    // Not the singleton, which is gone for good after the first visit to the menu.
    Owner().GetInParent<MissionScreen>()->Show();
}
