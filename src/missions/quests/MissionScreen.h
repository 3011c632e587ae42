#pragma once

#include <vector>

#include "foundation/core/Singleton.h"
#include "shell/title/MenuScreen.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class QuestEntry;

/// The older menu's quest screen: how many of the three quests are done, and a row for each.
class MissionScreen : public MenuScreen<Singleton_Template<MissionScreen>> {
public:
    static void Describe(engine::TypeInfo& type);

    /// Also congratulates, when no quest is left to do.
    void Show();
    void Claim();

    static int CountQuestDone();
    /// The slots that hold a quest.
    static int CountQuestMax();
    static bool DoneGroupQuest() { return CountQuestDone() == CountQuestMax(); }

private:
    /// An instance that had to be searched for would be made to outlive its scene.
    void OnCreate() override { RecordInstance(); }

    engine::Text* m_potionText = nullptr;
    engine::Image* m_nextPotionProcess = nullptr;
    engine::Object* m_questEntryHolder = nullptr;
    std::vector<QuestEntry*> m_questEntries;
    engine::Object* m_collectButton = nullptr;
    engine::Object* m_quitButton = nullptr;
    int m_pendingExp = 0;
    float m_buttonDelay = 0;
    float m_claimDelay = 0;
};
