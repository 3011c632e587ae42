/*
 * Fills the quest screen from the player's saved quest slots. Show does the work: it turns the
 * done and held counts into a percentage and a bar, hands each slot to its row and, when both
 * counts agree, brings up the completion popup. It can be called again at any time to redraw, as
 * QuestEntry does after a skip.
 */
#include "missions/quests/MissionScreen.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "missions/quests/QuestEntry.h"
#include "run/PlayerRecord.h"
#include "shell/widgets/UIHelper.h"

using namespace engine;

void MissionScreen::Describe(TypeInfo& type) {
    MenuScreen::Describe(type);
    using Self = MissionScreen;
    type.Field("m_potionText", &Self::m_potionText).Field("m_nextPotionProcess", &Self::m_nextPotionProcess);
    type.Field("m_questEntryHolder", &Self::m_questEntryHolder).Field("m_collectButton", &Self::m_collectButton);
    type.Field("m_quitButton", &Self::m_quitButton).Field("m_buttonDelay", &Self::m_buttonDelay);
    type.Field("m_claimDelay", &Self::m_claimDelay);
    type.Handler("Claim", &Self::Claim);
}

void MissionScreen::Show() {
    Open();
    const int quests = CountQuestMax();
    // An empty slot adds to neither count, so 2 done of 3 held gives 0.667 and "Progress 67%".
    // Without a quest the share is 0, which avoids a division by zero.
    const float done = quests > 0 ? static_cast<float>(CountQuestDone()) / static_cast<float>(quests) : 0;
    m_potionText->text = fmt::format("Progress {0}%", std::lround(done * 100));
    m_nextPotionProcess->fillAmount = done;

    if (m_questEntries.empty()) {
        // The rows are made on the first call only and reused later. The loop below needs
        // QUEST_SLOTS of them.
        m_questEntries = UIHelper::ResizeChildren<QuestEntry>(*m_questEntryHolder, IngameData::QUEST_SLOTS);
    }
    m_pendingExp = 0;
    for (int slot = 0; slot < IngameData::QUEST_SLOTS; ++slot) {
        const std::optional<QuestDetail>& quest = Player().activeQuests()[slot];
        if (quest) m_pendingExp += quest->GetExpWhenDone();
        m_questEntries[slot]->SetInfo(quest ? &*quest : nullptr);
    }
    // Both counts are 0 when the slots are all empty, so the popup comes up then too.
    if (UIElement* popup = DoneGroupQuest() ? UIElement::Find("QuestComplete_popup") : nullptr) popup->Show();
}

void MissionScreen::Claim() {
    m_collectButton->SetActive(false);
}

int MissionScreen::CountQuestDone() {
    const auto isDone = [](const std::optional<QuestDetail>& quest) { return quest && quest->IsDone(); };
    return static_cast<int>(std::ranges::count_if(Player().activeQuests(), isDone));
}

int MissionScreen::CountQuestMax() {
    return static_cast<int>(std::ranges::count_if(Player().activeQuests(), &std::optional<QuestDetail>::has_value));
}
